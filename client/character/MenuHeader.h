#pragma once
// The main menu's header: the character summary fetched each time the menu is
// shown, the request badges and the player's own portrait.
#include "net/WebAddress.h"
#include "platform/DisplayObject.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QPointer>
#include <functional>
#include <vector>

namespace platform {
class Screen;
class Screens;
class TextField;
}  // namespace platform
namespace net {
class ApiClient;
}
namespace cache {
class NetClassFactory;
}
namespace state {
struct Session;
struct DeviceFacts;
struct PlayerSummary;
}  // namespace state
namespace ui {
class Perso;
class LabeledCircle;
}  // namespace ui

namespace character {

// The controls the header drives.
struct MenuHeaderView {
  platform::Screen* menub = nullptr;
  platform::TextField *player = nullptr, *xp = nullptr, *level = nullptr, *gold = nullptr;
  platform::DisplayObject *btnfriends = nullptr, *btnguilds = nullptr;
  platform::Screen* bag = nullptr;
  platform::TextField* marketGold = nullptr;
  // The header's panel, labels and fields: shown once the first summary has filled them.
  std::vector<platform::DisplayObject*> header;

  static MenuHeaderView resolve(platform::Screens& screens);
};

class MenuHeader {
 public:
  struct Context {
    net::ApiClient& api;
    const cache::NetClassFactory& loaders;
    net::WebHost web;
    const state::Session& session;     // the player's user id
    const state::DeviceFacts& device;  // the stage height
    state::PlayerSummary& summary;     // the header is its writer
    MenuHeaderView view;
    // A press on the player's own portrait: the player details popup.
    std::function<void(platform::PointerEvent&)> pdispoff;
  };

  explicit MenuHeader(Context context);

  void getMyPerso();
  void getMyPersoComplete(const QByteArray& body);
  void setPersoMenu();
  void setPersoBag();
  void setPersoImg();

  QString whereiam;  // "menu" or "bag": where the player's own portrait is
  QPointer<ui::Perso> myImage;
  QPointer<ui::LabeledCircle> LabeledCircleFrreq, LabeledCircleGlreq;

 private:
  void showHeader(bool shown);
  void dropFriendBadge();

  Context c;
};

}  // namespace character
