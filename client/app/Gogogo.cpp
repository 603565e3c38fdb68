#include "Gogogo.h"

#include "DeviceIdentity.h"
#include "GlowPulse.h"
#include "Recovery.h"
#include "ScreenLayout.h"
#include "Startup.h"
#include "cache/NetClassFactory.h"
#include "cache/LocalCacheSettings.h"
#include "cards/Cards.h"
#include "character/MenuHeader.h"
#include "fight/Fight.h"
#include "layout/LayoutData.h"
#include "net/ApiClient.h"
#include "net/FightConnection.h"
#include "platform/ByteChannel.h"
#include "platform/Browser.h"
#include "platform/Device.h"
#include "platform/FireEffect.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/Picture.h"
#include "platform/PushService.h"
#include "platform/ScreenBuilder.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "art/Art.h"
#include "layout/Layers.h"
#include "text/Trad.h"
#include "ui/Dialogs.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

Q_LOGGING_CATEGORY(lcMain, "card.main", QtWarningMsg)

using platform::DisplayObject;

Gogogo::Gogogo(const Settings& s, std::unique_ptr<platform::PushService> push, QObject* parent)
    : QObject(parent), settings(s), push_(std::move(push)) {
  if (!push_) push_ = std::make_unique<platform::DesktopPushService>();
  if (!settings.dataDirectory.isEmpty()) platform::Files::setPrivateDirectory(settings.dataDirectory);

  // The stage is landscape whatever the device reports.
  const QSize res = platform::Device::resolution();
  myStageWidth = std::max(res.width(), res.height());
  myStageHeight = std::min(res.width(), res.height());
  stage_ = std::make_unique<platform::Stage>(QSize(myStageWidth, myStageHeight));
  stage_->topLayer()->setZValue(layers::kTopLayer);
  dialogs_ = std::make_unique<ui::Dialogs>(*stage_);

  // Design-time screens exist before the constructor runs its steps.
  for (const layout::ScreenDesign& d : layout::screens()) {
    allscreen << d.name;
    screens_.insert(d.name, nullptr);
  }

  // 1. language and text table
  myLang = Trad::languageFor(platform::Device::language());
  trad_ = std::make_unique<Trad>(myLang);
  // 5 (needed by the screen builder's iPad offsets).
  myOS = DeviceIdentity::getOS(platform::Device::resolution(), platform::Device::runtimeVersionText());
  for (const layout::ScreenDesign& d : layout::screens()) {
    platform::Screen* sc =
        platform::ScreenBuilder::build(d, iPad(), [this](int row) { return trad_->text(Text(row)); });
    screens_[d.name] = sc;
    stage_->root()->addChild(sc);
  }
  setFrameLabels();

  // 2. settings
  myhost = settings.myhost;
  sockethost = settings.sockethost;
  apipath = settings.apipath;
  release = settings.release;
  // 3. card view resources
  cards_ = std::make_unique<cards::Cards>(*this);
  // 4.
  version = platform::Device::applicationVersion();
  // 7. the cache lives in the private storage directory
  cache::LocalCacheSettings::setWorkingDirectory(platform::Files::privateDirectory());
  cache::NetClassFactory::initialize(cache::LoaderKind::LocalCache, cache::URLLoaderKind::LocalCache);
  store_ = std::make_unique<platform::KeyValueStore>(platform::Files::privateDirectory(), "qmk");
  api_ = std::make_unique<net::ApiClient>(apipath, settings.apiHostHeader.toUtf8(),
                                          [this](const QString& label) { onError(label); });
  socket_ = std::make_unique<net::FightConnection>();
  recovery_ = std::make_unique<Recovery>(*this);
  identity_ = std::make_unique<DeviceIdentity>(*this);
  startup_ = std::make_unique<Startup>(*this);
  header_ = std::make_unique<character::MenuHeader>(*this);
  glow_ = std::make_unique<GlowPulse>(*this);
  fight_ = std::make_unique<fight::Fight>(*this);

  // 11.
  mySP1h = iPad() ? 730 : 530;
  mySP2h = iPad() ? 550 : 420;
  mySP3h = mySP1h;
  // 12.
  storeurl = iPad() ? settings.storeIos : settings.storeAndroid;
  // 13.
  layOutScreens();
  // 14.
  placeDesignMembers();
  // 15.
  connect(stage_.get(), &platform::Stage::activated, this, &Gogogo::onActiv);
  connect(stage_.get(), &platform::Stage::deactivated, this, &Gogogo::onDeActiv);
  // 16. the fire of the sign-in
  fire = new platform::FireEffect(QSizeF(1500, 500));
  fire->setPos(welcome->pos() + QPointF(welcome->width() / 2 - 750, welcome->height() / 2 - 250));
  // 17.
  UUID = identity_->getUUID();
  identity_->addUUID();
  // 18.
  startup_->getSession();
  startup_->getWelcome();
  // 19.
  wireMenu();
  // 21-23. the fight board and its connection
  fight_->wireBoard();
  cards_->createLists();
  // 24.
  mdx = iPad() ? 150 : 0;
  // 25.
  glowtarget = ctl("menub.btnguilds");
  glow_->start();
}

