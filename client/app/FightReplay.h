#pragma once
// Plays a recorded fight with no server (cardclient --replay-fight FILE): the
// recorded game is entered as a pending one would be, its presentation screen
// is dismissed as soon as it is up, and the fight server's bytes come through
// the same byte seam and dispatcher at their recorded times, so that the
// board and its animations go as they went. The results come from the game
// API, which a replay does not stand in for: it ends where the client would
// sign in again.
#include <QByteArray>
#include <QObject>

namespace platform {
class KeyValueStore;
class Screen;
}  // namespace platform
namespace cards {
class Catalogue;
}
namespace net {
class ReplayByteChannel;
}
namespace fight {
class Fight;
}
namespace state {
struct Session;
}

class FightReplay : public QObject {
  Q_OBJECT
 public:
  struct Context {
    net::ReplayByteChannel& channel;
    fight::Fight& fight;
    state::Session& session;  // the recorded player signs in
    const platform::KeyValueStore& store;
    cards::Catalogue& catalogue;  // the device's copy of the recorded release, when it has one
    platform::Screen* splash;
  };

  explicit FightReplay(Context context);
  // False when the recording holds no fight.
  bool start();
  // The fight is over: the client would sign in again here.
  void ended();
  bool over() const { return over_; }

  // The recorded player's seat: 2 when the first players message names it as P2.
  static int seatOf(const QByteArray& received, const QByteArray& userid);

 private:
  Context c;
  bool over_ = false;
};
