#pragma once
// When each account last made an authorised call; kept in memory, as it only
// matters while the sandbox runs.
#include <QHash>

namespace sandbox {

class Presence {
 public:
  static constexpr qint64 kOnlineSeconds = 60;

  void touch(qint64 userId, qint64 now) { lastSeen_[userId] = now; }
  bool isOnline(qint64 userId, qint64 now) const {
    const auto it = lastSeen_.constFind(userId);
    return it != lastSeen_.cend() && now - *it <= kOnlineSeconds;
  }

 private:
  QHash<qint64, qint64> lastSeen_;
};

}  // namespace sandbox
