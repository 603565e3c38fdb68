#pragma once
// A column of option buttons on a parchment box; adds itself to its parent when built.
#include "platform/DisplayObject.h"

#include <QList>
#include <QPointer>
#include <utility>
#include <vector>

namespace platform {
class Picture;
class TextField;
}  // namespace platform

namespace ui {

class OptionBox : public platform::DisplayObject {
  Q_OBJECT
 public:
  // One button per pair, in order; an empty handler closes the box.
  using Option = std::pair<QString, platform::PointerHandler>;
  OptionBox(const std::vector<Option>& arrayB, platform::DisplayObject* obj);

  // In the box's own pixels, for that many options.
  static QSizeF size(int options);
  static QPointF buttonPos(int index) { return QPointF(50, 30 + 120 * index); }

  void closeMe(platform::PointerEvent* event = nullptr);
  void hideButton();
  void showButton();

  QPointer<platform::DisplayObject> obj;
  platform::Picture* background = nullptr;
  QList<platform::TextField*> buttonarr;
};

}  // namespace ui
