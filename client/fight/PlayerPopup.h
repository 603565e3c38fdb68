#pragma once
// The player details popup `pdisp`: one player's character, from the fight
// server's players message or from the game API.
#include "platform/Json.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

namespace platform {
struct PointerEvent;
}
namespace ui {
class Perso;
}

namespace fight {

class Fight;

class PlayerPopup {
 public:
  explicit PlayerPopup(Fight& fight);

  // "P1" for the player's own side, "P2" for the opponent's.
  void pdispdo(const QString& side);
  void pdispoff(platform::PointerEvent& e);
  void pdispoff2(const QString& id = QStringLiteral("me"));
  void pdispoffdo(const QByteArray& body);
  void dispGMem();
  void pdispExit();

  // The texts of the popup from a player record; `suffix` is "" for the fight
  // source and "1" for the API source.
  void fill(const Json& record, const char* suffix);

  QPointer<ui::Perso> conteneurImagePDI, myImage2;
  // The user id of the player last picked in a list (friends, guilds); the
  // screens of those lists set it.
  Json currpersoid;

 private:
  // Shows the popup; `own` when it is the player's own character, who is not offered as a friend.
  void open(bool own);
  void place(ui::Perso* portrait);
  // Takes a portrait built here out of the popup.
  void dropPortrait(QPointer<ui::Perso>& held);

  Fight& f;
  QString askedFor_;  // the user id the last API request asked for ("me" for oneself)
};

}  // namespace fight
