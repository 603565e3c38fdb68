#pragma once
// A new device's character: sex, race and alignment on three choice screens,
// a pseudonym in a box, and the sign-up form of the web host. On success the
// sign-in runs again and leads on to the avatar gallery and the first fight.
#include "net/WebAddress.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>

class Trad;
namespace platform {
class DisplayObject;
class Screen;
class Screens;
}  // namespace platform
namespace state {
struct Session;
struct NewPlayer;
}  // namespace state
namespace ui {
class Dialogs;
class DialogueBox;
}  // namespace ui

namespace character {

struct CreationView {
  platform::Screen *chse = nullptr, *chra = nullptr, *chal = nullptr;

  static CreationView resolve(platform::Screens& screens);
};

class CharacterCreation {
 public:
  struct Context {
    ui::Dialogs& dialogs;
    const Trad& trad;
    net::WebHost web;
    const state::Session& session;  // the device identity and the language
    state::NewPlayer& newPlayer;    // the flags of a new player are set here
    CreationView view;
    std::function<void()> Login;
  };

  explicit CharacterCreation(Context context);

  // Presses on the choice buttons; once, when the screens are built.
  void wireButtons(platform::Screens& screens);

  void createPerso();
  void clickManbtn();
  void clickWomanbtn();
  void clickHumanbtn();
  void clickElfbtn();
  void clickDwarfbtn();
  void clickHobbitbtn();
  void clickGoodbtn();
  void clickNeutralbtn();
  void clickEvilbtn();
  void chRace();
  void chalign();
  void chpseudo();
  void clickCreatemebtn();
  void onCreatePersoComplete(const QByteArray& body);
  void onErrorCrU();

  int psexe = 0, prace = 0, palign = 0;
  QString pseudo;
  QPointer<ui::DialogueBox> pseudoBox;

 private:
  // The name did not reach the server, or its answer made no sense: the player may send it again.
  void offerRetry();
  void showError(const QString& message);

  Context c;
};

}  // namespace character
