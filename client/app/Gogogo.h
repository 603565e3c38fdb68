#pragma once
// The main object: the composition root. It builds the stage and the screens,
// owns the shared state and the services, creates every subsystem with what
// that subsystem uses and wires them to each other through callbacks.
#include "Settings.h"
#include "cards/Catalogue.h"
#include "net/WebAddress.h"
#include "platform/ByteChannel.h"
#include "platform/Screens.h"
#include "state/DeviceFacts.h"
#include "state/NewPlayer.h"
#include "state/PlayerSummary.h"
#include "state/Session.h"
#include "ui/BusyIndicators.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class Trad;
namespace platform {
class Stage;
class Screen;
class DisplayObject;
class TextField;
class KeyValueStore;
class PushService;
struct PointerEvent;
}  // namespace platform
namespace net {
class ApiClient;
class FightConnection;
class ReplayByteChannel;
}  // namespace net
namespace cache {
class NetClassFactory;
}
namespace ui {
class Dialogs;
}
namespace art {
class PictureCache;
}
namespace character {
class MenuHeader;
class CharacterCreation;
class AvatarGallery;
}  // namespace character
namespace worldmap {
class WorldMap;
}
namespace fight {
class Fight;
}
namespace cards {
class Cards;
}
namespace social {
class FightRequestPoll;
class Social;
}  // namespace social
namespace collection {
class Collection;
}
namespace tutorial {
class Tutorial;
}

class Startup;
class FightReplay;
class Recovery;
class DeviceIdentity;
class GlowPulse;

class Gogogo : public QObject {
  Q_OBJECT
 public:
  // fightChannel: the bytes of the fight connection (a TCP connection when none).
  Gogogo(const Settings& settings, std::unique_ptr<platform::PushService> push,
         std::unique_ptr<platform::ByteChannel> fightChannel = nullptr, QObject* parent = nullptr);
  ~Gogogo() override;

  const Settings settings;

  // --- display -------------------------------------------------------------
  platform::Stage& stage() const { return *stage_; }
  // The screens in the order of their registry (`allscreen`).
  const QStringList& allscreen() const { return screens_.names(); }
  platform::Screens& screens() { return screens_; }
  platform::Screen* screen(const QString& name) const { return screens_.screen(name); }
  // "menub.worldbtn": a named control of a screen; "mygear", "welcome": members of the main object;
  // "worldmap.3", "worldmap.exit": a dot and the exit button of the open world map;
  // "tuto.overlay", "tuto.text", "tuto.exit": the running tutorial's overlay, lesson text and exit button.
  // For the automation driver and tests; subsystems hold typed views of their controls.
  platform::DisplayObject* ctl(const QString& path) const;
  template <class T>
  T* ctlAs(const QString& path) const {
    return dynamic_cast<T*>(ctl(path));
  }
  void setText(const QString& path, const QString& text);
  QString text(const QString& path) const;
  void show(const QString& screenName, bool visible = true);
  bool shown(const QString& screenName) const;

  // --- shared state, each with one writer ----------------------------------
  const state::Session& session() const { return session_; }
  state::Session& session() { return session_; }  // tests sign in by hand
  const state::DeviceFacts& device() const { return device_; }
  const state::PlayerSummary& summary() const { return summary_; }
  state::NewPlayer& newPlayer() { return newPlayer_; }
  // Tests replace the catalogue as the sign-in does.
  cards::Catalogue& catalogue() { return catalogue_; }
  const Trad& trad() const { return *trad_; }
  net::WebHost web() const { return {settings.myhost}; }

  // --- services and subsystems -----------------------------------------------
  ui::Dialogs& dialogs() const { return *dialogs_; }
  ui::BusyIndicators& gears() { return gears_; }
  platform::KeyValueStore& store() const { return *store_; }
  cache::NetClassFactory& loaders() const { return *loaders_; }
  net::ApiClient& api() const { return *api_; }
  net::FightConnection& socket() const { return *socket_; }
  platform::PushService& push() const { return *push_; }
  Startup& startup() const { return *startup_; }
  Recovery& recovery() const { return *recovery_; }
  DeviceIdentity& identity() const { return *identity_; }
  GlowPulse& glow() const { return *glow_; }
  // Set when the client plays a recorded fight instead of signing in.
  FightReplay* replay() const { return replay_.get(); }
  character::MenuHeader& header() const { return *header_; }
  character::CharacterCreation& creation() const { return *creation_; }
  character::AvatarGallery& gallery() const { return *gallery_; }
  worldmap::WorldMap& worldMap() const { return *worldMap_; }
  fight::Fight& fight() const { return *fight_; }
  cards::Cards& cards() const { return *cards_; }
  social::Social& social() const { return *social_; }
  social::FightRequestPoll& fightRequests() const;
  collection::Collection& collection() const { return *collection_; }
  tutorial::Tutorial& tutorial() const { return *tutorial_; }

  // --- operations of the main object (named as the game knows them) ---------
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

  void startCharacterCreation();
  void getAvatar();
  void startFirstFight();
  void goworld();

  // The social screens and the poll for fight proposals to the player.
  void goVersus();
  void goFriends();
  void goGuilds();
  void checkAskFightToMe();

  // The deck editor and the market.
  void godeck();
  void gomarket();

 signals:
  // For tests and the automation driver: the chain reached a visible state.
  void menuShown();
  void reconnectShown();

 private:
  // The constructor's steps, in their order.
  QString privateDirectory() const;
  void readDeviceFacts();
  void buildStage();
  void buildScreens();
  void setFrameLabels();
  void createServices(std::unique_ptr<platform::ByteChannel> fightChannel);
  void createSubsystems();
  void layOutScreens();
  void placeDesignMembers();
  void readIdentity();
  void wireMenu();
  Json popupPlayer() const;
  void setGlowTarget(platform::DisplayObject* target);

  std::unique_ptr<platform::PushService> push_;
  // Before the screens, which draw through it; freed with the main object.
  std::unique_ptr<art::PictureCache> art_;
  state::Session session_;
  state::DeviceFacts device_;
  state::PlayerSummary summary_;
  state::NewPlayer newPlayer_;
  cards::Catalogue catalogue_;
  std::unique_ptr<Trad> trad_;
  std::unique_ptr<platform::Stage> stage_;
  platform::Screens screens_;
  ui::BusyIndicators gears_;
  std::unique_ptr<ui::Dialogs> dialogs_;
  std::unique_ptr<platform::KeyValueStore> store_;
  std::unique_ptr<cache::NetClassFactory> loaders_;
  std::unique_ptr<net::ApiClient> api_;
  std::unique_ptr<net::FightConnection> socket_;
  std::unique_ptr<Recovery> recovery_;
  std::unique_ptr<DeviceIdentity> identity_;
  std::unique_ptr<Startup> startup_;
  std::unique_ptr<character::MenuHeader> header_;
  std::unique_ptr<character::CharacterCreation> creation_;
  std::unique_ptr<character::AvatarGallery> gallery_;
  std::unique_ptr<worldmap::WorldMap> worldMap_;
  std::unique_ptr<GlowPulse> glow_;
  std::unique_ptr<cards::Cards> cards_;
  std::unique_ptr<fight::Fight> fight_;
  std::unique_ptr<social::Social> social_;
  std::unique_ptr<collection::Collection> collection_;
  std::unique_ptr<tutorial::Tutorial> tutorial_;
  net::ReplayByteChannel* replayChannel_ = nullptr;
  std::unique_ptr<FightReplay> replay_;
};
