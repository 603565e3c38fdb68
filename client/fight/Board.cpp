/*
 * Turns the server's board answers into what the board shows, and decides when to ask which cards
 * may be played. Player records and card lists end in countBoardReply, whose counter, once full,
 * triggers the request in getPlayableSock; doGetPlayableComplete stores the answer and setPlayable
 * marks its cards. Two generation numbers tell whether the newest set is already dealt with.
 * FightSession::cleanOnfight runs the reset and remove methods together before a rebuild.
 */
#include "Board.h"

#include "CardPlay.h"
#include "Fight.h"
#include "FightClocks.h"
#include "cache/NetClassFactory.h"
#include "cards/Cards.h"
#include "cards/ListItem.h"
#include "net/FightCommands.h"
#include "net/FightConnection.h"
#include "platform/Picture.h"
#include "platform/ScrollPane.h"
#include "platform/TextField.h"
#include "state/DeviceFacts.h"
#include "state/Session.h"
#include "ui/BusyIndicators.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcBoard, "card.fight.board", QtWarningMsg)

namespace fight {

Board::Board(Fight& fight) : f(fight) {}

// --- players ------------------------------------------------------------------------

void Board::doOPComplete(const Json& message) {
  // The player's own seat is shown as side 1: with pp "P2" the record under "P2" goes to side 1
  // and the one under "P1" to side 2.
  const bool seat2 = f.game().pp == "P2";
  const Json& side1 = json::at(message, seat2 ? "P2" : "P1");
  const Json& side2 = json::at(message, seat2 ? "P1" : "P2");
  f.game().allOP = message;
  showSide(1, side1);
  showSide(2, side2);
  f.clocks().setClocks(json::integer(json::at(message, "t1play")), json::integer(json::at(message, "t2play")));
  countBoardReply();
}

// Picture and name are filled in only when the area does not hold our picture yet, so a repeated
// message neither stacks pictures nor loads the image again. The glif and gaction texts follow
// every message. side must be 1 or 2.
void Board::showSide(int side, const Json& record) {
  Fight::Context& c = f.context();
  const BoardView& b = c.view.board;
  platform::DisplayObject* area = b.pimg[side - 1];
  QPointer<platform::Picture>& held = side == 1 ? conteneurImageOP : conteneurImageOP2;
  if (area && !(held && area->hasChild(held))) {
    auto* pic = new platform::Picture("conteneurImageOP" + QString(side == 1 ? "" : "2"));
    pic->setScaleXY(0.45, 0.35);
    area->addChild(pic);
    held = pic;
    const QString address = c.web.address(json::text(json::at(record, "pimg")));
    // The loader keeps itself alive until it answered; the picture may be gone by then.
    auto loader = address.isEmpty() ? nullptr : c.loaders.createLoader();
    if (loader) {
      QPointer<platform::Picture> target(pic);
      loader->load(
          address + "?" + c.session.releasedb,
          [target](const QPixmap& px) {
            if (target) target->setPixmap(px);
          },
          [] {});
    }
    if (platform::TextField* name = b.name[side - 1]) {
      name->setText(json::text(json::at(record, "name")));
      name->setFontSize(30);
    }
  }
  // One press opens one popup, however often the portrait was rebuilt.
  const QString seat = side == 1 ? "P1" : "P2";
  for (int k = 0; k < 2; ++k) {
    // Side 1 uses slots 0 and 1, side 2 slots 2 and 3: side 2 with k = 1 gives (2 - 1) * 2 + 1 =
    // 3.
    int& handle = pressHandles_[(side - 1) * 2 + k];
    platform::DisplayObject* target = k == 0 ? b.pimg[side - 1] : b.name[side - 1];
    if (target && !handle) handle = target->addPressHandler([this, seat](platform::PointerEvent&) { f.pdispdo(seat); });
  }
  if (b.glif[side - 1]) b.glif[side - 1]->setText(json::text(json::at(record, "glif")));
  if (b.gaction[side - 1]) b.gaction[side - 1]->setText(json::text(json::at(record, "gaction")));
}

// --- lists ----------------------------------------------------------------------------

void Board::loadList(cards::ListItem* list, const Json& cards, platform::ScrollPane* pane, int height) {
  // A list or the values of an object; anything else empties the list.
  Json records = json::values(cards);
  if (records.size() > kMaxListCards) {
    qCWarning(lcBoard) << "cards beyond" << kMaxListCards << "in one list dropped";
    records.erase(records.begin() + kMaxListCards, records.end());
  }
  if (list) list->loadFromJS(records, 1);
  if (pane) pane->setPaneSize(f.context().device.lgspan, height);
  // Counted even without a list or pane, because the playable request waits for a number of
  // replies, not for what they drew.
  countBoardReply();
}

void Board::doMyReadyComplete(const Json& myready) {
  const Fight::Context& c = f.context();
  loadList(c.cards.myLReady, myready, c.view.board.mySP, c.device.mySP1h);
}

void Board::doMyInUsedComplete(const Json& myinused) {
  const Fight::Context& c = f.context();
  loadList(c.cards.myLMyInused, myinused, c.view.board.mySP2, c.device.mySP2h);
}

void Board::doYourInUsedComplete(const Json& yourinused) {
  const Fight::Context& c = f.context();
  loadList(c.cards.myLYourInused, yourinused, c.view.board.mySP3, c.device.mySP3h);
}

// FightSession::refreshmeall resets the counter and then writes six requests, hence the threshold
// of six. Replies that Fight holds back are counted as well, or the threshold might not be
// reached.
void Board::countBoardReply() {
  ++waitrefresh;
  if (waitrefresh >= nbwaitrefresh) getPlayableSock();
}

// --- the playable set ------------------------------------------------------------------

void Board::getPlayableSock() {
  // Replies after the sixth get here too; while a request is under way the flag turns them away.
  if (doingPlayable) return;
  doingPlayable = true;
  f.send(net::FightCommands::getplayable(), "getPlayableSock");
}

// Anything but an object becomes an empty set. The generation must rise before setPlayable, which
// returns at once while both numbers are equal.
void Board::doGetPlayableComplete(const Json& playable) {
  playable_ = playable.is_object() ? playable : Json::object();
  ++generation_;
  setPlayable();
  drawnGeneration_ = generation_;
  doingPlayable = false;
}

void Board::setPlayable() {
  if (playableDrawn()) return;
  if (!f.play().fromT.isEmpty()) return;
  cards::Cards& c = f.context().cards;
  if (c.myLYourInused) c.myLYourInused->greyAll();
  if (c.myLMyInused) c.myLMyInused->greyAll();
  for (auto it = playable_.begin(); it != playable_.end(); ++it) {
    // Cleared inside the loop, so an empty set leaves the gear as it is.
    f.context().gears.clearGear();
    doSelectMe(QString::fromStdString(it.key()));
  }
}

void Board::doSelectMe(const QString& cardName) {
  cards::Cards& c = f.context().cards;
  if (c.myLReady) c.myLReady->doSelect(cardName);
  if (c.myLMyInused) c.myLMyInused->doSelect(cardName);
}

// --- clean-up ------------------------------------------------------------------------------

void Board::resetPlayable() {
  // Equal generations make setPlayable return early, so nothing is drawn from the emptied set
  // until a new answer raises generation_.
  playable_ = Json();
  drawnGeneration_ = generation_;
}

void Board::resetCounters() {
  waitrefresh = 0;
  doingPlayable = false;
}

// deleteLater acts only once control is back in the event loop, so the QPointer would still see
// the picture until then; it is nulled by hand and the next showSide builds a new one.
void Board::removePortraits() {
  for (QPointer<platform::Picture>* held : {&conteneurImageOP, &conteneurImageOP2}) {
    if (platform::Picture* pic = held->data()) {
      if (platform::DisplayObject* parent = pic->parentObject()) parent->removeChild(pic);
      pic->deleteLater();
    }
    *held = nullptr;
  }
}

void Board::clearLists() {
  cards::Cards& c = f.context().cards;
  for (cards::ListItem* list : {c.myLReady, c.myLMyInused, c.myLYourInused})
    if (list) list->clear();
}

}  // namespace fight
