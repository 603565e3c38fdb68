#include "Startup.h"

#include "art/Art.h"
#include "cache/NetClassFactory.h"
#include "cards/Catalogue.h"
#include "layout/Durations.h"
#include "layout/Layers.h"
#include "net/ApiClient.h"
#include "platform/Browser.h"
#include "platform/Files.h"
#include "platform/FireEffect.h"
#include "platform/Http.h"
#include "platform/KeyValueStore.h"
#include "platform/ScreenBuilder.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "state/DeviceFacts.h"
#include "state/NewPlayer.h"
#include "state/Session.h"
#include "text/Trad.h"
#include "ui/Dialogs.h"

#include <QFontMetricsF>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStart, "card.startup", QtWarningMsg)

Startup::Startup(Context context) : c(std::move(context)) {
  // The name shows in the band under the menu's buttons, where it covers nothing on any stage.
  welcome = new platform::TextField("welcome");
  welcome->setSize(QSizeF(900, kWelcomeHeight));
  welcome->setFormat({QString(), 50, art::kGold, 1, true});
  welcome->setShadow(true);  // it reads over the flames
  welcome->setPos(c.device.myStageWidth / 2.0 - 450, c.device.myStageHeight - kWelcomeHeight - 2);
  welcome->setZValue(layers::kWelcome);
  welcome->setVisible(false);
  c.stage.root()->addChild(welcome);
  // The fire of the sign-in burns around the name.
  fire = new platform::FireEffect(QSizeF(1500, 500));
  fire->setPos(welcome->pos() + QPointF(welcome->width() / 2 - 750, welcome->height() / 2 - 250));
}

Startup::~Startup() {
  platform::Timers::clear(pendingCheck_);
  platform::FrameTicker::remove(fireTick_);
  platform::Timers::clear(fireStop_);
  platform::Timers::clear(fireRemove_);
  // Never on the stage but while it burns.
  if (fire && !fire->parentItem()) delete fire.data();
}

long long Startup::releaseNumber(const QString& release) {
  QString digits = release;
  digits.remove('.');
  bool ok = false;
  const long long n = digits.toLongLong(&ok);
  return ok && !digits.startsWith('-') && !digits.startsWith('+') ? n : 0;
}

QString Startup::storeKey() const { return "db" + c.session.releasedb; }

QString Startup::picturesKey() const { return "pictures" + c.session.releasedb; }

void Startup::getSession() {
  // The session id is still unset at launch, hence "null".
  platform::HttpRequest req;
  req.url = QUrl(c.web.base() + "/welcome/getinfos?s=null");
  // The request is not owned by the client: it may answer after the client is gone (tests).
  QPointer<platform::Stage> alive(&c.stage);
  platform::Http::send(
      req,
      [this, alive](const platform::HttpReply& r) {
        if (alive) onGetSessionComplete(r.body);
      },
      [this, alive](const QString&) {
        if (alive) c.onError("getSession");
      });
}

void Startup::onGetSessionComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  if (!reply) return;
  if (c.session.sessionid.isEmpty()) c.session.sessionid = json::text(json::at(*reply, "sessionid"));
}

void Startup::getWelcome() {
  c.api.call(
      "/welcome/", "GET", nullptr, [this](const QByteArray& b) { onGetWelcomeComplete(b); }, "getWelcome");
}

void Startup::onGetWelcomeComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  const auto unreadable = [this] { stopWithRetry(Text::WelcomeUnreadable, &Startup::getWelcome); };
  if (!reply || !reply->is_object() || !json::has(*reply, "release")) return unreadable();
  // An outdated client is told so even when the rest of the welcome is missing.
  if (releaseNumber(json::text(json::at(*reply, "release"))) > releaseNumber(c.session.release)) {
    c.dialogs.message(
        {c.trad.text(Text::NewerRelease), {{c.trad.text(Text::Ok), [this](platform::PointerEvent&) { openStore(); }}}});
    return;
  }
  if (!json::has(*reply, "releasedb")) return unreadable();
  c.session.releasedb = json::text(json::at(*reply, "releasedb"));
  getDb();
}

Json Startup::catalogueItems(const QByteArray& body) {
  auto reply = json::parse(body);
  const Json& items = reply ? json::at(*reply, "items") : Json();
  // Item 0 must be a record with a usable id: its pictures start the download.
  const Json& firstId = items.is_array() && !items.empty() ? json::at(items.at(0), "id") : Json();
  return firstId.is_number() || firstId.is_string() ? items : Json();
}

void Startup::getDb() {
  // A reply that cannot be read is not kept, so that Retry asks the server again.
  c.api.call(
      "/items/list/?full=1&lg=" + c.session.myLang + "&" + c.session.releasedb, "GET", nullptr,
      [this](const QByteArray& b) { getDbComplete(b); }, "getDb", true,
      [](const QByteArray& b) { return !catalogueItems(b).is_null(); });
}

