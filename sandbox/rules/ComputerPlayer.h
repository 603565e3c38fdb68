#pragma once
// The computer's choices for one seat: answer attacks, play what it can afford,
// end its turn. Its randomness comes from the rules, so a seed replays a game.
#include "rules/FightRules.h"

namespace sandbox {

class ComputerPlayer {
 public:
  explicit ComputerPlayer(int seat) : seat_(seat) {}
  // Makes one move when this seat must act; false when it has nothing to do now.
  bool act(FightRules& rules);

 private:
  bool playOne(FightRules& rules);
  int seat_;
  int turnSeen_ = -1;
  int movesThisTurn_ = 0;
};

}  // namespace sandbox
