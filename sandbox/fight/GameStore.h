#pragma once
// The fight server's game records in SQLite: seats, one-game passwords,
// outcome and whether each seat's result has been paid.
#include <QString>
#include <optional>

namespace sandbox {

struct GameRecord {
  qint64 idg = 0;
  qint64 user1 = 0, user2 = 0;  // user2 0: the computer
  bool finished = false;
  int winnerSeat = 0;  // 0: none (yet)
  bool paid1 = false, paid2 = false;
  quint32 seed = 0;
  QString pwd1, pwd2;  // current one-game passwords
};

class GameStore {
 public:
  explicit GameStore(QString connectionName);

  bool createTables();
  // Games left running by an earlier process cannot be resumed: they end without a winner.
  void finishOrphans();

  qint64 insertGame(qint64 user1, qint64 user2, quint32 seed);
  std::optional<GameRecord> game(qint64 idg) const;
  // The most recent running game in which userId holds a seat.
  std::optional<GameRecord> runningGameOf(qint64 userId) const;
  bool setPassword(qint64 idg, int seat, const QString& password);
  bool finish(qint64 idg, int winnerSeat);
  // Oldest finished game of userId with a winner whose result the user has not been paid.
  std::optional<GameRecord> oldestUnpaid(qint64 userId) const;
  // Atomically marks the seat paid; false when it was paid already or the game is not finished.
  bool markPaid(qint64 idg, int seat);
  // How many games userId has had a seat in, finished or not.
  int gamesOf(qint64 userId) const;

 private:
  QString conn_;
};

}  // namespace sandbox
