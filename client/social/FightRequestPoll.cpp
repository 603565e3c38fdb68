/*
 * Calls the given check on a repeating timer; start clears the previous timer first, so calling it
 * twice leaves one running, and the destructor stops it because the callback captures this.
 */
#include "FightRequestPoll.h"

#include "layout/Durations.h"
#include "platform/Timers.h"

namespace social {

FightRequestPoll::FightRequestPoll(std::function<void()> check) : check_(std::move(check)) {}

FightRequestPoll::~FightRequestPoll() { stop(); }

void FightRequestPoll::start() {
  platform::Timers::clear(my_timedAskFightToMe);
  my_timedAskFightToMe = platform::Timers::setInterval(durations::kAskFightToMePeriod, [this] {
    if (check_) check_();
  });
}

void FightRequestPoll::stop() {
  platform::Timers::clear(my_timedAskFightToMe);
  my_timedAskFightToMe = 0;
}

}  // namespace social
