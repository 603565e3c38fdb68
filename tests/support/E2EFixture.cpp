#include "E2EFixture.h"

#include "DelayingByteChannel.h"
#include "app/DeviceIdentity.h"
#include "platform/Browser.h"
#include "platform/Device.h"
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
  stopClient();
  stopServer();
  platform::Device::reset();
}

bool E2EFixture::startServer(quint32 seed) {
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
  identity = DeviceIdentity::generateRandomString(10);
  userId = server->createAccount(identity, pseudo);
  platform::KeyValueStore store(dataDir(), "qmk");
  store.set("UUID", identity.toUtf8());
  store.flush();
  return identity;
}

bool E2EFixture::startClient(const QSize& stage, const QString& lang) {
  platform::Device::overrideResolution(stage);
  platform::Device::overrideLanguage(lang);
  platform::Device::overrideRuntimeVersionText("LNX 6.4.2");
  Settings s;
  s.setApi(QString("http://127.0.0.1:%1/V1").arg(server ? server->apiPort() : options.apiPort));
  s.myhost = QString("127.0.0.1:%1").arg(server ? server->webPort() : options.webPort);
  s.dataDirectory = dataDir();
  s.headless = true;
  s.recordFight = recordFight;
  if (!push) push = std::make_unique<platform::DesktopPushService>();
  std::unique_ptr<platform::ByteChannel> fight;
  if (fightDelayMs > 0)
    fight = std::make_unique<DelayingByteChannel>(std::make_unique<platform::TcpByteChannel>(), fightDelayMs,
                                                  fightJitterMs);
  client = std::make_unique<Gogogo>(s, std::move(push), std::move(fight));
  client->stage().show();
  driver = std::make_unique<automation::Driver>(*client);
  return true;
}

void E2EFixture::stopClient() {
  driver.reset();
  client.reset();
}

bool E2EFixture::waitForMenu(int timeoutMs) {
  return automation::Driver::waitUntil(
      [this] {
        return client && client->shown("menub") && !client->text("menub.player").isEmpty() && !client->shown("reco");
      },
      timeoutMs);
}

bool E2EFixture::acceptDownloadAndWaitForMenu(int timeoutMs) {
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
