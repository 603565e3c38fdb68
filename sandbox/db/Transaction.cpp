#include "Transaction.h"

#include <QSqlDatabase>

namespace sandbox {

Transaction::Transaction(const QString& connectionName) : connection_(connectionName) {
  active_ = QSqlDatabase::database(connection_, false).transaction();
}

Transaction::~Transaction() {
  if (active_) QSqlDatabase::database(connection_, false).rollback();
}

bool Transaction::commit() {
  if (!active_) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!db.commit()) return false;  // still active: the destructor rolls back
  active_ = false;
  return true;
}

}  // namespace sandbox
