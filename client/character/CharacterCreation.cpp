/*
 * Leads a new player through three choice screens and a name box, then posts the answers as one
 * form. Each choice stores a number and swaps to the next screen, and the OK of the name box sends
 * what has been gathered. That box stays open with its button hidden until the reply comes:
 * success closes it and runs Login, while a refusal or failure gives the button back and lays an
 * error box over it.
 */
#include "CharacterCreation.h"

#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Screens.h"
#include "platform/TextField.h"
#include "state/NewPlayer.h"
#include "state/Session.h"
#include "text/Trad.h"
#include "ui/Dialogs.h"
#include "ui/DialogueBox.h"

namespace character {

CreationView CreationView::resolve(platform::Screens& s) {
  CreationView v;
  v.chse = s.need<platform::Screen>("chse");
  v.chra = s.need<platform::Screen>("chra");
  v.chal = s.need<platform::Screen>("chal");
  return v;
}

CharacterCreation::CharacterCreation(Context context) : c(std::move(context)) {}

void CharacterCreation::wireButtons(platform::Screens& screens) {
  // Each path is the screen's name and then the control's: a press on chra.elfbtn sets prace to 2
  // and moves on from chra to chal.
  const std::pair<const char*, void (CharacterCreation::*)()> buttons[] = {
      {"chse.manbtn", &CharacterCreation::clickManbtn},     {"chse.womanbtn", &CharacterCreation::clickWomanbtn},
      {"chra.humanbtn", &CharacterCreation::clickHumanbtn}, {"chra.elfbtn", &CharacterCreation::clickElfbtn},
      {"chra.dwarfbtn", &CharacterCreation::clickDwarfbtn}, {"chra.hobbitbtn", &CharacterCreation::clickHobbitbtn},
      {"chal.goodbtn", &CharacterCreation::clickGoodbtn},   {"chal.neutralbtn", &CharacterCreation::clickNeutralbtn},
      {"chal.evilbtn", &CharacterCreation::clickEvilbtn}};
  // The handlers keep this object's address, so it must stay in place for as long as the buttons
  // can be pressed.
  for (const auto& [path, action] : buttons)
    if (platform::DisplayObject* b = screens.need<platform::DisplayObject>(path))
      b->addPressHandler([this, action = action](platform::PointerEvent&) { (this->*action)(); });
}

void CharacterCreation::createPerso() { platform::setShown(c.view.chse, true); }

void CharacterCreation::clickManbtn() {
  // The choice codes start at 1; the fields hold 0 until a button is pressed.
  psexe = 1;
  chRace();
}
void CharacterCreation::clickWomanbtn() {
  psexe = 2;
  chRace();
}
void CharacterCreation::clickHumanbtn() {
  prace = 1;
  chalign();
}
void CharacterCreation::clickElfbtn() {
  prace = 2;
  chalign();
}
void CharacterCreation::clickDwarfbtn() {
  prace = 3;
  chalign();
}
void CharacterCreation::clickHobbitbtn() {
  prace = 4;
  chalign();
}
void CharacterCreation::clickGoodbtn() {
  palign = 1;
  chpseudo();
}
void CharacterCreation::clickNeutralbtn() {
  palign = 2;
  chpseudo();
}
void CharacterCreation::clickEvilbtn() {
  palign = 3;
  chpseudo();
}

void CharacterCreation::chRace() {
  platform::setShown(c.view.chse, false);
  platform::setShown(c.view.chra, true);
}

void CharacterCreation::chalign() {
  platform::setShown(c.view.chra, false);
  platform::setShown(c.view.chal, true);
}

void CharacterCreation::chpseudo() {
  platform::setShown(c.view.chal, false);
  // The handler reads the pseudoBox member when pressed instead of capturing the box, which does
  // not exist yet while its buttons are being described.
  ui::Dialogs::Message box{c.trad.text(Text::EnterYourName),
                           {{c.trad.text(Text::OK), [this](platform::PointerEvent&) { clickCreatemebtn(); }}}};
  box.input = true;
  pseudoBox = c.dialogs.message(box);
}

void CharacterCreation::clickCreatemebtn() {
  if (!pseudoBox) return;
  // Without its button the box cannot send the same name twice while a request is in flight. Each
  // path that leaves the box open must show the button again, or the player is stuck.
  pseudoBox->hideButton();
  pseudo = pseudoBox->libbx ? pseudoBox->libbx->text() : QString();
  // The web host's form, not the game API: no token and none of the API's headers.
  platform::HttpRequest req;
  req.method = "POST";
  req.url = QUrl(c.web.base() + "/signup/appprocess");
  // The codes travel as decimal text: woman, dwarf and good go out as sex 2, race 3 and align 1.
  req.variables = {{"uuid", c.session.UUID},           {"pseudo", pseudo},
                   {"sex", QString::number(psexe)},    {"race", QString::number(prace)},
                   {"align", QString::number(palign)}, {"lang", c.session.myLang}};
  // The request outlives a client closed while it is in flight; its answer must then reach nothing.
  QPointer<ui::DialogueBox> alive = pseudoBox;
  // Both callbacks test the box that was open at sending time, not the member, so an answer counts
  // only while that very box still exists.
  platform::Http::send(
      req,
      [this, alive](const platform::HttpReply& r) {
        if (alive) onCreatePersoComplete(r.body);
      },
      [this, alive](const QString&) {
        if (alive) onErrorCrU();
      });
}

void CharacterCreation::onCreatePersoComplete(const QByteArray& body) {
  const auto reply = json::parse(body);
  // Only an object can say that the character was made; anything else is no answer at all.
  if (!reply || !reply->is_object()) return offerRetry();
  // Only a null value means success. Any other value, even an empty text, is taken as a refusal
  // and shown to the player, who can then change the name and send again.
  const Json& errors = json::at(*reply, "errors");
  if (!errors.is_null()) {
    if (pseudoBox) pseudoBox->showButton();
    showError(json::text(errors));
    return;
  }
  if (pseudoBox) pseudoBox->closeMe();
  // The flags are set before Login, so that whatever the sign-in starts already finds them.
  // AvatarGallery later reads firstfight to choose between CreateFight and the menu.
  state::NewPlayer& p = c.newPlayer;
  p.firstfight = 1;
  p.dochoosephoto = 1;
  p.oncreate = 0;
  c.Login();
}

void CharacterCreation::onErrorCrU() { offerRetry(); }

void CharacterCreation::offerRetry() {
  if (pseudoBox) pseudoBox->showButton();
  showError(c.trad.text(Text::NameNotSent));
}

void CharacterCreation::showError(const QString& message) {
  ui::Dialogs::Message box{message, {{c.trad.text(Text::OK), nullptr}}};
  // Over the pseudonym box, which keeps its slot and its text.
  box.slot = ui::Dialogs::Slot::Second;
  // An error left over from an earlier try is closed first, so the new message takes its place in
  // the slot.
  c.dialogs.close(ui::Dialogs::Slot::Second);
  c.dialogs.message(box);
}

}  // namespace character
