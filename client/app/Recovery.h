#pragma once
// One answer to every lost connection: drop the fight, show the reconnect
// screen, and sign in again when the player asks.
#include <QString>

class Gogogo;

class Recovery {
 public:
  explicit Recovery(Gogogo& main);
  void dispReconnect();
  void onError(const QString& what);
  void resetmeall();

 private:
  Gogogo& m;
  int recoClick_ = 0;
};
