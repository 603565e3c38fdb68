#pragma once
// The versus queue: from level 2, the check, the registration, the 2000 ms
// pending-game check while waiting, and leaving.
#include "platform/Json.h"

#include <QByteArray>
#include <QString>

namespace social {

class Social;

class VersusQueue {
 public:
  explicit VersusQueue(Social& social);
  ~VersusQueue();

  // The menu's level field, read as a number, is above 1.
  static bool levelAllows(const QString& levelText);
  // The check's `gamespending` asks for a registration: anything but false, null, 0 and "".
  static bool asksRegistration(const Json& gamespending);

  void goVersus();
  void checkVersus();
  void checkVersusComplete(const QByteArray& body);
  void createVersus();
  void exitVersus();
  void exitVersusComplete(const QByteArray& body);
  void doExitVersus();
  // A tick of the queue's poll: the pending-game check, one at a time.
  void checkExistGame();

  int my_timedCProcess = 0;  // the pending-game check; 0 when not running

 private:
  void stopPoll();

  Social& s;
  bool checking_ = false;  // a check is waiting for its answer
};

}  // namespace social
