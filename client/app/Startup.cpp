#include "Startup.h"

#include "DeviceIdentity.h"
#include "Gogogo.h"
#include "cache/NetClassFactory.h"
#include "character/MenuHeader.h"
#include "fight/Fight.h"
#include "platform/Browser.h"
#include "platform/FireEffect.h"
#include "platform/Http.h"
#include "net/ApiClient.h"
#include "platform/KeyValueStore.h"
#include "platform/ScreenBuilder.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "text/Trad.h"
#include "ui/Dialogs.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcStart, "card.startup", QtWarningMsg)

Startup::Startup(Gogogo& main) : m(main) {}

Startup::~Startup() {
  platform::FrameTicker::remove(fireTick_);
  platform::Timers::clear(fireStop_);
  platform::Timers::clear(fireRemove_);
}

long long Startup::releaseNumber(const QString& release) {
  QString digits = release;
  digits.remove('.');
  bool ok = false;
  const long long n = digits.toLongLong(&ok);
  return ok && !digits.startsWith('-') && !digits.startsWith('+') ? n : 0;
}

QString Startup::releasedbKey() const { return m.releasedb; }

void Startup::getSession() {
  // The session id is still unset at launch, hence "null".
  platform::HttpRequest req;
  req.url = QUrl(m.webBase() + "/welcome/getinfos?s=null");
  // The request is not owned by the client: it may answer after the client is gone (tests).
  QPointer<Gogogo> alive(&m);
  platform::Http::send(
      req,
      [this, alive](const platform::HttpReply& r) {
        if (alive) onGetSessionComplete(r.body);
      },
      [this, alive](const QString&) {
        if (alive) m.onError("getSession");
      });
}

void Startup::onGetSessionComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  if (!reply) return;
  if (m.sessionid.isEmpty()) m.sessionid = json::text(json::at(*reply, "sessionid"));
}

void Startup::getWelcome() {
  m.ApiCall(
      "/welcome/", "GET", nullptr, [this](const QByteArray& b) { onGetWelcomeComplete(b); }, "getWelcome");
}

void Startup::onGetWelcomeComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  const auto unreadable = [this] { stopWithRetry(Text::WelcomeUnreadable, &Startup::getWelcome); };
  if (!reply || !reply->is_object() || !json::has(*reply, "release")) return unreadable();
  // An outdated client is told so even when the rest of the welcome is missing.
  if (releaseNumber(json::text(json::at(*reply, "release"))) > releaseNumber(m.release)) {
    m.dialogs().message({m.trad().text(Text::NewerRelease),
                         {{m.trad().text(Text::Ok), [this](platform::PointerEvent&) { openStore(); }}}});
    return;
  }
  if (!json::has(*reply, "releasedb")) return unreadable();
  m.releasedb = json::text(json::at(*reply, "releasedb"));
  getDb();
}

void Startup::getDb() {
  m.ApiCall(
      "/items/list/?full=1&lg=" + m.myLang + "&" + m.releasedb, "GET", nullptr,
      [this](const QByteArray& b) { getDbComplete(b); }, "getDb", 1);
}

void Startup::getDbComplete(const QByteArray& body) {
  pendingDb_ = body;
  if (!m.store().has(storeKey())) {
    ui::Dialogs::Message ask{m.trad().text(Text::DownloadContent),
                             {{m.trad().text(Text::Ok), [this](platform::PointerEvent&) { doDbComplete(); }}}};
    // On the splash: the box leaves with it.
    ask.screen = m.screen("splash");
    m.dialogs().message(ask);
    return;
  }
  auto stored = json::parse(m.store().value(storeKey()));
  m.bigdb = stored && stored->is_array() ? *stored : Json::array();
  Login();
}

void Startup::doDbComplete() {
  m.dialogs().close();
  if (pendingDb_.isEmpty()) {
    stopWithRetry(Text::CatalogueEmpty, &Startup::getDb);
    return;
  }
  auto reply = json::parse(pendingDb_);
  const Json& items = reply ? json::at(*reply, "items") : Json();
  // Item 0 must be a record with a usable id: its pictures start the download.
  const Json& firstId = items.is_array() && !items.empty() ? json::at(items.at(0), "id") : Json();
  if (!reply || !items.is_array() || !(firstId.is_number() || firstId.is_string())) {
    stopWithRetry(Text::CatalogueUnreadable, &Startup::getDb);
    return;
  }
  cntdb = int(items.size());
  totdb = 0;
  // The pictures are those of the catalogue just downloaded, whatever the store holds.
  downloaded_ = items;
  if (!m.store().has(storeKey())) {
    m.bigdb = items;
    m.store().set(storeKey(), QByteArray::fromStdString(items.dump()));
    m.store().flush();
  } else {
    auto stored = json::parse(m.store().value(storeKey()));
    m.bigdb = stored && stored->is_array() ? *stored : items;
  }
  sendPreCacheUrl();
}

void Startup::sendPreCacheUrl() { preCacheUrl(0); }

