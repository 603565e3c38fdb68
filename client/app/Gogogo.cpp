/*
 * Builds the whole client and joins its parts. The constructor makes the stage, screens, services
 * and subsystems in a fixed order, and the subsystems reach each other through callbacks that run
 * through this object. Session, device facts, new-player data and catalogue live here and are
 * handed to the subsystems that share them. Afterwards the methods mainly pass a request on to the
 * subsystem that does the work, and ctl() finds controls by path. With a replay channel in place,
 * the start-up requests are not sent and Login() ends the replay instead of signing in.
 */
#include "Gogogo.h"

#include <QCoreApplication>

#include "DeviceIdentity.h"
#include "FightReplay.h"
#include "GlowPulse.h"
#include "Random.h"
#include "Recovery.h"
#include "ScreenLayout.h"
#include "Startup.h"
#include "art/Art.h"
#include "art/ArtLook.h"
#include "art/PictureCache.h"
#include "cache/NetClassFactory.h"
#include "cards/Cards.h"
#include "character/AvatarGallery.h"
#include "character/CharacterCreation.h"
#include "character/MenuHeader.h"
#include "collection/Collection.h"
#include "collection/DeckEditor.h"
#include "fight/Fight.h"
#include "fight/FightSession.h"
#include "fight/FightView.h"
#include "fight/PlayerPopup.h"
#include "fight/Results.h"
#include "layout/Layers.h"
#include "layout/LayoutData.h"
#include "net/ApiClient.h"
#include "net/FightConnection.h"
#include "net/FightRecording.h"
#include "platform/Browser.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Filters.h"
#include "platform/KeyValueStore.h"
#include "platform/Picture.h"
#include "platform/PushService.h"
#include "platform/ScreenBuilder.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "social/FightRequestPoll.h"
#include "social/ProposalsToMe.h"
#include "social/Social.h"
#include "text/Trad.h"
#include "tutorial/Tutorial.h"
#include "ui/Dialogs.h"
#include "ui/LabeledCircle.h"
#include "ui/Perso.h"
#include "ui/TextMessage.h"
#include "worldmap/WorldMap.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLoggingCategory>

using platform::DisplayObject;

// Each step uses what earlier steps made, so the calls cannot be freely reordered. Both channels
// passed in may be null: a null push service becomes the desktop one here, and a null fight
// channel is dealt with in createServices().
Gogogo::Gogogo(const Settings& s, std::unique_ptr<platform::PushService> push,
               std::unique_ptr<platform::ByteChannel> fightChannel, QObject* parent)
    : QObject(parent), settings(s), push_(std::move(push)) {
  if (!push_) push_ = std::make_unique<platform::DesktopPushService>();
  // Pictures drawn by this build are kept on the device for the next start.
  const QFileInfo build(QCoreApplication::applicationFilePath());
  // The program's modification time is part of the directory name, so a rebuilt program does not
  // pick up pictures drawn by the build before it. Release 12 built at second 1700000000 uses
  // .drawn/12-1700000000.
  art_ = std::make_unique<art::PictureCache>(privateDirectory() + "/.drawn/" + settings.release + "-" +
                                             QString::number(build.lastModified().toSecsSinceEpoch()));
  // The language comes first: the screens are built with its texts.
  session_.myLang = Trad::languageFor(settings.language.isEmpty() ? platform::Device::language() : settings.language);
  session_.release = settings.release;
  trad_ = std::make_unique<Trad>(session_.myLang);
  // The device's size and kind come before the screens: the builder moves controls on an iPad.
  readDeviceFacts();
  buildStage();
  buildScreens();
  // This also settles whether replayChannel_ is set, which the tests further down rely on.
  createServices(std::move(fightChannel));
  // Each subsystem resolves the controls it drives: after the screens are built.
  createSubsystems();
  // This hides the screens it goes through, so it must come before placeDesignMembers(), which
  // shows the splash and puts the splash and pitem at the centre whatever place the layout rules
  // gave them.
  layOutScreens();
  placeDesignMembers();
  connect(stage_.get(), &platform::Stage::activated, this, &Gogogo::onActiv);
  connect(stage_.get(), &platform::Stage::deactivated, this, &Gogogo::onDeActiv);
  // The sign-in asks for the identity's token: it must be read before the first request.
  readIdentity();
  // The session and welcome requests go out one after the other without waiting.
  if (!replayChannel_) {
    startup_->getSession();
    startup_->getWelcome();
  }
  wireMenu();
  social_->wire();
  fight_->wireBoard();
  cards_->createLists();
  glow_->start();
  if (replayChannel_) {
    replay_ = std::make_unique<FightReplay>(FightReplay::Context{
        *replayChannel_, *fight_, session_, *store_, catalogue_, screens_.need<platform::Screen>("splash")});
    // Started last, because it enters the game at once and the board is wired by then. replay_ is
    // already assigned, so a Login() that comes out of this call ends the replay rather than
    // signing in.
    replay_->start();
  }
}

