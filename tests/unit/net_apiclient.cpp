// The game API client against a small local HTTP server: what each request
// carries, and which handler the outcome reaches.
#include "cache/LocalCacheSettings.h"
#include "cache/NetClassFactory.h"
#include "net/ApiClient.h"
#include "platform/Http.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using net::ApiClient;

namespace {

struct SeenRequest {
  QByteArray method, target, body;
  QList<QPair<QByteArray, QByteArray>> headers;
  QList<QByteArray> header(const QByteArray& name) const {
    QList<QByteArray> out;
    for (const auto& h : headers)
      if (h.first.compare(name, Qt::CaseInsensitive) == 0) out << h.second;
    return out;
  }
};

// Reads one request per connection and answers with a fixed status and body.
class TinyHttpServer : public QObject {
 public:
  QList<SeenRequest> seen;
  int status = 200;
  QByteArray replyBody = "{\"ok\":1}";

  TinyHttpServer() {
    QVERIFY(server_.listen(QHostAddress::LocalHost, 0));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] { onData(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  quint16 port() const { return server_.serverPort(); }

 private:
  void onData(QTcpSocket* s) {
    QByteArray& buf = buffers_[s];
    buf += s->readAll();
    const qsizetype end = buf.indexOf("\r\n\r\n");
    if (end < 0) return;
    SeenRequest r;
    const QList<QByteArray> lines = buf.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    r.method = first.value(0);
    r.target = first.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon < 0) continue;
      const QByteArray name = lines[i].left(colon).trimmed(), value = lines[i].mid(colon + 1).trimmed();
      r.headers.append({name, value});
      if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) length = value.toLongLong();
    }
    if (buf.size() < end + 4 + length) return;
    r.body = buf.mid(end + 4, length);
    buffers_.remove(s);
    seen << r;
    s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
             QByteArray::number(replyBody.size()) + "\r\nConnection: close\r\n\r\n" + replyBody);
    s->disconnectFromHost();
  }

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> buffers_;
};

struct Fixture {
  TinyHttpServer server;
  QStringList errors;
  ApiClient api{"http://127.0.0.1:" + QString::number(server.port()) + "/V1", "api.cards.test",
                [this](const QString& label) { errors << label; }};
};

// A port on which nothing listens.
quint16 closedPort() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

}  // namespace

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
  void cachedCallIsAnsweredFromTheStoredCopy();
};

void NetApiClient::onlyHostBeforeToken() {
  Fixture f;
  QByteArray body;
  f.api.call("/gettoken/abc", "GET", nullptr, [&](const QByteArray& b) { body = b; }, "token");
  QTRY_COMPARE_WITH_TIMEOUT(f.server.seen.size(), 1, 20000);
  const SeenRequest& r = f.server.seen.front();
  QCOMPARE(r.method, QByteArray("GET"));
  QCOMPARE(r.target, QByteArray("/V1/gettoken/abc"));
  QCOMPARE(r.header("Host"), QList<QByteArray>{"api.cards.test"});
  QVERIFY(r.header("Authorization").isEmpty());
  QTRY_COMPARE_WITH_TIMEOUT(body, QByteArray("{\"ok\":1}"), 20000);
  QVERIFY(f.errors.isEmpty());
}

void NetApiClient::bearerReplacesTheOldToken() {
  Fixture f;
  f.api.setBearer("first");
  f.api.setBearer("second");
  const platform::HeaderList expected{{"Host", "api.cards.test"}, {"Authorization", "Bearer second"}};
  QCOMPARE(f.api.headers, expected);
  f.api.call("/users/?id=me", "GET", nullptr, {}, "account");
  QTRY_COMPARE_WITH_TIMEOUT(f.server.seen.size(), 1, 20000);
  const SeenRequest& r = f.server.seen.front();
  QCOMPARE(r.target, QByteArray("/V1/users/?id=me"));
  QCOMPARE(r.header("Host"), QList<QByteArray>{"api.cards.test"});
  QCOMPARE(r.header("Authorization"), QList<QByteArray>{"Bearer second"});
}

