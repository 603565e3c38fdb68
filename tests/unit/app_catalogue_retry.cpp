// The catalogue goes through the device cache: a reply the start-up cannot
// read is never kept there, so that Retry reaches the server again, and such
// a reply already on the device is replaced.
#include "MiniHttpServer.h"
#include "app/Gogogo.h"
#include "app/Startup.h"
#include "automation/Driver.h"
#include "cache/LocalCacheSettings.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/PushService.h"
#include "platform/Timers.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Must match the client's request exactly: en is the language set in initTestCase() and 17 the
// releasedb of the welcome reply. It is also the tail of the address that names the cache file.
const QByteArray kCatalogue = "/V1/items/list/?full=1&lg=en&17";
const QByteArray kReadable = R"({"items":[{"id":1,"pimg":"/p/1.jpg"}]})";
}  // namespace

// Each test has its own directory, so it starts with nothing cached or stored, while the server
// and its request counts last for the whole run.
class AppCatalogueRetry : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir;
  MiniHttpServer server;
  std::unique_ptr<Gogogo> client;
  std::unique_ptr<automation::Driver> driver;

  void startClient() {
    Settings s;
    s.setApi(server.baseUrl() + "/V1");
    s.myhost = server.baseUrl().mid(QStringLiteral("http://").size());
    s.dataDirectory = dir->path();
    client = std::make_unique<Gogogo>(s, std::make_unique<platform::DesktopPushService>());
    driver = std::make_unique<automation::Driver>(*client);
  }
  QString cacheFile() const {
    return cache::LocalCacheSettings::cachePath(server.baseUrl() + QString::fromLatin1(kCatalogue), dir->path())
        .value_or(QString());
  }
  // Waits before it compares, since a box comes up only once the replies are in.
  bool boxSays(const QString& button) {
    return driver->waitShown("dialog.b1", true, 10000) && driver->textOf("dialog.b1") == button;
  }

 private slots:
  void initTestCase() {
    platform::Timers::setTimeScale(0.1);
    platform::Device::overrideResolution(QSize(1334, 750));
    platform::Device::overrideLanguage("en");
    QVERIFY(server.listen());
    server.serve("/V1/welcome/", R"({"release":"1.1.0","releasedb":"17"})");
  }
  void init() { dir = std::make_unique<QTemporaryDir>(); }
  // Reverse order of creation: the driver refers to the client, and the client keeps its files in
  // the directory.
  void cleanup() {
    driver.reset();
    client.reset();
    dir.reset();
  }
  void cleanupTestCase() { platform::Device::reset(); }

  void unreadableCatalogueIsAskedAgainOnRetry_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>");
    QTest::newRow("an empty object") << QByteArray("{}");
    QTest::newRow("no items") << QByteArray(R"({"items":[]})");
  }
  void unreadableCatalogueIsAskedAgainOnRetry() {
    QFETCH(QByteArray, body);
    server.serve(kCatalogue, body);
    // Earlier rows have already raised the count. From here the start asks once and Retry once
    // more, hence before + 2 below.
    const int before = server.requestCount(kCatalogue);
    startClient();
    QVERIFY(boxSays("Ok"));
    QVERIFY(driver->press("dialog.b1"));
    QVERIFY(boxSays("Retry"));
    // A copy left here would answer Retry from the device, and the count would stop at before + 1.
    QVERIFY(!platform::Files::exists(cacheFile()));

    // The server mends: Retry asks it, and the download starts.
    server.serve(kCatalogue, kReadable);
    QVERIFY(driver->press("dialog.b1"));
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(kCatalogue), before + 2, 10000);
    QVERIFY(boxSays("Ok"));
    QVERIFY(driver->press("dialog.b1"));
    // The store key is db followed by the releasedb, 17. The write comes some time after the
    // press, so it is polled for.
    QTRY_VERIFY_WITH_TIMEOUT(client->store().has("db17"), 10000);
    QCOMPARE(platform::Files::read(cacheFile()), kReadable);
  }

  void unreadableCopyOnTheDeviceIsReplaced() {
    // Planted before the client exists, under the path its own request maps to. The text is valid
    // JSON, so only the lack of items makes it unreadable.
    QVERIFY(platform::Files::write(cacheFile(), "{}"));
    server.serve(kCatalogue, kReadable);
    const int before = server.requestCount(kCatalogue);
    startClient();
    QVERIFY(boxSays("Ok"));
    // Had the planted copy been used, the count would still equal before.
    QCOMPARE(server.requestCount(kCatalogue), before + 1);
    QCOMPARE(platform::Files::read(cacheFile()), kReadable);
  }
};

QTEST_MAIN(AppCatalogueRetry)
#include "app_catalogue_retry.moc"
