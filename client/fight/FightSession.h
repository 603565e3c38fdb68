#pragma once
// The life of one fight on the client: the pending game, the connection, the
// presentation screen, the refresh cycle, the full refresh, the clean-up and
// the end of the fight.
#include "platform/Json.h"

#include <QByteArray>
#include <QString>

namespace fight {

class Fight;

class FightSession {
 public:
  explicit FightSession(Fight& fight);
  ~FightSession();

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

  // Repeating timers; 0 when not running.
  int my_timedProcess = 0;   // the refresh command
  int my_timedRProcess = 0;  // clocks and hurry bar

 private:
  // The pending game record (`gamespending`); false when it holds no game.
  bool storePendingGame(const Json& reply);
  void startTimers();
  void stopTimers();
  void removeVersusPortraits();
  void showRefused();

  Fight& f;
  int versusClick_ = 0;
  int swipe_ = 0;
};

}  // namespace fight
