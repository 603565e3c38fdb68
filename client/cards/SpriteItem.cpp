#include "SpriteItem.h"

#include <QPainter>

namespace cards {

SpriteItem::SpriteItem(const QString& name, QGraphicsItem* parent) : platform::DisplayObject(name, parent) {}

void SpriteItem::fillRect(const QSizeF& size, const QColor& colour) {
  fill_ = colour;
  setSize(size);
  update();
}

void SpriteItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!fill_.isValid() || !hasExplicitSize()) return;
  p->fillRect(boundingRect(), fill_);
}

}  // namespace cards
