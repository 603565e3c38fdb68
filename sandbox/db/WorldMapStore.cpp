/*
 * Keeps two tables, one linking a started game to its player and point, the other holding the
 * points won. A win normally goes through both: recordGame stores the link, then recordWin copies
 * it into the wins, while recordPointWon writes a win directly. createTables has to run before the
 * rest.
 */
#include "WorldMapStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace sandbox {

bool WorldMapStore::createTables() {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  // The double key on worldwins allows one row per player and point, so winning a point again adds
  // nothing.
  return query.exec(
             "CREATE TABLE IF NOT EXISTS worldgames (idg INTEGER PRIMARY KEY, userid INTEGER NOT NULL,"
             " point INTEGER NOT NULL)") &&
         query.exec(
             "CREATE TABLE IF NOT EXISTS worldwins (userid INTEGER NOT NULL, point INTEGER NOT NULL,"
             " PRIMARY KEY (userid, point))");
}

void WorldMapStore::recordGame(qint64 idg, qint64 userId, int point) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("INSERT OR REPLACE INTO worldgames (idg, userid, point) VALUES (?, ?, ?)");
  query.addBindValue(idg);
  query.addBindValue(userId);
  query.addBindValue(point);
  query.exec();
}

void WorldMapStore::recordWin(qint64 idg, qint64 userId) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  // The point comes from the recorded game. If game 12 was recorded for user 7 at point 3, a win
  // by user 7 stores (7, 3), while a win by user 8 selects no row and stores nothing.
  query.prepare(
      "INSERT OR IGNORE INTO worldwins (userid, point)"
      " SELECT userid, point FROM worldgames WHERE idg = ? AND userid = ?");
  query.addBindValue(idg);
  query.addBindValue(userId);
  query.exec();
}

void WorldMapStore::recordPointWon(qint64 userId, int point) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("INSERT OR IGNORE INTO worldwins (userid, point) VALUES (?, ?)");
  query.addBindValue(userId);
  query.addBindValue(point);
  query.exec();
}

QSet<int> WorldMapStore::wonPoints(qint64 userId) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("SELECT point FROM worldwins WHERE userid = ?");
  query.addBindValue(userId);
  QSet<int> points;
  // A failed query gives an empty set, just like a player without wins.
  if (query.exec())
    while (query.next()) points.insert(query.value(0).toInt());
  return points;
}

int WorldMapStore::pointOf(qint64 idg) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("SELECT point FROM worldgames WHERE idg = ?");
  query.addBindValue(idg);
  return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

}  // namespace sandbox
