/*
 * Queues animation entries and turns each into a card flight, a floating stat picture or the
 * removal of cards. addanim fills animlist, doAnim empties it from the front, and play picks the
 * action from the entry's t and d1. The loop starts the next entry without waiting for a flight to
 * land, so flights can overlap. A flight lifts its object to the stage's top layer, tweens it and
 * hands it to removeTween, while a stat picture floats on the board itself. Sides are worked out
 * against the game's pp, which therefore has to be set before entries are played.
 */
#include "Animations.h"

#include "Board.h"
#include "layout/Durations.h"
#include "Fight.h"
#include "layout/Layers.h"
#include "Seats.h"
#include "StageBounds.h"
#include "StatPictures.h"
#include "art/Art.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "net/FightCommands.h"
#include "platform/Screens.h"
#include "platform/Picture.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "state/DeviceFacts.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

Q_LOGGING_CATEGORY(lcAnimations, "card.fight.animations", QtWarningMsg)

using platform::DisplayObject;

namespace fight {

namespace {
const QPointF kSideOneTarget(300, 200);
const QPointF kSideTwoTarget(860, 10);
const QPointF kUseSideOneTarget(10, 10);
const QPointF kUseControl(700, 50);
}  // namespace

Animations::Animations(Fight& fight) : f(fight) {}

// --- the queue ----------------------------------------------------------------------

bool Animations::existanim(const Json& entry) const {
  // An entry without an id never counts as a duplicate, so several of them can wait together.
  const Json& id = json::at(entry, "id");
  if (id.is_null() || !animlist.is_array()) return false;
  for (const Json& queued : animlist)
    if (json::looseEqual(json::at(queued, "id"), id)) return true;
  return false;
}

void Animations::addanim(const Json& animlist) {
  if (!this->animlist.is_array()) clearQueue();
  json::forEach(animlist, [this](const Json& entry) {
    // Leaves only the lambda: the remaining entries are still visited, and each is skipped while
    // the queue is full. Entries already waiting count towards the limit.
    if (this->animlist.size() >= kMaxQueued) return;
    if (entry.is_object() && !existanim(entry)) this->animlist.push_back(entry);
  });
  if (json::count(animlist) > kMaxQueued) qCWarning(lcAnimations) << "animations beyond" << kMaxQueued << "dropped";
}

void Animations::doAnim() {
  // A send inside may find the connection closed; the clean-up then empties the queue.
  while (animlist.is_array() && !animlist.empty()) {
    // Taken out of the queue before it is played, because playing may empty animlist and a
    // reference to its front would then dangle.
    Json entry = std::move(animlist.front());
    animlist.erase(animlist.begin());
    play(entry);
  }
}

// For P and U, d1 names the card. A card found in the lists flies directly; otherwise P asks the
// server for it, and U builds a view from the record under iditem, or does nothing when there is
// none. For E, d1 is the effect itself, and the card to remove is in d2 for BURST but in d3 for
// STEAL.
void Animations::play(const Json& entry) {
  const QString t = json::text(json::at(entry, "t"));
  const QString d1 = json::text(json::at(entry, "d1"));
  const QString d2 = json::text(json::at(entry, "d2"));
  const QString d3 = json::text(json::at(entry, "d3"));
  cards::Cards& c = f.context().cards;
  if (t == "P") {
    if (cards::Item* card = c.findItemGlobal(d1))
      tweenItemPlay(card, d2);
    else
      doPlayAnimSock(entry);
  } else if (t == "U") {
    if (cards::Item* card = c.findItemGlobal(d1))
      tweenItem(card, d3);
    else if (const Json* rec = c.findBigDb(json::at(entry, "iditem")))
      doItemUseAnimComplete(*rec, json::at(entry, "d1"), json::at(entry, "d2"));
  } else if (t == "E") {
    if (isStatEffect(d1)) {
      sendSpriteAnim(d1, d2, json::integer(json::at(entry, "d3")));
    } else if (d1 == "BURST") {
      removeCard(d2);
    } else if (d1 == "STEAL") {
      removeCard(d3);
    } else if (d1 == "BURSTALL") {
      for (cards::ListItem* list : {c.myLMyInused, c.myLYourInused}) {
        if (!list) continue;
        // Walks a copy, so the loop stays valid if delMe takes the card out of the list's items.
        const QList<cards::Item*> all = list->items;
        for (cards::Item* card : all)
          if (card) card->delMe();
      }
    }
  }
}

void Animations::removeCard(const QString& cardName) {
  if (cards::Item* card = f.context().cards.findItemGlobal(cardName)) card->delMe();
}

// --- flights ----------------------------------------------------------------------------

QPointF Animations::topLayerPos(DisplayObject* obj) const {
  // Goes through scene coordinates, so the result holds whatever parent the object has.
  return f.context().stage.topLayer()->mapFromScene(obj->scenePos());
}

DisplayObject* Animations::flyer(cards::Item* card, bool copy) {
  if (!card || !card->boxMC) return nullptr;
  const Fight::Context& c = f.context();
  DisplayObject* top = c.stage.topLayer();
  // Read before any change of parent: a position is relative to the parent, so the card would jump
  // if it were read after addChild.
  const QPointF start = topLayerPos(card->boxMC);
  DisplayObject* obj = card->boxMC;
  if (copy) {
    cards::SpriteItem* dup = card->getDuplicate();
    if (!dup) return nullptr;
    const QSizeF own = dup->ownSize();
    // Scales the duplicate to the device's card size: an own width of 200 with an lgspan of 100
    // gives 0.5. The check avoids dividing by zero.
    if (own.width() > 0 && own.height() > 0)
      dup->setScaleXY(c.device.lgspan / own.width(), c.device.boxh / own.height());
    // Remembered so that clean() can remove a duplicate still in flight; the QPointer turns null
    // once the duplicate is deleted.
    dupMList << QPointer<DisplayObject>(dup);
    obj = dup;
  }
  if (obj->parentObject() != top) top->addChild(obj);
  obj->setPos(start);
  obj->setZValue(layers::kFlyingCard);
  return obj;
}

QPointF Animations::landing(DisplayObject* flying, const QPointF& target) const {
  // On a stage narrower than the one the targets were chosen for, the card still lands whole.
  const QSizeF size(flying->width(), flying->height());
  return landingInside(target, size, QRectF(QPointF(0, 0), QSizeF(f.context().stage.size())));
}

void Animations::tweenItemPlay(cards::Item* card, const QString& seat, bool copy) {
  // Has to come before delMe below, since the flyer takes its look and starting place from the
  // card's box.
  DisplayObject* obj = flyer(card, copy);
  if (!obj) return;
  QPointF target(0, 0);
  const int side = sideOf(seat, f.game().pp);
  if (side == 1) {
    target = kSideOneTarget;
    // The copy flies; the card itself leaves the hand now. A free-standing card stays.
    if (copy && card->_mylist) card->delMe();
  } else if (side == 2) {
    target = kSideTwoTarget;
  }
  target = landing(obj, target);
  // The object may be deleted before the tween ends, for instance after clean(); the guard is then
  // null and the landing does nothing.
  QPointer<DisplayObject> guard(obj);
  platform::Tween::to(obj, {{"x", target.x()}, {"y", target.y()}}, durations::kPlayFlight, platform::Ease::Linear,
                      [this, guard] {
                        if (guard) removeTween(guard);
                      });
}

void Animations::tweenItem(cards::Item* card, const QString& target, bool copy) {
  DisplayObject* obj = flyer(card, copy);
  if (!obj) return;
  QPointF end = kSideTwoTarget;
  const int side = sideOf(target, f.game().pp);
  if (side == 1) {
    end = kUseSideOneTarget;
  } else if (side == 0) {
    // With side 0 the target is taken as a card name. When that card is not found or has no box,
    // end keeps the side two target.
    itto = f.context().cards.findItemGlobal(target);
    if (itto && itto->boxMC) end = topLayerPos(itto->boxMC);
  }
  end = landing(obj, end);
  QPointer<DisplayObject> guard(obj);
  platform::Tween::bezier(obj, kUseControl, end, durations::kUseFlight, platform::Ease::Linear, {}, [this, guard] {
    if (guard) removeTween(guard);
  });
}

void Animations::removeTween(DisplayObject* flying) {
  if (!flying) return;
  if (DisplayObject* parent = flying->parentObject()) parent->removeChild(flying);
  flying->setVisible(false);
  // Not deleted inside its own tween's completion.
  flying->deleteLater();
}

void Animations::doPlayAnimSock(const Json& entry) {
  f.send(net::FightCommands::getPlayAnim(json::text(json::at(entry, "d1")), json::text(json::at(entry, "d2")),
                                         json::text(json::at(entry, "d3"))),
         "doPlayAnimSock");
}

// Builds a card view that belongs to no list and puts its box on the top layer, at fromArea when
// there is one. Returns nullptr when the record yields no box, after deleting the view, as the
// caller would have no pointer to free it by.
cards::Item* Animations::freeStandingCard(const Json& record, DisplayObject* fromArea) {
  cards::Item* view = f.context().cards.newItem();
  view->create(record);
  if (!view->boxMC) {
    delete view;
    return nullptr;
  }
  DisplayObject* top = f.context().stage.topLayer();
  top->addChild(view->boxMC);
  if (fromArea) view->boxMC->setPos(topLayerPos(fromArea));
  return view;
}

void Animations::doPlayAnimComplete(const Json& item, const Json& d1, const Json& d2) {
  if (!item.is_object()) return;
  const QString seat = json::text(d1);
  const int side = sideOf(seat, f.game().pp);
  const BoardView& b = f.context().view.board;
  cards::Item* view = freeStandingCard(item, side == 1 ? b.pimg[0] : b.pimg[1]);
  if (!view) return;
  // Only a copy that is not there yet joins the opponent's cards (one name, one card), within the board's limit.
  cards::ListItem* theirs = f.context().cards.myLYourInused;
  const QString dbid = json::text(json::at(item, "dbid"));
  if (side == 2 && theirs && !dbid.isEmpty() && !theirs->exists(dbid) &&
      std::size_t(theirs->getCount()) < Board::kMaxListCards)
    theirs->add(item);
  // No copy is made: the view exists only for this flight, so its own box flies.
  tweenItemPlay(view, seat, false);
}

void Animations::doItemUseAnimComplete(const Json& item, const Json& d1, const Json& d2) {
  if (!item.is_object()) return;
  // No seat exchange here: from the queue d1 is a card name.
  const BoardView& b = f.context().view.board;
  cards::Item* view = freeStandingCard(item, json::text(d1) == "P1" ? b.pimg[0] : b.pimg[1]);
  if (!view) return;
  tweenItem(view, json::text(d2), false);
}

// --- stat pictures ------------------------------------------------------------------------

void Animations::sendSpriteAnim(const QString& kind, const QString& seat, long long amount) {
  const BoardView& b = f.context().view.board;
  DisplayObject* board = b.onfight;
  const QString name = statPicture(kind, amount);
  // Checked before anything is allocated, so an effect without a picture leaves nothing behind.
  if (!board || name.isEmpty()) return;
  auto* sprite = new DisplayObject("statanim");
  sprite->setSize(QSizeF(100, 100));
  sprite->addChild(new platform::Picture(art::picture(name, QSizeF(100, 100)), name));
  auto* number = new platform::TextField("statnum");
  number->setSize(QSizeF(100, 100));
  number->setFormat({QString(), 100, QColor::fromRgb(16777215), 1, false});
  // Without the sign; negating the lowest long long would overflow.
  const QString digits = QString::number(amount);
  // An amount of -5 becomes "-5" and is shown as "5".
  number->setText(amount < 0 ? digits.mid(1) : digits);
  number->setPos(50, 50);
  sprite->addChild(number);
  sprite->setBitmapCached(true);
  sprite->setZValue(layers::kStatPicture);

  const bool sideOne = sideOf(seat, f.game().pp) == 1;
  DisplayObject* portrait = b.pimg[sideOne ? 0 : 1];
  QPointF at(0, 0);
  if (portrait) {
    // The portrait may have another parent than the sprite, so its rectangle is converted to the
    // board's coordinates. Without a portrait the float starts from (0, 0).
    const QRectF r = portrait->mapRectToItem(board, QRectF(QPointF(0, 0), portrait->ownSize()));
    at = sideOne ? r.center() : r.topLeft();
  }
  board->addChild(sprite);
  sprite->setPos(at);

  QRandomGenerator* rnd = QRandomGenerator::global();
  // One random sign serves both the control point and the end, so the path leans to one side
  // throughout. From (100, 300) with s = 1 and both draws 0.5, the control is (150, 250) and the
  // end (155, 650): a short rise, then a long fall.
  const int s = rnd->generateDouble() * 100 > 50 ? 1 : -1;
  const QPointF control(at.x() + rnd->generateDouble() * 100 * s, at.y() - rnd->generateDouble() * 100);
  const QPointF end(control.x() + 5 * s, control.y() + 400);
  // The opponent's portrait sits at the stage's right edge: the drift keeps the picture on the stage.
  const QRectF stage = board->mapRectFromScene(QRectF(QPointF(0, 0), QSizeF(f.context().stage.size())));
  // Measured by the children, not by the sprite's own size: the number sits at (50, 50) and is 100
  // wide, so it reaches to 150, past the picture.
  const FloatPath path = keptInside({at, control, end}, sprite->childrenBoundingRect(), stage);
  // Set again because the path's start may have been shifted to fit the stage.
  sprite->setPos(path.start);
  QPointer<DisplayObject> guard(sprite);
  platform::Tween::bezier(sprite, path.control, path.end, durations::kStatFloat, platform::Ease::Linear,
                          {{"opacity", 0.1}}, [this, guard] {
                            if (guard) removeTweenSprite(guard);
                          });
}

void Animations::removeTweenSprite(DisplayObject* sprite) { removeTween(sprite); }

void Animations::cleanContainer(DisplayObject* container) {
  if (container) container->removeAllChildren();
}

void Animations::clean() {
  // Flights that landed and were deleted have left null entries. One still waiting for its
  // deleteLater has no parent any more, and a second deleteLater does no harm.
  for (const QPointer<DisplayObject>& dup : dupMList) {
    if (!dup) continue;
    if (DisplayObject* parent = dup->parentObject()) parent->removeChild(dup);
    dup->deleteLater();
  }
  dupMList.clear();
}

}  // namespace fight
