// The system side of the platform layer: HTTP, the key-value store, timers and
// the clock, files, device facts and the browser.
#include "MiniHttpServer.h"
#include "platform/Browser.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/KeyValueStore.h"
#include "platform/Timers.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using namespace platform;

namespace {

// What came of one request. Both callbacks raise calls, so a count of 1 means that exactly one of
// them ran, and ran once.
struct Result {
  std::optional<HttpReply> reply;
  std::optional<QString> failure;
  int calls = 0;
};

// Returns before any answer is in; the caller waits on calls. The callbacks share ownership of the
// result, so one that arrives after the test function has returned still writes to live memory.
std::shared_ptr<Result> start(const HttpRequest& request) {
  auto r = std::make_shared<Result>();
  Http::send(
      request,
      [r](const HttpReply& reply) {
        ++r->calls;
        r->reply = reply;
      },
      [r](const QString& reason) {
        ++r->calls;
        r->failure = reason;
      });
  return r;
}

}  // namespace

// One server and one temporary directory serve all the tests. A test that uses the server
// registers its own path and, to see what was sent, looks at the last recorded request.
class PlatformSystem : public QObject {
  Q_OBJECT
  MiniHttpServer server;
  QTemporaryDir tmp;

 private slots:
  // A failure here makes Qt Test skip the other tests, which could not tell a missing server from
  // a broken client.
  void initTestCase() { QVERIFY(server.listen()); }

  void hostHeaderIsTheOneGivenAndHeadersKeepTheirOrder() {
    server.serve("/V1/welcome/", "{}");
    HttpRequest request;
    request.url = QUrl(server.baseUrl() + "/V1/welcome/");
    request.headers = {{"Host", "api.example.com"}, {"Authorization", "Bearer abc"}, {"X-Last", "1"}};
    auto r = start(request);
    QTRY_VERIFY(r->calls == 1);
    QVERIFY(r->reply);
    const MiniHttpServer::Request& sent = server.requests().last();
    // The URL names another host, so a count of 1 shows that the given header replaced the
    // automatic one instead of joining it.
    QCOMPARE(sent.headerCount("Host"), 1);
    QCOMPARE(sent.header("Host"), QByteArray("api.example.com"));
    // Only the relative order counts, as other headers may stand between the two. A missing header
    // leaves its index at -1 and fails the check below.
    qsizetype auth = -1, last = -1;
    for (qsizetype i = 0; i < sent.headers.size(); ++i) {
      if (sent.headers[i].first == "Authorization") auth = i;
      if (sent.headers[i].first == "X-Last") last = i;
    }
    QVERIFY(auth >= 0 && last > auth);
  }

