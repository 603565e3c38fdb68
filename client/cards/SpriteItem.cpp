/*
 * Paints a plain or rounded coloured box at the item's origin. fillRect stores colour, radius and
 * size, and both shape and paint take the rounded outline from rounded(), so the painted edge and
 * the edge that cuts the children are the same path.
 */
#include "SpriteItem.h"

#include <QPainter>

namespace cards {

SpriteItem::SpriteItem(const QString& name, QGraphicsItem* parent) : platform::DisplayObject(name, parent) {}

void SpriteItem::fillRect(const QSizeF& size, const QColor& colour, qreal cornerRadius) {
  prepareGeometryChange();
  fill_ = colour;
  radius_ = cornerRadius;
  setSize(size);
  // The picture's own corners and its smoothed outer pixels stay outside the card's shape.
  setFlag(QGraphicsItem::ItemClipsChildrenToShape, radius_ > 0);
  update();
}

QPainterPath SpriteItem::rounded() const {
  QPainterPath path;
  // A 100 x 50 bounding rectangle gives a 98.5 x 48.5 path, which leaves room inside the bounds
  // for the smoothed edge.
  path.addRoundedRect(boundingRect().adjusted(0.75, 0.75, -0.75, -0.75), radius_, radius_);
  return path;
}

QPainterPath SpriteItem::shape() const {
  if (radius_ <= 0 || !hasExplicitSize()) return platform::DisplayObject::shape();
  return rounded();
}

void SpriteItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!fill_.isValid() || !hasExplicitSize()) return;
  if (radius_ <= 0) {
    p->fillRect(boundingRect(), fill_);
    return;
  }
  p->setRenderHint(QPainter::Antialiasing);
  p->fillPath(rounded(), fill_);
}

}  // namespace cards
