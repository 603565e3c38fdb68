/*
 * Carries a fight from finding a pending game to handing over to the results. A found game is
 * stored in Game, the connection opens, and an accepted password brings up the versus screen; a
 * click on that rebuilds the board and starts the timers. From then on a periodic request drives
 * the updates, and every few quiet replies the board is rebuilt from nothing. The rebuild stops
 * the timers, so whoever calls refreshmeall starts them again afterwards.
 */
#include "FightSession.h"

#include "Board.h"
#include "CardPlay.h"
#include "Animations.h"
#include "layout/Durations.h"
#include "Fight.h"
#include "FightClocks.h"
#include "layout/Layers.h"
#include "Transactions.h"
#include "net/FightCommands.h"
#include "net/FightConnection.h"
#include "net/ApiClient.h"
#include "platform/DisplayObject.h"
#include "platform/Screens.h"
#include "state/Session.h"
#include "ui/BusyIndicators.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "text/Trad.h"
#include "ui/Dialogs.h"
#include "ui/Perso.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSession, "card.fight.session", QtWarningMsg)

using net::FightCommands;
using platform::DisplayObject;

namespace fight {

FightSession::FightSession(Fight& fight) : f(fight) {}

// The interval callbacks capture this, so they must not outlive the object.
FightSession::~FightSession() { stopTimers(); }

// --- finding and entering a game ----------------------------------------------

void FightSession::checkExistGame() {
  f.context().api.call(
      "/games/?id=me", "GET", nullptr, [this](const QByteArray& b) { checkExistGameComplete(b); }, "checkExistGame");
}

void FightSession::checkExistGameComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  if (!reply || json::count(json::at(*reply, "gamespending")) == 0) return;
  // Leaving the versus queue: its poll stops before the game is entered.
  if (f.context().doExitVersus) f.context().doExitVersus();
  const FightView& v = f.context().view;
  if (!storePendingGame(*reply)) return;
  // Blocks for two seconds; the menu and board are hidden only after that.
  platform::Clock::sleep(durations::kPendingGamePause);
  platform::setShown(v.menub, false);
  platform::setShown(v.board.onfight, false);
  DoEnterGame();
}

// Does the same as checkExistGame with another query, but its answer leads straight into the game,
// without ending a versus wait or pausing.
void FightSession::enterGame() {
  f.context().api.call(
      "/games/?id=me&type=worldmap", "GET", nullptr, [this](const QByteArray& b) { onEnterGameComplete(b); },
      "enterGame");
}

void FightSession::onEnterGameComplete(const QByteArray& body) {
  if (body.isEmpty()) return;
  auto reply = json::parse(body);
  if (!reply || !storePendingGame(*reply)) return;
  DoEnterGame();
}

// Writes nothing to Game unless a filled record is found. An empty list stays a list, fails the
// object test and gives false. A missing "p" counts as seat 1, so pp becomes "P1".
bool FightSession::storePendingGame(const Json& reply) {
  const Json& pending = json::at(reply, "gamespending");
  // A record, or a list whose first entry is the record.
  const Json& record = pending.is_array() && !pending.empty() ? pending.front() : pending;
  if (!record.is_object() || record.empty()) return false;
  Game& g = f.game();
  g.idg = json::at(record, "idg");
  g.p = int(json::integer(json::at(record, "p"), 1));
  g.pp = "P" + QString::number(g.p);
  g.sockethost = json::text(json::at(record, "host"));
  // Out of range: no port, and the connection reports the failure.
  const long long port = json::integer(json::at(record, "port"));
  // A port of 70000 becomes 0 instead of being cut down to some other valid number.
  g.socketport = port > 0 && port <= 65535 ? int(port) : 0;
  g.socketpwd = json::text(json::at(record, "pwd"));
  return true;
}

void FightSession::DoEnterGame() {
  f.animations().clearQueue();
  net::FightConnection& c = f.connection();
  // An open connection is kept, even though Game may just have received new values.
  if (c.isOpen()) return;
  const Game& g = f.game();
  // Set before connecting, so that they are in place when the connection opens.
  c.setCredentials(json::text(f.context().session.userid), g.socketpwd);
  c.connect(g.sockethost, g.socketport);
}

