#pragma once
// The sandbox's one SQLite connection and its schema. Every store opens its
// statements on this connection by name.
#include <QSqlDatabase>
#include <QString>

namespace sandbox {

class Database {
 public:
  explicit Database(const QString& file);  // empty: in memory
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  bool open(QString* error);
  void close();
  QString connectionName() const { return connection_; }
  QSqlDatabase handle() const;

 private:
  bool createSchema(QString* error);

  QString file_;
  QString connection_;
};

}  // namespace sandbox
