#include "FightSession.h"

#include "Board.h"
#include "CardPlay.h"
#include "Animations.h"
#include "layout/Durations.h"
#include "Fight.h"
#include "FightClocks.h"
#include "layout/Layers.h"
#include "Transactions.h"
#include "app/Gogogo.h"
#include "app/Startup.h"
#include "net/FightCommands.h"
#include "net/FightConnection.h"
#include "platform/DisplayObject.h"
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

FightSession::FightSession(Gogogo& main, Fight& fight) : m(main), f(fight) {}

// --- finding and entering a game ----------------------------------------------

void FightSession::checkExistGame() {
  m.ApiCall(
      "/games/?id=me", "GET", nullptr, [this](const QByteArray& b) { checkExistGameComplete(b); }, "checkExistGame");
}

void FightSession::checkExistGameComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  if (!reply || json::count(json::at(*reply, "gamespending")) == 0) return;
  // Leaving the versus queue: its poll stops before the game is entered.
  platform::Timers::clear(m.my_timedCProcess);
  m.my_timedCProcess = 0;
  m.show("menub");
  m.show("pvp", false);
  if (!storePendingGame(*reply)) return;
  m.sleep(durations::kPendingGamePause);
  m.show("menub", false);
  m.show("onfight", false);
  DoEnterGame();
}

void FightSession::enterGame() {
  m.ApiCall(
      "/games/?id=me&type=worldmap", "GET", nullptr, [this](const QByteArray& b) { onEnterGameComplete(b); },
      "enterGame");
}

void FightSession::onEnterGameComplete(const QByteArray& body) {
  if (body.isEmpty()) return;
  auto reply = json::parse(body);
  if (!reply || !storePendingGame(*reply)) return;
  DoEnterGame();
}

bool FightSession::storePendingGame(const Json& reply) {
  const Json& pending = json::at(reply, "gamespending");
  // A record, or a list whose first entry is the record.
  const Json& record = pending.is_array() && !pending.empty() ? pending.front() : pending;
  if (!record.is_object() || record.empty()) return false;
  m.idg = json::at(record, "idg");
  m.p = int(json::integer(json::at(record, "p"), 1));
  m.pp = "P" + QString::number(m.p);
  m.sockethost = json::text(json::at(record, "host"));
  // Out of range: no port, and the connection reports the failure.
  const long long port = json::integer(json::at(record, "port"));
  m.socketport = port > 0 && port <= 65535 ? int(port) : 0;
  m.socketpwd = json::text(json::at(record, "pwd"));
  return true;
}

void FightSession::DoEnterGame() {
  m.animlist = Json::array();
  net::FightConnection& c = f.connection();
  if (c.isOpen()) return;
  c.setCredentials(json::text(m.userid), m.socketpwd);
  c.connect(m.sockethost, m.socketport);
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
  m.dispReconnect();
  ui::Dialogs::Message refused{m.trad().text(Text::FightRefused), {{m.trad().text(Text::OK), nullptr}}};
  // Over the reconnect screen and whatever the top layer shows.
  refused.layer = ui::Dialogs::Layer::Top;
  m.dialogs().message(refused);
}

void FightSession::removeVersusPortraits() {
  for (const char* area : {"versus.pimg1", "versus.pimg2"}) {
    DisplayObject* a = m.ctl(area);
    if (!a) continue;
    const auto kids = a->children();
    if (kids.isEmpty()) continue;
    DisplayObject* first = kids.front();
    a->removeChild(first);
    first->deleteLater();
  }
}

void FightSession::dispVS() {
  m.show("onfight", false);
  m.clearGear();
  removeVersusPortraits();
  DisplayObject* versus = m.ctl("versus");
  m.show("onfight");
  if (versus) {
    versus->setOpacity(0.9);
    versus->setZValue(layers::kVersus);
    versus->setVisible(true);
  }
  // Right after the password: written without the guard.
  f.connection().write(FightCommands::players());
  if (versus && !versusClick_) versusClick_ = versus->addClickHandler([this](platform::PointerEvent&) { exitVS(); });
}

