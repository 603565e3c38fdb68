#pragma once
// Builds a screen's display objects from its design, with the pictures of a look.
#include "DisplayObject.h"
#include "Screen.h"
#include "ScreenDesign.h"

#include <functional>

namespace platform {

class Look;

class ScreenBuilder {
 public:
  using RowText = std::function<QString(int row)>;
  static Screen* build(const ScreenDesign& design, bool iPad, const RowText& rowText, const Look& look);
  static DisplayObject* buildControl(const Control& c, const RowText& rowText, const Look& look);
};

}  // namespace platform
