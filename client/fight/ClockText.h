#pragma once
// What the fight clocks and the hurry bar show.
#include <QString>

namespace fight {

// Minutes, a colon, two-digit seconds: 75 -> "1:15". Below zero shows "0:00".
QString timeToString(long long seconds);
// The hurry bar is the clock's width at 30 seconds and shrinks to 0, never below.
int hurryBarWidth(long long hurry, double clockWidth);

}  // namespace fight
