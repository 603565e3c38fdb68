/*
 * Turns presses on cards into moves. A press either sends a card with a single target at once, or
 * stores it in fromT and marks its targets, and a second press then sends the pair or cancels. The
 * playable set kept by Board decides which cards can start a move. Swipes are handled apart from
 * this and only scroll a pane.
 */
#include "CardPlay.h"

#include "Board.h"
#include "layout/Durations.h"
#include "Fight.h"
#include "FightClocks.h"
#include "Transactions.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "net/FightCommands.h"
#include "platform/Screens.h"
#include "platform/Picture.h"
#include "platform/ScrollPane.h"
#include "platform/Tween.h"
#include "ui/BusyIndicators.h"

namespace fight {

namespace {
constexpr int kSwipeOffset = 400;  // pixels a swipe scrolls
}

CardPlay::CardPlay(Fight& fight) : f(fight) {}

void CardPlay::clearSelection() {
  fromT.clear();
  ison1 = nullptr;
}

// If the playable set is {"A": {"tg": ["B"]}}, pressing A sends it straight away. With "tg": ["B",
// "C"], pressing A sets fromT to "A" and marks B and C; pressing B then sends A with target B,
// while pressing A again or a red card drops the choice.
void CardPlay::mouseDownHandler(platform::PointerEvent& e) {
  QPointer<cards::SpriteItem> box = dynamic_cast<cards::SpriteItem*>(e.currentTarget);
  // A send on a closed connection cleans the board, which deletes the card.
  QPointer<cards::Item> card = box ? box->item.data() : nullptr;
  if (!card) return;
  // The eye icon opens the details whatever the card's colour.
  if (f.context().cards.checkZoom(e, card->dbid, "sock")) return;
  if (card->state == 0) return;
  // Copied, because the name is still needed after calls that may delete the card.
  const QString name = card->name;
  if (name == fromT || box->isRed) {
    clearSelection();
    f.board().setPlayable();
    return;
  }
  ison1 = nullptr;
  if (isOneTarget(name)) {
    startWaiting();
    tryDblClkSock(name);
    fromT.clear();
    if (card) card->greyMe();
    return;
  }
  if (fromT.isEmpty()) {
    if (!json::has(f.board().playable(), name.toUtf8().constData())) return;
    fromT = name;
    ison1 = box;
    setTarget(name);
    // Comes after setTarget, which greys and reddens the lists and would otherwise paint over the
    // highlight.
    f.context().cards.hlMe(box);
    return;
  }
  startWaiting();
  useItemSock(fromT, name);
}

void CardPlay::startWaiting() {
  f.greyAll();
  f.transactions().emptyPane();
  ui::BusyIndicators::run(f.context().gears.mygear, true);
}

bool CardPlay::isOneTarget(const QString& cardName) const {
  // With a source already chosen, the pressed card is a target, so its own "tg" list no longer
  // matters.
  if (!fromT.isEmpty()) return false;
  const Json& entry = json::at(f.board().playable(), cardName.toUtf8().constData());
  const Json& tg = json::at(entry, "tg");
  return tg.is_array() && tg.size() == 1;
}

void CardPlay::greyTargets() {
  f.greyAll();
  cards::Cards& c = f.context().cards;
  for (cards::ListItem* list : {c.myLReady, c.myLMyInused, c.myLYourInused})
    if (list) list->redAll(f.board().playable());
}

void CardPlay::setTarget(const QString& cardName) {
  greyTargets();
  const Json& tg = json::at(json::at(f.board().playable(), cardName.toUtf8().constData()), "tg");
  json::forEach(tg, [this](const Json& target) { doTargetMe(json::text(target)); });
}

void CardPlay::doTargetMe(const QString& cardName) {
  cards::Cards& c = f.context().cards;
  for (cards::ListItem* list : {c.myLReady, c.myLMyInused, c.myLYourInused})
    if (list) list->doTargetMe(cardName);
}

// source may be a reference to fromT itself, so fromT is cleared only after the command has been
// built from it. A failed send returns before that line.
void CardPlay::useItemSock(const QString& source, const QString& target) {
  f.clocks().showOpponentActing();
  if (!f.send(net::FightCommands::useItem(source, target), "useItemSock")) return;
  fromT.clear();
}

void CardPlay::tryDblClkSock(const QString& card) {
  f.clocks().showOpponentActing();
  f.send(net::FightCommands::tryDblClk(card), "tryDblClkSock");
}

void CardPlay::onSwipe(const QPointF& stagePos, int offsetY) {
  const BoardView& b = f.context().view.board;
  platform::DisplayObject* board = b.onfight;
  if (!board || !board->isShown() || offsetY == 0) return;
  const QPointF pos = board->mapFromScene(stagePos);
  for (platform::ScrollPane* pane : {b.mySP, b.mySP2, b.mySP3, b.mySP4}) {
    if (!pane) continue;
    // Pane and press are compared in the board's coordinates. Only the horizontal position counts,
    // so a swipe above or below a pane still scrolls it, and the first match in the order of the
    // list wins.
    const QRectF r = pane->mapRectToItem(board, QRectF(QPointF(0, 0), pane->ownSize()));
    if (!(pos.x() > r.left() && pos.x() < r.right())) continue;
    // With the pane at 500, an offset of 1 scrolls to 100 and an offset of -1 to 900.
    const qreal to = pane->verticalScrollPosition() - offsetY * kSwipeOffset;
    platform::Tween::to(pane, {{"verticalScrollPosition", to}}, durations::kSwipeScroll, platform::Ease::Linear);
    return;
  }
}

}  // namespace fight
