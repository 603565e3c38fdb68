// Resets caused by results replies that cannot be read: the first at once,
// later ones of a row after a growing wait, the reconnect screen after three,
// and a client against a server that always answers so signs in a few times
// and then waits for the player.
#include "MiniHttpServer.h"
#include "app/Gogogo.h"
#include "automation/Driver.h"
#include "fight/ResetPace.h"
#include "platform/Device.h"
#include "platform/KeyValueStore.h"
#include "platform/PushService.h"
#include "platform/Timers.h"

#include <QTemporaryDir>
#include <QTest>

using fight::ResetPace;
using platform::Clock;

class FightResultsReset : public QObject {
  Q_OBJECT

 private slots:
  void init() { platform::Timers::setTimeScale(0.01); }

  void waitsDoubleUpToAMinute_data() {
    QTest::addColumn<int>("inRow");
    QTest::addColumn<int>("ms");
    QTest::newRow("first") << 1 << 0;
    QTest::newRow("second") << 2 << 1000;
    QTest::newRow("fourth") << 4 << 4000;
    QTest::newRow("seventh") << 7 << 32000;
    QTest::newRow("eighth: capped") << 8 << 60000;
    QTest::newRow("far on") << 400 << 60000;
  }
  void waitsDoubleUpToAMinute() {
    QFETCH(int, inRow);
    QFETCH(int, ms);
    QCOMPARE(ResetPace::waitFor(inRow), ms);
  }

  void aRowWaitsThenShowsTheReconnectScreen() {
    int resets = 0, reconnects = 0;
    ResetPace pace([&] { ++resets; }, [&] { ++reconnects; });
    pace.unreadable();
    QCOMPARE(resets, 1);

    // Each later one of the row waits at least its time, then acts.
    const struct { int resets, reconnects, wait; } row[] = {{2, 0, 1000}, {3, 0, 2000}, {3, 1, 4000}, {3, 2, 8000}};
    for (const auto& step : row) {
      const qint64 asked = Clock::now();
      pace.unreadable();
      QVERIFY(pace.waiting());
      // One waiting stands for the replies that come meanwhile.
      pace.unreadable();
      QCOMPARE(resets + reconnects, step.resets + step.reconnects - 1);
      QTRY_COMPARE_WITH_TIMEOUT(resets + reconnects, step.resets + step.reconnects, 5000);
      QCOMPARE(resets, step.resets);
      QCOMPARE(reconnects, step.reconnects);
      QVERIFY(Clock::now() - asked >= step.wait);
    }

    // A readable reply ends the row and drops a waiting reset.
    pace.unreadable();
    QVERIFY(pace.waiting());
    pace.readable();
    QVERIFY(!pace.waiting());
    pace.unreadable();
    QCOMPARE(resets, 4);
  }

  void aResetLongAfterThePreviousOneIsAtOnce() {
    int resets = 0;
    ResetPace pace([&] { ++resets; }, {});
    pace.unreadable();
    pace.unreadable();
    QTRY_COMPARE_WITH_TIMEOUT(resets, 2, 5000);
    const qint64 last = Clock::now();
    QTRY_VERIFY_WITH_TIMEOUT(Clock::now() - last > 30000, 5000);
    pace.unreadable();
    QCOMPARE(resets, 3);
    QCOMPARE(pace.inRow(), 1);
  }

  // A server that answers every results check with {}: the client signs in
  // again three times, shows the reconnect screen, and stops there.
  void aServerThatAlwaysAnswersSoIsNotAskedForEver() {
    platform::Timers::setTimeScale(0.05);
    platform::Device::overrideResolution(QSize(1334, 750));
    platform::Device::overrideLanguage("en");
    QTemporaryDir dir;
    const QByteArray identity = "2401019ABCDEFGHIJ";
    {
      platform::KeyValueStore store(dir.path(), "qmk");
      store.set("UUID", identity);
      store.set("db17", R"([{"id":1,"name":"Light"}])");
      store.set("pictures17", "1");
      store.flush();
    }
    MiniHttpServer server;
    QVERIFY(server.listen());
    server.serve("/V1/welcome/", R"({"release":"1.1.0","releasedb":"17"})");
    server.serve("/V1/items/list/?full=1&lg=en&17", R"({"items":[{"id":1}]})");
    server.serve("/V1/gettoken/" + identity, R"({"bearer":"t0k"})");
    server.serve("/V1/users/?id=me", R"({"pseudo":"Al","balance":3,"tuto":1,"userid":4})");
    server.serve("/V1/games/?id=me", R"({"gamespending":[]})");
    server.serve("/V1/games/checkresults?id=me", "{}");
    const QByteArray token = "/V1/gettoken/" + identity;

    Settings s;
    s.setApi(server.baseUrl() + "/V1");
    s.myhost = server.baseUrl().mid(QStringLiteral("http://").size());
    s.dataDirectory = dir.path();
    auto client = std::make_unique<Gogogo>(s, std::make_unique<platform::DesktopPushService>());
    auto driver = std::make_unique<automation::Driver>(*client);
    QVERIFY(driver->waitShown("reco.recobtn", true, 20000));
    QCOMPARE(server.requestCount(token), 1 + ResetPace::kResetsInARow);
    driver->pause(300);
    QCOMPARE(server.requestCount(token), 1 + ResetPace::kResetsInARow);

    // The button signs in once; the reply after it brings the screen back.
    QVERIFY(driver->press("reco.recobtn"));
    QVERIFY(driver->waitShown("reco.recobtn", false, 5000));
    QVERIFY(driver->waitShown("reco.recobtn", true, 20000));
    QCOMPARE(server.requestCount(token), 2 + ResetPace::kResetsInARow);
    driver.reset();
    client.reset();
    platform::Device::reset();
  }
};

QTEST_MAIN(FightResultsReset)
#include "fight_results_reset.moc"
