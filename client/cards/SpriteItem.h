#pragma once
// A box in a card list: a card's white box, or a row that carries no card.
#include "platform/DisplayObject.h"

#include <QPointer>
#include <QString>

namespace cards {

class Item;

class SpriteItem : public platform::DisplayObject {
  Q_OBJECT
 public:
  explicit SpriteItem(const QString& name = {}, QGraphicsItem* parent = nullptr);
  QPointer<Item> item;  // empty for boxes that are not cards
  bool isRed = false;
  QString dbid;         // only on transaction rows
};

}  // namespace cards
