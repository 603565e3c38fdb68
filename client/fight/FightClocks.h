#pragma once
// Whose move it is, the two clocks and the hurry bar of the fight board.
#include "platform/Json.h"

namespace platform {
class DisplayObject;
}

namespace fight {

class Fight;

class FightClocks {
 public:
  explicit FightClocks(Fight& fight);

  void doRefreshStatusComplete(const Json& message);
  // Every second: show the clocks, count down whoever must act, shrink the bar.
  void refreshTimer();
  void setHurry();
  // A move was sent: the opponent's side is shown as the one to act.
  void showOpponentActing();
  void setClocks(long long side1, long long side2);

  long long t1play = 0, t2play = 0;
  long long hurry1 = 0, hurry2 = 0;

 private:
  bool sideOneActs() const;
  void placeAtClock(platform::DisplayObject* marker, int side, bool centre);
  void showTurn(int side);

  Fight& f;
};

}  // namespace fight
