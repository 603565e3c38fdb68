#pragma once
// Fight proposals made to the player: the 3000 ms poll while the menu is shown,
// the question box over the menu, and the answer.
#include "FightRequestPoll.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QPointer>

namespace ui {
class DialogueBox;
}

namespace social {

class Social;

class ProposalsToMe {
 public:
  explicit ProposalsToMe(Social& social);

  // `code` of the poll's reply: 1 (number or text) when a proposal awaits an answer.
  static bool awaitsAnswer(const Json& code);

  void checkAskFightToMe();
  void onCheckAskFightToMe(const QByteArray& body);
  void createAskFight();
  void noAskFight();

  FightRequestPoll& poll() { return poll_; }
  bool questionShown() const;

  Json aid;   // the proposal asked about last
  Json mem2;  // its author, as the server names it

 private:
  void ask(const Json& reply);
  void withdrawn();
  void closeQuestion();

  Social& s;
  FightRequestPoll poll_;
  QPointer<ui::DialogueBox> question_;
  // The proposal answered last: reports of it still in flight are not asked again.
  Json answered_;
};

}  // namespace social
