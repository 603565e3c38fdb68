#pragma once
// Accounts: a device identity bound to a user id, its current bearer token,
// its push identifier and whether the tutorial was done.
#include <QString>
#include <optional>

namespace sandbox {

struct Account {
  qint64 userId = 0;
  QString identity;
  QString pushId;
  int tuto = 0;
  QString lang = "en";  // language of the sign-up, for texts the fight server sends
};

class AccountStore {
 public:
  explicit AccountStore(QString connectionName) : connection_(std::move(connectionName)) {}

  // The identity's user id, creating the account when it is new; 0 on failure.
  qint64 create(const QString& identity);
  qint64 userIdForIdentity(const QString& identity) const;
  // An account the sandbox plays itself. Its id is below 0, so no token ever signs in as it.
  bool createComputerPlayer(qint64 userId, const QString& identity);
  // A fresh token for the identity; the previous one stops working. Empty when unknown.
  QString issueToken(const QString& identity);
  qint64 userIdForToken(const QString& token) const;  // 0: no such token
  std::optional<Account> find(qint64 userId) const;
  bool setTuto(qint64 userId, int tuto);
  bool setPushId(qint64 userId, const QString& pushId);
  bool setLang(qint64 userId, const QString& lang);
  QString connectionName() const { return connection_; }

 private:
  QString connection_;
};

}  // namespace sandbox
