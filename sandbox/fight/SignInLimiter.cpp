/*
 * Counts failed sign-ins in two separate tables, by source and by game, and locks an entry that
 * fails too often. Callers ask shutOut() before checking a password and report a wrong one with
 * failed().
 */
#include "SignInLimiter.h"

#include <QElapsedTimer>

namespace sandbox {
namespace {
// Beyond this many records the expired ones are dropped, so a flood of sources stays bounded.
constexpr qsizetype kPruneAbove = 4096;
}  // namespace

void SignInLimiter::setClock(Clock clock) {
  clock_ = std::move(clock);
  if (!clock_) {
    // Shared ownership keeps the timer alive in every copy of the clock function.
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    clock_ = [steady] { return steady->elapsed(); };
  }
}

bool SignInLimiter::shutOut(const QString& source, qint64 idg) const {
  const qint64 now = clock_();
  const auto s = sources_.constFind(source);
  if (locked(s == sources_.constEnd() ? nullptr : &*s, now)) return true;
  if (idg == 0) return false;
  const auto g = games_.constFind(idg);
  return locked(g == games_.constEnd() ? nullptr : &*g, now);
}

void SignInLimiter::failed(const QString& source, qint64 idg) {
  const qint64 now = clock_();
  count(sources_[source], now);
  if (idg != 0) count(games_[idg], now);
  if (sources_.size() > kPruneAbove) forgetExpired(sources_, now);
  if (games_.size() > kPruneAbove) forgetExpired(games_, now);
}

void SignInLimiter::count(Record& r, qint64 now) {
  while (!r.failures.empty() && now - r.failures.front() >= kWindowMs) r.failures.pop_front();
  r.failures.push_back(now);
  // Failures at 0, 10, 20, 30 and 40 seconds lock until 100. The list is then emptied, so counting
  // starts from nothing after the lock.
  if (int(r.failures.size()) < kMaxFailures) return;
  r.lockedUntil = now + kLockMs;
  r.failures.clear();
}

template <typename Key>
void SignInLimiter::forgetExpired(QHash<Key, Record>& records, qint64 now) {
  for (auto it = records.begin(); it != records.end();) {
    // The last failure is the newest, so if it has expired all have.
    const bool recent = !it->failures.empty() && now - it->failures.back() < kWindowMs;
    it = recent || locked(&*it, now) ? std::next(it) : records.erase(it);
  }
}

}  // namespace sandbox
