#pragma once
// The game being fought, from its pending game record: which game, which
// seat, and where its fight server is.
#include "platform/Json.h"

#include <QString>

namespace fight {

struct Game {
  Json idg;            // the game's id
  int p = 1;           // the player's seat, 1 or 2
  QString pp = "P1";   // the seat's name
  QString sockethost;  // the deployment's fight host until a game names its own
  int socketport = 0;
  QString socketpwd;            // the game's one-game password
  Json allOP = Json::object();  // the last players message
};

}  // namespace fight
