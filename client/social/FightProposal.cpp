/*
 * Posts a fight proposal for the player in currpersoid, then asks the server at a fixed interval
 * whether it was answered. The timer id is also the state: while it is non-zero a proposal is
 * pending, and a reply that finds it at zero is dropped. Refusal, acceptance and withdrawal meet
 * in exitAskFight, which stops the poll, deletes the proposal and closes the waiting screen.
 */
#include "FightProposal.h"

#include "Friends.h"
#include "Social.h"
#include "WaitingScreen.h"
#include "layout/Durations.h"
#include "net/ApiClient.h"
#include "platform/Screens.h"
#include "platform/Timers.h"
#include "text/Trad.h"
#include "ui/OptionBox.h"

namespace social {

FightProposal::FightProposal(Social& social) : s(social) {}

FightProposal::~FightProposal() { stopPoll(); }

FightProposal::Answer FightProposal::answerOf(const Json& code) {
  if (json::looseEqual(code, Json(10))) return Answer::Accepted;
  if (json::looseEqual(code, Json(1))) return Answer::Refused;
  return Answer::None;
}

void FightProposal::askFight() {
  Social::Context& c = s.context();
  c.dialogs.close();
  if (c.dialogs.ob) c.dialogs.ob->closeMe();
  s.waiting().open([this] { exitAskFight(); });
  const platform::FormVariables vars{{"id", json::text(s.currpersoid)}};
  c.api.call("/games/requests/", "POST", &vars, nullptr, "askFight");
  // An earlier poll has to go before its id is overwritten, or its timer would run on with nothing
  // left to clear it by.
  stopPoll();
  my_timedAskFight = platform::Timers::setInterval(durations::kAskFightPeriod, [this] { checkAskFight(); });
}

void FightProposal::checkAskFight() {
  s.context().api.call(
      "/games/requests/", "GET", nullptr, [this](const QByteArray& b) { onCheckAskFight(b); }, "checkAskFight");
}

void FightProposal::onCheckAskFight(const QByteArray& body) {
  // Ticks do not wait for each other: a reply that comes after the answer was handled is late.
  if (!asking()) return;
  const auto reply = json::parse(body);
  // An unreadable reply counts as no answer: the poll goes on and the next tick asks again.
  if (!reply) return;
  switch (answerOf(json::at(*reply, "code"))) {
    case Answer::Refused:
      stopPoll();
      exitAskFight();
      s.box(s.context().view.friends.friends, s.trad().text(Text::ProposalRefused),
            {{s.trad().text(Text::OK), [this](platform::PointerEvent&) { exitAskFightCloseMe(); }}});
      break;
    case Answer::Accepted:
      stopPoll();
      exitAskFight();
      // Leaving the friends screen ends in checkExistGame, which is how the accepted fight gets
      // entered.
      s.friends().exitFriend();
      break;
    case Answer::None: break;
  }
}

void FightProposal::exitAskFight() {
  stopPoll();
  const platform::FormVariables vars{{"id", "me"}};
  s.context().api.call("/games/requests/", "DELETE", &vars, nullptr, "exitAskFight");
  s.waiting().close();
}

void FightProposal::exitAskFightCloseMe() { s.context().dialogs.close(); }

void FightProposal::stopPoll() {
  platform::Timers::clear(my_timedAskFight);
  my_timedAskFight = 0;
}

}  // namespace social
