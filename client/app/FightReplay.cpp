/*
 * Feeds a recorded fight through the ordinary fight code. start() takes a connection off the
 * replay channel, fills the session and the game with the recorded player, release, seat and host,
 * and then enters the game. Bytes arriving on the channel also trigger the dismissal of the
 * presentation screen. ended() marks the replay as over, which the owner can read through over().
 */
#include "FightReplay.h"

#include "cards/Catalogue.h"
#include "fight/Fight.h"
#include "fight/FightSession.h"
#include "net/FightFraming.h"
#include "net/FightRecording.h"
#include "platform/DisplayObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Screen.h"
#include "platform/Screens.h"
#include "state/Session.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcReplay, "card.replay", QtInfoMsg)

FightReplay::FightReplay(Context context) : c(context) {}

// Zero means not found yet. The callback returns false at the first message that names the
// players, which ends the search; a recording without one gives seat 1. Ids are compared as text,
// so a numeric and a quoted id match.
int FightReplay::seatOf(const QByteArray& received, const QByteArray& userid) {
  int seat = 0;
  for (const QByteArray& line : received.split('\n')) {
    net::FightFraming::forEachMessage(line, [&](Json& message) {
      const std::string kind = json::text(json::at(message, "rettype")).toStdString();
      if (kind != "players" && kind != "VS" && kind != "OP") return true;
      seat = json::text(json::at(json::at(message, "P2"), "id")).toUtf8() == userid ? 2 : 1;
      return false;
    });
    if (seat) return seat;
  }
  return 1;
}

bool FightReplay::start() {
  net::ReplayByteChannel::Connection recorded;
  if (!c.channel.nextConnection(&recorded)) {
    qCWarning(lcReplay) << "the recording holds no fight";
    return false;
  }
  if (platform::Screen* splash = c.splash) {
    splash->setVisible(false);
    if (splash->parentObject()) splash->parentObject()->removeChild(splash);
  }
  bool number = false;
  const qlonglong id = recorded.userid.toLongLong(&number);
  // An id that reads as a number becomes a JSON number, so "42" is stored as 42, while "a42" stays
  // text.
  c.session.userid = number ? Json(id) : Json(recorded.userid.toStdString());
  // Card names and pictures as the device had them for that release.
  c.session.releasedb = QString::fromUtf8(recorded.release);
  if (auto stored = json::parse(c.store.value("db" + c.session.releasedb)); stored && stored->is_array())
    c.catalogue.setBigdb(*stored);
  // A replay asks the game API for nothing, the tutorial included.
  c.session.tutodone = 1;
  fight::Game& game = c.fight.game();
  game.p = seatOf(recorded.received, recorded.userid);
  game.pp = "P" + QString::number(game.p);
  game.sockethost = recorded.host;
  game.socketport = recorded.port;
  game.socketpwd.clear();
  // The player pressed the presentation screen away; the replay does it once it is up.
  connect(&c.channel, &platform::ByteChannel::dataArrived, this, [this] {
    // The zero timer lets the handling of these bytes finish first, so a presentation screen they
    // bring up can be seen here. Once it is gone, further data does nothing.
    QTimer::singleShot(0, this, [this] {
      platform::DisplayObject* versus = c.fight.context().view.versus.versus;
      if (versus && versus->isShown()) c.fight.session().exitVS();
    });
  });
  qCInfo(lcReplay) << "replaying a fight of seat" << game.pp;
  c.fight.session().DoEnterGame();
  return true;
}

void FightReplay::ended() {
  // Sign-in may be asked for more than once; only the first call counts and is logged.
  if (over_) return;
  over_ = true;
  qCInfo(lcReplay) << "the recorded fight is over";
}
