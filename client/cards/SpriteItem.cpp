#include "SpriteItem.h"

namespace cards {

SpriteItem::SpriteItem(const QString& name, QGraphicsItem* parent) : platform::DisplayObject(name, parent) {}

}  // namespace cards
