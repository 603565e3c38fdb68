#pragma once
// A card list: the cards of one scroll pane, kept in the server's order,
// merged by dbid on every reply.
#include "platform/Json.h"

#include <QList>
#include <QString>

class Gogogo;
namespace platform { class DisplayObject; class ScrollPane; class Clip; }

namespace cards {

class Item;
class SpriteItem;

class ListItem {
 public:
  ListItem(const QString& name, Gogogo& main, SpriteItem* container, platform::DisplayObject* where,
           platform::ScrollPane* wherec, platform::Clip* gear = nullptr);
  ~ListItem();

  QString mh;
  QList<Item*> items;
  SpriteItem* container;
  platform::DisplayObject* where;
  platform::ScrollPane* wherec;
  platform::Clip* gear;
  platform::DisplayObject* scbtn = nullptr;

  void loadFromJS(const Json& list, int topme = 1);
  void showList(const Json& list, const QString& eventType = {}, const QString& action = {});
  Item* add(const Json& record);
  void putmetop2(Item* item);
  void downall2();
  void del(int index);
  void upall2(Item* item);
  void removeEquip(Item* item, const QString& key);
  void moveList(Item* item, ListItem* dest);
  void putmetop(SpriteItem* box);
  Item* exists(const QString& dbid) const;
  Item* findItemByDbId(const QString& dbid) const;
  Item* findItem(const QString& cardName) const;
  int findIndice(Item* item) const;
  int getCount() const;
  Item* getItem(int i) const;
  qreal getYMax() const;
  bool isPlayable(const QString& cardName, const Json& playable) const;
  void greyAll();
  void showAll();
  void redAll(const Json& playable);
  void doSelect(const QString& cardName, int topme = 1);
  void doTargetMe(const QString& cardName);
  void removeAllListener(const QString& eventType, const QString& action);
  void addAllListener(const QString& eventType, const QString& action);
  void updateCursor();
  void clear();

 private:
  Gogogo& m;
};

}  // namespace cards
