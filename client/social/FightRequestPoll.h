#pragma once
// The poll for fight proposals waiting for the player: every 3000 ms while the
// menu is shown, restarted by each showing of the menu and by a return to the
// foreground with the menu shown, stopped in the background.
#include <functional>

namespace social {

class FightRequestPoll {
 public:
  // check runs at each tick (`checkAskFightToMe`).
  explicit FightRequestPoll(std::function<void()> check);
  ~FightRequestPoll();
  FightRequestPoll(const FightRequestPoll&) = delete;
  FightRequestPoll& operator=(const FightRequestPoll&) = delete;

  // Starts the poll afresh.
  void start();
  void stop();
  bool running() const { return my_timedAskFightToMe != 0; }

  int my_timedAskFightToMe = 0;  // the repeating timer; 0 when not running

 private:
  std::function<void()> check_;
};

}  // namespace social
