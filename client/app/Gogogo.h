#pragma once
// The main object: owns the stage, every screen, the subsystems and the state
// that several subsystems share. Subsystems reach each other through it.
#include "Settings.h"
#include "net/WebAddress.h"
#include "platform/Json.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {
class Stage;
class Screen;
class DisplayObject;
class TextField;
class Clip;
class FireEffect;
class KeyValueStore;
class PushService;
struct PointerEvent;
}  // namespace platform
namespace net {
class ApiClient;
class FightConnection;
}  // namespace net
namespace ui {
class Dialogs;
class Perso;
class LabeledCircle;
}  // namespace ui
namespace character {
class MenuHeader;
}
namespace fight {
class Fight;
}
namespace cards {
class Cards;
}

class Trad;
class Startup;
class Recovery;
class DeviceIdentity;
class GlowPulse;

class Gogogo : public QObject {
  Q_OBJECT
 public:
  Gogogo(const Settings& settings, std::unique_ptr<platform::PushService> push, QObject* parent = nullptr);
  ~Gogogo() override;

  // --- display -------------------------------------------------------------
  platform::Stage& stage() const { return *stage_; }
  platform::Screen* screen(const QString& name) const;
  // "menub.worldbtn": a named control of a screen; "mygear", "welcome": members of the main object.
  platform::DisplayObject* ctl(const QString& path) const;
  template <class T>
  T* ctlAs(const QString& path) const {
    return dynamic_cast<T*>(ctl(path));
  }
  void setText(const QString& path, const QString& text);
  QString text(const QString& path) const;
  void show(const QString& screenName, bool visible = true);
  bool shown(const QString& screenName) const;
  QStringList allscreen;

  // --- settings and device values -----------------------------------------
  Settings settings;
  QString myhost, sockethost, apipath, storeurl, release;
  QString version, myOS;
  int myStageWidth = 0, myStageHeight = 0;
  int mySP1h = 530, mySP2h = 420, mySP3h = 530, lgspan = 420, boxh = 120, mdx = 0;
  qreal pitemx = 0, pitemy = 0;
  int bagXnext = 0, bagXback = 0, bagXMnext = 0, bagXMback = 0;
  bool iPad() const { return myOS == "IPAD"; }
  QString webBase() const { return "http://" + myhost; }
  // A path from a reply on the web host; empty when the path would leave it.
  QString webAddress(const QString& path) const { return net::webAddress(myhost, path); }

  // --- shared state ---------------------------------------------------------
  QString UUID;
  int oncreate = 0;
  QString myLang = "en";
  QString bearer;
  Json userid;  // as the server sent it (number or text)
  Json balance;
  Json tutodone;
  QString releasedb;
  Json bigdb = Json::array();
  QString sessionid;
  int firstfight = 0, dochoosephoto = 0;
  QString whereiam, mypimg;
  Json currpersoid;
  int pitemanim = 0;
  bool swipeOn = false, inMouseHandler = false;
  int oknot = 0;
  // guild values of the character summary, for the guild and market screens
  Json guildid, guildlord, guildartefact, guildartefactid, guildreqid, guildreq;
  int myguild = 0;
  // the current game (set when a pending game is found)
  Json idg;
  int p = 1;
  QString pp = "P1";
  int socketport = 0;
  QString socketpwd;
  Json allOP = Json::object();
  Json animlist = Json::array();
  // repeating timers; 0 when not running
  int my_timedProcess = 0, my_timedRProcess = 0, my_timedCProcess = 0, my_timedAskFight = 0, my_timedAskFightToMe = 0;
  // Press actions by name ("mouseDownHandler", "mouseDownHandlerLib", ...): the
  // subsystem that owns an action registers it; card lists attach them by name.
  QHash<QString, std::function<void(platform::PointerEvent&)>> pressActions;
  // glow target
  QPointer<platform::DisplayObject> glowtarget;
  // own portrait and badges
  QPointer<ui::Perso> myImage;
  QPointer<ui::LabeledCircle> LabeledCircleFrreq, LabeledCircleGlreq;

  // design-time members
  QPointer<platform::Clip> mygear, yougear;
  QPointer<platform::TextField> welcome;
  QPointer<platform::DisplayObject> cropButton;
  QPointer<platform::FireEffect> fire;

  // --- subsystems -----------------------------------------------------------
  const Trad& trad() const { return *trad_; }
  ui::Dialogs& dialogs() const { return *dialogs_; }
  platform::KeyValueStore& store() const { return *store_; }
  net::ApiClient& api() const { return *api_; }
  net::FightConnection& socket() const { return *socket_; }
  platform::PushService& push() const { return *push_; }
  Startup& startup() const { return *startup_; }
  Recovery& recovery() const { return *recovery_; }
  DeviceIdentity& identity() const { return *identity_; }
  character::MenuHeader& header() const { return *header_; }
  fight::Fight& fight() const { return *fight_; }
  cards::Cards& cards() const { return *cards_; }

  // --- operations shared across subsystems (named as the game knows them) ---
  using Complete = std::function<void(const QByteArray& body)>;
  void ApiCall(const QString& path, const QString& method, const QList<QPair<QString, QString>>* variables,
               Complete onComplete, const QString& label, int cache = 0);
  void showmenu();
  void Login();
  void dispReconnect();
  void onError(const QString& what);
  void resetmeall();
  void sleep(int ms);
  void goForum();
  platform::TextField* textMessage(const QString& text, int size, qreal x, qreal y, qreal width, qreal height,
                                   platform::DisplayObject* parent, unsigned colour);
  int randomRange(int min, int max);
  void onActiv();
  void onDeActiv();
  // Stops and hides both busy indicators.
  void clearGear();
  // Entry points of screens that arrive later (character creation, avatar
  // gallery, world map, fight requests): until they exist they do nothing.
  void startCharacterCreation() {}
  void getAvatar() {}
  void startFirstFight() {}
  void checkAskFightToMe() {}

 signals:
  // For tests and the automation driver: the chain reached a visible state.
  void menuShown();
  void reconnectShown();

 private:
  void setFrameLabels();
  void layOutScreens();
  void wireMenu();
  void placeDesignMembers();

  std::unique_ptr<Trad> trad_;
  std::unique_ptr<platform::Stage> stage_;
  std::unique_ptr<ui::Dialogs> dialogs_;
  QHash<QString, platform::Screen*> screens_;
  std::unique_ptr<platform::KeyValueStore> store_;
  std::unique_ptr<net::ApiClient> api_;
  std::unique_ptr<net::FightConnection> socket_;
  std::unique_ptr<platform::PushService> push_;
  std::unique_ptr<Startup> startup_;
  std::unique_ptr<Recovery> recovery_;
  std::unique_ptr<DeviceIdentity> identity_;
  std::unique_ptr<GlowPulse> glow_;
  std::unique_ptr<character::MenuHeader> header_;
  std::unique_ptr<cards::Cards> cards_;
  std::unique_ptr<fight::Fight> fight_;
};
