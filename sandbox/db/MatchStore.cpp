/*
 * Holds the versus queue and the fight requests between players; choosing opponents is left to the
 * caller. A queue row is one player with a start time, and othersInQueue and dropRegisteredBefore
 * both work from a cutoff on it. A request starts with code 0, gets its code once through answer,
 * and stays readable until its proposer withdraws it or proposes again.
 */
#include "MatchStore.h"

#include "Sql.h"

namespace sandbox {

bool MatchStore::createTables() {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  // The result is taken before the ALTER below, whose failure is normal when the column exists and
  // must not count as an error.
  const bool made =
      query.exec("CREATE TABLE IF NOT EXISTS versusqueue (userid INTEGER PRIMARY KEY, since INTEGER NOT NULL)") &&
      query.exec(
          "CREATE TABLE IF NOT EXISTS fightrequests (id INTEGER PRIMARY KEY AUTOINCREMENT,"
          " fromuser INTEGER NOT NULL, touser INTEGER NOT NULL, code INTEGER NOT NULL DEFAULT 0,"
          " since INTEGER NOT NULL DEFAULT 0)");
  // A file from before proposals had an age; it refuses when the column is there already.
  query.exec("ALTER TABLE fightrequests ADD COLUMN since INTEGER NOT NULL DEFAULT 0");
  return made;
}

// userid is the primary key, so registering again replaces the row, and the new time puts the
// player behind those who registered earlier.
void MatchStore::enqueue(qint64 userId, qint64 now) {
  runSql(connection_, "INSERT OR REPLACE INTO versusqueue (userid, since) VALUES (?, ?)", {userId, now});
}

void MatchStore::leaveQueue(qint64 userId) {
  runSql(connection_, "DELETE FROM versusqueue WHERE userid = ?", {userId});
}

std::optional<qint64> MatchStore::queuedSince(qint64 userId) const {
  QSqlQuery query = runSql(connection_, "SELECT since FROM versusqueue WHERE userid = ?", {userId});
  if (!query.next()) return std::nullopt;
  return query.value(0).toLongLong();
}

// The cutoff is inclusive here and exclusive in dropRegisteredBefore. With 100, a player
// registered at 100 is listed and kept, while one registered at 99 is left out here and deleted
// there.
std::vector<qint64> MatchStore::othersInQueue(qint64 userId, qint64 since) const {
  QSqlQuery query =
      runSql(connection_, "SELECT userid FROM versusqueue WHERE userid <> ? AND since >= ? ORDER BY since, userid",
             {userId, since});
  std::vector<qint64> result;
  while (query.next()) result.push_back(query.value(0).toLongLong());
  return result;
}

void MatchStore::dropRegisteredBefore(qint64 time) {
  runSql(connection_, "DELETE FROM versusqueue WHERE since < ?", {time});
}

// Withdrawing first keeps one request per proposer, answered or not, which is why proposalOf can
// take the first row found.
qint64 MatchStore::propose(qint64 from, qint64 to, qint64 now) {
  withdraw(from);
  return runSql(connection_, "INSERT INTO fightrequests (fromuser, touser, since) VALUES (?, ?, ?)", {from, to, now})
      .lastInsertId()
      .toLongLong();
}

// The condition is inserted as SQL text and only the value is bound, so where has to be a fixed
// string with one placeholder.
std::vector<FightRequest> MatchStore::select(const QString& where, qint64 value) const {
  QSqlQuery query =
      runSql(connection_, "SELECT id, fromuser, touser, code, since FROM fightrequests WHERE " + where + " ORDER BY id",
             {value});
  std::vector<FightRequest> result;
  while (query.next())
    result.push_back(FightRequest{query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toLongLong(),
                                  query.value(3).toInt(), query.value(4).toLongLong()});
  return result;
}

std::optional<FightRequest> MatchStore::proposalOf(qint64 from) const {
  const auto found = select("fromuser = ?", from);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::vector<FightRequest> MatchStore::waitingFor(qint64 to) const { return select("touser = ? AND code = 0", to); }

std::optional<FightRequest> MatchStore::request(qint64 id) const {
  const auto found = select("id = ?", id);
  if (found.empty()) return std::nullopt;
  return found.front();
}

// Testing for code 0 in the UPDATE lets the first answer win. After answer(5, 10), a call
// answer(5, 1) matches no row, returns false and leaves the code at 10.
bool MatchStore::answer(qint64 id, int code) {
  const QSqlQuery query =
      runSql(connection_, "UPDATE fightrequests SET code = ? WHERE id = ? AND code = 0", {code, id});
  return query.isActive() && query.numRowsAffected() == 1;
}

void MatchStore::withdraw(qint64 from) { runSql(connection_, "DELETE FROM fightrequests WHERE fromuser = ?", {from}); }

}  // namespace sandbox
