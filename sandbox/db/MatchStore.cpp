#include "MatchStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace sandbox {

bool MatchStore::createTables() {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  return query.exec("CREATE TABLE IF NOT EXISTS versusqueue (userid INTEGER PRIMARY KEY, since INTEGER NOT NULL)") &&
         query.exec(
             "CREATE TABLE IF NOT EXISTS fightrequests (id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " fromuser INTEGER NOT NULL, touser INTEGER NOT NULL, code INTEGER NOT NULL DEFAULT 0)");
}

void MatchStore::enqueue(qint64 userId, qint64 now) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("INSERT OR IGNORE INTO versusqueue (userid, since) VALUES (?, ?)");
  query.addBindValue(userId);
  query.addBindValue(now);
  query.exec();
}

void MatchStore::leaveQueue(qint64 userId) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("DELETE FROM versusqueue WHERE userid = ?");
  query.addBindValue(userId);
  query.exec();
}

bool MatchStore::isQueued(qint64 userId) const { return queuedSince(userId).has_value(); }

std::optional<qint64> MatchStore::queuedSince(qint64 userId) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("SELECT since FROM versusqueue WHERE userid = ?");
  query.addBindValue(userId);
  if (!query.exec() || !query.next()) return std::nullopt;
  return query.value(0).toLongLong();
}

qint64 MatchStore::firstOtherInQueue(qint64 userId) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("SELECT userid FROM versusqueue WHERE userid <> ? ORDER BY since, userid LIMIT 1");
  query.addBindValue(userId);
  if (!query.exec() || !query.next()) return 0;
  return query.value(0).toLongLong();
}

qint64 MatchStore::propose(qint64 from, qint64 to) {
  withdraw(from);
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("INSERT INTO fightrequests (fromuser, touser) VALUES (?, ?)");
  query.addBindValue(from);
  query.addBindValue(to);
  if (!query.exec()) return 0;
  return query.lastInsertId().toLongLong();
}

std::optional<FightRequest> MatchStore::one(const QString& where, qint64 value) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("SELECT id, fromuser, touser, code FROM fightrequests WHERE " + where + " ORDER BY id LIMIT 1");
  query.addBindValue(value);
  if (!query.exec() || !query.next()) return std::nullopt;
  return FightRequest{query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toLongLong(),
                      query.value(3).toInt()};
}

std::optional<FightRequest> MatchStore::proposalOf(qint64 from) const { return one("fromuser = ?", from); }
std::optional<FightRequest> MatchStore::waitingFor(qint64 to) const { return one("touser = ? AND code = 0", to); }
std::optional<FightRequest> MatchStore::request(qint64 id) const { return one("id = ?", id); }

bool MatchStore::answer(qint64 id, int code) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE fightrequests SET code = ? WHERE id = ? AND code = 0");
  query.addBindValue(code);
  query.addBindValue(id);
  return query.exec() && query.numRowsAffected() == 1;
}

void MatchStore::withdraw(qint64 from) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("DELETE FROM fightrequests WHERE fromuser = ?");
  query.addBindValue(from);
  query.exec();
}

}  // namespace sandbox
