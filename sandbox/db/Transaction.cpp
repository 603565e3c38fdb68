/*
 * Ties one SQLite savepoint to the life of an object: the constructor opens it, commit() releases
 * it, and the destructor undoes it if it is still active.
 */
#include "Transaction.h"

#include <QSqlQuery>

namespace sandbox {
namespace {
quint64 savepointCounter = 0;
}

Transaction::Transaction(const QString& connectionName)
    : db_(QSqlDatabase::database(connectionName, false)), name_(QString("change%1").arg(++savepointCounter)) {
  active_ = db_.isOpen() && run("SAVEPOINT " + name_);
}

Transaction::~Transaction() {
  if (!active_) return;
  // ROLLBACK TO undoes the changes but keeps the savepoint open, so RELEASE has to follow.
  run("ROLLBACK TO " + name_);
  run("RELEASE " + name_);
}

bool Transaction::commit() {
  if (!active_) return false;
  if (!run("RELEASE " + name_)) return false;  // still active: the destructor rolls back
  active_ = false;
  return true;
}

bool Transaction::run(const QString& statement) {
  QSqlQuery query(db_);
  return query.exec(statement);
}

}  // namespace sandbox
