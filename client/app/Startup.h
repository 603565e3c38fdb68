#pragma once
// From launch to the main menu: release check, catalogue download and picture
// pre-cache, token, account, and the branch to the first screen. `Login` is the
// re-entry point after a reset, a fight or character creation. The sign-in
// chain is the one writer of the session and of the catalogue.
#include "net/WebAddress.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>

class Trad;
enum class Text : int;
namespace platform {
class DisplayObject;
class FireEffect;
class KeyValueStore;
class Screen;
class Stage;
class TextField;
}  // namespace platform
namespace net {
class ApiClient;
}
namespace cache {
class NetClassFactory;
}
namespace cards {
class Catalogue;
}
namespace state {
struct Session;
struct NewPlayer;
struct DeviceFacts;
}  // namespace state
namespace ui {
class Dialogs;
}

class Startup {
 public:
  struct Context {
    net::ApiClient& api;
    platform::KeyValueStore& store;
    platform::Stage& stage;
    ui::Dialogs& dialogs;
    const Trad& trad;
    const cache::NetClassFactory& loaders;
    net::WebHost web;
    state::Session& session;  // written here
    const state::NewPlayer& newPlayer;
    const state::DeviceFacts& device;
    cards::Catalogue& catalogue;  // replaced here
    QString storeurl;             // the store page that has the newer release
    platform::Screen* splash = nullptr;
    platform::DisplayObject* progress = nullptr;       // splash.progress
    platform::DisplayObject* progressTrack = nullptr;  // splash.progresstrack, the bar's groove
    platform::Screen* menub = nullptr;
    // Where a signed-in player goes, and what the menu starts when it is shown.
    std::function<void()> startCharacterCreation, getAvatar, startFirstFight;
    std::function<void()> doNotifReg;
    std::function<void()> getMyPerso, endRewards, checkVL, checkExistGame, startAskFightPoll;
    std::function<void(const QString& what)> onError;
    std::function<void()> menuShown;  // the menu came up (tests, the driver)
  };

  explicit Startup(Context context);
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
  // The tutorial is done: on the device and on the server.
  void doTutoDone();

  // "1.1.0" -> 110; a text that is not a number gives 0.
  static long long releaseNumber(const QString& release);
  QString storeKey() const;
  // Set once every picture of the stored catalogue has finished: a start that
  // finds it missing resumes the download.
  QString picturesKey() const;
  // The `items` of a catalogue reply that the download can start with; null when unreadable.
  static Json catalogueItems(const QByteArray& body);
  const QString& storeurl() const { return c.storeurl; }

  int cntdb = 0;
  int totdb = 0;
  // The player's pseudonym at sign-in, and the fire around it.
  static constexpr int kWelcomeHeight = 60;
  QPointer<platform::TextField> welcome;
  QPointer<platform::FireEffect> fire;

 private:
  // The pending-game check that follows the menu at sign-in.
  void lookForWaitingGame();
  // The groove sized to the bar's final width (2 px a picture): the bar ends full.
  void fitProgressTrack();
  // The chain stopped on a reply it cannot use: say so and offer a retry.
  void stopWithRetry(Text message, void (Startup::*retry)());
  void startPictures(const Json& items);
  QString pictureAddress(const Json& item, bool small) const;
  bool onDevice(const QString& url) const;
  // Pictures finished: the bar grows by one pixel each.
  void countFinished(int pictures);
  void picturesComplete();
  void showFire();

  Context c;
  QByteArray pendingDb_;
  Json downloaded_ = Json::array();
  bool splashRemoved_ = false;
  int fireTick_ = 0;
  int fireStop_ = 0, fireRemove_ = 0;
  int pendingCheck_ = 0;   // the pending-game check after the launch's sign-in
  bool signedIn_ = false;  // a sign-in of this launch has reached the account
};
