#pragma once
// Builds a screen's display objects from its layout data.
#include "DisplayObject.h"
#include "Screen.h"
#include "layout/LayoutData.h"

#include <functional>

namespace platform {

class ScreenBuilder {
 public:
  using RowText = std::function<QString(int row)>;
  static Screen* build(const layout::ScreenDesign& design, bool iPad, const RowText& rowText);
  static DisplayObject* buildControl(const layout::Control& c, const RowText& rowText);
};

}  // namespace platform
