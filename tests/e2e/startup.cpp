// Start-up journeys: a client and a sandbox in one process over loopback.
#include "E2EFixture.h"
#include "PushServiceDouble.h"

#include "ui/Perso.h"

#include "app/DeviceIdentity.h"
#include "app/Startup.h"
#include "character/MenuHeader.h"
#include "platform/Browser.h"
#include "platform/KeyValueStore.h"
#include "platform/Picture.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"

#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>
#include <QTest>

class StartupJourneys : public QObject {
  Q_OBJECT

  static int authorizationHeaders(const sandbox::RecordedRequest& r, QByteArray* value = nullptr) {
    int n = 0;
    for (const auto& h : r.headers)
      if (h.first.toLower() == "authorization") {
        ++n;
        if (value) *value = h.second;
      }
    return n;
  }

 private slots:
  void firstStartDownloadsThenReachesMenu() {
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice("Tester");
    QVERIFY(f.startClient());
    // The download box asks first.
    QVERIFY(f.driver->waitShown("dialog.b1", true, 20000));
    QCOMPARE(f.driver->textOf("dialog.text"), f.client->trad().t.value(6));
    const qreal before = f.client->ctl("splash.progress")->ownSize().width();
    QVERIFY(f.driver->press("dialog.b1"));
    const bool menu = f.waitForMenu(40000);
    if (!menu) f.failShot("firstStartDownloadsThenReachesMenu");
    QVERIFY(menu);
    const int items = int(f.client->catalogue().bigdb().size());
    QVERIFY(items >= 40);
    QCOMPARE(f.client->startup().totdb, 2 * items);
    QCOMPARE(f.client->ctl("splash.progress")->ownSize().width(), before + 2 * items);
    // The header comes from the sandbox's character summary.
    QCOMPARE(f.client->text("menub.player"), QString("Tester"));
    QVERIFY(!f.client->text("menub.level").isEmpty());
    QVERIFY(!f.client->text("menub.gold").isEmpty());
    QVERIFY(f.client->header().myImage);
    // Catalogue stored and pictures cached on the device.
    const QString key = "db" + f.client->session().releasedb;
    QVERIFY(f.client->store().has(key));
    const QString cached = f.dataDir() + QString("/127.0.0.1__colon__%1/image/itemmin/").arg(f.server->webPort()) +
                           json::text(f.client->catalogue().bigdb().at(0).at("id")) + ".jpg__hatena__" +
                           f.client->session().releasedb;
    QVERIFY2(QFileInfo::exists(cached), qPrintable(cached));
    QCOMPARE(f.countRequests("web", "/image/itemmin/"), items);
  }

  void secondStartUsesTheDeviceCopies() {
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    QVERIFY(f.startClient());
    QVERIFY(f.acceptDownloadAndWaitForMenu());
    // The portrait is the last picture of the first start: once shown, it is on the device.
    QVERIFY(automation::Driver::waitUntil(
        [&] {
          ui::Perso* perso = f.client->header().myImage.data();
          return perso && perso->picture && perso->picture->loaded();
        },
        20000));
    f.stopClient();
    f.clearRecords();

    QVERIFY(f.startClient());
    const bool menu = f.waitForMenu();
    if (!menu) f.failShot("secondStartUsesTheDeviceCopies");
    QVERIFY(menu);
    QVERIFY(!f.driver->topDialog());
    QCOMPARE(f.countRequests("api", "/V1/items/list"), 0);
    QCOMPARE(f.countRequests("web", "/image/"), 0);
    QVERIFY(f.client->catalogue().bigdb().size() >= 40);

    // The store keeps the identity and the catalogue across the restart.
    f.stopClient();
    platform::KeyValueStore store(f.dataDir(), "qmk");
    QCOMPARE(QString::fromUtf8(store.value("UUID")), f.identity);
    QVERIFY(store.has("db1"));
  }

  // The catalogue is stored by release only: a French start keeps the English one.
  void languageChangeKeepsTheStoredCatalogue() {
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    QVERIFY(f.startClient());
    QVERIFY(f.acceptDownloadAndWaitForMenu());
    const Json english = f.client->catalogue().bigdb();
    f.stopClient();
    f.clearRecords();
    QVERIFY(f.startClient(QSize(1334, 750), "fr"));
    QVERIFY(f.waitForMenu());
    QVERIFY(!f.driver->topDialog());
    QCOMPARE(f.countRequests("api", "/V1/items/list/?full=1&lg=fr&" + f.client->session().releasedb), 1);
    QVERIFY(f.client->catalogue().bigdb() == english);
    QCOMPARE(f.countRequests("web", "/image/itemmin/"), 0);
  }