Gogogo::~Gogogo() {
  // Controls taken off the stage wait for the event loop to delete them; once the
  // client goes no loop may run again, so they go first, while what they use is alive.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// --- the constructor's steps ------------------------------------------------------

QString Gogogo::privateDirectory() const {
  // The drawn pictures, the loaders' cache and the key-value store all live under this directory,
  // so a data directory in the settings moves all three together.
  return settings.dataDirectory.isEmpty() ? platform::Files::privateDirectory() : settings.dataDirectory;
}

void Gogogo::readDeviceFacts() {
  // A valid stage size in the settings stands in for the device's own resolution, and a runtime
  // text there does the same for the device's; both then take the same path as real values.
  const QSize res = settings.stage.isValid() ? settings.stage : platform::Device::resolution();
  const QString runtime =
      settings.runtimeText.isEmpty() ? platform::Device::runtimeVersionText() : settings.runtimeText;
  state::DeviceFacts& d = device_;
  // The stage is landscape whatever the device reports.
  d.screen = QSize(std::max(res.width(), res.height()), std::min(res.width(), res.height()));
  // The size goes in as reported, since getOS() looks at the longer side itself: both 768 x 1024
  // and 1024 x 768 give IPAD.
  d.myOS = DeviceIdentity::getOS(res, runtime);
  // The design stage is chosen from the real screen but need not equal it. Layout code works in
  // the design size kept in myStageWidth and myStageHeight, while d.screen keeps the real one.
  const DesignStage stage = designStageFor(d.screen, d.myOS == QLatin1String("IPAD"));
  d.myStageWidth = stage.size.width();
  d.myStageHeight = stage.size.height();
  d.iPadStage = stage.iPad;
  d.version = platform::Device::applicationVersion();
  d.mySP1h = d.iPad() ? 730 : 530;
  d.mySP2h = d.iPad() ? 550 : 420;
  d.mySP3h = d.mySP1h;
  d.mdx = d.iPad() ? 150 : 0;
}

void Gogogo::buildStage() {
  stage_ = std::make_unique<platform::Stage>(QSize(device_.myStageWidth, device_.myStageHeight), &art::look());
  // The stage was created at the design size; only here does it learn the size of the real screen.
  stage_->setScreen(device_.screen);
  stage_->topLayer()->setZValue(layers::kTopLayer);
  dialogs_ = std::make_unique<ui::Dialogs>(*stage_);
}

// Each screen goes into screens_, where its controls are found by path, and under the stage root.
// Designs name their texts by row number, which the callback turns into the player's language, so
// trad_ must exist before this runs.
void Gogogo::buildScreens() {
  for (const layout::ScreenDesign& d : layout::screens()) {
    platform::Screen* sc = platform::ScreenBuilder::build(
        d, device_.iPad(), [this](int row) { return trad_->text(Text(row)); }, art::look());
    screens_.add(sc);
    stage_->root()->addChild(sc);
  }
  setFrameLabels();
}

// Runs while no subsystem exists yet. That works because these paths are looked up in screens_
// alone.
void Gogogo::setFrameLabels() {
  setText("menub.playertxt", trad_->text(Text::Name) + " :");
  setText("menub.goldtxt", trad_->text(Text::Gold) + " :");
  setText("pvp.pvptxt", trad_->text(Text::WaitForOpponent));
  setText("avatar.avatartxt", trad_->text(Text::ChooseAvatar));
  setText("reco.recotxt", trad_->text(Text::ConnectionImpossible));
}

void Gogogo::createServices(std::unique_ptr<platform::ByteChannel> fightChannel) {
  const QString dir = privateDirectory();
  // This client's cache, in its own private storage directory.
  loaders_ = std::make_unique<cache::NetClassFactory>();
  // The directory is set ahead of initialize(), so the loaders start with this client's own
  // storage.
  loaders_->settings().setWorkingDirectory(dir);
  loaders_->initialize(cache::LoaderKind::LocalCache, cache::URLLoaderKind::LocalCache);
  store_ = std::make_unique<platform::KeyValueStore>(dir, "qmk");
  api_ = std::make_unique<net::ApiClient>(
      settings.apipath, settings.apiHostHeader.toUtf8(), [this](const QString& label) { onError(label); }, *loaders_);
  // A channel passed in by the caller wins over both settings, and a replay wins over a recording.
  // With none of the three, the connection below is handed a null channel.
  if (!fightChannel && !settings.replayFight.isEmpty()) {
    auto replay = std::make_unique<net::ReplayByteChannel>(platform::Files::read(settings.replayFight));
    // Ownership moves on with fightChannel, so only a plain pointer is kept. Being non-null is
    // also the mark of a replay for the constructor.
    replayChannel_ = replay.get();
    fightChannel = std::move(replay);
  } else if (!fightChannel && !settings.recordFight.isEmpty()) {
    // The release is passed as a function, so the recorder can read session_.releasedb when it
    // needs it rather than the value held at start-up.
    fightChannel = std::make_unique<net::RecordingByteChannel>(
        std::make_unique<platform::TcpByteChannel>(), settings.recordFight, [this] { return session_.releasedb; });
  }
  socket_ = std::make_unique<net::FightConnection>(std::move(fightChannel));
}

// Order matters where a subsystem is handed over directly: cards_ must exist before fight_,
// social_, collection_ and tutorial_, which receive *cards_. Screens and services must be ready
// too, since the contexts dereference them and resolve their controls at once.
void Gogogo::createSubsystems() {
  // Callbacks name subsystems created further down: they run only once the constructor is done.
  recovery_ = std::make_unique<Recovery>(Recovery::Context{
      *socket_,
      screens_.need<platform::Screen>("reco"),
      screens_.need<DisplayObject>("reco.recobtn"),
      [this] { fight_->cleanOnfight(); },
      [this] { Login(); },
      [this] { emit reconnectShown(); },
  });
  // The version is copied into the context, so readDeviceFacts() must have filled it in by now.
  identity_ = std::make_unique<DeviceIdentity>(DeviceIdentity::Context{*store_, *push_, *api_, session_, newPlayer_,
                                                                       settings.pushAppId, device_.version,
                                                                       screens_.need<platform::Screen>("menub")});
  // Start-up decides what a player sees next, and so has callbacks into nearly every other
  // subsystem. Those named here, such as header_ and fight_, are looked up only when a callback
  // runs.
  startup_ = std::make_unique<Startup>(Startup::Context{
      *api_,
      *store_,
      *stage_,
      *dialogs_,
      *trad_,
      *loaders_,
      web(),
      session_,
      newPlayer_,
      device_,
      catalogue_,
      device_.myOS == QLatin1String("IPAD") ? settings.storeIos : settings.storeAndroid,
      screens_.need<platform::Screen>("splash"),
      screens_.need<DisplayObject>("splash.progress"),
      screens_.need<DisplayObject>("splash.progresstrack"),
      screens_.need<platform::Screen>("menub"),
      [this] { startCharacterCreation(); },
      [this] { getAvatar(); },
      [this] { startFirstFight(); },
      [this] { identity_->doNotifReg(); },
      [this] { header_->getMyPerso(); },
      [this] { cards_->pitemanim = 0; },
      [this] { fight_->checkVL(); },
      [this] { fight_->checkExistGame(); },
      [this] { social_->startAskFightToMe(); },
      [this](const QString& what) { onError(what); },
      [this] { emit menuShown(); },
  });
  header_ = std::make_unique<character::MenuHeader>(character::MenuHeader::Context{
      *api_, *loaders_, web(), session_, device_, summary_, character::MenuHeaderView::resolve(screens_),
      [this](platform::PointerEvent& e) { fight_->pdispoff(e); }});
  // The glow begins on the guild button; setGlowTarget() moves it later, and it does not pulse
  // until start() at the end of the constructor.
  glow_ = std::make_unique<GlowPulse>(screens_.need<DisplayObject>("menub.btnguilds"));
  cards_ = std::make_unique<cards::Cards>(cards::Cards::Context{
      catalogue_, session_, device_, *loaders_, web(), cards::CardsView::resolve(screens_),
      [this](const QString& dbid) { fight_->getItemSock(dbid); }, [this] { fight_->rewClean(); }});
  // The fight borrows the header's picture through a callback rather than a stored pointer, so it
  // gets whatever picture the header has at that moment.
  fight_ = std::make_unique<fight::Fight>(fight::Fight::Context{
      *api_,
      *socket_,
      *stage_,
      *dialogs_,
      gears_,
      *loaders_,
      web(),
      *trad_,
      session_,
      device_,
      *cards_,
      settings.sockethost,
      fight::FightView::resolve(screens_),
      [this] { showmenu(); },
      [this] { Login(); },
      [this] { resetmeall(); },
      [this] { dispReconnect(); },
      [this](const QString& what) { onError(what); },
      [this] { social_->doExitVersus(); },
      [this] { startup_->doTutoDone(); },
      [this] { tutorial_->start(); },
      [this] { return header_->myImage.data(); },
      [this] { header_->setPersoImg(); },
  });
  social_ = std::make_unique<social::Social>(social::Social::Context{
      *api_,
      *dialogs_,
      *trad_,
      *loaders_,
      web(),
      session_,
      device_,
      summary_,
      *cards_,
      social::SocialView::resolve(screens_),
      [this] { fight_->checkExistGame(); },
      [this](const QByteArray& body) { fight_->session().checkExistGameComplete(body); },
      [this] { header_->getMyPerso(); },
      [this](const Json& userid) {
        // dispGMem() is given no id, so the chosen player is left in the popup before the call.
        fight_->popup().currpersoid = userid;
        fight_->dispGMem();
      },
      [this] { return popupPlayer(); },
      [this] { delete header_->LabeledCircleFrreq.data(); },
      [this] { delete header_->LabeledCircleGlreq.data(); },
      [this](DisplayObject* target) { setGlowTarget(target); },
  });
  // A new player's road: creation, the avatar gallery, the world map and its first fight.
  creation_ = std::make_unique<character::CharacterCreation>(character::CharacterCreation::Context{
      *dialogs_, *trad_, web(), session_, newPlayer_, character::CreationView::resolve(screens_), [this] { Login(); }});
  creation_->wireButtons(screens_);
  // Choosing an avatar can lead on to a fight on the world map, which is created just below; the
  // callback reads worldMap_ only when it is called.
  gallery_ = std::make_unique<character::AvatarGallery>(character::AvatarGallery::Context{
      *api_, *loaders_, web(), newPlayer_, character::GalleryView::resolve(screens_), [this] { showmenu(); },
      [this] { header_->getMyPerso(); }, [this](int id) { worldMap_->CreateFight(id); }});
  worldMap_ = std::make_unique<worldmap::WorldMap>(worldmap::WorldMap::Context{
      *api_, *stage_, *dialogs_, gears_, *trad_, device_, newPlayer_, worldmap::WorldMapView::resolve(screens_),
      [this] { showmenu(); }, [this] { fight_->enterGame(); }});
  collection_ = std::make_unique<collection::Collection>(collection::Collection::Context{
      *api_,
      *stage_,
      *dialogs_,
      *trad_,
      *cards_,
      device_,
      summary_,
      collection::DeckEditorView::resolve(screens_),
      collection::MarketView::resolve(screens_),
      [this] { showmenu(); },
      [this] { fight_->checkExistGame(); },
      [this] { header_->setPersoBag(); },
  });
  // The tutorial moves the player along with the subsystems' own operations: its way into the deck
  // is the same godeck() that the menu button ends in.
  tutorial_ = std::make_unique<tutorial::Tutorial>(tutorial::Tutorial::Context{
      *stage_,
      *trad_,
      *cards_,
      tutorial::TutorialView::resolve(screens_),
      [this] { header_->getMyPerso(); },
      [this](const QString& dbid) { fight_->getItemSock(dbid); },
      [this] { fight_->rewClean(); },
      [this](const QString& side) { fight_->pdispdo(side); },
      [this] { fight_->popup().pdispExit(); },
      [this] { fight_->results().leaveVictory(); },
      [this] { collection_->godeck(); },
      [this] { collection_->deck().gonext(); },
      [this] { collection_->deck().exitDoBag(); },
  });
}

void Gogogo::layOutScreens() {
  ScreenLayout rules(device_.myStageWidth, device_.myStageHeight, device_.iPad());
  for (const QString& name : allscreen()) {
    // Every name in allscreen() must belong to a built screen, as the pointer is used without a
    // test.
    platform::Screen* sc = screen(name);
    sc->setVisible(false);
    // The place is worked out from the screen's own size, and one scale serves both axes, so the
    // proportions are kept.
    const ScreenPlacement pl = rules.place(name, sc->ownSize());
    sc->setScaleXY(pl.scale, pl.scale);
    sc->setPos(pl.x, pl.y);
  }
  // Read after the loop, once the same rules object has placed the screens.
  device_.bagXnext = rules.pages().bagXnext;
  device_.bagXback = rules.pages().bagXback;
  device_.bagXMnext = rules.pages().bagXMnext;
  device_.bagXMback = rules.pages().bagXMback;
}

void Gogogo::placeDesignMembers() {
  if (auto* pvpgear = ctlAs<platform::Clip>("pvp.pvpgear")) pvpgear->stop();
  DisplayObject* root = stage_->root();
  const QPointF centre = device_.stageCentre();
  // The splash is designed around its origin: it sits at the stage centre.
  if (platform::Screen* splash = screen("splash")) {
    splash->setPos(centre - QPointF(splash->width() / 2, splash->height() / 2));
    splash->setVisible(true);
  }
  // A position is the top left corner, hence the half size taken off: with the centre at (667,
  // 375), a pitem of 300 x 200 goes to (517, 275).
  if (platform::Screen* pitem = screen("pitem"))
    pitem->setPos(centre - QPointF(pitem->width() / 2, pitem->height() / 2));
  const QPixmap gear = art::picture("gear2", QSizeF(64, 64));
  gears_.mygear = new platform::Clip(gear, "mygear");
  gears_.yougear = new platform::Clip(gear, "yougear");
  // Both gears start hidden, on the busy layer, under the stage root. They belong to no screen, so
  // ctl() has to answer for them by name.
  for (platform::Clip* g : {gears_.mygear.data(), gears_.yougear.data()}) {
    g->setVisible(false);
    g->setZValue(layers::kBusy);
    root->addChild(g);
  }
  // 32 is half the side of the 64-pixel picture, which centres it.
  gears_.mygear->setPos(centre - QPointF(32, 32));
  // Measured from the right edge: on a stage 1334 wide this gives x = 1184.
  gears_.yougear->setPos(QPointF(device_.myStageWidth - 150, 20));
}

// The identity goes into the session before any request is sent. addUUID() writes the information
// line, not the identity; push has not started yet, so the line ends in 0 until doNotifReg()
// writes it again.
void Gogogo::readIdentity() {
  session_.UUID = identity_->getUUID();
  identity_->addUUID();
}

void Gogogo::wireMenu() {
  // Menu buttons act on press.
  const std::pair<const char*, void (Gogogo::*)()> buttons[] = {
      {"worldbtn", &Gogogo::goworld},     {"deckbtn", &Gogogo::godeck},    {"marketbtn", &Gogogo::gomarket},
      {"photobtn", &Gogogo::getAvatar},   {"btnforum", &Gogogo::goForum},  {"btnversus", &Gogogo::goVersus},
      {"btnfriends", &Gogogo::goFriends}, {"btnguilds", &Gogogo::goGuilds}};
  // A button missing from the design is skipped. The action is copied into the handler under its
  // own name because a structured binding cannot be captured directly in C++17, and the handler
  // outlives this loop.
  for (const auto& [name, action] : buttons)
    if (DisplayObject* btn = screens_.need<DisplayObject>(QStringLiteral("menub.") + name))
      btn->addPressHandler([this, action = action](platform::PointerEvent&) { (this->*action)(); });
}

// --- display -------------------------------------------------------------------------

DisplayObject* Gogogo::ctl(const QString& path) const {
  // The gears, the welcome picture, the world map and the tutorial keep their controls outside
  // screens_, so their paths are caught first. The prefix is cut off before asking, so "tuto.next"
  // asks the tutorial for "next". A subsystem not created yet gives null, which lets ctl() be used
  // during construction.
  if (path == "mygear") return gears_.mygear;
  if (path == "yougear") return gears_.yougear;
  if (path == "welcome") return startup_ ? startup_->welcome.data() : nullptr;
  if (path.startsWith("worldmap.")) return worldMap_ ? worldMap_->control(path.mid(9)) : nullptr;
  if (path.startsWith("tuto.")) return tutorial_ ? tutorial_->control(path.mid(5)) : nullptr;
  return screens_.find(path);
}

// A path that leads to nothing, or to a control that is not a text field, is ignored; text()
// answers the same case with an empty string.
void Gogogo::setText(const QString& path, const QString& value) {
  if (auto* t = ctlAs<platform::TextField>(path)) t->setText(value);
}

QString Gogogo::text(const QString& path) const {
  auto* t = ctlAs<platform::TextField>(path);
  return t ? t->text() : QString();
}

void Gogogo::show(const QString& name, bool visible) { platform::setShown(ctl(name), visible); }

bool Gogogo::shown(const QString& name) const {
  DisplayObject* o = ctl(name);
  // An unknown control counts as not shown.
  return o && o->isShown();
}

// --- operations ----------------------------------------------------------------------

void Gogogo::showmenu() { startup_->showmenu(); }
// Recovery, the fight and character creation all sign in again through here, so a replay needs
// catching in this one place only.
void Gogogo::Login() {
  // A replayed fight ends where the client would sign in again.
  if (replay_) {
    replay_->ended();
    return;
  }
  startup_->Login();
}
void Gogogo::dispReconnect() { recovery_->dispReconnect(); }
// Failed API calls and errors from start-up and the fight all arrive here with a label, and
// recovery decides what follows.
void Gogogo::onError(const QString& what) { recovery_->onError(what); }
void Gogogo::resetmeall() { recovery_->resetmeall(); }
void Gogogo::sleep(int ms) { platform::Clock::sleep(ms); }
void Gogogo::goForum() { platform::Browser::open(settings.forum); }
void Gogogo::godeck() { collection_->godeck(); }
void Gogogo::gomarket() { collection_->gomarket(); }

platform::TextField* Gogogo::textMessage(const QString& value, int size, qreal x, qreal y, qreal width, qreal height,
                                         DisplayObject* parent, unsigned colour) {
  return ui::textMessage(value, size, x, y, width, height, parent, colour);
}

// The leading :: picks the free function; without it the method would call itself for ever.
int Gogogo::randomRange(int min, int max) { return ::randomRange(min, max); }

// The stage's signals are connected after createSubsystems(), so social_ exists whenever this or
// onDeActiv() runs.
void Gogogo::onActiv() { social_->onActiv(); }

void Gogogo::onDeActiv() { social_->onDeActiv(); }

Json Gogogo::popupPlayer() const {
  // The player the popup shows: a player of the fight, or one picked in a list.
  const fight::PlayerPopup& popup = fight_->popup();
  // The popup's pictures carry the id of the player they show and are asked first; the id kept by
  // social_ counts only when neither picture exists.
  if (popup.conteneurImagePDI) return popup.conteneurImagePDI->userid;
  if (popup.myImage2) return popup.myImage2->userid;
  return social_->currpersoid;
}

// Null sends the glow back to the guild button.
void Gogogo::setGlowTarget(DisplayObject* target) {
  DisplayObject* next = target ? target : screens_.find("menub.btnguilds");
  // The pulse paints only its current target, so the old one would keep its last glow if it were
  // not cleared here. Setting the same target again leaves the glow alone.
  if (glow_->glowtarget && glow_->glowtarget != next) platform::Filters::clear(glow_->glowtarget);
  glow_->glowtarget = next;
}

social::FightRequestPoll& Gogogo::fightRequests() const { return social_->fightRequests(); }

void Gogogo::startCharacterCreation() { creation_->createPerso(); }
void Gogogo::getAvatar() { gallery_->getAvatar(); }
void Gogogo::startFirstFight() { worldMap_->CreateFight(1); }
void Gogogo::goworld() { worldMap_->goworld(); }

// --- social ----------------------------------------------------------------------------

void Gogogo::goVersus() { social_->goVersus(); }
void Gogogo::goFriends() { social_->goFriends(); }
void Gogogo::goGuilds() { social_->goGuilds(); }
void Gogogo::checkAskFightToMe() { social_->proposalsToMe().checkAskFightToMe(); }