void FightSession::doVSComplete(const Json& message) {
  m.allOP = message;
  // Seats as they are: "P1" on the left.
  const std::pair<const char*, const char*> sides[] = {{"P1", "versus.pimg1"}, {"P2", "versus.pimg2"}};
  for (const auto& [seat, area] : sides) {
    const Json& rec = json::at(message, seat);
    DisplayObject* a = m.ctl(area);
    if (!a || !rec.is_object()) continue;
    // One portrait a side, however many of these messages arrive.
    for (DisplayObject* old : a->children()) {
      a->removeChild(old);
      old->deleteLater();
    }
    auto* portrait =
        new ui::Perso(json::at(rec, "id"), json::text(json::at(rec, "name")), json::text(json::at(rec, "pimg")),
                      json::text(json::at(rec, "lev")), nullptr, m.myhost);
    portrait->setScaleXY(1, 1);
    a->addChild(portrait);
  }
}

void FightSession::exitVS() {
  removeVersusPortraits();
  if (DisplayObject* versus = m.ctl("versus")) {
    versus->removeHandler(versusClick_);
    versus->setVisible(false);
  }
  versusClick_ = 0;
  m.show("onfight");
  if (!json::truthy(m.tutodone)) {
    m.tutodone = 1;
    m.startup().doTutoDone();
  }
  if (refreshmeall()) startTimers();
}

// --- refresh cycle ----------------------------------------------------------------

void FightSession::startTimers() {
  stopTimers();
  m.my_timedProcess = platform::Timers::setInterval(durations::kRefreshPeriod, [this] { refreshmeSock(); });
  m.my_timedRProcess = platform::Timers::setInterval(durations::kClockPeriod, [this] { f.clocks().refreshTimer(); });
}

void FightSession::stopTimers() {
  platform::Timers::clear(m.my_timedProcess);
  platform::Timers::clear(m.my_timedRProcess);
  m.my_timedProcess = 0;
  m.my_timedRProcess = 0;
}

bool FightSession::fighting() const { return m.my_timedProcess != 0; }

void FightSession::refreshmeSock() {
  // Unguarded: a lost connection means the fight may be over, so ask for the result.
  if (!f.connection().write(FightCommands::refreshme())) f.checkVL();
}

void FightSession::doRefreshMeComplete(const Json& message) {
  if (json::integer(json::at(message, "length")) == 1) ++refreshcnt;
  if (refreshcnt >= 5) {
    refreshcnt = 0;
    // The clean-up inside stops the timers; the fight goes on, so they run again.
    if (refreshmeall()) startTimers();
    return;
  }
  refreshStatusSock();
  refreshTest(message);
  f.send(FightCommands::ontrans(), "refreshOnTransSock");
  if (json::has(message, "victory")) goResults();
}

void FightSession::refreshStatusSock() { f.send(FightCommands::status(), "refreshStatusSock"); }

void FightSession::refreshTest(const Json& message) {
  for (const QString& flag : net::FightDispatcher::flagsToRequest(message))
    if (!f.send(FightCommands::command(flag), "refreshTest")) return;
}

bool FightSession::refreshmeall() {
  if (!f.testSocketConnected("refreshmeall")) return false;
  cleanOnfight();
  swipe_ = m.stage().addSwipeHandler([this](const QPointF& pos, int offset) { f.play().onSwipe(pos, offset); });
  const QString commands[] = {FightCommands::status(),   FightCommands::op(),         FightCommands::myready(),
                              FightCommands::myinused(), FightCommands::yourinused(), FightCommands::ontrans()};
  for (const QString& c : commands)
    if (!f.send(c, "refreshmeall")) return false;
  return true;
}

// --- clean-up and end ---------------------------------------------------------------

void FightSession::cleanOnfight() {
  m.stage().removeSwipeHandler(swipe_);
  swipe_ = 0;
  m.animlist = Json::array();
  m.show("versus", false);
  f.board().resetPlayable();
  f.connection().dispatcher().resetTransCache();
  m.show("onfight.turn1", false);
  m.show("onfight.turn2", false);
  m.clearGear();
  f.play().clearSelection();
  f.board().resetCounters();
  f.board().removePortraits();
  removeVersusPortraits();
  stopTimers();
  f.board().clearLists();
  f.transactions().emptyPane();
  f.animations().clean();
}

void FightSession::clearAllOF() {
  m.animlist = Json::array();
  stopTimers();
  if (f.connection().isOpen()) f.connection().close();
}

void FightSession::goResults() {
  clearAllOF();
  // Nothing after this message may write or open the reconnect screen.
  f.connection().dispatcher().stop();
  m.Login();
}

}  // namespace fight