  // Stopped during the picture download: the next start goes on with it without
  // asking again, fetching only what is not on the device, and the bar shows the rest.
  void stoppedDuringTheDownloadResumesIt() {
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    QVERIFY(f.startClient());
    QVERIFY(f.driver->waitShown("dialog.b1", true, 20000));
    QVERIFY(f.driver->press("dialog.b1"));
    QVERIFY(automation::Driver::waitUntil([&] { return f.client->startup().totdb >= 2; }, 20000));
    const int items = f.client->startup().cntdb;
    QVERIFY(f.client->startup().totdb < 2 * items);
    f.stopClient();
    f.clearRecords();
    const QDir smallPictures(f.dataDir() + QString("/127.0.0.1__colon__%1/image/itemmin").arg(f.server->webPort()));
    const int onDevice = int(smallPictures.entryList({"*.jpg__hatena__1"}, QDir::Files).size());
    QVERIFY(onDevice >= 1 && onDevice < items);

    QVERIFY(f.startClient());
    const qreal bar = f.client->ctl("splash.progress")->ownSize().width();
    // No box: the menu comes by itself.
    const bool menu = f.waitForMenu(40000);
    if (!menu) f.failShot("stoppedDuringTheDownloadResumesIt");
    QVERIFY(menu);
    QCOMPARE(f.client->startup().totdb, 2 * items);
    QCOMPARE(f.client->ctl("splash.progress")->ownSize().width(), bar + 2 * items);
    QCOMPARE(f.countRequests("web", "/image/itemmin/"), items - onDevice);
    QCOMPARE(int(smallPictures.entryList({"*.jpg__hatena__1"}, QDir::Files).size()), items);
    QVERIFY(f.client->store().has(f.client->startup().picturesKey()));
  }

  void newCatalogueReleaseAsksAgain() {
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    QVERIFY(f.startClient());
    QVERIFY(f.acceptDownloadAndWaitForMenu());
    f.stopClient();
    f.server->setCatalogueRelease("2");
    f.clearRecords();
    QVERIFY(f.startClient());
    QVERIFY(f.driver->waitShown("dialog.b1", true, 20000));
    QCOMPARE(f.countRequests("api", "/V1/items/list/?full=1&lg=en&2"), 1);
    QVERIFY(f.acceptDownloadAndWaitForMenu());
    QCOMPARE(f.client->session().releasedb, QString("2"));
    QVERIFY(f.countRequests("web", "/image/itemmin/") >= 40);
  }

  void headersBeforeAndAfterTheToken() {
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    QVERIFY(f.startClient());
    QVERIFY(f.acceptDownloadAndWaitForMenu());
    // Before the token: the Host header alone.
    for (const auto& r : f.server->recordedRequests()) {
      if (r.endpoint != "api") continue;
      if (r.path.startsWith("/V1/welcome/") || r.path.startsWith("/V1/items/") || r.path.startsWith("/V1/gettoken/")) {
        QCOMPARE(authorizationHeaders(r), 0);
        int hosts = 0;
        for (const auto& h : r.headers) hosts += h.first.toLower() == "host";
        QCOMPARE(hosts, 1);
      }
    }
    // A second sign-in: exactly one Authorization, with the new token.
    f.clearRecords();
    f.client->resetmeall();
    QVERIFY(f.waitForMenu());
    QVERIFY(automation::Driver::waitUntil([&] { return f.countRequests("api", "/V1/persos/") > 0; }, 10000));
    int checked = 0;
    for (const auto& r : f.server->recordedRequests()) {
      if (r.endpoint != "api" || r.path.startsWith("/V1/gettoken/")) continue;
      QByteArray value;
      QCOMPARE(authorizationHeaders(r, &value), 1);
      QCOMPARE(value, QByteArray("Bearer ") + f.client->session().bearer.toUtf8());
      ++checked;
    }
    QVERIFY(checked >= 2);
  }