void Startup::getDbComplete(const QByteArray& body) {
  pendingDb_ = body;
  if (!c.store.has(storeKey())) {
    ui::Dialogs::Message ask{c.trad.text(Text::DownloadContent),
                             {{c.trad.text(Text::Ok), [this](platform::PointerEvent&) { doDbComplete(); }}}};
    // On the splash: the box leaves with it.
    ask.screen = c.splash;
    c.dialogs.message(ask);
    return;
  }
  auto stored = json::parse(c.store.value(storeKey()));
  c.catalogue.setBigdb(stored && stored->is_array() ? *stored : Json::array());
  if (c.store.has(picturesKey())) {
    Login();
    return;
  }
  // An earlier start stopped during the picture download: it goes on, without asking again.
  startPictures(c.catalogue.bigdb());
}

void Startup::doDbComplete() {
  c.dialogs.close();
  if (pendingDb_.isEmpty()) {
    stopWithRetry(Text::CatalogueEmpty, &Startup::getDb);
    return;
  }
  const Json items = catalogueItems(pendingDb_);
  if (items.is_null()) {
    stopWithRetry(Text::CatalogueUnreadable, &Startup::getDb);
    return;
  }
  if (!c.store.has(storeKey())) {
    c.catalogue.setBigdb(items);
    c.store.set(storeKey(), QByteArray::fromStdString(items.dump()));
    c.store.flush();
  } else {
    auto stored = json::parse(c.store.value(storeKey()));
    c.catalogue.setBigdb(stored && stored->is_array() ? *stored : items);
  }
  // The pictures are those of the catalogue just downloaded, whatever the store holds.
  startPictures(items);
}

void Startup::startPictures(const Json& items) {
  downloaded_ = items.is_array() ? items : Json::array();
  cntdb = int(downloaded_.size());
  totdb = 0;
  fitProgressTrack();
  if (cntdb == 0) {
    picturesComplete();
    return;
  }
  sendPreCacheUrl();
}

void Startup::fitProgressTrack() {
  platform::DisplayObject* bar = c.progress;
  platform::DisplayObject* track = c.progressTrack;
  if (!bar || !track || cntdb <= 0) return;
  const qreal margin = bar->x() - track->x();
  const qreal start = bar->ownSize().width();
  const qreal growth = 2.0 * cntdb;
  // A catalogue too large for the stage gets a bar drawn narrower, so that it still ends full.
  const qreal room = c.device.myStageWidth - 80 - 2 * margin - start;
  const qreal shown = std::min(growth, room);
  const qreal centre = track->x() + track->width() / 2;
  track->setWidth(start + shown + 2 * margin);
  track->setX(centre - track->width() / 2);
  bar->setX(track->x() + margin);
  bar->setScaleX(shown < growth ? (start + shown) / (start + growth) : 1);
  if (track->parentObject()) track->parentObject()->update();
}

void Startup::sendPreCacheUrl() { preCacheUrl(0); }

QString Startup::pictureAddress(const Json& item, bool small) const {
  if (small) return c.web.base() + "/image/itemmin/" + json::text(json::at(item, "id")) + ".jpg?" + c.session.releasedb;
  // A path that would leave the web host gives no address: that load fails and counts as finished.
  const QString pimg = c.web.address(json::text(json::at(item, "pimg")));
  return pimg.isEmpty() ? QString() : pimg + "?" + c.session.releasedb;
}

bool Startup::onDevice(const QString& url) const {
  const std::optional<QString> path = c.loaders.settings().cachePath(url);
  return path && platform::Files::isFile(*path);
}

void Startup::preCacheUrl(int index) {
  QPointer<platform::Stage> alive(&c.stage);
  // Pictures already on the device finish at once, without a load: a download
  // resumed after an interrupted start shows only the rest.
  for (; index >= 0 && index < int(downloaded_.size()); ++index) {
    QStringList loads;
    int present = 0;
    for (bool small : {false, true}) {
      const QString url = pictureAddress(downloaded_.at(index), small);
      if (onDevice(url))
        ++present;
      else
        loads << url;
    }
    countFinished(present);
    if (loads.isEmpty()) continue;
    for (const QString& url : loads) {
      auto loader = c.loaders.createLoader();
      loader->load(
          url,
          [this, alive](const QPixmap&) {
            if (alive) preCacheUrlComplete();
          },
          [this, alive] {
            if (alive) preCacheUrlComplete();
          });
    }
    return;
  }
  if (totdb == 2 * cntdb) picturesComplete();
}

void Startup::countFinished(int pictures) {
  if (pictures <= 0) return;
  if (platform::DisplayObject* bar = c.progress) bar->setWidth(bar->ownSize().width() + pictures);
  totdb += pictures;
}

void Startup::preCacheUrlComplete() {
  countFinished(1);
  // Both pictures of every item have finished.
  if (totdb == 2 * cntdb) {
    picturesComplete();
  } else if (totdb % 2 == 0) {
    preCacheUrl(totdb / 2);
  }
}

void Startup::picturesComplete() {
  // Stored with the catalogue: the next start finds the whole set on the device.
  c.store.set(picturesKey(), "1");
  c.store.flush();
  Login();
}

void Startup::Login() { onLoginComplete(); }

