#pragma once
// One answer to every lost connection: drop the fight, show the reconnect
// screen, and sign in again when the player asks.
#include <QString>
#include <functional>

namespace platform {
class DisplayObject;
class Screen;
}  // namespace platform
namespace net {
class FightConnection;
}

class Recovery {
 public:
  struct Context {
    net::FightConnection& socket;
    platform::Screen* reco;            // the reconnect screen
    platform::DisplayObject* recobtn;  // its button
    std::function<void()> cleanOnfight;
    std::function<void()> Login;
    std::function<void()> reconnectShown;  // the screen came up (tests, the driver)
  };

  explicit Recovery(Context context);
  void dispReconnect();
  void onError(const QString& what);
  void resetmeall();

 private:
  Context c;
  int recoClick_ = 0;
};
