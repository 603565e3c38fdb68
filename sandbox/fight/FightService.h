#pragma once
// Runs the games: the TCP fight server, the game records and the results.
#include "FightConnection.h"
#include "SignInLimiter.h"
#include "rules/PlayerProfile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QHostAddress>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sandbox {

class FightRules;

// Who the computer is in a game against it.
struct ComputerSide {
  std::optional<bool> lesson;  // the scripted first fight; unset: when it is user1's first game
  int level = 0;               // 0: the player's level
  QString name;                // empty: one of the computer's own names
};

class FightService : public QObject {
  Q_OBJECT
 public:
  using ProfileSource = std::function<std::optional<PlayerProfile>(qint64 userId)>;
  // connectionName: an open QSqlDatabase connection; the service creates its own tables.
  FightService(const QString& connectionName, ProfileSource profiles, quint32 seed, QObject* parent = nullptr);
  ~FightService() override;

  // How sign-ins are timed, and the clock of the limit on failed ones; for connections opened afterwards.
  void setSignIn(FightConnection::SignInTiming timing, SignInLimiter::Clock clock = {});

  bool listen(const QHostAddress& address, quint16 port);  // port 0: any free port
  quint16 port() const;
  void close();

  // Who moves for seat 2: its player over a connection, or the computer. User 0 is always the computer.
  enum class Seat2 { Player, Computer };
  // Starts a game with user1 in seat 1; user2 0 means the computer with a deck of its own. Returns the game id.
  qint64 createGame(qint64 user1, qint64 user2, const ComputerSide& computer = {}, Seat2 seat2 = Seat2::Player);
  bool isPlaying(qint64 userId) const;  // holds a seat in a running game

  struct Pending {
    qint64 idg = 0;
    int seat = 1;
    QString pwd;
  };
  struct Running {
    qint64 idg = 0;
    qint64 opponent = 0;  // 0: the computer
  };
  // The user's running game, if any; nothing changes.
  std::optional<Running> runningFor(qint64 userId) const;
  // The user's running game, with a fresh one-game password (earlier ones stop working).
  std::optional<Pending> pendingFor(qint64 userId);

  struct Result {
    qint64 idg = 0;
    QString res;
  };  // res "win" or "loose"
  // The user's oldest finished game whose result was not yet paid.
  std::optional<Result> unpaidResultFor(qint64 userId);
  // Marks the user's result of game idg paid; false when unknown, not finished or paid already.
  // outcome receives "win" or "loose".
  bool markPaid(qint64 idg, qint64 userId, QString* outcome = nullptr);

  // A finished game still answers its seats this long (their next refreshes
  // learn the end), then it is let go. Tests shorten it.
  static constexpr int kFinishedGameKeptMs = 60000;
  void setFinishedGameKept(int ms);
  // Games held in memory, running or just finished.
  qsizetype gamesHeld() const;

  // Changes a running game by hand (test knobs); false when idg is not running here.
  bool arrange(qint64 idg, const std::function<void(FightRules&)>& change);
  // Hangs up every fight connection (a network drop); the games go on.
  void dropConnections();

  // The most recent commands received, oldest first.
  static constexpr qsizetype kMaxRecordedCommands = 100000;
  QStringList recordedCommands() const;
  void clearRecords();

 signals:
  // A game ended with a player as its winner (games the computer wins are not told).
  void gameWon(qint64 idg, qint64 winnerUserId);

 private:
  void finish(qint64 idg, int winnerSeat);

  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace sandbox