Gogogo::~Gogogo() {
  for (int* h : {&my_timedProcess, &my_timedRProcess, &my_timedCProcess, &my_timedAskFight, &my_timedAskFightToMe}) {
    platform::Timers::clear(*h);
    *h = 0;
  }
  fight_.reset();
  cards_.reset();
}

platform::Screen* Gogogo::screen(const QString& name) const { return screens_.value(name, nullptr); }

DisplayObject* Gogogo::ctl(const QString& path) const {
  const int dot = path.indexOf('.');
  if (dot < 0) {
    if (path == "mygear") return mygear;
    if (path == "yougear") return yougear;
    if (path == "welcome") return welcome;
    if (path == "cropButton") return cropButton;
    return screen(path);
  }
  platform::Screen* sc = screen(path.left(dot));
  return sc ? sc->child(path.mid(dot + 1)) : nullptr;
}

void Gogogo::setText(const QString& path, const QString& value) {
  if (auto* t = ctlAs<platform::TextField>(path)) t->setText(value);
}

QString Gogogo::text(const QString& path) const {
  auto* t = ctlAs<platform::TextField>(path);
  return t ? t->text() : QString();
}

void Gogogo::show(const QString& name, bool visible) {
  if (DisplayObject* o = ctl(name)) o->setVisible(visible);
}

bool Gogogo::shown(const QString& name) const {
  DisplayObject* o = ctl(name);
  return o && o->isShown();
}

void Gogogo::setFrameLabels() {
  setText("menub.playertxt", trad_->text(Text::Name) + " :");
  setText("menub.goldtxt", trad_->text(Text::Gold) + " :");
  setText("pvp.pvptxt", trad_->text(Text::WaitForOpponent));
  setText("avatar.avatartxt", trad_->text(Text::ChooseAvatar));
  setText("reco.recotxt", trad_->text(Text::ConnectionImpossible));
}

void Gogogo::layOutScreens() {
  ScreenLayout rules(myStageWidth, myStageHeight, iPad());
  for (const QString& name : allscreen) {
    platform::Screen* sc = screen(name);
    if (!sc) continue;
    sc->setVisible(false);
    const ScreenPlacement pl = rules.place(name, sc->ownSize());
    sc->setScaleXY(pl.scale, pl.scale);
    sc->setPos(pl.x, pl.y);
  }
  bagXnext = rules.pages().bagXnext;
  bagXback = rules.pages().bagXback;
  bagXMnext = rules.pages().bagXMnext;
  bagXMback = rules.pages().bagXMback;
}

