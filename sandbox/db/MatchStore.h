#pragma once
// Who waits for a versus opponent, and the fight requests between players.
#include <QString>
#include <optional>
#include <vector>

namespace sandbox {

struct FightRequest {
  qint64 id = 0;
  qint64 from = 0, to = 0;
  int code = 0;      // 0 waiting, 1 refused, 10 accepted
  qint64 since = 0;  // when it was made, seconds since the epoch
};

class MatchStore {
 public:
  static constexpr int kRefused = 1;
  static constexpr int kAccepted = 10;

  explicit MatchStore(QString connectionName) : connection_(std::move(connectionName)) {}
  bool createTables();

  // The versus queue; times in seconds since the epoch. Registering again starts the wait anew.
  void enqueue(qint64 userId, qint64 now);
  void leaveQueue(qint64 userId);
  std::optional<qint64> queuedSince(qint64 userId) const;
  // Everybody else registered at `since` or later, the longest waiting first.
  std::vector<qint64> othersInQueue(qint64 userId, qint64 since) const;
  void dropRegisteredBefore(qint64 time);

  // Fight requests: a new proposal replaces the proposer's earlier one.
  qint64 propose(qint64 from, qint64 to, qint64 now);
  std::optional<FightRequest> proposalOf(qint64 from) const;
  std::vector<FightRequest> waitingFor(qint64 to) const;  // unanswered, oldest first
  std::optional<FightRequest> request(qint64 id) const;
  bool answer(qint64 id, int code);  // only an unanswered request; false otherwise
  void withdraw(qint64 from);

 private:
  std::vector<FightRequest> select(const QString& where, qint64 value) const;
  QString connection_;
};

}  // namespace sandbox
