/*
 * Draws a button as an icon or, without one, as a plate from Look, with the label on top. The
 * setters only store values and ask for a repaint; paint() does the drawing.
 */
#include "Button.h"

#include "Look.h"

#include <QPainter>

namespace platform {

Button::Button(const QString& name, QGraphicsItem* parent) : DisplayObject(name, parent) {
  setSize(QSizeF(200, 60));
  setAcceptedMouseButtons(Qt::LeftButton);
  setBitmapCachedOnRedraw();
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
  // Drops a pending source, which would otherwise replace this icon at the next paint.
  drawIcon_ = nullptr;
  icon_ = icon;
  update();
}
void Button::setIconSource(std::function<QPixmap()> draw) {
  icon_ = QPixmap();
  drawIcon_ = std::move(draw);
  update();
}

void Button::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  drawing();
  const QRectF r = boundingRect();
  if (drawIcon_) {
    // Runs once, at the first paint after setIconSource(); the pixmap is kept for later paints.
    icon_ = drawIcon_();
    drawIcon_ = nullptr;
  }
  const Look& look = Look::of(this);
  p->setRenderHint(QPainter::Antialiasing);
  p->setRenderHint(QPainter::SmoothPixmapTransform);
  if (!icon_.isNull()) {
    if (selected_) look.paintSelectionHalo(*p, r);
    if (pressed_) p->setOpacity(0.7);
    p->drawPixmap(r, icon_, QRectF(icon_.rect()));
    // Back to full, so the label is not dimmed with the picture.
    p->setOpacity(1);
  } else {
    look.paintButton(*p, r, pressed_, selected_);
  }
  if (label_.isEmpty()) return;
  p->setFont(look.font(fontSize_, true));
  QRectF tr = r.translated(0, pressed_ ? 2 : 0);
  // Dark ink on the gold plate, with a light bevel under it.
  p->setPen(look.colour(Look::Colour::ButtonBevel));
  // When pressed, the text sits 2 lower and its bevel 3.5.
  p->drawText(tr.translated(0, 1.5), Qt::AlignCenter | Qt::TextWordWrap, label_);
  p->setPen(look.colour(pressed_ || selected_ ? Look::Colour::ButtonTextPressed : Look::Colour::ButtonText));
  p->drawText(tr, Qt::AlignCenter | Qt::TextWordWrap, label_);
}

}  // namespace platform
