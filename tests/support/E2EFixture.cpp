/*
 * Runs a client against a sandbox in the same process, with timers scaled by 0.2 and the browser
 * in record-only mode. The usual order is startServer, then knownDevice when the player should
 * already have an account, then startClient and a wait for the menu. The `options` member ties
 * these steps together: startServer stores the ports the sandbox picked, and restartServer and
 * makeClient read them back. Client and driver are created together in startClient and dropped
 * together in stopClient.
 */
#include "E2EFixture.h"

#include "platform/Http.h"

#include "DelayingByteChannel.h"
#include "app/DeviceIdentity.h"
#include "platform/Browser.h"
#include "platform/KeyValueStore.h"
#include "platform/PushService.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "ui/DialogueBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

E2EFixture::E2EFixture() {
  platform::Timers::setTimeScale(0.2);
  platform::Browser::setRecordOnly(true);
  QDir().mkpath(dataDir());
}

E2EFixture::~E2EFixture() {
  // The client goes first, while the sandbox it talks to still exists.
  stopClient();
  stopServer();
}

bool E2EFixture::startServer(quint32 seed) {
  // Port 0 asks for a free port, so the real numbers can be read back only after start() has
  // succeeded. Calling startServer again picks new ports, while restartServer keeps the stored
  // ones.
  options.apiPort = 0;
  options.webPort = 0;
  options.fightPort = 0;
  options.databaseFile = dbFile();
  options.seed = seed;
  server = std::make_unique<sandbox::Sandbox>(options);
  if (!server->start()) return false;
  // Later restarts reuse the same ports.
  options.apiPort = server->apiPort();
  options.webPort = server->webPort();
  options.fightPort = server->fightPort();
  return true;
}

void E2EFixture::stopServer() {
  if (server) server->stop();
  server.reset();
}

bool E2EFixture::restartServer() {
  server = std::make_unique<sandbox::Sandbox>(options);
  return server->start();
}

QString E2EFixture::knownDevice(const QString& pseudo) {
  identity = registerDevice(dataDir(), pseudo, &userId);
  return identity;
}

// Needs a started sandbox, because the account is created there. The same random string becomes
// the account's identity and the UUID entry in the store, which links a client using storageDir to
// that account.
QString E2EFixture::registerDevice(const QString& storageDir, const QString& pseudo, qint64* id) {
  const QString deviceIdentity = DeviceIdentity::generateRandomString(10);
  *id = server->createAccount(deviceIdentity, pseudo);
  QDir().mkpath(storageDir);
  platform::KeyValueStore store(storageDir, "qmk");
  store.set("UUID", deviceIdentity.toUtf8());
  // Written out now, so that a client opening the same directory finds the identity.
  store.flush();
  return deviceIdentity;
}

bool E2EFixture::startClient(const QSize& stage, const QString& lang) {
  std::unique_ptr<platform::ByteChannel> fight;
  if (fightDelayMs > 0)
    fight = std::make_unique<DelayingByteChannel>(std::make_unique<platform::TcpByteChannel>(), fightDelayMs,
                                                  fightJitterMs);
  // Moving `push` empties it, so a later startClient gets the desktop service unless the test sets
  // it again. The delay settings and recordFight stay in force.
  client = makeClient(dataDir(), std::move(push), stage, lang, std::move(fight), recordFight);
  driver = std::make_unique<automation::Driver>(*client);
  return true;
}

std::unique_ptr<Gogogo> E2EFixture::makeClient(const QString& storageDir,
                                               std::unique_ptr<platform::PushService> service, const QSize& stage,
                                               const QString& lang, std::unique_ptr<platform::ByteChannel> fight,
                                               const QString& recordFightTo) {
  Settings s;
  s.stage = stage;
  s.language = lang;
  s.runtimeText = "LNX 6.4.2";
  // With no sandbox running, the stored ports are used, so a client can start offline and still
  // reach the sandbox after restartServer.
  s.setApi(QString("http://127.0.0.1:%1/V1").arg(server ? server->apiPort() : options.apiPort));
  s.myhost = QString("127.0.0.1:%1").arg(server ? server->webPort() : options.webPort);
  s.dataDirectory = storageDir;
  s.headless = true;
  s.recordFight = recordFightTo;
  if (!service) service = std::make_unique<platform::DesktopPushService>();
  auto made = std::make_unique<Gogogo>(s, std::move(service), std::move(fight));
  made->stage().show();
  return made;
}

void E2EFixture::stopClient() {
  // The driver was built on a reference to the client, so it must not outlive it.
  driver.reset();
  client.reset();
}

bool E2EFixture::menuReady(const Gogogo* c) {
  return c && c->shown("menub") && !c->text("menub.player").isEmpty() && !c->shown("reco");
}

bool E2EFixture::repliesAllIn() { return platform::Http::requestsEnded() == platform::Http::requestsStarted(); }

bool E2EFixture::waitForMenu(int timeoutMs) {
  return automation::Driver::waitUntil([this] { return menuReady(client.get()); }, timeoutMs);
}

bool E2EFixture::acceptDownloadAndWaitForMenu(int timeoutMs) {
  // The timeout applies to each wait separately: 40000 ms can become 80000 ms in total.
  if (!driver->waitShown("dialog.b1", true, timeoutMs)) return false;
  if (!driver->press("dialog.b1")) return false;
  return waitForMenu(timeoutMs);
}

void E2EFixture::failShot(const QString& name) const {
  if (!client) return;
  QString dirPath = qEnvironmentVariable("CARD_SHOT_DIR");
  if (dirPath.isEmpty()) dirPath = QDir::tempPath();
  QDir().mkpath(dirPath);
  client->stage().shot(dirPath + "/" + name + ".png");
}

void E2EFixture::clearRecords() {
  if (!server) return;
  QElapsedTimer quiet, total;
  quiet.start();
  total.start();
  qsizetype seen = server->recordedRequests().size();
  // Each new request restarts the quiet period. One noticed at 250 ms delays the clearing to about
  // 550 ms. The 10 s limit ends the wait even if requests keep coming.
  while (quiet.elapsed() < 300 && total.elapsed() < 10000) {
    QTest::qWait(50);
    const qsizetype now = server->recordedRequests().size();
    if (now != seen) {
      seen = now;
      quiet.restart();
    }
  }
  server->clearRecords();
}

int E2EFixture::countRequests(const QString& endpoint, const QString& pathPrefix) const {
  if (!server) return 0;
  int n = 0;
  for (const auto& r : server->recordedRequests())
    if (r.endpoint == endpoint && r.path.startsWith(pathPrefix)) ++n;
  return n;
}
