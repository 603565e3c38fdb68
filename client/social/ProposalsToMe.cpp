/*
 * Each poll reply ends in one of three ways: a proposal is put to the player, an open question is
 * taken back with a notice, or nothing changes. The proposal's id and author are kept in aid and
 * mem2, which the answer methods read when a button is pressed. Those methods remember the id
 * before they send anything, so later replies can be compared with it.
 */
#include "ProposalsToMe.h"

#include "Social.h"
#include "net/ApiClient.h"
#include "platform/Screens.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"

namespace social {

ProposalsToMe::ProposalsToMe(Social& social) : s(social), poll_([this] { checkAskFightToMe(); }) {}

bool ProposalsToMe::awaitsAnswer(const Json& code) { return json::looseEqual(code, Json(1)); }

void ProposalsToMe::checkAskFightToMe() {
  const Social::Context& c = s.context();
  if (!c.view.menub || !c.view.menub->isShown()) return;
  c.api.call(
      "/games/requests/?id=me&type=to", "GET", nullptr, [this](const QByteArray& b) { onCheckAskFightToMe(b); },
      "checkAskFightToMe");
}

void ProposalsToMe::onCheckAskFightToMe(const QByteArray& body) {
  const auto reply = json::parse(body);
  // A reply that is not JSON or has no code says nothing about proposals, so an open question
  // stays as it is.
  if (!reply || !json::has(*reply, "code")) return;
  if (awaitsAnswer(json::at(*reply, "code")))
    ask(*reply);
  else if (questionShown())
    withdrawn();
}

void ProposalsToMe::ask(const Json& reply) {
  const Json& id = json::at(reply, "id");
  // A proposal that names none could not be answered.
  if (json::text(id).isEmpty()) return;
  // The poll goes on while the question is open: the same proposal is asked once.
  if (questionShown() && json::looseEqual(id, aid)) return;
  if (!answered_.is_null() && json::looseEqual(id, answered_)) return;
  // A question still shown here is about another proposal. Its buttons read aid and mem2 when
  // pressed, so it is closed before these change.
  closeQuestion();
  aid = id;
  mem2 = json::at(reply, "mem2");
  const Trad& t = s.trad();
  const QString text = t.text(Text::FightWith) + " " + json::text(json::at(reply, "pseudo")) + " ?";
  question_ = s.box(s.context().view.menub, text,
                    {{t.text(Text::Ok), [this](platform::PointerEvent&) { createAskFight(); }},
                     {t.text(Text::No), [this](platform::PointerEvent&) { noAskFight(); }}},
                    ui::Dialogs::Slot::Second);
}

void ProposalsToMe::withdrawn() {
  // answered_ is left alone here, so a withdrawn proposal that is reported again is asked again.
  closeQuestion();
  s.tell(s.context().view.menub, s.trad().text(Text::ProposalWithdrawn), ui::Dialogs::Slot::Second);
}

void ProposalsToMe::createAskFight() {
  const platform::FormVariables vars{{"id", json::text(aid)}, {"userid", json::text(mem2)}};
  answered_ = aid;
  closeQuestion();
  s.context().api.call(
      "/games/requests/", "PUT", &vars,
      [this](const QByteArray&) {
        if (s.context().checkExistGame) s.context().checkExistGame();
      },
      "createAskFight");
}

void ProposalsToMe::noAskFight() {
  const platform::FormVariables vars{{"id", json::text(aid)}};
  answered_ = aid;
  closeQuestion();
  s.context().api.call("/games/requests/", "DELETE", &vars, nullptr, "noAskFight");
}

bool ProposalsToMe::questionShown() const { return question_ && question_->parentObject(); }

void ProposalsToMe::closeQuestion() {
  if (question_) question_->closeMe();
  question_ = nullptr;
}

}  // namespace social
