// The game API client against a small local HTTP server: what each request
// carries, and which handler the outcome reaches.
#include "cache/LocalCacheSettings.h"
#include "cache/NetClassFactory.h"
#include "net/ApiClient.h"
#include "MiniHttpServer.h"
#include "platform/Http.h"

#include <QTemporaryDir>
#include <memory>
#include <QtTest>

using net::ApiClient;

namespace {

// A small valid JSON body for tests in which the content of the reply doesn't matter.
const QByteArray kOk = "{\"ok\":1}";

// The order of the members is part of the setup. The server listens before its base URL is read
// for api, and errors and loaders exist before api is given access to them. Destruction runs in
// reverse, so the client goes first.
struct Fixture {
  MiniHttpServer server;
  // Kept as a flag because a QVERIFY can't stop a test from inside an initialiser; each test
  // checks it before relying on the server.
  bool listening = server.listen();
  QStringList errors;
  cache::NetClassFactory loaders;
  // The error callback holds this, so a Fixture must stay where it was built and not be copied or
  // moved.
  ApiClient api{server.baseUrl() + "/V1", "api.cards.test", [this](const QString& label) { errors << label; }, loaders};

  int seen() const { return server.requestCount(); }
  // Needs at least one recorded request: wait for seen() to reach 1 before calling it.
  const MiniHttpServer::Request& first() const { return server.requests().front(); }
};

}  // namespace

// Each test builds its own server and client, so headers, recorded requests and cached replies
// don't carry over from one to the next.
class NetApiClient : public QObject {
  Q_OBJECT
 private slots:
  void onlyHostBeforeToken();
  void bearerReplacesTheOldToken();
  void formBody_data();
  void formBody();
  void anyStatusIsACompletion();
  void failureWithoutHandlerStillReportsError();
  void newestCallIsRecorded();
  void noHandlerRunsAfterTheClientIsGone();
  void cachedCallIsAnsweredFromTheStoredCopy();
};

// No bearer is set here, so Host has to be the only one of the two headers that is sent.
void NetApiClient::onlyHostBeforeToken() {
  Fixture f;
  QVERIFY(f.listening);
  f.server.serve("/V1/gettoken/abc", kOk);
  QByteArray body;
  f.api.call(
      "/gettoken/abc", "GET", nullptr, [&](const QByteArray& b) { body = b; }, "token");
  QTRY_COMPARE_WITH_TIMEOUT(f.seen(), 1, 20000);
  const MiniHttpServer::Request& r = f.first();
  QCOMPARE(r.method, QByteArray("GET"));
  QCOMPARE(r.target, QByteArray("/V1/gettoken/abc"));
  // The connection goes to the local server, yet Host carries the configured name. The count below
  // makes sure it replaces the automatic Host header instead of joining it.
  QCOMPARE(r.header("Host"), QByteArray("api.cards.test"));
  QCOMPARE(r.headerCount("Host"), 1);
  QCOMPARE(r.headerCount("Authorization"), 0);
  // The request reaches the server before the reply reaches the handler, so the body needs a wait
  // of its own.
  QTRY_COMPARE_WITH_TIMEOUT(body, kOk, 20000);
  QVERIFY(f.errors.isEmpty());
}

void NetApiClient::bearerReplacesTheOldToken() {
  Fixture f;
  QVERIFY(f.listening);
  f.api.setBearer("first");
  f.api.setBearer("second");
  // Setting the bearer twice leaves one Authorization entry, after Host. The comparison covers the
  // order of the list as well as its content.
  const platform::HeaderList expected{{"Host", "api.cards.test"}, {"Authorization", "Bearer second"}};
  QCOMPARE(f.api.headers, expected);
  f.api.call("/users/?id=me", "GET", nullptr, {}, "account");
  QTRY_COMPARE_WITH_TIMEOUT(f.seen(), 1, 20000);
  const MiniHttpServer::Request& r = f.first();
  QCOMPARE(r.target, QByteArray("/V1/users/?id=me"));
  QCOMPARE(r.header("Host"), QByteArray("api.cards.test"));
  QCOMPARE(r.headerCount("Host"), 1);
  QCOMPARE(r.header("Authorization"), QByteArray("Bearer second"));
  QCOMPARE(r.headerCount("Authorization"), 1);
}

// One row for each method that must carry the form, DELETE included.
void NetApiClient::formBody_data() {
  QTest::addColumn<QString>("method");
  QTest::newRow("POST") << "POST";
  QTest::newRow("PUT") << "PUT";
  QTest::newRow("DELETE") << "DELETE";
}