void Gogogo::placeDesignMembers() {
  if (auto* pvpgear = ctlAs<platform::Clip>("pvp.pvpgear")) pvpgear->stop();
  DisplayObject* root = stage_->root();
  const QPointF centre(myStageWidth / 2.0, myStageHeight / 2.0);
  // The splash is designed around its origin: it sits at the stage centre.
  if (platform::Screen* splash = screen("splash")) {
    splash->setPos(centre - QPointF(splash->width() / 2, splash->height() / 2));
    splash->setVisible(true);
  }
  if (platform::Screen* pitem = screen("pitem")) {
    pitem->setPos(centre - QPointF(pitem->width() / 2, pitem->height() / 2));
    pitemx = pitem->width();
    pitemy = pitem->height();
  }
  const QPixmap gear = art::picture("gear2", QSizeF(64, 64));
  mygear = new platform::Clip(gear, "mygear");
  yougear = new platform::Clip(gear, "yougear");
  for (platform::Clip* g : {mygear.data(), yougear.data()}) {
    g->setVisible(false);
    g->setZValue(layers::kBusy);
    root->addChild(g);
  }
  mygear->setPos(centre - QPointF(32, 32));
  yougear->setPos(QPointF(myStageWidth - 150, 20));
  welcome = new platform::TextField("welcome");
  welcome->setSize(QSizeF(900, 120));
  welcome->setFormat({QString(), 80, art::kGold, 1, true});
  welcome->setPos(centre - QPointF(450, 60));
  welcome->setZValue(layers::kWelcome);
  welcome->setVisible(false);
  root->addChild(welcome);
  auto* crop = new platform::DisplayObject("cropButton");
  crop->setVisible(false);
  root->addChild(crop);
  crop->setPos(myStageWidth / 2.0, myStageHeight - 70);
  cropButton = crop;
}

void Gogogo::wireMenu() {
  // Menu buttons act on press. Screens that come later attach their own work here.
  const QStringList buttons{"worldbtn", "deckbtn",   "marketbtn",  "photobtn",
                            "btnforum", "btnversus", "btnfriends", "btnguilds"};
  for (const QString& b : buttons) {
    DisplayObject* btn = ctl("menub." + b);
    if (!btn) continue;
    if (b == "btnforum") btn->addPressHandler([this](platform::PointerEvent&) { goForum(); });
  }
}

void Gogogo::ApiCall(const QString& path, const QString& method, const QList<QPair<QString, QString>>* variables,
                     Complete onComplete, const QString& label, int cache) {
  api_->call(path, method, variables, std::move(onComplete), label, cache == 1);
}

void Gogogo::showmenu() { startup_->showmenu(); }
void Gogogo::Login() { startup_->Login(); }
void Gogogo::dispReconnect() { recovery_->dispReconnect(); }
void Gogogo::onError(const QString& what) { recovery_->onError(what); }
void Gogogo::resetmeall() { recovery_->resetmeall(); }
void Gogogo::sleep(int ms) { platform::Clock::sleep(ms); }
void Gogogo::goForum() { platform::Browser::open(settings.forum); }

platform::TextField* Gogogo::textMessage(const QString& value, int size, qreal x, qreal y, qreal width, qreal height,
                                         DisplayObject* parent, unsigned colour) {
  auto* t = new platform::TextField("textMessage");
  t->setSize(QSizeF(width, height));
  t->setFormat({QString(), size, QColor::fromRgb(colour), 0, false});
  t->setText(value);
  t->setPos(x, y);
  if (parent) parent->addChild(t);
  return t;
}

int Gogogo::randomRange(int min, int max) {
  return int(std::floor(QRandomGenerator::global()->generateDouble() * (max - min + 1))) + min;
}

void Gogogo::onActiv() {
  if (my_timedAskFightToMe == 0 && shown("menub")) startup_->startAskFightPoll();
}

void Gogogo::onDeActiv() {
  platform::Timers::clear(my_timedAskFightToMe);
  my_timedAskFightToMe = 0;
}

void Gogogo::clearGear() {
  for (platform::Clip* g : {mygear.data(), yougear.data()}) {
    if (!g) continue;
    g->setVisible(false);
    g->stop();
  }
}
