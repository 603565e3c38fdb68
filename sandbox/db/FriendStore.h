#pragma once
// Friendships (kept once for each side) and the friend requests still waiting
// for an answer.
#include <QString>
#include <vector>

namespace sandbox {

class FriendStore {
 public:
  explicit FriendStore(QString connectionName) : connection_(std::move(connectionName)) {}
  bool createTables();

  bool areFriends(qint64 a, qint64 b) const;
  std::vector<qint64> friendsOf(qint64 userId) const;  // oldest friendship first
  // Both sides at once, and any request between the two is settled.
  bool befriend(qint64 a, qint64 b, qint64 now);
  bool unfriend(qint64 a, qint64 b);  // false when they were not friends

  bool hasRequest(qint64 from, qint64 to) const;
  bool addRequest(qint64 from, qint64 to, qint64 now);
  bool removeRequest(qint64 from, qint64 to);           // false when there was none
  std::vector<qint64> requestsTo(qint64 userId) const;  // the askers, oldest first
  int requestCount(qint64 userId) const;
  // Accepting: the request from `from` to `to` becomes a friendship; false when there was none.
  bool accept(qint64 from, qint64 to, qint64 now);

 private:
  std::vector<qint64> ids(const QString& sql, qint64 userId) const;
  QString connection_;
};

}  // namespace sandbox
