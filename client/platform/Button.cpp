#include "Button.h"

#include "art/Art.h"

#include <QPainter>

namespace platform {

Button::Button(const QString& name, QGraphicsItem* parent) : DisplayObject(name, parent) {
  setSize(QSizeF(200, 60));
  setAcceptedMouseButtons(Qt::LeftButton);
}

void Button::setLabel(const QString& label) {
  label_ = label;
  update();
}
void Button::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  update();
}

void Button::setIcon(const QPixmap& icon) {
  icon_ = icon;
  update();
}

void Button::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF r = boundingRect();
  p->setRenderHint(QPainter::Antialiasing);
  p->setRenderHint(QPainter::SmoothPixmapTransform);
  if (!icon_.isNull()) {
    if (selected_) art::paintSelectionHalo(*p, r);
    if (pressed_) p->setOpacity(0.7);
    p->drawPixmap(r, icon_, QRectF(icon_.rect()));
    p->setOpacity(1);
  } else {
    art::paintButton(*p, r, pressed_, true, selected_);
  }
  if (label_.isEmpty()) return;
  p->setFont(art::copper(fontSize_, true));
  QRectF tr = r.translated(0, pressed_ ? 2 : 0);
  // Dark ink on the gold plate, with a light bevel under it.
  p->setPen(QColor(255, 246, 210, 170));
  p->drawText(tr.translated(0, 1.5), Qt::AlignCenter | Qt::TextWordWrap, label_);
  p->setPen(pressed_ || selected_ ? QColor(0x4a, 0x30, 0x10) : art::kTextDark);
  p->drawText(tr, Qt::AlignCenter | Qt::TextWordWrap, label_);
}

}  // namespace platform