void NetApiClient::formBody() {
  QFETCH(QString, method);
  Fixture f;
  QVERIFY(f.listening);
  // The values exercise the encoding: é is C3 A9 in UTF-8 and becomes %C3%A9, a space becomes %20
  // and not a plus sign, and & becomes %26 so that it doesn't end the field. The fields keep the
  // order given here.
  const platform::FormVariables vars{{"id", "me"}, {"name", QString::fromUtf8("Zoé & co")}, {"n", "12"}};
  f.api.call("/markets/305", method, &vars, {}, "form");
  QTRY_COMPARE_WITH_TIMEOUT(f.seen(), 1, 20000);
  const MiniHttpServer::Request& r = f.first();
  QCOMPARE(r.method, method.toLatin1());
  QCOMPARE(r.target, QByteArray("/V1/markets/305"));
  QCOMPARE(r.body, QByteArray("id=me&name=Zo%C3%A9%20%26%20co&n=12"));
  QCOMPARE(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
}

void NetApiClient::anyStatusIsACompletion() {
  Fixture f;
  QVERIFY(f.listening);
  // A 500 is still a complete HTTP exchange: its body goes to the completion handler and the error
  // callback stays silent.
  f.server.serve("/V1/welcome/", "{\"error\":\"boom\"}", 500, "application/json");
  QByteArray body;
  bool done = false;
  f.api.call(
      "/welcome/", "GET", nullptr,
      [&](const QByteArray& b) {
        body = b;
        done = true;
      },
      "welcome");
  QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
  QCOMPARE(body, QByteArray("{\"error\":\"boom\"}"));
  QVERIFY(f.errors.isEmpty());
}

void NetApiClient::failureWithoutHandlerStillReportsError() {
  QStringList errors;
  const cache::NetClassFactory loaders;
  // Nothing listens on this port, so both calls fail without any HTTP reply. This is the case that
  // belongs to the error callback.
  ApiClient api(
      "http://127.0.0.1:" + QString::number(unusedLoopbackPort()) + "/V1", "api.cards.test",
      [&](const QString& label) { errors << label; }, loaders);
  api.call("/users/?tuto", "PUT", nullptr, {}, "tutodone");
  bool completed = false;
  api.call(
      "/welcome/", "GET", nullptr, [&](const QByteArray&) { completed = true; }, "welcome");
  QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 2, 20000);
  // The two failures may arrive in either order, so the labels are sorted before comparing.
  errors.sort();
  QCOMPARE(errors, (QStringList{"tutodone", "welcome"}));
  QVERIFY(!completed);
}

void NetApiClient::newestCallIsRecorded() {
  Fixture f;
  QVERIFY(f.listening);
  f.api.call("/welcome/", "GET", nullptr, {}, "welcome");
  f.api.call("/games/?id=me&type=versus", "GET", nullptr, {}, "games");
  // Checked before the event loop has run again, so call() itself must fill in these records
  // rather than leave it to the reply.
  QCOMPARE(f.api.myReqInfos.label, QString("games"));
  QCOMPARE(f.api.myReqInfos.url.toString(), f.server.baseUrl() + "/V1/games/?id=me&type=versus");
  QCOMPARE(f.api.myLoaderInfos.label, QString("games"));
  // Both calls still complete; neither replaces the other.
  QTRY_COMPARE_WITH_TIMEOUT(f.seen(), 2, 20000);
}

void NetApiClient::noHandlerRunsAfterTheClientIsGone() {
  // An address without a scheme fails on the next turn of the event loop, in call order.
  QStringList errors;
  const cache::NetClassFactory loaders;
  // Held by pointer so that the client can be destroyed while its call is still pending.
  auto gone = std::make_unique<ApiClient>(
      "no-scheme/V1", "h", [&](const QString& l) { errors << "gone " + l; }, loaders);
  bool completed = false;
  gone->call(
      "/welcome/", "GET", nullptr, [&](const QByteArray&) { completed = true; }, "welcome");
  gone.reset();
  ApiClient kept(
      "no-scheme/V1", "h", [&](const QString& l) { errors << "kept " + l; }, loaders);
  // This later call acts as a marker. A failure from the destroyed client would come first and
  // leave "gone welcome" in the list, so finding exactly "kept welcome" shows that it was dropped.
  kept.call("/welcome/", "GET", nullptr, {}, "welcome");
  QTRY_COMPARE_WITH_TIMEOUT(errors, QStringList{"kept welcome"}, 20000);
  QVERIFY(!completed);
}

void NetApiClient::cachedCallIsAnsweredFromTheStoredCopy() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  Fixture f;
  // The cache directory is set before initialize selects the local cache. A new temporary
  // directory means that the first call finds nothing stored.
  f.loaders.settings().setWorkingDirectory(dir.path());
  f.loaders.initialize(cache::LoaderKind::LocalCache, cache::URLLoaderKind::LocalCache);
  QVERIFY(f.listening);
  f.server.serve("/V1/items/list/?full=1&lg=en&r7", "[{\"id\":1}]", 200, "application/json");
  QList<QByteArray> bodies;
  const QString path = "/items/list/?full=1&lg=en&r7";
  f.api.call(
      path, "GET", nullptr, [&](const QByteArray& b) { bodies << b; }, "items", true);
  QTRY_COMPARE_WITH_TIMEOUT(bodies.size(), 1, 20000);
  // Issued only after the first reply has arrived, so that a stored copy can exist by then.
  f.api.call(
      path, "GET", nullptr, [&](const QByteArray& b) { bodies << b; }, "items", true);
  QTRY_COMPARE_WITH_TIMEOUT(bodies.size(), 2, 20000);
  QCOMPARE(bodies[1], bodies[0]);
  QCOMPARE(bodies[0], QByteArray("[{\"id\":1}]"));
  // Two answers but one request: the second body never came from the server.
  QCOMPARE(f.seen(), 1);
  QVERIFY(f.errors.isEmpty());
}

// No window is needed, only an event loop for the sockets and timed waits.
QTEST_GUILESS_MAIN(NetApiClient)
#include "net_apiclient.moc"
