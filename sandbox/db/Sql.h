#pragma once
// Small helpers over the sandbox's SQLite connection: one prepared statement
// run with its values, and the first number of a query.
#include "Transaction.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace sandbox {

// Prepares sql, binds the values in order and runs it; check isActive() for success.
QSqlQuery runSql(const QString& connection, const QString& sql, const QVariantList& values = {});
// The first column of the first row as a number; fallback when there is no row.
qint64 firstNumber(const QString& connection, const QString& sql, const QVariantList& values, qint64 fallback = 0);


}  // namespace sandbox
