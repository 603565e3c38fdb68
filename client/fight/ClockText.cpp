#include "ClockText.h"

#include "layout/Durations.h"

#include <algorithm>

namespace fight {

QString timeToString(long long seconds) {
  const long long t = std::max(0LL, seconds);
  return QString::number(t / 60) + QLatin1Char(':') + QString::number(t % 60).rightJustified(2, QLatin1Char('0'));
}

int hurryBarWidth(long long hurry, double clockWidth) {
  const double w = double(hurry) * clockWidth / durations::kHurrySeconds;
  // Far beyond any stage, and within what an int holds.
  return int(std::clamp(w, 0.0, 1e6));
}

}  // namespace fight