  void formVariablesGoInTheBody_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("body");
    // Values are UTF-8 and percent-encoded: "é" becomes %C3%A9 and a space %20, not "+". The "&",
    // "=" and "+" inside sym are escaped too, or they would split the pair or read as a space.
    const QByteArray form = "id=me&name=J%C3%A9r%C3%B4me%20K&sym=a%26b%3Dc%2B";
    QTest::newRow("POST") << "POST" << form;
    QTest::newRow("PUT") << "PUT" << form;
    QTest::newRow("DELETE") << "DELETE" << form;
    QTest::newRow("GET sends none") << "GET" << QByteArray();
  }
  void formVariablesGoInTheBody() {
    QFETCH(QString, method);
    QFETCH(QByteArray, body);
    server.serve("/users/", "");
    const FormVariables vars = {{"id", "me"}, {"name", "Jérôme K"}, {"sym", "a&b=c+"}};
    HttpRequest request;
    request.method = method;
    request.url = QUrl(server.baseUrl() + "/users/");
    request.variables = vars;
    auto r = start(request);
    QTRY_VERIFY(r->calls == 1);
    QVERIFY(r->reply);
    const MiniHttpServer::Request& sent = server.requests().last();
    QCOMPARE(sent.method, method.toLatin1());
    QCOMPARE(sent.body, body);
    if (!body.isEmpty()) {
      QCOMPARE(sent.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
      QCOMPARE(Http::encodeForm(vars), body);
    }
  }

  void anyStatusCompletesAndTransportFailureFails_data() {
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("status");
    QTest::newRow("200") << true << 200;
    QTest::newRow("404") << true << 404;
    QTest::newRow("500") << true << 500;
    QTest::newRow("refused") << false << 0;
  }
  void anyStatusCompletesAndTransportFailureFails() {
    QFETCH(bool, reachable);
    QFETCH(int, status);
    server.serve("/status", "body " + QByteArray::number(status), status);
    HttpRequest request;
    // The last row aims at a port nobody listens on, so the connection is refused and no status
    // ever exists.
    request.url = QUrl(reachable ? server.baseUrl() + "/status"
                                 : QStringLiteral("http://127.0.0.1:%1/status").arg(unusedLoopbackPort()));
    const int before = Http::requestsStarted();
    auto r = start(request);
    // The counter runs on across tests, hence the comparison with its earlier value. It has risen
    // by the time send() returns, whatever becomes of the request.
    QCOMPARE(Http::requestsStarted(), before + 1);
    QCOMPARE(r->calls, 0);  // never inside send()
    // Waiting for "more than 0" and then comparing with 1 shows a double callback as a 2.
    QTRY_VERIFY(r->calls > 0);
    QCOMPARE(r->calls, 1);
    if (reachable) {
      QVERIFY(r->reply);
      QCOMPARE(r->reply->status, status);
      QCOMPARE(r->reply->body, "body " + QByteArray::number(status));
    } else {
      QVERIFY(r->failure);
    }
  }

  void replyAboveTheSizeCapFails() {
    // Announces more than the cap; the client must give up rather than buffer it.
    QTcpServer raw;
    QVERIFY(raw.listen(QHostAddress::LocalHost, 0));
    // The accepted sockets are children of raw and go away with it, so nothing here deletes them.
    connect(&raw, &QTcpServer::newConnection, &raw, [&raw] {
      QTcpSocket* s = raw.nextPendingConnection();
      connect(s, &QTcpSocket::readyRead, s, [s] {
        s->readAll();
        // 70,000,000 bytes are announced, 4096 are sent and the connection stays open. The failure
        // must therefore come from the announced size; a client that waited for the rest would run
        // into the test's timeout.
        s->write("HTTP/1.1 200 OK\r\nContent-Length: 70000000\r\n\r\n" + QByteArray(4096, 'x'));
      });
    });
    HttpRequest request;
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/huge").arg(raw.serverPort()));
    auto r = start(request);
    QTRY_VERIFY(r->calls > 0);
    QCOMPARE(r->calls, 1);
    QVERIFY(r->failure);
  }

  void invalidAddressFailsLater() {
    // Even a request that cannot be started reports through the callback after send() has
    // returned, so callers have one path for failures.
    HttpRequest request;  // no address at all
    auto r = start(request);
    QCOMPARE(r->calls, 0);
    QTRY_VERIFY(r->failure);
  }

  void storeWritesOnlyOnFlushOrDestruction() {
    const QString dir = tmp.filePath("store");
    // Four bytes: a, zero, b and 0xff. The length is given because the zero would otherwise end
    // the string, and the store must keep both odd bytes.
    const QByteArray binary("a\0b\xff", 4);
    auto store = std::make_unique<KeyValueStore>(dir, "qmk");
    QCOMPARE(store->filePath(), dir + "/qmk.sqlite");
    store->set("UUID", "240305ABCDEFGHIJ");
    store->set("db17", binary);
    QVERIFY(store->has("UUID"));
    QCOMPARE(store->value("db17"), binary);
    // A second store on the same file sees only what is on disk, so the values set above are still
    // in the first store's memory.
    QVERIFY(!KeyValueStore(dir, "qmk").has("UUID"));

    QVERIFY(store->flush());
    // Written values are read back from the file.
    QCOMPARE(store->value("db17"), binary);
    {
      // The inner scope closes this store before the first one writes again.
      KeyValueStore reopened(dir, "qmk");
      QCOMPARE(reopened.value("UUID"), QByteArray("240305ABCDEFGHIJ"));
      QCOMPARE(reopened.value("db17"), binary);
      QVERIFY(!reopened.has("missing"));
      // A missing key reads as an empty value; has() is what tells it from a stored empty one.
      QVERIFY(reopened.value("missing").isEmpty());
    }
    store->set("UUID", "replaced");
    store->set("later", "x");
    store.reset();  // flushes
    // Opened only after the reset, so that it reads what the destructor wrote.
    KeyValueStore last(dir, "qmk");
    QCOMPARE(last.value("UUID"), QByteArray("replaced"));
    QCOMPARE(last.value("later"), QByteArray("x"));
    // The name picks the file, so a store called "other" in the same directory shares nothing with
    // this one.
    QVERIFY(!KeyValueStore(dir, "other").has("UUID"));
  }

  void timerHandlesAreFreshAndClearStopsThem() {
    // Clearing 0 or a number never handed out does nothing. Real handles are above 0, so 0 can
    // stand for "no timer".
    Timers::clear(0);
    Timers::clear(987654);
    QVERIFY(!Timers::isActive(0));
    int once = 0, cleared = 0, repeats = 0;
    const int a = Timers::setTimeout(1, [&] { ++once; });
    const int b = Timers::setTimeout(1, [&] { ++cleared; });
    // Declared ahead of the call because the callback reads it by reference. That works since the
    // callback runs from the event loop, after setInterval() has returned and c holds the handle.
    int c = 0;
    c = Timers::setInterval(1, [&] {
      if (++repeats == 3) Timers::clear(c);
    });
    QVERIFY(a > 0 && b > a && c > b);
    QVERIFY(Timers::isActive(b));
    Timers::clear(b);
    QVERIFY(!Timers::isActive(b));
    QTRY_COMPARE(once, 1);
    QTRY_VERIFY(!Timers::isActive(c));
    QCOMPARE(repeats, 3);
    QVERIFY(!Timers::isActive(a));  // a one-shot is over once it ran
    // Wait on a later timer so the cleared ones had every chance to run.
    bool later = false;
    const int d = Timers::setTimeout(20, [&] { later = true; });
    // Larger than c although the earlier timers are over: handles are not reused, so a stale one
    // cannot stop a newer timer.
    QVERIFY(d > c);
    QTRY_VERIFY(later);
    QCOMPARE(cleared, 0);
    QCOMPARE(once, 1);
    QCOMPARE(repeats, 3);
  }

  void timeScaleAppliesToDurations_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("scaled");
    QTest::newRow("unscaled") << 1.0 << 2000 << 2000;
    QTest::newRow("tenth") << 0.1 << 2000 << 200;
    // 15 * 0.1 is 1.5, which rounds up to 2.
    QTest::newRow("rounded") << 0.1 << 15 << 2;
    // 4 * 0.1 is 0.4 and would round to 0; a duration that was not zero is held at 1 ms at least.
    QTest::newRow("never below 1") << 0.1 << 4 << 1;
    QTest::newRow("zero stays zero") << 0.1 << 0 << 0;
    QTest::newRow("slower") << 2.0 << 900 << 1800;
  }
  void timeScaleAppliesToDurations() {
    QFETCH(double, scale);
    QFETCH(int, ms);
    QFETCH(int, scaled);
    Timers::setTimeScale(scale);
    QCOMPARE(Timers::timeScale(), scale);
    QCOMPARE(Timers::scaled(ms), scaled);
    // The scale holds for the whole process, so the next tests need it back at 1.
    Timers::setTimeScale(1.0);
  }

  void sleepHoldsTheThreadForApplicationTime() {
    Timers::setTimeScale(0.1);
    bool ran = false;
    // Due at once, so it would fire during the sleep if that ran the event loop instead of
    // blocking the thread.
    Timers::setTimeout(0, [&] { ran = true; });
    const qint64 before = Clock::now();
    Clock::sleep(1000);  // about 100 ms of real time
    const qint64 after = Clock::now();
    // The clock counts application time: 100 real ms at scale 0.1 have to show as 1000 or more.
    QVERIFY2(after - before >= 1000, qPrintable(QString::number(after - before)));
    QVERIFY(!ran);     // nothing ran meanwhile
    QTRY_VERIFY(ran);  // and it runs afterwards
    Timers::setTimeScale(1.0);
    QVERIFY(Clock::now() >= after);  // a new scale never turns the clock back
  }

  void frameHandlersMayChangeTheSetWhileRunning() {
    int selfRemoving = 0, steady = 0, added = 0;
    int selfHandle = 0, steadyHandle = 0, addedHandle = 0;
    // Removes itself and adds a handler in the middle of a tick, while the ticker is going through
    // its set.
    selfHandle = FrameTicker::add([&] {
      ++selfRemoving;
      FrameTicker::remove(selfHandle);
      addedHandle = FrameTicker::add([&] { ++added; });
    });
    steadyHandle = FrameTicker::add([&] { ++steady; });
    // steady reaching 3 shows that the removal neither skipped its neighbour nor stopped the
    // ticks.
    QTRY_VERIFY(steady >= 3 && added >= 2);
    QCOMPARE(selfRemoving, 1);
    // The handlers refer to locals, so they must be gone before the function returns. Removing the
    // same handle twice is allowed.
    FrameTicker::remove(steadyHandle);
    FrameTicker::remove(addedHandle);
    FrameTicker::remove(addedHandle);
  }

  void filesCopyMoveAndWriteReplace() {
    const QString a = tmp.filePath("f/deep/a.txt"), b = tmp.filePath("f/b.txt");
    QVERIFY(Files::write(a, "one"));  // creates the directories
    QVERIFY(Files::write(b, "two"));
    // The target already exists: copy() must replace it, which QFile::copy alone refuses to do.
    // The same goes for move() below.
    QVERIFY(Files::copy(a, b));
    QCOMPARE(Files::read(b), QByteArray("one"));
    QVERIFY(Files::write(a, "three"));
    QVERIFY(Files::move(a, b));
    QVERIFY(!Files::exists(a));
    QCOMPARE(Files::read(b), QByteArray("three"));
    QVERIFY(Files::remove(b));
    // Starts as true, so the false below comes from read(). The flag tells a missing file from an
    // empty one.
    bool ok = true;
    QVERIFY(Files::read(b, &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(!Files::write(tmp.filePath("f"), "a directory is in the way"));
    QVERIFY(Files::isDirectory(tmp.filePath("f")));
  }

  void deviceFactsAndOverrides() {
    // Overrides outlast a test, so they are dropped before the real facts are read and again at
    // the end.
    Device::reset();
    QCOMPARE(Device::applicationVersion(), QString("1.1.0"));
    QVERIFY(!Device::language().contains('_'));
    QVERIFY(!Device::resolution().isEmpty());
#ifdef Q_OS_LINUX
    QVERIFY(Device::runtimeVersionText().startsWith("LNX "));
#endif
    Device::overrideResolution(QSize(1024, 768));
    Device::overrideRuntimeVersionText("IOS 17.0");
    Device::overrideLanguage("fr");
    QCOMPARE(Device::resolution(), QSize(1024, 768));
    QCOMPARE(Device::runtimeVersionText(), QString("IOS 17.0"));
    QCOMPARE(Device::language(), QString("fr"));
    Device::reset();
    QVERIFY(Device::runtimeVersionText() != "IOS 17.0");
  }

  // Desktops name their locale with a region ("fr_FR"); the device reports the language alone.
  void languageCodeOfLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("fr_FR") << QLocale("fr_FR") << "fr";
    QTest::newRow("fr_CA") << QLocale("fr_CA") << "fr";
    QTest::newRow("en_GB") << QLocale("en_GB") << "en";
    QTest::newRow("de_CH") << QLocale("de_CH") << "de";
    // The C locale names no language of its own; English stands in.
    QTest::newRow("C") << QLocale::c() << "en";
  }
  void languageCodeOfLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    QCOMPARE(Device::languageCode(locale), code);
  }

  void browserRecordsWhatWasOpenedWhenOffscreen() {
    if (QGuiApplication::platformName() != "offscreen") QSKIP("would open a real browser");
    // The list may hold earlier addresses, so the test checks that it grew by one and what came
    // last.
    const int before = int(Browser::opened().size());
    Browser::open("http://127.0.0.1:8080/forum");
    QCOMPARE(Browser::opened().size(), before + 1);
    QCOMPARE(Browser::opened().last(), QString("http://127.0.0.1:8080/forum"));
  }
};

QTEST_MAIN(PlatformSystem)
#include "platform_system.moc"
