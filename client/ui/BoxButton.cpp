/*
 * Draws a dialog button: the plate first, then the label over it. The constructor settles size,
 * format and text before it attaches the button to its parent; afterwards a press only flips
 * `pressed_` and asks for a repaint.
 */
#include "BoxButton.h"

#include "art/Art.h"

#include <QPainter>

namespace ui {

BoxButton::BoxButton(const QString& label, platform::PointerHandler onPress, platform::DisplayObject* parent)
    : platform::TextField(label) {
  setSize(QSizeF(kWidth, kHeight));
  setWordWrap(true);
  setShadow(false);
  platform::TextFormat f;
  f.size = labelSize(label);
  f.colour = QColor::fromRgb(kColour);
  f.align = 1;
  setFormat(f);
  setText(label);
  addPressHandler(std::move(onPress));
  if (parent) parent->addChild(this);
}

void BoxButton::pressedChanged(bool pressed) {
  pressed_ = pressed;
  update();
}

void BoxButton::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF r = boundingRect();
  p->save();
  art::paintButton(*p, r, pressed_);
  p->restore();
  if (text().isEmpty()) return;
  p->setFont(font());
  p->setPen(format().colour);
  // The label drops 2 pixels while the button is held down.
  p->drawText(r.translated(0, pressed_ ? 2 : 0), Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace ui
