#include "ResetPace.h"

#include "layout/Durations.h"
#include "platform/Timers.h"

#include <algorithm>

namespace fight {

ResetPace::ResetPace(std::function<void()> reset, std::function<void()> reconnect)
    : reset_(std::move(reset)), reconnect_(std::move(reconnect)) {}

ResetPace::~ResetPace() { platform::Timers::clear(pending_); }

int ResetPace::waitFor(int inRow) {
  if (inRow <= 1) return 0;
  // Doubling, with the shift kept short of overflowing.
  const int doublings = std::min(inRow - 2, 16);
  return std::min(durations::kResetFirstWait << doublings, durations::kResetLongestWait);
}

void ResetPace::unreadable() {
  // The reset already waiting answers this reply too.
  if (pending_) return;
  const qint64 now = platform::Clock::now();
  inRow_ = inRow_ > 0 && now - lastAt_ <= durations::kResetRowWindow ? inRow_ + 1 : 1;
  const int wait = waitFor(inRow_);
  if (wait == 0) {
    act();
    return;
  }
  pending_ = platform::Timers::setTimeout(wait, [this] {
    pending_ = 0;
    act();
  });
}

void ResetPace::readable() {
  inRow_ = 0;
  platform::Timers::clear(pending_);
  pending_ = 0;
}

void ResetPace::act() {
  // The row is timed from what was done last, however long it waited.
  lastAt_ = platform::Clock::now();
  if (inRow_ > kResetsInARow) {
    if (reconnect_) reconnect_();
  } else if (reset_) {
    reset_();
  }
}

}  // namespace fight
