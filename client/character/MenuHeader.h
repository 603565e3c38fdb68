#pragma once
// The main menu's header: the character summary fetched each time the menu is
// shown, the request badges and the player's own portrait.
#include "platform/Json.h"

#include <QByteArray>

class Gogogo;

namespace character {

class MenuHeader {
 public:
  explicit MenuHeader(Gogogo& main);
  void getMyPerso();
  void getMyPersoComplete(const QByteArray& body);
  void setPersoMenu();
  void setPersoBag();
  void setPersoImg();

 private:
  void dropFriendBadge();

  Gogogo& m;
};

}  // namespace character
