#pragma once
// One SQLite transaction on the sandbox's connection: every change made while
// it is open lands together at commit(), or none does.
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
  QString connection_;
  bool active_ = false;
};

}  // namespace sandbox
