// The sandbox's HTTP ports over raw TCP: how a connection is kept, ended,
// refused and timed out, how many one source may hold, and the test mode's
// reply delay, which keeps replies in order.
#include "Sandbox.h"

#include <QTcpSocket>
#include <QtTest>
#include <memory>

namespace {

// Writes exact request bytes to the sandbox's API port and judges the server by the statuses it
// sends back and by whether it closes the connection. Each test starts its own server through
// start(), with the limits it wants to reach, then drives one or more RawClient objects. Replies
// pile up in a client's buffer and are parsed anew at every look, so a test can wait for a number
// of them and compare the whole sequence afterwards. Waiting runs the event loop and ends as soon
// as the condition holds; the constant below is the upper bound in milliseconds.
constexpr int kWait = 10000;

// Neither request has a Connection header, so HTTP/1.1 keeps the connection open after it. They
// answer 200 and 404, which makes them easy to tell apart in a sequence.
const QByteArray kWelcome = "GET /V1/welcome/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
const QByteArray kMissing = "GET /V1/nothing-here HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// One client connection that keeps every byte received and reads the replies' statuses.
class RawClient {
 public:
  // The handler is attached before connecting so that no byte is missed. It holds this object's
  // address, so a client must not move, and lists of clients store pointers. Binding has to come
  // before connecting, as it sets the address the server sees.
  explicit RawClient(quint16 port, const QHostAddress& from = QHostAddress()) {
    QObject::connect(&socket, &QTcpSocket::readyRead, [this] { raw += socket.readAll(); });
    if (!from.isNull()) socket.bind(from);
    socket.connectToHost(QHostAddress::LocalHost, port);
  }
  bool connected() {
    return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, kWait);
  }
  void send(const QByteArray& bytes) {
    socket.write(bytes);
    socket.flush();
  }
  // The status of every whole reply received so far, in order.
  QList<int> statuses() const {
    QList<int> out;
    qsizetype at = 0;
    // Each search starts after the previous body, so a blank line inside a body is not taken for
    // the end of a head.
    for (qsizetype end = raw.indexOf("\r\n\r\n", at); end >= 0; end = raw.indexOf("\r\n\r\n", at)) {
      const QByteArray head = raw.mid(at, end - at);
      qsizetype length = 0;
      for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
      // The body is still on its way. With the head ending at 100 and a length of 20, 124 bytes
      // are needed; until then the reply is not counted.
      if (raw.size() < end + 4 + length) break;
      out << head.split(' ').value(1).toInt();
      at = end + 4 + length;
    }
    return out;
  }
  bool replies(int n) {
    return QTest::qWaitFor([&] { return statuses().size() >= n; }, kWait);
  }
  // A socket that never connected is in this state too, so check connected() first.
  bool closedByServer() {
    return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, kWait);
  }

  QTcpSocket socket;
  QByteArray raw;
};

}  // namespace

class SandboxHttp : public QObject {
  Q_OBJECT

  std::unique_ptr<sandbox::Sandbox> server;

  void start(const sandbox::Options& base = {}) {
    sandbox::Options options = base;
    // Port 0 lets the system pick a free one, so port() is known only after the start.
    options.apiPort = options.webPort = options.fightPort = 0;
    server = std::make_unique<sandbox::Sandbox>(options);
    QVERIFY2(server->start(), qPrintable(server->errorText()));
  }
  quint16 port() const { return server->apiPort(); }

  // Uses a new connection to show that whatever happened on another one has not disturbed the
  // server.
  void checkStillServing() {
    RawClient fresh(port());
    QVERIFY(fresh.connected());
    fresh.send(kWelcome);
    QVERIFY(fresh.replies(1));
    QCOMPARE(fresh.statuses(), QList<int>{200});
  }

 private slots:
  void cleanup() { server.reset(); }

