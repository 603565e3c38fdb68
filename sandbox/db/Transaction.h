#pragma once
// Changes made on the sandbox's connection between construction and commit()
// land together, or none does. Built on savepoints, so a transaction opened
// inside another one nests: its changes join the outer one at commit(), and
// the outer owner still decides.
#include <QSqlDatabase>
#include <QString>

namespace sandbox {

class Transaction {
 public:
  explicit Transaction(const QString& connectionName);
  ~Transaction();  // rolls back what was not committed
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  bool active() const { return active_; }  // false: it could not begin, so change nothing
  bool commit();

 private:
  bool run(const QString& statement);

  QSqlDatabase db_;
  QString name_;
  bool active_ = false;
};

}  // namespace sandbox
