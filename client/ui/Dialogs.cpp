/*
 * Builds a message box from a Message, places it and remembers it in one of two slots, through
 * which `close` finds it again. The slots are QPointers, so a box that has been deleted reads as
 * null.
 */
#include "Dialogs.h"

#include "DialogueBox.h"
#include "layout/Layers.h"
#include "platform/Stage.h"

namespace ui {

Dialogs::Dialogs(platform::Stage& stage) : stage_(stage) {}

DialogueBox* Dialogs::message(const Message& m) {
  const bool top = m.layer == Layer::Top;
  platform::DisplayObject* parent = m.screen ? m.screen : top ? stage_.topLayer() : stage_.root();
  const Button first = m.buttons.empty() ? Button{} : m.buttons.front();
  const Button second = m.buttons.size() > 1 ? m.buttons[1] : Button{};
  auto* box = new DialogueBox(m.text, first.label, first.action, second.label, second.action, m.input, nullptr, parent);
  // Taken into the parent's coordinates, since a screen may be moved or scaled. With the centre at
  // (500, 300), a 680 by 280 box goes to (160, 160).
  const QPointF centre = parent->mapFromScene(QPointF(stage_.size().width() / 2.0, stage_.size().height() / 2.0));
  box->setPos(m.at.value_or(centre - QPointF(box->width() / 2, box->height() / 2)));
  box->setZValue(top ? layers::kTopDialog : layers::kDialog);
  (m.slot == Slot::Second ? bd2 : bd) = box;
  return box;
}

void Dialogs::close(Slot slot) {
  if (DialogueBox* box = slot == Slot::Second ? bd2 : bd) box->closeMe();
}

}  // namespace ui
