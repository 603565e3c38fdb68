#pragma once
// Accounts the sandbox plays itself, so that a lone player meets someone: an
// awake one counts as online and answers friends, fights and guilds; one
// asleep answers nothing.
#include <QString>
#include <vector>

namespace sandbox {

class ComputerPlayerStore {
 public:
  explicit ComputerPlayerStore(QString connectionName) : connection_(std::move(connectionName)) {}
  bool createTables();

  bool add(qint64 userId, bool awake);
  bool isComputer(qint64 userId) const;
  bool isAwake(qint64 userId) const;
  int count() const;

 private:
  QString connection_;
};

}  // namespace sandbox
