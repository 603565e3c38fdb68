#pragma once
// The world map's road of computer fights: which game was started for which
// point, and which points each player has won.
#include <QString>
#include <QSet>

namespace sandbox {

class WorldMapStore {
 public:
  explicit WorldMapStore(QString connectionName) : connection_(std::move(connectionName)) {}

  bool createTables();
  void recordGame(qint64 idg, qint64 userId, int point);
  // Marks the point of a world-map game won by userId; games of other kinds change nothing.
  void recordWin(qint64 idg, qint64 userId);
  void recordPointWon(qint64 userId, int point);
  QSet<int> wonPoints(qint64 userId) const;
  int pointOf(qint64 idg) const;  // 0: not a world-map game

 private:
  QString connection_;
};

}  // namespace sandbox
