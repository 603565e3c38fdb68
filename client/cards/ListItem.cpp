#include "ListItem.h"

#include "Item.h"
#include "SpriteItem.h"
#include "art/Art.h"
#include "platform/Picture.h"
#include "platform/ScrollPane.h"

#include <QSet>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <unordered_map>

namespace cards {

namespace {

const Json& dbidOf(const Json& record) { return json::at(record, "dbid"); }
// A copy id is a number or a text; anything else names no card.
bool isCopyId(const Json& dbid) { return (dbid.is_number() || dbid.is_string()) && !json::text(dbid).isEmpty(); }
bool isCardRecord(const Json& record) { return isCopyId(dbidOf(record)); }

// Cards by the loose key of their copy id, for one pass over a reply: a look-up
// is a hash and a comparison or two instead of a walk through the list.
class CardsById {
 public:
  explicit CardsById(const QList<Item*>& cards) {
    byKey_.reserve(std::size_t(cards.size()) + 16);
    for (int i = 0; i < cards.size(); ++i) add(cards[i], cards[i]->copyId, i);
  }
  // card is none for a copy a card is about to be made for.
  void add(Item* card, const Json& copyId, int position) {
    byKey_.emplace(json::looseKey(copyId), Entry{card, &copyId, position, false});
  }
  // The first in list order, as a walk through the list would find it.
  Item* find(const Json& dbid) const {
    const Entry* best = nullptr;
    forEachMatch(dbid, [&best](Entry& e) {
      if (!best || e.position < best->position) best = &e;
    });
    return best ? best->card : nullptr;
  }
  // Marks every card the copy id names; false when none does.
  bool markNamed(const Json& dbid) {
    bool any = false;
    forEachMatch(dbid, [&any](Entry& e) { any = e.named = true; });
    return any;
  }
  bool named(Item* card) const {
    bool seen = false;
    forEachMatch(card->copyId, [&seen, card](Entry& e) { seen = seen || (e.card == card && e.named); });
    return seen;
  }

