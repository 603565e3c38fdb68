/*
 * Keeps friendships and pending requests in two tables, on the connection known by its name. A
 * friendship is two mirrored rows, so one lookup by userid answers for either player, while a
 * request is one directed row. A request enters through addRequest and ends through removeRequest
 * or through accept, which hands over to befriend. createTables has to run before the other
 * methods.
 */
#include "FriendStore.h"

#include "Sql.h"

namespace sandbox {

bool FriendStore::createTables() {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  return query.exec(
             "CREATE TABLE IF NOT EXISTS friendships (userid INTEGER NOT NULL, friend INTEGER NOT NULL,"
             " since INTEGER NOT NULL, PRIMARY KEY (userid, friend))") &&
         query.exec(
             "CREATE TABLE IF NOT EXISTS friendrequests (id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " fromuser INTEGER NOT NULL, touser INTEGER NOT NULL, since INTEGER NOT NULL,"
             " UNIQUE (fromuser, touser))") &&
         query.exec("CREATE INDEX IF NOT EXISTS friendrequests_to ON friendrequests(touser)");
}

bool FriendStore::areFriends(qint64 a, qint64 b) const {
  return firstNumber(connection_, "SELECT 1 FROM friendships WHERE userid = ? AND friend = ?", {a, b}) == 1;
}

std::vector<qint64> FriendStore::friendsOf(qint64 userId) const {
  return ids("SELECT friend FROM friendships WHERE userid = ? ORDER BY since, rowid", userId);
}

// Writes both directions in one transaction and deletes the requests both ways. For a = 3 and b =
// 7 the loop stores (3, 7) and (7, 3), and drops a request from 3 to 7 as well as one from 7 to 3.
// Pairs already stored are ignored and keep their old since.
bool FriendStore::befriend(qint64 a, qint64 b, qint64 now) {
  if (a == b || a <= 0 || b <= 0) return false;
  Transaction transaction(connection_);
  for (const auto& [one, other] : {std::pair{a, b}, std::pair{b, a}}) {
    if (!runSql(connection_, "INSERT OR IGNORE INTO friendships (userid, friend, since) VALUES (?, ?, ?)",
                {one, other, now})
             .isActive() ||
        !runSql(connection_, "DELETE FROM friendrequests WHERE fromuser = ? AND touser = ?", {one, other}).isActive())
      return false;
  }
  return transaction.commit();
}

// Checking one direction is enough because befriend writes both; the single DELETE then removes
// the two rows together.
bool FriendStore::unfriend(qint64 a, qint64 b) {
  if (!areFriends(a, b)) return false;
  return runSql(connection_, "DELETE FROM friendships WHERE (userid = ? AND friend = ?) OR (userid = ? AND friend = ?)",
                {a, b, b, a})
      .isActive();
}

bool FriendStore::hasRequest(qint64 from, qint64 to) const {
  return firstNumber(connection_, "SELECT 1 FROM friendrequests WHERE fromuser = ? AND touser = ?", {from, to}) == 1;
}

// A repeated request still returns true: the UNIQUE pair makes the insert a no-op, and the first
// request keeps its id, its place in requestsTo and its since.
bool FriendStore::addRequest(qint64 from, qint64 to, qint64 now) {
  if (from == to || from <= 0 || to <= 0) return false;
  return runSql(connection_, "INSERT OR IGNORE INTO friendrequests (fromuser, touser, since) VALUES (?, ?, ?)",
                {from, to, now})
      .isActive();
}

// The UNIQUE pair allows at most one matching row, so one affected row means the request existed
// and is gone.
bool FriendStore::removeRequest(qint64 from, qint64 to) {
  const QSqlQuery query =
      runSql(connection_, "DELETE FROM friendrequests WHERE fromuser = ? AND touser = ?", {from, to});
  return query.isActive() && query.numRowsAffected() == 1;
}

std::vector<qint64> FriendStore::requestsTo(qint64 userId) const {
  return ids("SELECT fromuser FROM friendrequests WHERE touser = ? ORDER BY id", userId);
}

int FriendStore::requestCount(qint64 userId) const {
  return int(firstNumber(connection_, "SELECT COUNT(*) FROM friendrequests WHERE touser = ?", {userId}));
}

bool FriendStore::accept(qint64 from, qint64 to, qint64 now) { return hasRequest(from, to) && befriend(from, to, now); }

std::vector<qint64> FriendStore::ids(const QString& sql, qint64 userId) const {
  QSqlQuery query = runSql(connection_, sql, {userId});
  std::vector<qint64> result;
  while (query.next()) result.push_back(query.value(0).toLongLong());
  return result;
}

}  // namespace sandbox
