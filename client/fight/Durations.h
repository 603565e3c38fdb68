#pragma once
// Every duration of the fight, in milliseconds of application time (the time
// scale of platform::Timers applies to all of them in one place).

namespace fight::durations {

inline constexpr int kRefreshPeriod = 2000;     // "refreshme|" while fighting
inline constexpr int kClockPeriod = 1000;       // clocks and hurry bar
inline constexpr int kPendingGamePause = 2000;  // blocking pause after a pending game was found
inline constexpr int kGiveUpPause = 1000;       // blocking pause after "killme|"
inline constexpr int kPlayFlight = 1000;        // a played card flies to a side
inline constexpr int kUseFlight = 2000;         // a used card flies to its target
inline constexpr int kStatFloat = 5000;         // a stat picture rises, drifts and fades
inline constexpr int kSwipeScroll = 500;        // a swipe eases its pane

inline constexpr int kHurrySeconds = 30;  // the hurry bar is full at this many seconds
inline constexpr int kSwipeOffset = 400;  // pixels a swipe scrolls

}  // namespace fight::durations
