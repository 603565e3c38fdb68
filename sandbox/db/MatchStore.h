#pragma once
// Who waits for a versus opponent, and the fight requests between players.
#include <QString>
#include <optional>

namespace sandbox {

struct FightRequest {
  qint64 id = 0;
  qint64 from = 0, to = 0;
  int code = 0;  // 0 waiting, 1 refused, 10 accepted
};

class MatchStore {
 public:
  static constexpr int kRefused = 1;
  static constexpr int kAccepted = 10;

  explicit MatchStore(QString connectionName) : connection_(std::move(connectionName)) {}
  bool createTables();

  // The versus queue; times in seconds since the epoch.
  void enqueue(qint64 userId, qint64 now);
  void leaveQueue(qint64 userId);
  bool isQueued(qint64 userId) const;
  std::optional<qint64> queuedSince(qint64 userId) const;
  qint64 firstOtherInQueue(qint64 userId) const;  // 0: nobody else waits

  // Fight requests: a new proposal replaces the proposer's earlier one.
  qint64 propose(qint64 from, qint64 to);
  std::optional<FightRequest> proposalOf(qint64 from) const;
  std::optional<FightRequest> waitingFor(qint64 to) const;
  std::optional<FightRequest> request(qint64 id) const;
  bool answer(qint64 id, int code);
  void withdraw(qint64 from);

 private:
  std::optional<FightRequest> one(const QString& where, qint64 value) const;
  QString connection_;
};

}  // namespace sandbox
