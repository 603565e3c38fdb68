/*
 * Keeps one row per fight in the fight_games table, using the named Qt connection, which is looked
 * up again in each method. A row starts as running, may have its seats' passwords replaced,
 * becomes finished once, and then each seat is marked paid once. The steps that may happen only
 * once carry their condition in the UPDATE itself, and the number of changed rows is the answer,
 * so no separate read can go stale in between. A failed query looks like nothing found: an empty
 * optional, false or 0.
 */
#include "GameStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace sandbox {
namespace {

// readRecord takes the values by position, so this order and its indexes must change together.
const char* kColumns = "idg, user1, user2, state, winner, paid1, paid2, seed, pwd1, pwd2";

GameRecord readRecord(const QSqlQuery& q) {
  GameRecord r;
  r.idg = q.value(0).toLongLong();
  r.user1 = q.value(1).toLongLong();
  r.user2 = q.value(2).toLongLong();
  r.finished = q.value(3).toString() == QLatin1String("finished");
  r.winnerSeat = q.value(4).toInt();
  r.paid1 = q.value(5).toInt() != 0;
  r.paid2 = q.value(6).toInt() != 0;
  r.seed = q.value(7).toUInt();
  r.pwd1 = q.value(8).toString();
  r.pwd2 = q.value(9).toString();
  return r;
}

}  // namespace

GameStore::GameStore(QString connectionName) : conn_(std::move(connectionName)) {}

bool GameStore::createTables() {
  QSqlQuery q(QSqlDatabase::database(conn_));
  // An existing table is left as it is. The defaults matter to insertGame, which names only the
  // users and the seed: a new row is running, without winner, passwords or payments.
  return q.exec(
      "CREATE TABLE IF NOT EXISTS fight_games ("
      " idg INTEGER PRIMARY KEY AUTOINCREMENT,"
      " user1 INTEGER NOT NULL, user2 INTEGER NOT NULL,"
      " state TEXT NOT NULL DEFAULT 'running',"
      " winner INTEGER NOT NULL DEFAULT 0,"
      " pwd1 TEXT NOT NULL DEFAULT '', pwd2 TEXT NOT NULL DEFAULT '',"
      " paid1 INTEGER NOT NULL DEFAULT 0, paid2 INTEGER NOT NULL DEFAULT 0,"
      " seed INTEGER NOT NULL DEFAULT 0)");
}

void GameStore::finishOrphans() {
  QSqlQuery q(QSqlDatabase::database(conn_));
  // Winner 0 also keeps these games out of oldestUnpaid and markPaid, so nobody is paid for them.
  q.prepare("UPDATE fight_games SET state = 'finished', winner = 0 WHERE state = 'running'");
  q.exec();
}

qint64 GameStore::insertGame(qint64 user1, qint64 user2, quint32 seed) {
  QSqlQuery q(QSqlDatabase::database(conn_));
  q.prepare("INSERT INTO fight_games (user1, user2, seed) VALUES (?, ?, ?)");
  q.addBindValue(user1);
  q.addBindValue(user2);
  // Widened so that a seed above the signed 32-bit range, such as 2654435768, is stored as a
  // positive number and reads back unchanged.
  q.addBindValue(qint64(seed));
  // 0 can mean failure because SQLite hands out automatic ids from 1 upwards.
  if (!q.exec()) return 0;
  return q.lastInsertId().toLongLong();
}

std::optional<GameRecord> GameStore::game(qint64 idg) const {
  QSqlQuery q(QSqlDatabase::database(conn_));
  q.prepare(QString("SELECT %1 FROM fight_games WHERE idg = ?").arg(kColumns));
  q.addBindValue(idg);
  if (!q.exec() || !q.next()) return std::nullopt;
  return readRecord(q);
}

std::optional<GameRecord> GameStore::runningGameOf(qint64 userId) const {
  // The computer's 0 stands in many rows, so a search for it would return some other player's
  // game.
  if (userId == 0) return std::nullopt;
  QSqlQuery q(QSqlDatabase::database(conn_));
  q.prepare(QString("SELECT %1 FROM fight_games WHERE state = 'running' AND (user1 = ? OR user2 = ?)"
                    " ORDER BY idg DESC LIMIT 1")
                .arg(kColumns));
  q.addBindValue(userId);
  q.addBindValue(userId);
  if (!q.exec() || !q.next()) return std::nullopt;
  return readRecord(q);
}

bool GameStore::setPassword(qint64 idg, int seat, const QString& password) {
  QSqlQuery q(QSqlDatabase::database(conn_));
  // A column name cannot be a bound value, so the seat picks one of two fixed statements; a seat
  // other than 1 means the second.
  q.prepare(seat == 1 ? "UPDATE fight_games SET pwd1 = ? WHERE idg = ?"
                      : "UPDATE fight_games SET pwd2 = ? WHERE idg = ?");
  q.addBindValue(password);
  q.addBindValue(idg);
  return q.exec() && q.numRowsAffected() == 1;
}

bool GameStore::finish(qint64 idg, int winnerSeat) {
  QSqlQuery q(QSqlDatabase::database(conn_));
  // The condition on the state keeps the first result: a second call changes no row and returns
  // false. Clearing the passwords in the same statement means a finished game never keeps one from
  // its running time.
  q.prepare(
      "UPDATE fight_games SET state = 'finished', winner = ?, pwd1 = '', pwd2 = ''"
      " WHERE idg = ? AND state = 'running'");
  q.addBindValue(winnerSeat);
  q.addBindValue(idg);
  return q.exec() && q.numRowsAffected() == 1;
}

std::optional<GameRecord> GameStore::oldestUnpaid(qint64 userId) const {
  if (userId == 0) return std::nullopt;
  QSqlQuery q(QSqlDatabase::database(conn_));
  // Each user is matched with the flag of their own seat. If seat 1 is paid and seat 2 is not, the
  // game is returned for user2 only.
  q.prepare(QString("SELECT %1 FROM fight_games WHERE state = 'finished' AND winner <> 0 AND"
                    " ((user1 = ? AND paid1 = 0) OR (user2 = ? AND paid2 = 0))"
                    " ORDER BY idg ASC LIMIT 1")
                .arg(kColumns));
  q.addBindValue(userId);
  q.addBindValue(userId);
  if (!q.exec() || !q.next()) return std::nullopt;
  return readRecord(q);
}

bool GameStore::markPaid(qint64 idg, int seat) {
  QSqlQuery q(QSqlDatabase::database(conn_));
  // Of two calls for the same seat only one finds the flag at 0, so only one returns true.
  q.prepare(seat == 1 ? "UPDATE fight_games SET paid1 = 1 WHERE idg = ? AND state = 'finished'"
                        " AND winner <> 0 AND paid1 = 0"
                      : "UPDATE fight_games SET paid2 = 1 WHERE idg = ? AND state = 'finished'"
                        " AND winner <> 0 AND paid2 = 0");
  q.addBindValue(idg);
  return q.exec() && q.numRowsAffected() == 1;
}

int GameStore::gamesOf(qint64 userId) const {
  QSqlQuery q(QSqlDatabase::database(conn_));
  q.prepare("SELECT COUNT(*) FROM fight_games WHERE user1 = ? OR user2 = ?");
  q.addBindValue(userId);
  q.addBindValue(userId);
  // A failed count also gives 0, the same as a user without games.
  return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

}  // namespace sandbox
