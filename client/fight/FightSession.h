#pragma once
// The life of one fight on the client: the pending game, the connection, the
// presentation screen, the refresh cycle, the full refresh, the clean-up and
// the end of the fight.
#include "platform/Json.h"

#include <QByteArray>
#include <QString>

class Gogogo;

namespace fight {

class Fight;

class FightSession {
 public:
  FightSession(Gogogo& main, Fight& fight);

  void checkExistGame();
  void checkExistGameComplete(const QByteArray& body);
  void enterGame();
  void onEnterGameComplete(const QByteArray& body);
  void DoEnterGame();

  void onPassword(bool ok);
  void dispVS();
  void doVSComplete(const Json& message);
  void exitVS();

  void refreshmeSock();
  void doRefreshMeComplete(const Json& message);
  // False when the connection was closed (the reconnect screen opened instead).
  bool refreshmeall();
  void refreshTest(const Json& message);
  void refreshStatusSock();

  void cleanOnfight();
  void clearAllOF();
  void goResults();

  bool fighting() const;
  int refreshcnt = 0;

 private:
  // The pending game record (`gamespending`); false when it holds no game.
  bool storePendingGame(const Json& reply);
  void startTimers();
  void stopTimers();
  void removeVersusPortraits();
  void showRefused();

  Gogogo& m;
  Fight& f;
  int versusClick_ = 0;
  int swipe_ = 0;
};

}  // namespace fight
