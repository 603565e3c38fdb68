/*
 * Builds the parts of the social screens, passes the client's calls on to them and gives them
 * shared help with message boxes. Each part except the waiting screen receives this object and
 * reaches the others and the context through it. Boxes live in two slots, and box() closes what
 * its slot holds before it opens a new one.
 */
#include "Social.h"

#include "FightProposal.h"
#include "FightRequestPoll.h"
#include "Friends.h"
#include "Guilds.h"
#include "ProposalsToMe.h"
#include "Rankings.h"
#include "VersusQueue.h"
#include "WaitingScreen.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"
#include "ui/Perso.h"

namespace social {

void takeAway(platform::DisplayObject* o) {
  if (!o) return;
  // Detached first, so the object leaves its parent at once although its deletion waits for the
  // event loop.
  if (platform::DisplayObject* parent = o->parentObject()) parent->removeChild(o);
  o->deleteLater();
}

// The context is the first member and so is ready before the parts: WaitingScreen is given
// c.view.pvp here. The other parts get a Social still being built, in which the parts after them
// are null.
Social::Social(Context context)
    : c(std::move(context)),
      friends_(std::make_unique<Friends>(*this)),
      guilds_(std::make_unique<Guilds>(*this)),
      rankings_(std::make_unique<Rankings>(*this)),
      waiting_(std::make_unique<WaitingScreen>(c.view.pvp)),
      versus_(std::make_unique<VersusQueue>(*this)),
      proposal_(std::make_unique<FightProposal>(*this)),
      proposalsToMe_(std::make_unique<ProposalsToMe>(*this)) {}

Social::~Social() = default;

void Social::wire() {
  rankings_->wire();
  if (c.view.pdispAddFriend)
    c.view.pdispAddFriend->addClickHandler([this](platform::PointerEvent&) { friends_->addFriendsPdisp(); });
}

void Social::goFriends() { friends_->goFriends(); }
void Social::goGuilds() { guilds_->goGuilds(); }
void Social::goVersus() { versus_->goVersus(); }
void Social::doExitVersus() { versus_->doExitVersus(); }

FightRequestPoll& Social::fightRequests() const { return proposalsToMe_->poll(); }

void Social::startAskFightToMe() { fightRequests().start(); }

void Social::onActiv() {
  if (!fightRequests().running() && c.view.menub && c.view.menub->isShown()) fightRequests().start();
}

void Social::onDeActiv() { fightRequests().stop(); }

// The first match wins, in the order of the lists below; emptied pointers and hidden portraits are
// passed over. Callers must expect null.
ui::Perso* Social::portrait(const Json& userid) const {
  for (const QList<QPointer<ui::Perso>>* list : {&friends_->plf, &friends_->plfr, &guilds_->plf})
    for (const QPointer<ui::Perso>& p : *list)
      if (p && p->isShown() && json::looseEqual(p->userid, userid)) return p;
  return nullptr;
}

ui::DialogueBox* Social::box(platform::DisplayObject* screen, const QString& text,
                             std::vector<ui::Dialogs::Button> buttons, ui::Dialogs::Slot slot, bool input) {
  c.dialogs.close(slot);
  ui::Dialogs::Message m{text, std::move(buttons)};
  m.screen = screen;
  m.slot = slot;
  m.input = input;
  return c.dialogs.message(m);
}

// ok must hold a function: the button calls it unchecked, and an empty std::function throws.
ui::DialogueBox* Social::question(platform::DisplayObject* screen, const QString& text, std::function<void()> ok,
                                  bool input) {
  return box(screen, text,
             {{c.trad.text(Text::OK), [ok = std::move(ok)](platform::PointerEvent&) { ok(); }},
              {c.trad.text(Text::Cancel), nullptr}},
             ui::Dialogs::Slot::First, input);
}

ui::DialogueBox* Social::tell(platform::DisplayObject* screen, const QString& text, ui::Dialogs::Slot slot) {
  return box(screen, text, {{c.trad.text(Text::OK), nullptr}}, slot);
}

// Also empty when the slot has no box or the box has no input field, so callers cannot tell that
// from a field left blank.
QString Social::typed(ui::Dialogs::Slot slot) const {
  const ui::DialogueBox* b = slot == ui::Dialogs::Slot::Second ? c.dialogs.bd2 : c.dialogs.bd;
  return b && b->libbx ? b->libbx->text() : QString();
}

void Social::closeBoxes() {
  c.dialogs.close(ui::Dialogs::Slot::First);
  c.dialogs.close(ui::Dialogs::Slot::Second);
}

}  // namespace social