// --- presentation ---------------------------------------------------------------

void FightSession::onPassword(bool ok) {
  if (ok)
    dispVS();
  else
    showRefused();
}

void FightSession::showRefused() {
  qCWarning(lcSession) << "the fight server refused the game's password";
  Fight::Context& c = f.context();
  // The reconnect screen comes first and the message is put on top of it.
  c.dispReconnect();
  ui::Dialogs::Message refused{c.trad.text(Text::FightRefused), {{c.trad.text(Text::OK), nullptr}}};
  // Over the reconnect screen and whatever the top layer shows.
  refused.layer = ui::Dialogs::Layer::Top;
  c.dialogs.message(refused);
}

// Taking the first child is enough, because doVSComplete empties an area before it adds a
// portrait.
void FightSession::removeVersusPortraits() {
  for (DisplayObject* a : f.context().view.versus.pimg) {
    if (!a) continue;
    const auto kids = a->children();
    if (kids.isEmpty()) continue;
    DisplayObject* first = kids.front();
    a->removeChild(first);
    first->deleteLater();
  }
}

void FightSession::dispVS() {
  Fight::Context& c = f.context();
  platform::setShown(c.view.board.onfight, false);
  c.gears.clearGear();
  removeVersusPortraits();
  DisplayObject* versus = c.view.versus.versus;
  platform::setShown(c.view.board.onfight, true);
  if (versus) {
    versus->setOpacity(0.9);
    versus->setZValue(layers::kVersus);
    versus->setVisible(true);
  }
  // Right after the password: written without the guard.
  f.connection().write(FightCommands::players());
  // A non-zero handle means the click is already wired, so showing the screen again does not make
  // one click leave it twice.
  if (versus && !versusClick_) versusClick_ = versus->addClickHandler([this](platform::PointerEvent&) { exitVS(); });
}

// A side whose record is not an object keeps the portrait it has. Unlike Board::doOPComplete, the
// seats are not swapped to put the player first.
void FightSession::doVSComplete(const Json& message) {
  f.game().allOP = message;
  Fight::Context& c = f.context();
  // Seats as they are: "P1" on the left.
  const std::pair<const char*, DisplayObject*> sides[] = {{"P1", c.view.versus.pimg[0]}, {"P2", c.view.versus.pimg[1]}};
  for (const auto& [seat, a] : sides) {
    const Json& rec = json::at(message, seat);
    if (!a || !rec.is_object()) continue;
    // One portrait a side, however many of these messages arrive.
    for (DisplayObject* old : a->children()) {
      a->removeChild(old);
      old->deleteLater();
    }
    auto* portrait =
        new ui::Perso(json::at(rec, "id"), json::text(json::at(rec, "name")), json::text(json::at(rec, "pimg")),
                      json::text(json::at(rec, "lev")), nullptr, {c.loaders, c.web.myhost});
    portrait->setScaleXY(1, 1);
    a->addChild(portrait);
  }
}

void FightSession::exitVS() {
  removeVersusPortraits();
  Fight::Context& c = f.context();
  if (DisplayObject* versus = c.view.versus.versus) {
    versus->removeHandler(versusClick_);
    versus->setVisible(false);
  }
  // Back to zero, so that the next dispVS wires the click again.
  versusClick_ = 0;
  platform::setShown(c.view.board.onfight, true);
  if (!json::truthy(c.session.tutodone)) {
    if (c.startTutorial) c.startTutorial();
    // Done from now on, even for a player who leaves the lesson or the application halfway.
    if (c.doTutoDone) c.doTutoDone();
  }
  // The timers start only if all requests of the rebuild were written; otherwise the fight stays
  // without a refresh cycle.
  if (refreshmeall()) startTimers();
}

// --- refresh cycle ----------------------------------------------------------------

void FightSession::startTimers() {
  // Without this, a second start would lose the old handles and leave two pairs of timers running.
  stopTimers();
  my_timedProcess = platform::Timers::setInterval(durations::kRefreshPeriod, [this] { refreshmeSock(); });
  my_timedRProcess = platform::Timers::setInterval(durations::kClockPeriod, [this] { f.clocks().refreshTimer(); });
}

