#pragma once
// A box in a card list: a card's white box, a list's content, or a row that
// carries no card.
#include "platform/DisplayObject.h"

#include <QColor>
#include <QPainterPath>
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
  QString dbid;  // only on transaction rows

  // A filled rectangle drawn at the origin under the children (the card's white box). With
  // rounded corners the box and its children are cut to that shape, as the card pictures are.
  void fillRect(const QSizeF& size, const QColor& colour, qreal cornerRadius = 0);
  QColor fill() const { return fill_; }
  QPainterPath shape() const override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  QPainterPath rounded() const;
  QColor fill_;
  qreal radius_ = 0;
};

}  // namespace cards