  void newerServerReleaseStopsAtTheStoreBox() {
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    f.server->setServerRelease("1.2.0");
    QVERIFY(f.startClient());
    QVERIFY(f.driver->waitShown("dialog.b1", true, 20000));
    QCOMPARE(f.driver->textOf("dialog.text"), f.client->trad().t.value(5));
    QCOMPARE(f.driver->textOf("dialog.b1"), f.client->trad().t.value(0));
    const qsizetype opened = platform::Browser::opened().size();
    QVERIFY(f.driver->press("dialog.b1"));
    QVERIFY(f.driver->press("dialog.b1"));
    QCOMPARE(platform::Browser::opened().size(), opened + 2);
    QCOMPARE(platform::Browser::opened().last(), f.client->startup().storeurl());
    // The chain goes no further: no catalogue, no sign-in; the box stays.
    f.driver->pause(500);
    QCOMPARE(f.countRequests("api", "/V1/items/"), 0);
    QCOMPARE(f.countRequests("api", "/V1/gettoken/"), 0);
    QVERIFY(f.driver->topDialog());
    QVERIFY(f.client->shown("splash"));
  }

  // The service's own user id goes to the game API at every report; the push token never does.
  void pushRegistrationSendsTheServiceUserId_data() {
    QTest::addColumn<bool>("serviceStarts");
    QTest::newRow("service starts") << true;
    QTest::newRow("desktop, no service") << false;
  }
  void pushRegistrationSendsTheServiceUserId() {
    QFETCH(bool, serviceStarts);
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    auto owned = std::make_unique<PushServiceDouble>(serviceStarts);
    PushServiceDouble* push = owned.get();
    f.push = std::move(owned);
    QVERIFY(f.startClient());
    QVERIFY(f.acceptDownloadAndWaitForMenu());
    QCOMPARE(f.client->identity().oknot, serviceStarts ? 1 : 0);
    QCOMPARE(push->reportIds("svc-user-1"), serviceStarts);
    QCOMPARE(push->reportIds("svc-user-1", "device-token-9"), serviceStarts);
    const auto registrations = [&] {
      QList<QByteArray> bodies;
      for (const auto& r : f.server->recordedRequests())
        if (r.endpoint == "api" && r.method == "PUT" && r.path == "/V1/users/" && r.body.contains("notiftoken"))
          bodies << r.body;
      return bodies;
    };
    if (serviceStarts) {
      QVERIFY(automation::Driver::waitUntil([&] { return registrations().size() == 2; }, 10000));
      for (const QByteArray& body : registrations()) {
        const QUrlQuery form(QString::fromUtf8(body));
        QCOMPARE(form.queryItemValue("id"), QString("me"));
        QCOMPARE(form.queryItemValue("notiftoken"), QString("svc-user-1"));
      }
    } else {
      f.driver->pause(300);
      QVERIFY(registrations().isEmpty());
    }
    QVERIFY(!f.client->shown("reco"));
  }

  void lostServerShowsReconnectAndItsButtonSignsIn() {
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    QVERIFY(f.startClient());
    QVERIFY(f.acceptDownloadAndWaitForMenu());
    f.stopServer();
    f.client->showmenu();  // the summary request fails
    QVERIFY(f.driver->waitShown("reco.recobtn", true, 20000));
    QCOMPARE(f.client->text("reco.recotxt"), QString("Connection to Internet impossible"));
    // Still down: the button fails again and the screen stays.
    QVERIFY(f.driver->press("reco.recobtn"));
    QVERIFY(f.driver->waitShown("reco.recobtn", true, 20000));
    QVERIFY(f.restartServer());
    // A request that failed while the server was down raises the screen again when its failure
    // arrives, even after the button: the press waits for every such failure to be in.
    QVERIFY(automation::Driver::waitUntil(E2EFixture::repliesAllIn, 20000));
    QVERIFY(f.driver->press("reco.recobtn"));
    // Signed in again: one token request, then the menu's summary, and no new failure.
    QVERIFY(automation::Driver::waitUntil([&] { return f.countRequests("api", "/V1/persos/") > 0; }, 20000));
    QCOMPARE(f.countRequests("api", "/V1/gettoken/"), 1);
    QVERIFY(f.waitForMenu());
    QVERIFY(!f.client->shown("reco"));
  }
};

QTEST_MAIN(StartupJourneys)
#include "startup.moc"