void FightSession::stopTimers() {
  platform::Timers::clear(my_timedProcess);
  platform::Timers::clear(my_timedRProcess);
  my_timedProcess = 0;
  my_timedRProcess = 0;
}

// The refresh timer's handle doubles as the flag for a running fight, which is why stopTimers sets
// it to zero.
bool FightSession::fighting() const { return my_timedProcess != 0; }

void FightSession::refreshmeSock() {
  // Unguarded: a lost connection means the fight may be over, so ask for the result.
  if (!f.connection().write(FightCommands::refreshme())) f.checkVL();
}

void FightSession::doRefreshMeComplete(const Json& message) {
  // Other lengths do not reset the counter, so the five replies need not follow each other. At one
  // request every two seconds, a rebuild comes after about ten seconds at the earliest.
  if (json::integer(json::at(message, "length")) == 1) ++refreshcnt;
  if (refreshcnt >= 5) {
    refreshcnt = 0;
    // An ended fight needs no rebuilt board: the result comes first.
    if (json::has(message, "victory")) {
      goResults();
      return;
    }
    // The clean-up inside stops the timers; the fight goes on, so they run again.
    if (refreshmeall()) startTimers();
    return;
  }
  refreshStatusSock();
  refreshTest(message);
  f.send(FightCommands::ontrans(), "refreshOnTransSock");
  // Comes last because goResults closes the connection; a send after it would open the reconnect
  // screen.
  if (json::has(message, "victory")) goResults();
}

void FightSession::refreshStatusSock() { f.send(FightCommands::status(), "refreshStatusSock"); }

// Each flag is itself the name of the command to write. The loop ends at the first failed send, so
// the reconnect screen is not opened once per flag.
void FightSession::refreshTest(const Json& message) {
  for (const QString& flag : net::FightDispatcher::flagsToRequest(message))
    if (!f.send(FightCommands::command(flag), "refreshTest")) return;
}

bool FightSession::refreshmeall() {
  // Tested before the clean-up, so that a lost connection is noticed while the board is still
  // intact.
  if (!f.testSocketConnected("refreshmeall")) return false;
  cleanOnfight();
  // cleanOnfight has just removed the previous swipe handler, so one handler is registered at a
  // time.
  swipe_ = f.context().stage.addSwipeHandler([this](const QPointF& pos, int offset) { f.play().onSwipe(pos, offset); });
  const QString commands[] = {FightCommands::status(),   FightCommands::op(),         FightCommands::myready(),
                              FightCommands::myinused(), FightCommands::yourinused(), FightCommands::ontrans()};
  for (const QString& c : commands)
    if (!f.send(c, "refreshmeall")) return false;
  return true;
}

// --- clean-up and end ---------------------------------------------------------------

void FightSession::cleanOnfight() {
  Fight::Context& c = f.context();
  c.stage.removeSwipeHandler(swipe_);
  swipe_ = 0;
  f.animations().clearQueue();
  platform::setShown(c.view.versus.versus, false);
  f.board().resetPlayable();
  // Dropped along with the pane it belongs to, which is emptied further down.
  f.connection().dispatcher().resetTransCache();
  for (DisplayObject* turn : c.view.board.turn) platform::setShown(turn, false);
  c.gears.clearGear();
  // A leftover fromT would keep Board::setPlayable from drawing the next playable set.
  f.play().clearSelection();
  // The replies of the coming rebuild have to be counted from zero.
  f.board().resetCounters();
  f.board().removePortraits();
  removeVersusPortraits();
  stopTimers();
  f.board().clearLists();
  f.transactions().emptyPane();
  f.animations().clean();
}

void FightSession::clearAllOF() {
  f.animations().clearQueue();
  stopTimers();
  if (f.connection().isOpen()) f.connection().close();
}

// The timers stop first, because a refresh tick on the closed connection would fail to write and
// call checkVL.
void FightSession::goResults() {
  clearAllOF();
  // Nothing after this message may write or open the reconnect screen.
  f.connection().dispatcher().stop();
  f.context().Login();
}

}  // namespace fight
