/*
 * Keeps the two play clocks and the hurry counters and shows them on the board. Status messages
 * set the side to act and the hurry values, player messages set the clocks, and refreshTimer
 * counts down between them. The visible turn picture is itself the record of who acts, so showTurn
 * must run before anything that counts.
 */
#include "FightClocks.h"

#include "Board.h"
#include "ClockText.h"
#include "layout/Durations.h"
#include "Fight.h"
#include "platform/DisplayObject.h"
#include "platform/Picture.h"
#include "platform/Screens.h"
#include "platform/TextField.h"
#include "ui/BusyIndicators.h"

#include <limits>

namespace fight {

namespace {
// The server's figures may be anything; a counter at the bottom of the range stays there.
void countDown(long long& seconds) {
  // Decrementing the smallest value would be signed overflow, which is undefined behaviour.
  if (seconds > std::numeric_limits<long long>::min()) --seconds;
}
}  // namespace

FightClocks::FightClocks(Fight& fight) : f(fight) {}

void FightClocks::placeAtClock(platform::DisplayObject* obj, int side, bool centre) {
  platform::DisplayObject* clock = f.context().view.board.time[side - 1];
  if (!obj || !clock) return;
  // A clock at x 100 with width 80 puts the object's x at 140 when centred and at 100 otherwise.
  obj->setX(clock->x() + (centre ? clock->width() / 2 : 0));
}

void FightClocks::doRefreshStatusComplete(const Json& message) {
  const BoardView& b = f.context().view.board;
  const bool myplay = json::isOne(json::at(message, "myplay"));
  ui::BusyIndicators::run(f.context().gears.yougear, !myplay);
  showTurn(myplay ? 1 : 2);
  // The green marker follows "myturn" while gear, turn picture and blue bar follow "myplay"; the
  // two fields may differ.
  placeAtClock(b.greenl, json::truthy(json::at(message, "myturn")) ? 1 : 2, true);
  // As sent: the server already gives them by display side.
  hurry1 = json::integer(json::at(message, "hurry1"));
  hurry2 = json::integer(json::at(message, "hurry2"));
  placeAtClock(b.bluel, myplay ? 1 : 2, false);
  f.board().countBoardReply();
}

void FightClocks::showTurn(int side) {
  const BoardView& b = f.context().view.board;
  platform::setShown(b.turn[side - 1], true);
  // Side 1 hides index 1 and side 2 hides index 0.
  platform::setShown(b.turn[2 - side], false);
}

bool FightClocks::sideOneActs() const {
  platform::DisplayObject* turn1 = f.context().view.board.turn[0];
  // With no picture, or with both hidden after a clean-up, side 2 counts as acting.
  return turn1 && turn1->isVisible();
}

void FightClocks::refreshTimer() {
  const BoardView& b = f.context().view.board;
  if (b.time[0]) b.time[0]->setText(timeToString(t1play));
  if (b.time[1]) b.time[1]->setText(timeToString(t2play));
  // Runs after the texts are set, so 75 is shown as "1:15" before it drops to 74.
  countDown(sideOneActs() ? t1play : t2play);
  setHurry();
}

// Counts one second off the acting side and refills the other. With hurry1 at 30 and a clock 60
// wide, it drops to 29 and the bar becomes 29 * 60 / 30 = 58 wide.
void FightClocks::setHurry() {
  const bool one = sideOneActs();
  long long& running = one ? hurry1 : hurry2;
  (one ? hurry2 : hurry1) = durations::kHurrySeconds;
  countDown(running);
  const BoardView& b = f.context().view.board;
  platform::DisplayObject* clock = b.time[one ? 0 : 1];
  if (platform::DisplayObject* bar = b.bluel) bar->setWidth(hurryBarWidth(running, clock ? clock->width() : 0));
}

void FightClocks::showOpponentActing() {
  showTurn(2);
  hurry1 = durations::kHurrySeconds;
  placeAtClock(f.context().view.board.bluel, 2, false);
  setHurry();
}

void FightClocks::setClocks(long long side1, long long side2) {
  t1play = side1;
  t2play = side2;
}

}  // namespace fight
