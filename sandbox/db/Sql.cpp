/*
 * Runs prepared statements on a named connection and hands back the executed query, from which
 * firstNumber reads a single value.
 */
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
  // A failed query has no row either, so it also gives fallback.
  return query.next() ? query.value(0).toLongLong() : fallback;
}

}  // namespace sandbox
