/*
 * Paints a disc around the item's origin and keeps a text field centred on it. `setRadius` is the
 * one place that changes the radius, and it refits the label at the same time, so the label must
 * exist before it is called.
 */
#include "LabeledCircle.h"

#include "platform/TextField.h"

#include <QPainter>

namespace ui {

LabeledCircle::LabeledCircle(qreal radius, const QString& label, qreal x, qreal y, platform::DisplayObject* where,
                             int green)
    : platform::DisplayObject("LabeledCircle"), gr(green) {
  setBitmapCachedOnRedraw();
  tf = new platform::TextField("label");
  platform::TextFormat f;
  f.size = 20;
  f.colour = QColor::fromRgb(16777215);
  f.align = 1;
  f.bold = true;
  tf->setFormat(f);
  // The width is a placeholder that `setRadius` replaces; the height of 20 stays, and the y of -10
  // centres it on the origin.
  tf->setSize(QSizeF(0, 20));
  tf->setY(-10);
  tf->setPointerTransparent(true);
  addChild(tf);
  setRadius(radius);
  setLabel(label);
  setPos(x, y);
  if (where) where->addChild(this);
}

void LabeledCircle::setRadius(qreal radius) {
  // Must come before `radius_` changes, because `boundingRect` is computed from it and the scene
  // has to drop the old area first.
  prepareGeometryChange();
  // A negative radius becomes 0, and then nothing is painted. A radius of 10 gives a label 20 wide
  // starting at -10.
  radius_ = std::max<qreal>(0, radius);
  tf->setSize(QSizeF(2 * radius_, tf->ownSize().height()));
  tf->setX(-radius_);
  update();
}

void LabeledCircle::setLabel(const QString& label) { tf->setText(label); }

QString LabeledCircle::label() const { return tf->text(); }

QRectF LabeledCircle::boundingRect() const { return QRectF(-radius_, -radius_, 2 * radius_, 2 * radius_); }

void LabeledCircle::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  if (radius_ <= 0) return;
  drawing();
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(Qt::NoPen);
  p->setBrush(discColour());
  p->drawEllipse(QPointF(0, 0), radius_, radius_);
}

}  // namespace ui
