#pragma once
// A fight proposed to a friend: the waiting screen over the friends screen and
// the 1000 ms poll for the friend's answer, until it comes or the player withdraws.
#include "platform/Json.h"

#include <QByteArray>

namespace social {

class Social;

class FightProposal {
 public:
  enum class Answer { None, Refused, Accepted };

  explicit FightProposal(Social& social);
  ~FightProposal();

  // `code` of the player's own proposal: 1 refused, 10 (number or text) accepted, anything else no answer yet.
  static Answer answerOf(const Json& code);

  void askFight();
  void checkAskFight();
  void onCheckAskFight(const QByteArray& body);
  void exitAskFight();
  void exitAskFightCloseMe();
  bool asking() const { return my_timedAskFight != 0; }

  int my_timedAskFight = 0;  // the answer poll; 0 when not running

 private:
  void stopPoll();

  Social& s;
};

}  // namespace social
