#pragma once
// What the server asks the board to show: played and used cards flying across
// the screen, stat changes floating up from a portrait, cards that vanish.
#include "platform/Json.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>

namespace platform {
class DisplayObject;
}
namespace cards {
class Item;
}

namespace fight {

class Fight;

class Animations {
 public:
  explicit Animations(Fight& fight);

  // Entries beyond this in one queue are dropped: far more than one move shows,
  // and each entry may put a picture on the board.
  static constexpr std::size_t kMaxQueued = 256;

  static std::size_t objLength(const Json& value) { return json::count(value); }
  bool existanim(const Json& entry) const;
  void addanim(const Json& animlist);
  void doAnim();
  void clearQueue() { animlist = Json::array(); }

  Json animlist = Json::array();  // the queue of animations waiting to be played

  void sendSpriteAnim(const QString& kind, const QString& seat, long long amount);
  void tweenItemPlay(cards::Item* card, const QString& seat, bool copy = true);
  void tweenItem(cards::Item* card, const QString& target, bool copy = true);
  void doPlayAnimSock(const Json& entry);
  void doPlayAnimComplete(const Json& item, const Json& d1, const Json& d2);
  void doItemUseAnimComplete(const Json& item, const Json& d1, const Json& d2);
  void removeTween(platform::DisplayObject* flying);
  void removeTweenSprite(platform::DisplayObject* sprite);
  static void cleanContainer(platform::DisplayObject* container);

  // Removes the flying copies still on screen.
  void clean();

  QList<QPointer<platform::DisplayObject>> dupMList;
  QPointer<cards::Item> itto;  // the target card of the last use flight

 private:
  void play(const Json& entry);
  void removeCard(const QString& cardName);
  // The object that flies for a card (its copy or its own box), on the top layer at the card's place.
  platform::DisplayObject* flyer(cards::Item* card, bool copy);
  cards::Item* freeStandingCard(const Json& record, platform::DisplayObject* fromArea);
  QPointF topLayerPos(platform::DisplayObject* obj) const;
  // A flight's end moved so that the flying object stays whole on the stage.
  QPointF landing(platform::DisplayObject* flying, const QPointF& target) const;

  Fight& f;
};

}  // namespace fight
