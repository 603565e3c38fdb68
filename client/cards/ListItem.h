#pragma once
// A card list: the cards of one scroll pane, kept in the server's order and
// merged by copy id on every reply, with a drag handle for scrolling.
#include "platform/Json.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace platform {
class DisplayObject;
class ScrollPane;
class Clip;
struct PointerEvent;
}  // namespace platform

namespace cards {

class Item;
class SpriteItem;
struct CardEnv;

class ListItem {
 public:
  static constexpr qreal kRow = 90;     // a card box's height
  static constexpr qreal kRowGap = 91;  // a row and a gap of 1
  static constexpr qreal kHandleHalf = 35;

  // Makes the container the pane's content and puts the drag handle on `where`.
  // Any of where, wherec, gear may be null (the list then has no pane).
  ListItem(const QString& name, const CardEnv& env, SpriteItem* container, platform::DisplayObject* where,
           platform::ScrollPane* wherec, platform::Clip* gear = nullptr);
  ~ListItem();
  ListItem(const ListItem&) = delete;
  ListItem& operator=(const ListItem&) = delete;

  QString mh;
  QList<Item*> items;
  SpriteItem* container;
  platform::DisplayObject* where;
  platform::ScrollPane* wherec;
  platform::Clip* gear;
  platform::DisplayObject* scbtn = nullptr;

  // The press action a card of a list of that name receives; empty for none.
  static QString actionFor(const QString& listName);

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
  // The first card whose copy id equals dbid loosely (12, "12", "12.0" and " 12" name one copy).
  Item* exists(const Json& dbid) const;
  Item* exists(const QString& dbid) const { return exists(json::fromQString(dbid)); }
  Item* exists(const char* dbid) const { return exists(Json(dbid)); }
  Item* findItemByDbId(const Json& dbid) const { return exists(dbid); }
  Item* findItemByDbId(const QString& dbid) const { return exists(dbid); }
  Item* findItemByDbId(const char* dbid) const { return exists(dbid); }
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
  // Removes the cards that left (in list order) and, with closeGaps, moves the
  // others up as del does, card after card.
  void removeAll(const std::vector<Item*>& gone, bool closeGaps);
  Item* addAt(const Json& record, qreal y);
  void buildHandle();
  void doScroll(const platform::PointerEvent& e);
  QRectF paneRect() const;  // the pane in the screen's coordinates
  // Takes a box out of the container; it is deleted unless someone has given it
  // a new parent by the time control returns to the event loop.
  void releaseBox(SpriteItem* box);

  const CardEnv& env_;
  bool dragging_ = false;
};

}  // namespace cards
