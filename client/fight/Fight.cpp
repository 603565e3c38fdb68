/*
 * Ties the parts of the fight together: it owns them, passes each server message to the one that
 * handles it, and gives them a common way to write commands. Parts reach each other and the shared
 * context through this object. Outgoing commands go through send, which checks the connection
 * first. Some incoming answers are first compared with the player's last move, and those asked for
 * before it are requested again instead of being drawn.
 */
#include "Fight.h"

#include "Animations.h"
#include "Board.h"
#include "CardPlay.h"
#include "FightClocks.h"
#include "FightSession.h"
#include "PlayerPopup.h"
#include "Results.h"
#include "Transactions.h"
#include "cards/Cards.h"
#include "cards/ListItem.h"
#include "net/FightCommands.h"
#include "net/FightConnection.h"
#include "platform/DisplayObject.h"
#include "platform/Screens.h"
#include "platform/Picture.h"
#include "ui/BusyIndicators.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFightClient, "card.fight", QtWarningMsg)

namespace fight {

// c has to be declared before connection_, which takes its address from c.socket. The parts
// receive *this while the object is still being built, so their constructors must not call into
// parts that are created after them.
Fight::Fight(Context context)
    : c(std::move(context)),
      connection_(&c.socket),
      session_(std::make_unique<FightSession>(*this)),
      clocks_(std::make_unique<FightClocks>(*this)),
      board_(std::make_unique<Board>(*this)),
      play_(std::make_unique<CardPlay>(*this)),
      transactions_(std::make_unique<Transactions>(*this)),
      animations_(std::make_unique<Animations>(*this)),
      results_(std::make_unique<Results>(*this)),
      popup_(std::make_unique<PlayerPopup>(*this)) {
  // Holds until FightSession::storePendingGame puts the host of a found game in its place.
  game_.sockethost = c.defaultFightHost;
}

Fight::~Fight() {
  // The connection is not owned and may live on, so it must not keep this object as the receiver
  // of its messages.
  if (connection_) connection_->setSink(nullptr);
}

// Meant to run once: the click handlers are added without keeping their handles, so a second call
// would add them again.
void Fight::wireBoard() {
  const BoardView& b = c.view.board;
  if (platform::DisplayObject* exit = c.view.popup.exitbtn)
    exit->addClickHandler([this](platform::PointerEvent&) { popup_->pdispExit(); });
  for (platform::DisplayObject* turn : b.turn) platform::setShown(turn, false);
  if (b.reloadbtn) b.reloadbtn->addClickHandler([this](platform::PointerEvent&) { c.resetmeall(); });
  if (b.killme) b.killme->addClickHandler([this](platform::PointerEvent&) { transactions_->clickKillMeSock(); });
  c.gears.clearGear();
  c.cards.pressActions.insert("mouseDownHandler", [this](platform::PointerEvent& e) { play_->mouseDownHandler(e); });
  wireConnection(*connection_);
}

void Fight::wireConnection(net::FightConnection& connection) {
  connection.setSink(this);
  connection.onClose = [this] {
    // A closed connection brings up the menu only when neither board nor menu is shown, so that
    // the player is not left without both. A visible board stays as it is.
    platform::DisplayObject* board = c.view.board.onfight;
    platform::DisplayObject* menu = c.view.menub;
    if (!(board && board->isShown()) && !(menu && menu->isShown())) platform::setShown(menu, true);
  };
  connection.onError = [this](const QString& reason) { c.onError("fight connection: " + reason); };
}

// Null puts the client's own connection back. A connection passed in is not owned and must outlive
// its use here.
void Fight::setConnection(net::FightConnection* connection) {
  if (connection_) connection_->setSink(nullptr);
  connection_ = connection ? connection : &c.socket;
  wireConnection(*connection_);
}

// --- entry points ----------------------------------------------------------------

void Fight::checkExistGame() { session_->checkExistGame(); }
void Fight::enterGame() { session_->enterGame(); }
void Fight::cleanOnfight() { session_->cleanOnfight(); }
void Fight::checkVL() { results_->checkVL(); }
void Fight::rewClean() { results_->rewClean(); }
void Fight::pdispdo(const QString& side) { popup_->pdispdo(side); }
void Fight::pdispoff(platform::PointerEvent& e) { popup_->pdispoff(e); }
void Fight::pdispoff2(const QString& id) { popup_->pdispoff2(id); }
void Fight::dispGMem() { popup_->dispGMem(); }

void Fight::getItemSock(const QString& dbid) { send(net::FightCommands::getItem(dbid), "getItemSock"); }

void Fight::greyAll() {
  for (cards::ListItem* list : {c.cards.myLReady, c.cards.myLMyInused, c.cards.myLYourInused})
    if (list) list->greyAll();
}

// Opens the reconnect screen as a side effect, so callers that want to react to a lost connection
// in another way write to the connection directly, as FightSession::refreshmeSock does.
bool Fight::testSocketConnected(const QString& where) {
  if (connection_->isOpen()) return true;
  qCDebug(lcFightClient) << "not connected:" << where;
  c.dispReconnect();
  return false;
}

// False means either a closed connection or a failed write; only the first opens the reconnect
// screen.
bool Fight::send(const QString& command, const QString& where) {
  if (!testSocketConnected(where)) return false;
  return connection_->write(command);
}

// --- the dispatcher's sink ------------------------------------------------------------

void Fight::onAnimList(const Json& animlist) {
  // Queued before doAnim runs, so that the new entries are there when it looks for work.
  animations_->addanim(animlist);
  animations_->doAnim();
}

void Fight::onPassword(bool ok) { session_->onPassword(ok); }
void Fight::doVSComplete(const Json& message) { session_->doVSComplete(message); }
void Fight::doRefreshMeComplete(const Json& message) { session_->doRefreshMeComplete(message); }
void Fight::doRefreshStatusComplete(const Json& message) { clocks_->doRefreshStatusComplete(message); }
void Fight::doOPComplete(const Json& message) { board_->doOPComplete(message); }
// Suppose the hand was requested and the player then plays a card: the old answer would still
// contain that card. It is dropped and "myready" is written once more, unless that was already
// done since the move. Callers still count the dropped answer as a board reply.
bool Fight::heldForMove(const char* kind, const QString& command) {
  net::FightDispatcher& dispatcher = connection_->dispatcher();
  if (!dispatcher.answersBeforeMove()) return false;
  // Asked again after the move, so that what changed before it is still drawn.
  if (!dispatcher.moves().askedSinceMove(kind)) send(command, "heldForMove");
  return true;
}

void Fight::doMyReadyComplete(const Json& myready) {
  if (heldForMove("myready", net::FightCommands::myready())) return board_->countBoardReply();
  board_->doMyReadyComplete(myready);
}
void Fight::doMyInUsedComplete(const Json& myinused) {
  if (heldForMove("myinused", net::FightCommands::myinused())) return board_->countBoardReply();
  board_->doMyInUsedComplete(myinused);
}
// Passed on without the check, since the opponent's cards are not among the things a press changes
// ahead of the answer.
void Fight::doYourInUsedComplete(const Json& yourinused) { board_->doYourInUsedComplete(yourinused); }
void Fight::getPlayableSock() { board_->getPlayableSock(); }
void Fight::doGetPlayableComplete(const Json& playable) {
  if (connection_->dispatcher().answersBeforeMove()) {
    // The set of before the move would make the played card pressable again.
    board_->doingPlayable = false;
    // getPlayableSock does nothing while doingPlayable is set, so the flag had to be lowered
    // first.
    if (!connection_->dispatcher().moves().askedSinceMove("getplayable")) board_->getPlayableSock();
    return;
  }
  board_->doGetPlayableComplete(playable);
}
void Fight::doOnTransComplete(const Json& message) {
  if (heldForMove("ontrans", net::FightCommands::ontrans())) return board_->countBoardReply();
  transactions_->doOnTransComplete(message);
}
bool Fight::transactionPaneEmpty() const { return transactions_->paneEmpty(); }
void Fight::pitemdo(const Json& item) { c.cards.pitemdo(item); }
void Fight::doPlayAnimComplete(const Json& item, const Json& d1, const Json& d2) {
  animations_->doPlayAnimComplete(item, d1, d2);
}
void Fight::doItemUseAnimComplete(const Json& item, const Json& d1, const Json& d2) {
  animations_->doItemUseAnimComplete(item, d1, d2);
}
void Fight::refreshTest(const Json& message) { session_->refreshTest(message); }

}  // namespace fight
