#pragma once
// The end of a fight as the game API reports it: the victory screen with the
// cards won, one at a time, then gold and experience; or the defeat screen.
#include "ResetPace.h"
#include "platform/Json.h"

#include <QByteArray>

namespace platform {
class TextField;
}

namespace fight {

class Fight;

class Results {
 public:
  explicit Results(Fight& fight);

  void checkVL();
  void onCheckVLComplete(const QByteArray& body);
  void doLoose(const Json& idg);
  void doLooseEnd(const QByteArray& body);
  void exitLoose();
  void doWin(const Json& idg);
  void onDoWinRew(const QByteArray& body);
  void doEachRew();
  void rewClean();
  void doWinEnd();
  // The victory screen and its rewards put away, without the menu (the tutorial goes on elsewhere).
  void leaveVictory();

  Json rewtodisp;  // the reward reply while its cards are shown

 private:
  void report(const Json& idg, const char* action, void (Results::*done)(const QByteArray&));
  void hidePitem();
  static void write(platform::TextField* field, const QString& text);

  Fight& f;
  int looseBtn_ = 0, victoryBtn_ = 0;
  ResetPace resetPace_;
};

}  // namespace fight
