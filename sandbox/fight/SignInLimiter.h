#pragma once
// Failed sign-ins on the fight port, counted per connection source and per
// game: the fifth failure within a minute shuts that source or game out for a
// minute, whatever password comes next. Time comes from an injected clock.
#include <QHash>
#include <QString>
#include <deque>
#include <functional>

namespace sandbox {

class SignInLimiter {
 public:
  using Clock = std::function<qint64()>;  // milliseconds, never going back
  static constexpr int kMaxFailures = 5;
  static constexpr qint64 kWindowMs = 60000;
  static constexpr qint64 kLockMs = 60000;

  // An empty clock reads a steady clock.
  explicit SignInLimiter(Clock clock = {}) { setClock(std::move(clock)); }
  void setClock(Clock clock);

  // idg 0: the attempt names no running game.
  bool shutOut(const QString& source, qint64 idg) const;
  void failed(const QString& source, qint64 idg);

 private:
  struct Record {
    std::deque<qint64> failures;  // within the last window, oldest first
    qint64 lockedUntil = 0;
  };
  bool locked(const Record* r, qint64 now) const { return r && now < r->lockedUntil; }
  void count(Record& r, qint64 now);
  template <typename Key>
  void forgetExpired(QHash<Key, Record>& records, qint64 now);

  Clock clock_;
  QHash<QString, Record> sources_;
  QHash<qint64, Record> games_;
};

}  // namespace sandbox