 private:
  struct Entry {
    Item* card;
    const Json* copyId;
    int position;
    bool named;
  };
  template <class Fn>
  void forEachMatch(const Json& dbid, Fn fn) const {
    const auto [first, last] = byKey_.equal_range(json::looseKey(dbid));
    for (auto it = first; it != last; ++it)
      if (json::looseEqual(*it->second.copyId, dbid)) fn(const_cast<Entry&>(it->second));
  }
  std::unordered_multimap<std::string, Entry> byKey_;
};

// Whether moving each card up by a row and a gap for every card that left above
// it gives what removing the cards one after another gives (del compares with the
// places the earlier removals left). It does unless, on the way, a card would
// reach or pass one it was below: y stays in its order while, for any two cards
// between two kept ones, the gap between them is more than the rows that leave
// it. `cards` is in y order.
bool removalKeepsOrder(const std::vector<std::pair<qreal, bool>>& cards) {
  qreal highest = -std::numeric_limits<qreal>::infinity();  // of y - gap * k since the last kept card
  int k = 0;
  for (const auto& [y, gone] : cards) {
    const qreal z = y - ListItem::kRowGap * k;
    if (k > 0 && !(z > highest - ListItem::kRowGap)) return false;
    highest = std::max(highest, z);
    if (gone) {
      ++k;
    } else {
      highest = y;
      k = 1;
    }
  }
  return true;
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
  scbtn->setPos(pane.x() + pane.width() - kHandleHalf - 10, pane.y() - kHandleHalf);
  scbtn->addPressHandler([this](platform::PointerEvent&) { dragging_ = true; });
  scbtn->addMoveHandler([this](platform::PointerEvent& e) {
    if (dragging_) doScroll(e);
  });
  scbtn->addReleaseHandler([this](platform::PointerEvent&) { dragging_ = false; });
}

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
  if (container && !container->childItems().isEmpty()) wherec->refresh();
  if (scbtn) scbtn->setVisible(wherec->maxVerticalScrollPosition() != 0 || items.size() > 8);
  wherec->setVerticalScrollPosition(0);
  if (scbtn) scbtn->setY(paneRect().y() - kHandleHalf);
}

void ListItem::loadFromJS(const Json& list, int topme) {
  CardsById known(items);
  // The records in order whose copy id no card has: cards are made for them.
  std::vector<const Json*> fresh;
  if (list.is_array() || list.is_object())
    for (const Json& r : list) {
      const Json& dbid = dbidOf(r);
      if (!isCopyId(dbid) || known.markNamed(dbid)) continue;
      fresh.push_back(&r);
      known.add(nullptr, dbid, INT_MAX);
    }
  std::vector<Item*> gone;
  for (Item* card : items)
    if (!known.named(card)) gone.push_back(card);
  // New cards on top re-lay every row: what the cards that left would have moved does not count.
  const bool relayout = topme == 1 && !fresh.empty();
  removeAll(gone, !relayout);

  // New cards: on top, the last topmost (each put on top in turn), or below the others.
  qreal y = items.isEmpty() ? -kRowGap : getYMax();
  QList<Item*> added;
  for (const Json* r : fresh) {
    y += kRowGap;
    added.prepend(addAt(*r, relayout ? 0 : y));
  }
  if (relayout) {
    // They were appended in order: they become the first, the last first.
    items.remove(items.size() - added.size(), added.size());
    items = added + items;
    for (int i = 0; i < items.size(); ++i)
      if (items[i]->boxMC) items[i]->boxMC->setY(kRow * i);
  }
  updateCursor();
}

void ListItem::removeAll(const std::vector<Item*>& gone, bool closeGaps) {
  if (gone.empty()) return;
  const QSet<Item*> leaving(gone.begin(), gone.end());
  if (closeGaps) {
    // A few cards, or places a one-pass shift would not reproduce: one after another.
    constexpr std::size_t kFew = 4;
    std::vector<std::pair<qreal, bool>> byY;
    if (gone.size() > kFew) {
      for (Item* card : items) byY.emplace_back(card->boxMC ? card->boxMC->y() : 0, leaving.contains(card));
      std::stable_sort(byY.begin(), byY.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    if (gone.size() <= kFew || !removalKeepsOrder(byY)) {
      for (Item* card : gone) card->delMe();
      return;
    }
    // Each kept card moves up by a gap per card that left above it.
    std::vector<qreal> leftAt;  // the y of every card that leaves, in y order
    for (const auto& [y, out] : byY)
      if (out) leftAt.push_back(y);
    for (Item* card : items) {
      if (leaving.contains(card) || !card->boxMC) continue;
      const auto above = std::lower_bound(leftAt.begin(), leftAt.end(), card->boxMC->y()) - leftAt.begin();
      card->boxMC->setY(card->boxMC->y() - kRowGap * qreal(above));
    }
  }
  items.removeIf([&leaving](Item* card) { return leaving.contains(card); });
  for (Item* card : gone) {
    card->_mylist = nullptr;
    releaseBox(card->boxMC);
  }
}

void ListItem::showList(const Json& list, const QString& eventType, const QString& action) {
  greyAll();
  if (!action.isEmpty())
    for (Item* card : items) card->removeAction(action, eventType);
  const CardsById known(items);
  json::forEach(list, [&](const Json& r) {
    Item* card = isCardRecord(r) ? known.find(dbidOf(r)) : nullptr;
    if (!card) return;
    card->showMe();
    putmetop2(card);
    if (!action.isEmpty()) card->addAction(action, eventType);
  });
}

Item* ListItem::add(const Json& record) { return addAt(record, items.isEmpty() ? 0 : getYMax() + kRowGap); }

Item* ListItem::addAt(const Json& record, qreal y) {
  auto* card = new Item(env_);
  card->create(record);
  card->_mylist = this;
  card->boxMC->setPos(0, y);
  card->greyscale();
  const QString action = actionFor(mh);
  if (!action.isEmpty()) card->addAction(action);
  if (container) container->addChild(card->boxMC);
  items.append(card);
  return card;
}

void ListItem::putmetop2(Item* card) {
  if (!card || !card->boxMC) return;
  items.removeAll(card);
  downall2();
  items.prepend(card);
  card->boxMC->setY(0);
  if (container && container->hasChild(card->boxMC)) card->boxMC->bringToFront();
}

void ListItem::downall2() {
  for (int i = 0; i < items.size(); ++i)
    if (items[i]->boxMC) items[i]->boxMC->setY(kRow * (i + 1));
}

void ListItem::releaseBox(SpriteItem* box) {
  if (!box) return;
  if (container) container->removeChild(box);
  QTimer::singleShot(0, box, [box] {
    if (!box->parentItem() && !box->scene()) box->deleteLater();
  });
}

void ListItem::del(int index) {
  if (index < 0 || index >= items.size()) return;
  Item* card = items.takeAt(index);
  SpriteItem* box = card->boxMC;
  const qreal y = box ? box->y() : 0;
  for (Item* other : items)
    if (other->boxMC && other->boxMC->y() > y) other->boxMC->setY(other->boxMC->y() - kRowGap);
  card->_mylist = nullptr;
  releaseBox(box);
}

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

void ListItem::moveList(Item* card, ListItem* dest) {
  if (!card || !dest || dest == this || !card->boxMC) return;
  upall2(card);
  items.removeAll(card);
  dest->downall2();
  if (dest->container) dest->container->addChild(card->boxMC);
  card->boxMC->setPos(0, 0);
  dest->items.prepend(card);
  card->_mylist = dest;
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

Item* ListItem::exists(const Json& dbid) const {
  for (Item* card : items)
    if (json::looseEqual(card->copyId, dbid)) return card;
  return nullptr;
}

Item* ListItem::findItem(const QString& cardName) const {
  for (Item* card : items)
    if (card->boxMC && card->boxMC->name() == cardName) return card;
  return nullptr;
}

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

bool ListItem::isPlayable(const QString& cardName, const Json& playable) const {
  return playable.is_object() && playable.contains(cardName.toStdString());
}

void ListItem::greyAll() {
  for (Item* card : items) card->greyMe();
}

void ListItem::showAll() {
  for (Item* card : items) card->showMe();
}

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
  items.clear();
}

}  // namespace cards