void Startup::onLoginComplete() {
  if (!splashRemoved_) {
    if (platform::Screen* splash = c.splash) {
      splash->setVisible(false);
      if (splash->parentObject()) splash->parentObject()->removeChild(splash);
    }
    splashRemoved_ = true;
  }
  if (c.newPlayer.oncreate == 1) {
    c.startCharacterCreation();
    return;
  }
  getBearer();
}

void Startup::getBearer() {
  c.api.call(
      "/gettoken/" + c.session.UUID, "GET", nullptr, [this](const QByteArray& b) { onGetBearerComplete(b); },
      "getBearer");
}

void Startup::onGetBearerComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  const Json& bearer = reply ? json::at(*reply, "bearer") : Json();
  if (!bearer.is_string() || bearer.get<std::string>().empty()) {
    stopWithRetry(Text::SignInRefused, &Startup::getBearer);
    return;
  }
  c.session.bearer = json::text(bearer);
  c.api.setBearer(c.session.bearer);
  c.api.call(
      "/users/?id=me", "GET", nullptr, [this](const QByteArray& b) { enterLogs(b); }, "getUser");
}

void Startup::enterLogs(const QByteArray& body) {
  auto reply = json::parse(body);
  const auto lacks = [&reply](const char* key) { return !json::has(*reply, key); };
  if (!reply || !reply->is_object() || lacks("pseudo") || lacks("balance") || lacks("tuto") || lacks("userid")) {
    stopWithRetry(Text::AccountUnreadable, &Startup::getBearer);
    return;
  }
  welcome->setText(json::text(json::at(*reply, "pseudo")));
  welcome->setVisible(true);
  // The flames hug the name itself, not the whole field.
  const qreal nameWidth =
      std::min<qreal>(welcome->width(), QFontMetricsF(welcome->font()).horizontalAdvance(welcome->text()));
  if (fire) fire->setCore(QRectF(750 - nameWidth / 2, 250 - kWelcomeHeight / 2.0 + 6, nameWidth, kWelcomeHeight - 12));
  c.session.balance = json::at(*reply, "balance");
  c.session.tutodone = json::at(*reply, "tuto");
  c.session.userid = json::at(*reply, "userid");
  showFire();
  c.doNotifReg();
  if (c.newPlayer.dochoosephoto == 1) {
    c.getAvatar();
  } else if (c.newPlayer.firstfight == 1) {
    c.startFirstFight();
  } else {
    showmenu();
    lookForWaitingGame();
  }
  signedIn_ = true;
}

void Startup::lookForWaitingGame() {
  // After a fight or a reconnection, at once: other screens may be looking for it too.
  if (signedIn_) {
    c.checkExistGame();
    return;
  }
  // At launch, once the name has burnt: finding a game pauses the client (a blocking wait
  // before the game is entered), which would hide the fire altogether. A menu left meanwhile
  // needs no look.
  platform::Timers::clear(pendingCheck_);
  pendingCheck_ = platform::Timers::setTimeout(durations::kFireShown, [this] {
    pendingCheck_ = 0;
    if (c.menub && c.menub->isShown()) c.checkExistGame();
  });
}

void Startup::showFire() {
  QPointer<platform::FireEffect> burning = fire;
  if (!burning) return;
  // Over every screen, under the name it burns around.
  c.stage.root()->addChild(burning);
  burning->setZValue(layers::kWelcomeFire);
  burning->setVisible(true);
  if (!fireTick_)
    fireTick_ = platform::FrameTicker::add([burning] {
      if (burning) burning->advanceFlames();
    });
  platform::Timers::clear(fireStop_);
  platform::Timers::clear(fireRemove_);
  fireStop_ = platform::Timers::setTimeout(durations::kFireFlames, [this] {
    platform::FrameTicker::remove(fireTick_);
    fireTick_ = 0;
  });
  fireRemove_ = platform::Timers::setTimeout(durations::kFireShown, [this] {
    if (fire && fire->parentObject()) fire->parentObject()->removeChild(fire);
    if (welcome) welcome->setVisible(false);
  });
}

void Startup::showmenu() {
  if (c.menub) c.menub->setVisible(true);
  c.getMyPerso();
  c.endRewards();
  c.checkVL();
  c.startAskFightPoll();
  if (c.menuShown) c.menuShown();
}

void Startup::openStore() { platform::Browser::open(c.storeurl); }

void Startup::doTutoDone() {
  c.session.tutodone = 1;
  const QList<QPair<QString, QString>> vars{{"id", "me"}, {"tutodone", "1"}};
  c.api.call("/users/?tuto", "PUT", &vars, nullptr, "doTutoDone");
}

void Startup::stopWithRetry(Text message, void (Startup::*retry)()) {
  qCDebug(lcStart) << "start-up stopped:" << Trad::english(message);
  c.dialogs.close();
  c.dialogs.message({c.trad.text(message), {{c.trad.text(Text::Retry), [this, retry](platform::PointerEvent&) {
                                               c.dialogs.close();
                                               (this->*retry)();
                                             }}}});
}
