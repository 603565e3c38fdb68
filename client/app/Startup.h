#pragma once
// From launch to the main menu: release check, catalogue download and picture
// pre-cache, token, account, and the branch to the first screen. `Login` is the
// re-entry point after a reset, a fight or character creation.
#include "platform/Json.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

class Gogogo;
enum class Text : int;

class Startup {
 public:
  explicit Startup(Gogogo& main);
  ~Startup();

  void getSession();
  void onGetSessionComplete(const QByteArray& body);
  void getWelcome();
  void onGetWelcomeComplete(const QByteArray& body);
  void getDb();
  void getDbComplete(const QByteArray& body);
  void doDbComplete();
  void sendPreCacheUrl();
  void preCacheUrl(int index);
  void preCacheUrlComplete();
  void Login();
  void onLoginComplete();
  void getBearer();
  void onGetBearerComplete(const QByteArray& body);
  void enterLogs(const QByteArray& body);
  void showmenu();
  void openStore();
  void doTutoDone();
  void startAskFightPoll();

  // "1.1.0" -> 110; a text that is not a number gives 0.
  static long long releaseNumber(const QString& release);
  QString storeKey() const { return "db" + releasedbKey(); }

  int cntdb = 0;
  int totdb = 0;

 private:
  QString releasedbKey() const;
  // The chain stopped on a reply it cannot use: say so and offer a retry.
  void stopWithRetry(Text message, void (Startup::*retry)());
  void showFire();

  Gogogo& m;
  QByteArray pendingDb_;
  Json downloaded_ = Json::array();
  bool splashRemoved_ = false;
  int fireTick_ = 0;
  int fireStop_ = 0, fireRemove_ = 0;
};
