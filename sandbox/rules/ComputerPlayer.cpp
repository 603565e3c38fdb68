#include "ComputerPlayer.h"

namespace sandbox {
namespace {
constexpr int kMaxMovesPerTurn = 6;
}

bool ComputerPlayer::act(FightRules& rules) {
  if (rules.isOver() || rules.mover() != seat_) return false;
  if (rules.turnNumber() != turnSeen_) {
    turnSeen_ = rules.turnNumber();
    movesThisTurn_ = 0;
  }
  if (rules.pending()) {
    // Defending: parry with a shield when one is ready, otherwise take the blow.
    if (!rules.tutorial()) {
      const PlayableSet parries = rules.playable(seat_);
      if (!parries.empty()) return rules.useItem(seat_, parries.front().first, parries.front().second.front());
    }
    return rules.pass(seat_);
  }
  if (rules.tutorial() || movesThisTurn_ >= kMaxMovesPerTurn) return rules.next(seat_);
  if (playOne(rules)) return true;
  return rules.goSkipNext(seat_);
}

bool ComputerPlayer::playOne(FightRules& rules) {
  const PlayableSet set = rules.playable(seat_);
  if (set.empty()) return false;
  // Now and then it keeps its cards for later.
  if (movesThisTurn_ > 0 && rules.randomBelow(5) == 0) return false;
  const auto& [card, targets] = set[size_t(rules.randomBelow(int(set.size())))];
  const QString foe = seatName(otherSeat(seat_));
  const QString target =
      targets.contains(foe) && rules.randomBelow(3) != 0 ? foe : targets[rules.randomBelow(int(targets.size()))];
  ++movesThisTurn_;
  return rules.useItem(seat_, card, target);
}

}  // namespace sandbox
