/*
 * Stacks one button per option on a background sized to hold them, then adds the box to its
 * parent. A button runs its option's handler or, when that is empty, `closeMe`, which detaches the
 * box and deletes it later.
 */
#include "OptionBox.h"

#include "BoxButton.h"
#include "art/Art.h"
#include "platform/Picture.h"

namespace ui {

// An empty list is sized like a single option. Three options give a width of 50 * 2 + 280 = 380
// and a height of 270 + 70 + 30 = 370.
QSizeF OptionBox::size(int options) {
  const int rows = std::max(1, options);
  return QSizeF(buttonPos(0).x() * 2 + BoxButton::kWidth, buttonPos(rows - 1).y() + BoxButton::kHeight + 30);
}

OptionBox::OptionBox(const std::vector<Option>& arrayB, platform::DisplayObject* parent)
    : platform::DisplayObject("OptionBox"), obj(parent) {
  const QSizeF sz = size(int(arrayB.size()));
  setSize(sz);

  background = new platform::Picture(art::picture("OptionBck", sz), "OptionBck");
  background->setSize(sz);
  // Presses on the box must not reach what lies under it.
  background->addPressHandler([](platform::PointerEvent&) {});
  addChild(background);

  QPointer<OptionBox> self(this);
  for (std::size_t i = 0; i < arrayB.size(); ++i) {
    const auto& [label, handler] = arrayB[i];
    platform::PointerHandler act = handler ? handler : [self](platform::PointerEvent& e) {
      if (self) self->closeMe(&e);
    };
    auto* b = new BoxButton(label, std::move(act), background);
    b->setPos(buttonPos(int(i)));
    buttonarr.append(b);
  }

  if (parent) parent->addChild(this);
}

void OptionBox::closeMe(platform::PointerEvent*) {
  // A repeated call finds the box already off its parent and stops here.
  if (!obj || !obj->hasChild(this)) return;
  obj->removeChild(this);
  deleteLater();
}

void OptionBox::hideButton() {
  for (platform::TextField* b : buttonarr) b->setVisible(false);
}

void OptionBox::showButton() {
  for (platform::TextField* b : buttonarr) b->setVisible(true);
}

}  // namespace ui