  void requestsAreAnsweredThenTheConnectionKeptOrEnded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("ends");
    const QByteArray closing = "GET /V1/welcome/ HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    const QByteArray old = "GET /V1/welcome/ HTTP/1.0\r\n\r\n";
    const QByteArray oldKept = "GET /V1/welcome/ HTTP/1.0\r\nConnection: keep-alive\r\n\r\n";
    // The typed parameter turns a braced list into a QList, which the stream operator could not
    // do.
    auto row = [](const char* name, const QByteArray& bytes, QList<int> statuses, bool ends) {
      QTest::newRow(name) << bytes << statuses << ends;
    };
    row("kept by default", kWelcome + kMissing + kWelcome, {200, 404, 200}, false);
    // The second request must get no answer, hence one status for two requests.
    row("Connection: close is the last", closing + kWelcome, {200}, true);
    row("HTTP/1.0 closes", old + kWelcome, {200}, true);
    row("HTTP/1.0 kept when asked", oldKept + kWelcome, {200, 200}, false);
    // The length is exactly that of "type=versus". Without a token the answer is 401, but the body
    // must still be consumed or the next request would start in the wrong place.
    row("a form body, then the next", "POST /V1/games/ HTTP/1.1\r\nContent-Length: 11\r\n\r\ntype=versus" + kWelcome,
        {401, 200}, false);
    row("garbage for a request line", "GARBAGE\r\n\r\n", {400}, true);
    row("no version", "GET /V1/welcome/\r\n\r\n", {400}, true);
    row("a space in the target", "GET /V1/wel come/ HTTP/1.1\r\n\r\n", {400}, true);
    // The length is given because the bytes include zeros, where a plain C string would end.
    row("raw bytes", QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 15), {400}, true);
    row("a header without a colon", "GET /V1/welcome/ HTTP/1.1\r\nHost x\r\n\r\n", {400}, true);
    row("a folded header", "GET /V1/welcome/ HTTP/1.1\r\nX-A: 1\r\n  2\r\n\r\n", {400}, true);
    row("two different lengths", "POST /V1/games/ HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", {400},
        true);
    row("a length that is not a number", "POST /V1/games/ HTTP/1.1\r\nContent-Length: -1\r\n\r\n", {400}, true);
    row("an unknown version", "GET /V1/welcome/ HTTP/1.7\r\n\r\n", {505}, true);
    row("a chunked body", "POST /V1/games/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", {501}, true);
    row("a body beyond the limit", "POST /V1/games/ HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", {413}, true);
    // About 1.1 million bytes of padding with no blank line after them: the refusal has to come
    // before the head is complete.
    row("a head beyond the limit", "GET /V1/welcome/ HTTP/1.1\r\nX-Pad: " + QByteArray(1100 * 1024, 'p'), {431}, true);
    row("a good request, then garbage", kWelcome + "GARBAGE\r\n\r\n" + kWelcome, {200, 400}, true);
  }

  void requestsAreAnsweredThenTheConnectionKeptOrEnded() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, statuses);
    QFETCH(bool, ends);
    start();
    RawClient client(port());
    QVERIFY(client.connected());
    client.send(bytes);
    QVERIFY(client.replies(int(statuses.size())));
    if (ends) {
      // After the close nothing more can arrive, so the comparison below also proves that later
      // requests in the same bytes went unanswered.
      QVERIFY(client.closedByServer());
    } else {
      // Still open: one more request on it is answered.
      client.send(kWelcome);
      QVERIFY(client.replies(int(statuses.size()) + 1));
      statuses << 200;
    }
    QCOMPARE(client.statuses(), statuses);
    checkStillServing();
  }

  void idleConnectionsAreClosed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("never a byte") << QByteArray();
    QTest::newRow("after a reply") << kWelcome;
    // Blank lines do not start a request: the idle time still applies and the connection ends
    // without a status.
    QTest::newRow("after blank lines only") << QByteArray("\r\n").repeated(20);
  }

  void idleConnectionsAreClosed() {
    QFETCH(QByteArray, bytes);
    sandbox::Options options;
    options.httpIdleTimeoutMs = 200;
    // Far longer than the test waits, so a close can come from the idle time alone. The next test
    // swaps the two.
    options.httpRequestTimeoutMs = 600000;
    start(options);
    RawClient client(port());
    QVERIFY(client.connected());
    if (!bytes.isEmpty()) client.send(bytes);
    QVERIFY(client.closedByServer());
    QCOMPARE(client.statuses(), bytes.startsWith("GET") ? QList<int>{200} : QList<int>{});
  }

  // The request time runs from a request's first byte: bytes that keep coming slowly do not renew it.
  void slowRequestsAreCutOff_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("trickle");  // then one more byte every 50 ms
    QTest::newRow("a head that stops") << QByteArray("GET /V1/welcome/ HTTP/1.1\r\nHost: x\r\n") << false;
    QTest::newRow("a head that never ends") << QByteArray("GET /V1/welcome/ HTTP/1.1\r\nX-Pad: ") << true;
    QTest::newRow("a body that never comes")
        << QByteArray("POST /V1/games/ HTTP/1.1\r\nContent-Length: 100\r\n\r\ntype=") << false;
  }

  void slowRequestsAreCutOff() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, trickle);
    sandbox::Options options;
    options.httpIdleTimeoutMs = 600000;
    options.httpRequestTimeoutMs = 300;
    start(options);
    RawClient client(port());
    QVERIFY(client.connected());
    client.send(bytes);
    // At most 200 bytes over ten seconds; it stops once the server has cut the connection,
    // expected after about six bytes.
    for (int i = 0; trickle && i < 200 && client.socket.state() == QAbstractSocket::ConnectedState; ++i) {
      client.send("p");
      QTest::qWait(50);  // the pace of a slow sender
    }
    QVERIFY(client.closedByServer());
    QCOMPARE(client.statuses(), QList<int>{408});
  }

  void connectionsPerSourceAreBounded() {
    sandbox::Options options;
    options.maxConnectionsPerSource = 3;
    start(options);
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i) {
      held.push_back(std::make_unique<RawClient>(port()));
      QVERIFY(held.back()->connected());
      held.back()->send(kWelcome);
      // Waiting for each reply makes sure the server has taken this connection on before the
      // fourth arrives.
      QVERIFY(held.back()->replies(1));
    }
    RawClient fourth(port());
    QVERIFY(fourth.connected());
    // The refusal comes without a request: the connection is accepted, told 503 and closed.
    QVERIFY(fourth.replies(1));
    QCOMPARE(fourth.statuses(), QList<int>{503});
    QVERIFY(fourth.closedByServer());

    // Another loopback address counts as another source, with places of its own.
    RawClient elsewhere(port(), QHostAddress("127.0.0.2"));
    QVERIFY(elsewhere.connected());
    elsewhere.send(kWelcome);
    QVERIFY(elsewhere.replies(1));
    QCOMPARE(elsewhere.statuses(), QList<int>{200});

    // A place that is given up is free again, once the server has seen the close.
    held.front()->socket.disconnectFromHost();
    // Tries again with a new connection each time, as an attempt made before the server notices
    // the close still gets 503.
    QVERIFY(QTest::qWaitFor(
        [&] {
          RawClient again(port());
          if (!again.connected()) return false;
          again.send(kWelcome);
          return again.replies(1) && again.statuses() == QList<int>{200};
        },
        kWait));
  }

  void hundredsOfLoopbackClientsAreServed() {
    start();
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < 300; ++i) clients.push_back(std::make_unique<RawClient>(port()));
    // All are opened first and all requests sent before a reply is awaited, so the server holds
    // 300 connections from one source at once.
    for (auto& c : clients) {
      QVERIFY(c->connected());
      c->send(kWelcome);
    }
    for (auto& c : clients) {
      QVERIFY(c->replies(1));
      QCOMPARE(c->statuses(), QList<int>{200});
    }
  }

  void delayedRepliesKeepTheirOrder() {
    sandbox::Options options;
    options.replyDelayMs = 20;
    // Almost as large as the delay itself, so replies timed independently could overtake each
    // other.
    options.replyJitterMs = 19;
    start(options);
    RawClient client(port());
    QVERIFY(client.connected());
    QList<int> expected;
    QByteArray requests;
    for (int i = 0; i < 30; ++i) {
      // Every third request, starting with the first, is the 404 one. The uneven pattern makes a
      // swap between different replies visible.
      requests += i % 3 ? kWelcome : kMissing;
      expected << (i % 3 ? 200 : 404);
    }
    client.send(requests);
    QVERIFY(client.replies(int(expected.size())));
    QCOMPARE(client.statuses(), expected);
  }
};

QTEST_GUILESS_MAIN(SandboxHttp)
#include "sandbox_http.moc"
