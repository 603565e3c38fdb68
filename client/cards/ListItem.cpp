/*
 * Keeps the cards of one pane as two parallel orders: `items`, and the y positions of their boxes
 * in the container. Rows are placed by hand, so code that adds, removes or moves a card must also
 * shift the others. loadFromJS() merges a reply into the list by copy id, showList() then picks
 * out the cards that can be used, and moveList() passes a card to another list along with its
 * press action. Removed boxes are deleted only after control returns to the event loop, which
 * leaves the caller time to give them a new parent.
 */
#include "ListItem.h"

#include "Item.h"
#include "SpriteItem.h"
#include "art/Art.h"
#include "platform/Picture.h"
#include "platform/ScrollPane.h"

#include <QSet>
#include <QTimer>

namespace cards {

namespace {

QString dbidOf(const Json& record) { return json::text(json::at(record, "dbid")); }
// A copy id is a number or a text; anything else names no card.
bool isCardRecord(const Json& record) {
  const Json& dbid = json::at(record, "dbid");
  return (dbid.is_number() || dbid.is_string()) && !json::text(dbid).isEmpty();
}

}  // namespace

ListItem::ListItem(const QString& name, const CardEnv& env, SpriteItem* c, platform::DisplayObject* w,
                   platform::ScrollPane* wc, platform::Clip* g)
    : mh(name), container(c), where(w), wherec(wc), gear(g), env_(env) {
  if (container) {
    container->setName(name);
    if (wherec) wherec->setContent(container);
  }
  if (gear && wherec) {
    gear->setVisible(false);
    gear->stop();
    wherec->addChild(gear);
    const QSizeF pane = wherec->ownSize();
    const QSizeF g2 = gear->ownSize();
    // Centres the gear: a pane 500 wide and a gear 100 wide give x = 200.
    gear->setPos(pane.width() / 2 - g2.width() / 2, pane.height() / 2 - g2.height() / 2);
  }
  buildHandle();
  if (wherec) {
    wherec->setLineScrollSize(100);
    wherec->setScrollBarWidth(20);
    wherec->setScrollArrowHeight(20);
    wherec->setScrollTrackColour(QColor::fromRgb(4473924));
    // The cards in the middle of the pane; the scroll bar's slim rail runs in the margin on their right.
    wherec->setContentX(std::max<qreal>(0, (wherec->ownSize().width() - Item::kBoxWidth) / 2));
  }
  updateCursor();
}

ListItem::~ListItem() = default;

QString ListItem::actionFor(const QString& listName) {
  if (listName == "c1" || listName == "c2" || listName == "c3" || listName == "c4") return "mouseDownHandler";
  if (listName == "lib") return "mouseDownHandlerLib";
  if (listName == "bag") return "mouseDownHandlerBag";
  if (listName == "mlib") return "mouseDownHandlerMLib";
  if (listName == "msold") return "mouseDownHandlerMSold";
  if (listName == "mmarket") return "mouseDownHandlerMMarket";
  return {};
}

QRectF ListItem::paneRect() const {
  if (!wherec) return {};
  // Without a screen to map into, the pane's own position and size are used as they are.
  if (!where) return QRectF(wherec->pos(), QSizeF(wherec->width(), wherec->height()));
  return where->mapRectFromItem(wherec, QRectF(QPointF(0, 0), wherec->ownSize()));
}

void ListItem::buildHandle() {
  if (!where || !wherec) return;
  scbtn = new platform::DisplayObject("scbtn");
  scbtn->setSize(QSizeF(2 * kHandleHalf, 2 * kHandleHalf));  // the whole square takes the press
  auto* pic = new platform::Picture(art::picture("Scbt", QSizeF(50, 50)));
  pic->setScaleXY(70.0 / 50, 70.0 / 50);
  scbtn->addChild(pic);
  where->addChild(scbtn);
  const QRectF pane = paneRect();
  // The handle is centred on the pane's top edge, and its left side lies 45 inside the right edge,
  // so 25 of its 70 stick out.
  scbtn->setPos(pane.x() + pane.width() - kHandleHalf - 10, pane.y() - kHandleHalf);
  scbtn->addPressHandler([this](platform::PointerEvent&) { dragging_ = true; });
  scbtn->addMoveHandler([this](platform::PointerEvent& e) {
    if (dragging_) doScroll(e);
  });
  scbtn->addReleaseHandler([this](platform::PointerEvent&) { dragging_ = false; });
}

// Turns the pointer's height into a scroll position. With the pane at y 100, 435 high, and a
// maximum of 800, travel is 400; a pointer at 335 puts the handle at 300 and scrolls to (300 -
// 100) * 800 / 400 = 400. Pointers above the pane, or more than 35 below it, are ignored.
void ListItem::doScroll(const platform::PointerEvent& e) {
  if (!scbtn || !where || !wherec) return;
  const qreal y = where->mapFromScene(e.stagePos).y();
  const QRectF pane = paneRect();
  if (y < pane.y() || y - kHandleHalf > pane.y() + pane.height()) return;
  scbtn->setY(y - kHandleHalf);
  const qreal travel = pane.height() - kHandleHalf;
  if (travel <= 0) return;
  wherec->setVerticalScrollPosition((scbtn->y() - pane.y()) * wherec->maxVerticalScrollPosition() / travel);
}

void ListItem::updateCursor() {
  if (!wherec) return;
  // The pane must take in the new content height before its maximum is read below.
  if (container && container->numChildren() > 0) wherec->refresh();
  if (scbtn) scbtn->setVisible(wherec->maxVerticalScrollPosition() != 0 || items.size() > 8);
  wherec->setVerticalScrollPosition(0);
  if (scbtn) scbtn->setY(paneRect().y() - kHandleHalf);
}

// Merges a reply: cards missing from it leave, known ones stay as they are, new ones are added. A
// copy id repeated in the reply adds one card, as exists() finds the first. With topme 1 each new
// card goes on top, so new records A, B end up as B, A.
void ListItem::loadFromJS(const Json& list, int topme) {
  const Json records = json::values(list);
  QSet<QString> wanted;
  for (const Json& r : records)
    if (isCardRecord(r)) wanted.insert(dbidOf(r));
  // A copy, because delMe() takes the card out of `items` during the loop.
  const QList<Item*> before = items;
  for (Item* card : before)
    if (!wanted.contains(card->dbid)) card->delMe();
  for (const Json& r : records) {
    if (!isCardRecord(r) || exists(dbidOf(r))) continue;
    Item* card = add(r);
    if (topme == 1) putmetop2(card);
  }
  updateCursor();
}

// Everything is greyed and loses the action first, so only cards named in the list end up lit and
// pressable. Each match goes to the top, so the last record finishes first.
void ListItem::showList(const Json& list, const QString& eventType, const QString& action) {
  greyAll();
  if (!action.isEmpty())
    for (Item* card : items) card->removeAction(action, eventType);
  json::forEach(list, [&](const Json& r) {
    Item* card = isCardRecord(r) ? exists(dbidOf(r)) : nullptr;
    if (!card) return;
    card->showMe();
    putmetop2(card);
    if (!action.isEmpty()) card->addAction(action, eventType);
  });
}

Item* ListItem::add(const Json& record) {
  auto* card = new Item(env_);
  card->create(record);
  card->_mylist = this;
  // getYMax() gives 0 both for an empty list and for a single card at the top, hence the separate
  // test for empty. A second card lands at 91.
  card->boxMC->setPos(0, items.isEmpty() ? 0 : getYMax() + kRowGap);
  // Adds only the overlay; unlike greyMe() it leaves `state` alone.
  card->greyscale();
  const QString action = actionFor(mh);
  if (!action.isEmpty()) card->addAction(action);
  if (container) container->addChild(card->boxMC);
  items.append(card);
  return card;
}

// Moves a card to row 0. It leaves `items` before downall2() so that its old row isn't counted:
// with A, B, C, raising C puts A at 90, B at 180 and C at 0.
void ListItem::putmetop2(Item* card) {
  if (!card || !card->boxMC) return;
  items.removeAll(card);
  downall2();
  items.prepend(card);
  card->boxMC->setY(0);
  if (container && container->hasChild(card->boxMC)) card->boxMC->bringToFront();
}

// Lays the cards out from row 1 down, leaving row 0 free for the card the caller is about to put
// there.
void ListItem::downall2() {
  for (int i = 0; i < items.size(); ++i)
    if (items[i]->boxMC) items[i]->boxMC->setY(kRow * (i + 1));
}

void ListItem::releaseBox(SpriteItem* box) {
  if (!box) return;
  if (container) container->removeChild(box);
  // The box is the timer's context, so nothing runs if it is destroyed first. A box that has a
  // parent or a scene by then has been taken over and is kept.
  QTimer::singleShot(0, box, [box] {
    if (!box->parentItem() && !box->scene()) box->deleteLater();
  });
}

void ListItem::del(int index) {
  if (index < 0 || index >= items.size()) return;
  Item* card = items.takeAt(index);
  SpriteItem* box = card->boxMC;
  const qreal y = box ? box->y() : 0;
  // Closes the gap by position: only boxes lower than the removed one move up.
  for (Item* other : items)
    if (other->boxMC && other->boxMC->y() > y) other->boxMC->setY(other->boxMC->y() - kRowGap);
  card->_mylist = nullptr;
  releaseBox(box);
}

// Closes the gap by index, so it must run while the card is still in `items`; afterwards indexOf()
// gives -1 and nothing moves.
void ListItem::upall2(Item* card) {
  const int from = items.indexOf(card);
  if (from < 0) return;
  for (int i = from + 1; i < items.size(); ++i)
    if (items[i]->boxMC) items[i]->boxMC->setY(items[i]->boxMC->y() - kRow);
}

void ListItem::removeEquip(Item* card, const QString&) {
  if (!card) return;
  upall2(card);
  items.removeAll(card);
  card->_mylist = nullptr;
  releaseBox(card->boxMC);
}

// Moves the card to the top of dest. The gap here is closed before the card leaves `items`, and
// dest frees its top row before the card is prepended.
void ListItem::moveList(Item* card, ListItem* dest) {
  if (!card || !dest || dest == this || !card->boxMC) return;
  upall2(card);
  items.removeAll(card);
  dest->downall2();
  if (dest->container) dest->container->addChild(card->boxMC);
  card->boxMC->setPos(0, 0);
  dest->items.prepend(card);
  card->_mylist = dest;
  // The new action depends on the list the card leaves: one leaving "lib" swaps the Lib action for
  // the Bag one. Lists not in this table, such as "c1", leave the action unchanged.
  static const QHash<QString, QPair<QString, QString>> swaps{
      {"lib", {"mouseDownHandlerLib", "mouseDownHandlerBag"}},
      {"bag", {"mouseDownHandlerBag", "mouseDownHandlerLib"}},
      {"mlib", {"mouseDownHandlerMLib", "mouseDownHandlerMSold"}},
      {"msold", {"mouseDownHandlerMSold", "mouseDownHandlerMLib"}},
      {"mmarket", {"mouseDownHandlerMMarket", "mouseDownHandlerMLib"}},
  };
  const auto swap = swaps.constFind(mh);
  if (swap == swaps.constEnd()) return;
  card->removeAction(swap->first);
  card->addAction(swap->second);
}

// Walks the box down the child order to index 0, trading y with each sibling it passes, so it ends
// at the y the first child had. Children at 0, 90 and the box at 180 become 90, 180 and 0. `items`
// keeps its order.
void ListItem::putmetop(SpriteItem* box) {
  if (!box || !container || !container->hasChild(box)) return;
  for (int i = container->childIndex(box) - 1; i >= 0; --i) {
    platform::DisplayObject* other = container->children().value(i);
    if (!other) break;
    const qreal y = other->y();
    other->setY(box->y());
    box->setY(y);
    container->setChildIndex(box, i);
  }
}

Item* ListItem::exists(const QString& dbid) const {
  for (Item* card : items)
    if (card->dbid == dbid) return card;
  return nullptr;
}

Item* ListItem::findItemByDbId(const QString& dbid) const { return exists(dbid); }

Item* ListItem::findItem(const QString& cardName) const {
  for (Item* card : items)
    if (card->boxMC && card->boxMC->name() == cardName) return card;
  return nullptr;
}

// Compares names, not pointers, so a card from elsewhere with the same copy id also matches.
int ListItem::findIndice(Item* card) const {
  if (!card) return -1;
  for (int i = 0; i < items.size(); ++i)
    if (items[i]->name == card->name) return i;
  return -1;
}

int ListItem::getCount() const { return items.size(); }
Item* ListItem::getItem(int i) const { return items.value(i, nullptr); }

qreal ListItem::getYMax() const {
  qreal y = 0;
  for (Item* card : items)
    if (card->boxMC) y = std::max(y, card->boxMC->y());
  return y;
}

// The keys are card names such as "I12"; anything but an object makes no card playable.
bool ListItem::isPlayable(const QString& cardName, const Json& playable) const {
  return playable.is_object() && playable.contains(cardName.toStdString());
}

void ListItem::greyAll() {
  for (Item* card : items) card->greyMe();
}

void ListItem::showAll() {
  for (Item* card : items) card->showMe();
}

// Cards that aren't playable keep the look they had.
void ListItem::redAll(const Json& playable) {
  for (Item* card : items)
    if (isPlayable(card->name, playable)) card->redMe();
}

void ListItem::doSelect(const QString& cardName, int topme) {
  Item* card = findItem(cardName);
  if (!card) return;
  card->showMe();
  if (topme == 1) putmetop2(card);
}

void ListItem::doTargetMe(const QString& cardName) {
  Item* card = findItem(cardName);
  if (!card) return;
  card->greenMe();
  // Unlike putmetop2(), this leaves the order of `items` untouched.
  putmetop(card->boxMC);
  card->addAction("mouseDownHandler");
}

void ListItem::removeAllListener(const QString& eventType, const QString& action) {
  for (Item* card : items) card->removeAction(action, eventType);
}

void ListItem::addAllListener(const QString& eventType, const QString& action) {
  for (Item* card : items) card->addAction(action, eventType);
}

void ListItem::clear() {
  if (container) container->removeAllChildren();
  // `items` holds plain pointers, so it is emptied together with the container.
  items.clear();
}

}  // namespace cards
