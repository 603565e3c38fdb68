#pragma once
// Every duration of the client, in milliseconds of application time (the time
// scale of platform::Timers applies to all of them in one place).

namespace durations {

// Repeating timers.
inline constexpr int kRefreshPeriod = 2000;       // "refreshme|" while fighting
inline constexpr int kClockPeriod = 1000;         // fight clocks and hurry bar
inline constexpr int kPendingGamePeriod = 2000;   // pending-game check while in the versus queue
inline constexpr int kAskFightToMePeriod = 3000;  // is a fight proposal waiting for me
inline constexpr int kAskFightPeriod = 1000;      // has the friend answered my fight proposal

// Blocking pauses.
inline constexpr int kPendingGamePause = 2000;  // after a pending game was found
inline constexpr int kGiveUpPause = 1000;       // after "killme|"

// One-shot delays.
inline constexpr int kGuildReload = 1000;  // the guild screen opens again after a change
// The tutorial.
inline constexpr int kLessonCardPlay = 2000;       // a card the lesson played takes effect before the next step
inline constexpr int kLessonPause = 1000;          // the last blow before the victory step; the slide to the equipment
inline constexpr int kLessonCardRetry = 500;       // a card still grey is tried again after this
inline constexpr int kLessonCardPatience = 30000;  // and for this long at most; then the lesson goes on without it
inline constexpr int kLessonCardRedraw = 3000;     // a list without the card the lesson plays, for this long at most

// Animations.
inline constexpr int kPlayFlight = 1000;  // a played card flies to a side
inline constexpr int kUseFlight = 2000;   // a used card flies to its target
inline constexpr int kStatFloat = 5000;   // a stat picture rises, drifts and fades
inline constexpr int kSwipeScroll = 500;  // a swipe eases its pane
inline constexpr int kCardMove = 500;     // a card flies between two lists of the deck editor or the market
inline constexpr int kPageSlide = 500;    // the deck editor and the market slide to their other page
inline constexpr int kCardTurn = 1000;    // each half of a won card's turn in the details popup
inline constexpr int kFireFlames = 900;   // the sign-in fire burns
inline constexpr int kFireShown = 1000;   // the sign-in fire and name are taken away
inline constexpr int kMapScroll = 1000;   // the world map glides to the next fight

// Resets for unreadable results replies: one within the window of the previous
// one waits, from the first wait doubling up to the longest.
inline constexpr int kResetRowWindow = 30000;
inline constexpr int kResetFirstWait = 1000;
inline constexpr int kResetLongestWait = 60000;

// The fight's hurry bar is full at this many seconds.
inline constexpr int kHurrySeconds = 30;

}  // namespace durations