void NetApiClient::formBody_data() {
  QTest::addColumn<QString>("method");
  QTest::newRow("POST") << "POST";
  QTest::newRow("PUT") << "PUT";
  QTest::newRow("DELETE") << "DELETE";
}

void NetApiClient::formBody() {
  QFETCH(QString, method);
  Fixture f;
  const platform::FormVariables vars{{"id", "me"}, {"name", QString::fromUtf8("Zoé & co")}, {"n", "12"}};
  f.api.call("/markets/305", method, &vars, {}, "form");
  QTRY_COMPARE_WITH_TIMEOUT(f.server.seen.size(), 1, 20000);
  const SeenRequest& r = f.server.seen.front();
  QCOMPARE(r.method, method.toLatin1());
  QCOMPARE(r.target, QByteArray("/V1/markets/305"));
  QCOMPARE(r.body, QByteArray("id=me&name=Zo%C3%A9%20%26%20co&n=12"));
  QCOMPARE(r.header("Content-Type"), QList<QByteArray>{"application/x-www-form-urlencoded"});
}

void NetApiClient::anyStatusIsACompletion() {
  Fixture f;
  f.server.status = 500;
  f.server.replyBody = "{\"error\":\"boom\"}";
  QByteArray body;
  bool done = false;
  f.api.call("/welcome/", "GET", nullptr, [&](const QByteArray& b) { body = b; done = true; }, "welcome");
  QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
  QCOMPARE(body, QByteArray("{\"error\":\"boom\"}"));
  QVERIFY(f.errors.isEmpty());
}

void NetApiClient::failureWithoutHandlerStillReportsError() {
  QStringList errors;
  ApiClient api("http://127.0.0.1:" + QString::number(closedPort()) + "/V1", "api.cards.test",
                [&](const QString& label) { errors << label; });
  api.call("/users/?tuto", "PUT", nullptr, {}, "tutodone");
  bool completed = false;
  api.call("/welcome/", "GET", nullptr, [&](const QByteArray&) { completed = true; }, "welcome");
  QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 2, 20000);
  errors.sort();
  QCOMPARE(errors, (QStringList{"tutodone", "welcome"}));
  QVERIFY(!completed);
}

void NetApiClient::newestCallIsRecorded() {
  Fixture f;
  f.api.call("/welcome/", "GET", nullptr, {}, "welcome");
  f.api.call("/games/?id=me&type=versus", "GET", nullptr, {}, "games");
  QCOMPARE(f.api.myReqInfos.label, QString("games"));
  QCOMPARE(f.api.myReqInfos.url.toString(),
           "http://127.0.0.1:" + QString::number(f.server.port()) + "/V1/games/?id=me&type=versus");
  QCOMPARE(f.api.myLoaderInfos.label, QString("games"));
  // Both calls still complete; neither replaces the other.
  QTRY_COMPARE_WITH_TIMEOUT(f.server.seen.size(), 2, 20000);
}

void NetApiClient::cachedCallIsAnsweredFromTheStoredCopy() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  cache::LocalCacheSettings::setWorkingDirectory(dir.path());
  cache::NetClassFactory::initialize(cache::LoaderKind::LocalCache, cache::URLLoaderKind::LocalCache);
  Fixture f;
  f.server.replyBody = "[{\"id\":1}]";
  QList<QByteArray> bodies;
  const QString path = "/items/list/?full=1&lg=en&r7";
  f.api.call(path, "GET", nullptr, [&](const QByteArray& b) { bodies << b; }, "items", true);
  QTRY_COMPARE_WITH_TIMEOUT(bodies.size(), 1, 20000);
  f.api.call(path, "GET", nullptr, [&](const QByteArray& b) { bodies << b; }, "items", true);
  QTRY_COMPARE_WITH_TIMEOUT(bodies.size(), 2, 20000);
  QCOMPARE(bodies[1], bodies[0]);
  QCOMPARE(bodies[0], QByteArray("[{\"id\":1}]"));
  QCOMPARE(f.server.seen.size(), 1);
  QVERIFY(f.errors.isEmpty());
  cache::NetClassFactory::reset();
}

QTEST_GUILESS_MAIN(NetApiClient)
#include "net_apiclient.moc"