void Startup::preCacheUrl(int index) {
  if (index < 0 || index >= int(downloaded_.size())) return;
  const Json& item = downloaded_.at(index);
  // A path that would leave the web host gives no address: that load fails and counts as finished.
  const QString pimg = m.webAddress(json::text(json::at(item, "pimg")));
  const QString big = pimg.isEmpty() ? QString() : pimg + "?" + m.releasedb;
  const QString small = m.webBase() + "/image/itemmin/" + json::text(json::at(item, "id")) + ".jpg?" + m.releasedb;
  QPointer<Gogogo> alive(&m);
  for (const QString& url : {big, small}) {
    auto loader = cache::NetClassFactory::createLoader();
    loader->load(
        url,
        [this, alive](const QPixmap&) {
          if (alive) preCacheUrlComplete();
        },
        [this, alive] {
          if (alive) preCacheUrlComplete();
        });
  }
}

void Startup::preCacheUrlComplete() {
  if (platform::DisplayObject* bar = m.ctl("splash.progress")) bar->setWidth(bar->ownSize().width() + 1);
  ++totdb;
  if (totdb / 2 == cntdb && totdb % 2 == 0) {
    Login();
  } else if (totdb % 2 == 0) {
    preCacheUrl(totdb / 2);
  }
}

void Startup::Login() { onLoginComplete(); }

void Startup::onLoginComplete() {
  if (!splashRemoved_) {
    if (platform::Screen* splash = m.screen("splash")) {
      splash->setVisible(false);
      if (splash->parentObject()) splash->parentObject()->removeChild(splash);
    }
    splashRemoved_ = true;
  }
  if (m.oncreate == 1) {
    m.startCharacterCreation();
    return;
  }
  getBearer();
}

void Startup::getBearer() {
  m.ApiCall(
      "/gettoken/" + m.UUID, "GET", nullptr, [this](const QByteArray& b) { onGetBearerComplete(b); }, "getBearer");
}

void Startup::onGetBearerComplete(const QByteArray& body) {
  auto reply = json::parse(body);
  const Json& bearer = reply ? json::at(*reply, "bearer") : Json();
  if (!bearer.is_string() || bearer.get<std::string>().empty()) {
    stopWithRetry(Text::SignInRefused, &Startup::getBearer);
    return;
  }
  m.bearer = json::text(bearer);
  m.api().setBearer(m.bearer);
  m.ApiCall(
      "/users/?id=me", "GET", nullptr, [this](const QByteArray& b) { enterLogs(b); }, "getUser");
}

void Startup::enterLogs(const QByteArray& body) {
  auto reply = json::parse(body);
  const auto lacks = [&reply](const char* key) { return !json::has(*reply, key); };
  if (!reply || !reply->is_object() || lacks("pseudo") || lacks("balance") || lacks("tuto") || lacks("userid")) {
    stopWithRetry(Text::AccountUnreadable, &Startup::getBearer);
    return;
  }
  m.welcome->setText(json::text(json::at(*reply, "pseudo")));
  m.welcome->setVisible(true);
  m.balance = json::at(*reply, "balance");
  m.tutodone = json::at(*reply, "tuto");
  m.userid = json::at(*reply, "userid");
  showFire();
  m.identity().doNotifReg();
  if (m.dochoosephoto == 1) {
    m.getAvatar();
  } else if (m.firstfight == 1) {
    m.startFirstFight();
  } else {
    showmenu();
    m.fight().checkExistGame();
  }
}

void Startup::showFire() {
  QPointer<platform::FireEffect> fire = m.fire;
  if (!fire) return;
  m.stage().topLayer()->addChild(fire);
  fire->setVisible(true);
  if (!fireTick_)
    fireTick_ = platform::FrameTicker::add([fire] {
      if (fire) fire->advanceFlames();
    });
  platform::Timers::clear(fireStop_);
  platform::Timers::clear(fireRemove_);
  fireStop_ = platform::Timers::setTimeout(900, [this] {
    platform::FrameTicker::remove(fireTick_);
    fireTick_ = 0;
  });
  fireRemove_ = platform::Timers::setTimeout(1000, [this] {
    if (m.fire && m.fire->parentObject()) m.fire->parentObject()->removeChild(m.fire);
    if (m.welcome) m.welcome->setVisible(false);
  });
}

void Startup::showmenu() {
  m.show("menub");
  m.header().getMyPerso();
  m.pitemanim = 0;
  m.fight().checkVL();
  startAskFightPoll();
  emit m.menuShown();
}

void Startup::startAskFightPoll() {
  platform::Timers::clear(m.my_timedAskFightToMe);
  m.my_timedAskFightToMe = platform::Timers::setInterval(3000, [this] { m.checkAskFightToMe(); });
}

void Startup::openStore() { platform::Browser::open(m.storeurl); }

void Startup::doTutoDone() {
  const QList<QPair<QString, QString>> vars{{"id", "me"}, {"tutodone", "1"}};
  m.ApiCall("/users/?tuto", "PUT", &vars, nullptr, "doTutoDone");
}

void Startup::stopWithRetry(Text message, void (Startup::*retry)()) {
  qCDebug(lcStart) << "start-up stopped:" << Trad::english(message);
  m.dialogs().close();
  m.dialogs().message({m.trad().text(message), {{m.trad().text(Text::Retry), [this, retry](platform::PointerEvent&) {
                                                   m.dialogs().close();
                                                   (this->*retry)();
                                                 }}}});
}
