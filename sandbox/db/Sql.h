#pragma once
// Small helpers over the sandbox's SQLite connection: one prepared statement
// run with its values, and a transaction that rolls back unless committed.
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

// Changes made between construction and commit() land together or not at all.
// Inside a transaction already open on the connection it joins that one: the
// outer owner commits.
class Transaction {
 public:
  explicit Transaction(const QString& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool commit();

 private:
  QSqlDatabase db_;
  bool owner_ = false;
  bool done_ = false;
};

}  // namespace sandbox
