/*
 * Records which accounts the sandbox plays and whether each is awake, in a table of its own that
 * createTables must make before the other methods can work.
 */
#include "ComputerPlayerStore.h"

#include "Sql.h"

namespace sandbox {

bool ComputerPlayerStore::createTables() {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  return query.exec(
      "CREATE TABLE IF NOT EXISTS computerplayers (userid INTEGER PRIMARY KEY, awake INTEGER NOT NULL DEFAULT 1)");
}

bool ComputerPlayerStore::add(qint64 userId, bool awake) {
  // Adding a user id again replaces its row, so this also switches an existing player between
  // awake and asleep.
  return runSql(connection_, "INSERT OR REPLACE INTO computerplayers (userid, awake) VALUES (?, ?)",
                {userId, awake ? 1 : 0})
      .isActive();
}

bool ComputerPlayerStore::isComputer(qint64 userId) const {
  return firstNumber(connection_, "SELECT 1 FROM computerplayers WHERE userid = ?", {userId}) == 1;
}

bool ComputerPlayerStore::isAwake(qint64 userId) const {
  return firstNumber(connection_, "SELECT awake FROM computerplayers WHERE userid = ?", {userId}) == 1;
}

int ComputerPlayerStore::count() const {
  return int(firstNumber(connection_, "SELECT COUNT(*) FROM computerplayers", {}));
}

}  // namespace sandbox
