#include "Sql.h"

namespace sandbox {

QSqlQuery runSql(const QString& connection, const QString& sql, const QVariantList& values) {
  QSqlQuery query(QSqlDatabase::database(connection, false));
  query.prepare(sql);
  for (const QVariant& value : values) query.addBindValue(value);
  query.exec();
  return query;
}

qint64 firstNumber(const QString& connection, const QString& sql, const QVariantList& values, qint64 fallback) {
  QSqlQuery query = runSql(connection, sql, values);
  return query.next() ? query.value(0).toLongLong() : fallback;
}

// SQLite has no nested BEGIN: a second transaction() on the connection fails,
// which is how an inner Transaction knows it joined an outer one.
Transaction::Transaction(const QString& connection)
    : db_(QSqlDatabase::database(connection, false)), owner_(db_.transaction()) {}

Transaction::~Transaction() {
  if (owner_ && !done_) db_.rollback();
}

bool Transaction::commit() {
  done_ = true;
  if (!owner_) return true;
  if (db_.commit()) return true;
  db_.rollback();
  return false;
}

}  // namespace sandbox
