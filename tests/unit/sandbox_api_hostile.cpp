// Hostile requests to the game API (and the sign-up form) over real HTTP:
// every variable of every call that writes takes SQL-like, huge, malformed and
// out-of-range values; odd methods and paths; no or bad tokens on every
// protected call; raw bytes. The sandbox answers JSON, never shows another
// player's data, and keeps serving.
#include "ApiRequest.h"
#include "Sandbox.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

using Reply = ApiReply;

// One shared list for the API calls and the sign-up form, built on first use. Each of its 16
// values goes through percent-encoding before it is sent, so entries may hold any byte.
const QList<QByteArray>& hostileValues() {
  // Some entries sit on a limit: 9223372036854775808 is 2^63, one more than a signed 64-bit
  // integer holds, and 1e999 is beyond a double. The nul entry gives its length of 3, since a
  // plain literal would end at the nul and become "me". The bytes c3 28 ff are not valid UTF-8,
  // because 28 cannot follow c3.
  static const QList<QByteArray> values{
      "' OR '1'='1",
      "1; DROP TABLE accounts; --",
      "me' --",
      "1 UNION SELECT token FROM accounts",
      "1) OR (1=1",
      QByteArray(600 * 1024, '7'),
      "-1",
      "0",
      "9223372036854775808",
      "1e999",
      "",
      QByteArray("me\0", 3),
      "\xc3\x28\xff",
      "me&id=2",
      "  me  ",
      "<b>x</b>",
  };
  return values;
}

}  // namespace

// Qt runs init before and cleanup after each data row, so each row meets a new server with the
// same two accounts. Alice is the one who sends the hostile requests; Bob is the player whose data
// must neither change nor show up in her replies.
class SandboxApiHostile : public QObject {
  Q_OBJECT

  std::unique_ptr<sandbox::Sandbox> server;
  QNetworkAccessManager net;
  qint64 alice = 0, bob = 0;
  QString aliceToken, bobToken;

  // A token and an authorization value are separate ways in: the second becomes the whole header
  // value as it stands, which lets a test send a malformed credential. An empty one adds no header
  // here. The port is read from the server on each call because init asks for port 0.
  Reply call(const QByteArray& method, const QByteArray& path, const QString& token = {}, const QByteArray& body = {},
             const QByteArray& authorization = {}) {
    QList<QPair<QByteArray, QByteArray>> headers;
    if (!authorization.isEmpty()) headers.append({"Authorization", authorization});
    // The path counts as already encoded, so "%00" reaches the server as "%00" and is not encoded
    // again to "%2500".
    return sendApiRequest(net, method,
                          QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(server->apiPort()) + path), token,
                          body, headers);
  }

  // Gives an empty string when the reply is no JSON object or has no "bearer"; callers test for
  // that to learn that no token was issued.
  QString tokenFor(const QByteArray& identity) {
    const Reply r = call("GET", "/V1/gettoken/" + identity);
    return r.json.is_object() ? QString::fromStdString(r.json.value("bearer", "")) : QString();
  }

  // Takes the id from Alice's live list, so a row can name a card she really has while another
  // variable is hostile. An empty list gives "0".
  QByteArray firstDbid(const QByteArray& path, const char* key) {
    const Reply r = call("GET", path, aliceToken);
    const Json& list = r.json.is_object() ? r.json[key] : Json();
    return list.is_array() && !list.empty() ? QByteArray::number(list[0].value("dbid", 0LL)) : QByteArray("0");
  }

  // Everything of Bob's that Alice's calls could reach.
  QByteArray bobsState() {
    // The replies are joined in a fixed order and compared byte for byte, so a change in any of
    // these seven lists shows. "me" means Bob here, because the calls carry his token.
    QByteArray state;
    for (const char* path : {"/V1/users/?id=me", "/V1/persos/?id=me", "/V1/libraries/?id=me", "/V1/decks/?id=me",
                             "/V1/decks/equipment/?id=me", "/V1/markets/?id=me", "/V1/games/requests/"})
      state += call("GET", path, bobToken).body + "\n";
    return state;
  }

  // A reply that a client can read and that tells nothing of Bob's.
  void checkReply(const Reply& r, const QByteArray& what) {
    // The text is cut to 120 bytes because it may hold the 600 KiB value, which would flood the
    // log. A failed check returns from this helper alone: the caller's loop goes on to its next
    // value, and the test still counts as failed.
    QVERIFY2(r.status > 0 && r.status != 500, what.left(120).constData());
    // An empty body passes, but a body with text in it must parse to a JSON object; an array or an
    // HTML page fails.
    QVERIFY2(r.body.isEmpty() || r.json.is_object(), (what.left(120) + " -> " + r.body.left(200)).constData());
    // Bob's token must not be empty here, since every byte array contains the empty one and the
    // check would then fail for each reply. init makes sure of that.
    QVERIFY2(!r.body.contains("Bob") && !r.body.contains(bobToken.toLatin1()), what.left(120).constData());
  }

  // Tries three different paths: a read with Alice's token, a call without a token, and the issue
  // of a new token. The first also shows that no hostile value has replaced Alice's name.
  void checkStillServing() {
    const Reply a = call("GET", "/V1/users/?id=me", aliceToken);
    QCOMPARE(QString::fromStdString(a.json.value("pseudo", "")), QString("Alice"));
    QCOMPARE(call("GET", "/V1/welcome/").status, 200);
    QVERIFY(!tokenFor("DEV-BOB").isEmpty());
  }

 private slots:
  void init() {
    sandbox::Options options;
    // Port 0 lets the system pick free ports, so runs side by side do not collide. The real
    // numbers are known once the server has started.
    options.apiPort = options.webPort = options.fightPort = 0;
    options.seed = 5;
    server = std::make_unique<sandbox::Sandbox>(options);
    alice = server->createAccount("DEV-ALICE", "Alice");
    bob = server->createAccount("DEV-BOB", "Bob");
    QVERIFY2(server->start(), qPrintable(server->errorText()));
    server->setVersusComputerDelay(3600);
    aliceToken = tokenFor("DEV-ALICE");
    bobToken = tokenFor("DEV-BOB");
    // Without both tokens the later checks would mean little, so a failure here stops the row
    // before its test function runs.
    QVERIFY(!aliceToken.isEmpty() && !bobToken.isEmpty());
  }
  // Destroys the server and its state, so that nothing one row wrote reaches the next.
  void cleanup() { server.reset(); }

  void everyVariableTakesHostileValues_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");  // "{v}" in the path takes the hostile value
    QTest::addColumn<QByteArray>("form");  // "{v}" in the form takes it, URL-encoded
    // {bob}, {lib} (a card of Alice's library), {deck} (an equipable card of her deck) are filled in.
    const struct {
      const char* method;
      const char* path;
      QList<QPair<const char*, const char*>> variables;
    } calls[] = {
        {"PUT", "/V1/users/?tuto", {{"id", "me"}, {"tutodone", "1"}}},
        {"PUT", "/V1/users/", {{"id", "me"}, {"notiftoken", "abc"}}},
        {"PUT", "/V1/persos/", {{"id", "me"}, {"avatar", "3"}}},
        {"PUT", "/V1/games/", {{"id", "1"}, {"action", "win"}}},
        {"POST", "/V1/games/", {{"type", "worldmap"}, {"id", "1"}}},
        {"POST", "/V1/games/", {{"type", "versus"}, {"release", "110"}}},
        {"DELETE", "/V1/games/", {{"id", "me"}}},
        {"POST", "/V1/games/requests/", {{"id", "{bob}"}}},
        {"PUT", "/V1/games/requests/", {{"id", "1"}, {"userid", "{bob}"}}},
        {"DELETE", "/V1/games/requests/", {{"id", "me"}}},
        {"POST", "/V1/decks/", {{"dbid", "{lib}"}}},
        {"POST", "/V1/decks/equipment/", {{"dbid", "{deck}"}, {"target", "head"}}},
        {"POST", "/V1/markets/", {{"dbid", "{lib}"}, {"price", "10"}}},
        {"POST", "/V1/markets/buy/", {{"id", "42"}, {"price", "500"}}},
    };
    // Makes one row for each variable of each call, with that variable hostile and the others
    // plausible, so that a refusal of one field does not hide how another is handled. For the
    // market offer, the row for "price" gets the form "dbid={lib}&price={v}" and the row for
    // "dbid" gets "dbid={v}&price=10".
    for (const auto& c : calls) {
      for (const auto& [name, _] : c.variables) {
        QByteArray form;
        for (const auto& [other, plausible] : c.variables)
          form += QByteArray(form.isEmpty() ? "" : "&") + other + "=" + (other == name ? "{v}" : plausible);
        QTest::addRow("%s %s %s", c.method, c.path, name) << QByteArray(c.method) << QByteArray(c.path) << form;
      }
    }
    // Values in the path and the query.
    QTest::newRow("DELETE /V1/decks/<v>") << QByteArray("DELETE") << QByteArray("/V1/decks/{v}") << QByteArray();
    QTest::newRow("DELETE /V1/markets/<v>") << QByteArray("DELETE") << QByteArray("/V1/markets/{v}") << QByteArray();
    QTest::newRow("GET libraries level") << QByteArray("GET") << QByteArray("/V1/libraries/?id=me&level={v}&type=arm")
                                         << QByteArray();
    QTest::newRow("GET libraries id") << QByteArray("GET") << QByteArray("/V1/libraries/?id={v}") << QByteArray();
    QTest::newRow("GET markets type") << QByteArray("GET") << QByteArray("/V1/markets/?id=all&level=1&type={v}")
                                      << QByteArray();
    QTest::newRow("GET users id") << QByteArray("GET") << QByteArray("/V1/users/?id={v}") << QByteArray();
    QTest::newRow("GET games id") << QByteArray("GET") << QByteArray("/V1/games/?id={v}&type=worldmap") << QByteArray();
    QTest::newRow("GET catalogue language")
        << QByteArray("GET") << QByteArray("/V1/items/list/?full=1&lg={v}&1") << QByteArray();
    QTest::newRow("GET token identity") << QByteArray("GET") << QByteArray("/V1/gettoken/{v}") << QByteArray();
  }

  void everyVariableTakesHostileValues() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, form);
    // Replaces the placeholders with ids of this row's server. It must run before the snapshot and
    // the loop, because both card ids are looked up as they stand at the start. "{v}" stays in
    // place for the loop.
    auto fill = [&](QByteArray text) {
      return text.replace("{bob}", QByteArray::number(bob))
          .replace("{lib}", firstDbid("/V1/libraries/?id=me", "library"))
          .replace("{deck}", firstDbid("/V1/decks/equipable/?id=me", "equipable"));
    };
    path = fill(path);
    form = fill(form);
    const QByteArray before = bobsState();
    // The values go one after another to the same server, so a later one meets whatever an earlier
    // one changed for Alice.
    for (const QByteArray& value : hostileValues()) {
      // Encoding keeps a value in its own field: "me&id=2" travels as "me%26id%3D2" and cannot
      // split off a second id on the way.
      const QByteArray encoded = QUrl::toPercentEncoding(value);
      // QByteArray::replace changes the array it is called on, so each round works on a copy and
      // the template keeps its "{v}".
      const QByteArray target = QByteArray(path).replace("{v}", encoded);
      const Reply r = call(method, target, aliceToken, QByteArray(form).replace("{v}", encoded));
      checkReply(r, method + " " + target + " " + value);
    }
    // One comparison covers the 16 values together; a difference tells which row changed Bob's
    // data but not which value did.
    QCOMPARE(bobsState(), before);
    checkStillServing();
  }

  void signUpFormTakesHostileValues() {
    const char* const variables[] = {"uuid", "pseudo", "sex", "race", "align", "lang"};
    const QByteArray before = bobsState();
    for (const char* name : variables) {
      for (const QByteArray& value : hostileValues()) {
        QByteArray form;
        for (const char* other : variables) {
          const QByteArray o(other);
          // With "pseudo" as the hostile field, the form begins "uuid=DEV-NEW&pseudo=" and the
          // hostile text, and the remaining fields are 1. The same uuid comes back in many rounds,
          // so the test accepts a sign-up or a refusal alike, as long as the answer is JSON with
          // "errors".
          const QByteArray plausible = o == "uuid" ? "DEV-NEW" : o == "pseudo" ? "Newcomer" : "1";
          form += QByteArray(form.isEmpty() ? "" : "&") + other + "=" +
                  (o == name ? QUrl::toPercentEncoding(value) : plausible);
        }
        QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/signup/appprocess").arg(server->webPort())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = net.post(request, form);
        QSignalSpy done(reply, &QNetworkReply::finished);
        // A reply that has already finished will not signal again, and waiting for it would use up
        // the full 20 seconds.
        if (!reply->isFinished()) done.wait(20000);
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        // With exceptions turned off, bad JSON gives a discarded value that is no object, so the
        // check below reports the field and value where a throw would end the test.
        const Json answer = Json::parse(body.toStdString(), nullptr, false);
        const QByteArray what = QByteArray(name) + " " + value.left(60);
        QVERIFY2(answer.is_object() && answer.contains("errors"), what.constData());
      }
    }
    QCOMPARE(bobsState(), before);
    // A name that reads like SQL but keeps to letters, digits, spaces and dashes is kept as typed.
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/signup/appprocess").arg(server->webPort())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = net.post(
        request, "uuid=DEV-QUOTE&pseudo=" + QUrl::toPercentEncoding("x OR 1 --") + "&sex=1&race=1&align=1&lang=en");
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished()) done.wait(20000);
    reply->deleteLater();
    // Reads the name back through the API with the new account's own token, which shows that the
    // sign-up went through and what was stored.
    const Reply user = call("GET", "/V1/users/?id=me", tokenFor("DEV-QUOTE"));
    QCOMPARE(QString::fromStdString(user.json.value("pseudo", "")), QString("x OR 1 --"));
    checkStillServing();
  }

  void oddMethodsAndPaths_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    // Tells whether the reply must hold an "error" member; the test compares both ways, so an
    // unexpected error fails as well.
    QTest::addColumn<bool>("error");
    QTest::newRow("PATCH a known call") << QByteArray("PATCH") << QByteArray("/V1/users/?id=me") << true;
    QTest::newRow("OPTIONS a known call") << QByteArray("OPTIONS") << QByteArray("/V1/persos/?id=me") << true;
    QTest::newRow("an invented method") << QByteArray("BREW") << QByteArray("/V1/users/?id=me") << true;
    QTest::newRow("dot segments") << QByteArray("GET") << QByteArray("/V1/users/../../V1/users/%2e%2e/?id=me") << true;
    QTest::newRow("doubled slashes") << QByteArray("GET") << QByteArray("//V1//users//?id=me") << true;
    QTest::newRow("encoded nul") << QByteArray("GET") << QByteArray("/V1/users%00/?id=me") << true;
    QTest::newRow("path of 32 KiB") << QByteArray("GET") << "/V1/" + QByteArray(32 * 1024, 'p') << true;
    QTest::newRow("ten thousand variables")
        << QByteArray("GET") << "/V1/users/?" + QByteArray("id=2&").repeated(10000) << true;
    // The repeated id must cause no error, and checkReply makes sure that the answer is still not
    // Bob's.
    QTest::newRow("id given twice") << QByteArray("GET") << QByteArray("/V1/users/?id=me&id={bob}") << false;
    QTest::newRow("another player's summary") << QByteArray("GET") << QByteArray("/V1/persos/?id={bob}") << true;
    QTest::newRow("another player's library") << QByteArray("GET") << QByteArray("/V1/libraries/?id={bob}") << true;
    QTest::newRow("another player's deck") << QByteArray("GET") << QByteArray("/V1/decks/?id={bob}") << true;
    QTest::newRow("another player's offers") << QByteArray("GET") << QByteArray("/V1/markets/?id={bob}") << true;
    QTest::newRow("another player's game") << QByteArray("GET") << QByteArray("/V1/games/?id={bob}") << true;
    QTest::newRow("another player's results")
        << QByteArray("GET") << QByteArray("/V1/games/checkresults?id={bob}") << true;
    QTest::newRow("another player's map") << QByteArray("GET") << QByteArray("/V1/worldmaps/?id={bob}") << true;
  }

  void oddMethodsAndPaths() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(bool, error);
    // Puts Alice and Bob in a running game first, so the rows that ask for Bob's game have one to
    // ask about.
    QVERIFY(server->startPlayerGame(alice, bob) > 0);
    path.replace("{bob}", QByteArray::number(bob));
    const Reply r = call(method, path, aliceToken, "id=me");
    checkReply(r, method + " " + path);
    QCOMPARE(r.json.is_object() && r.json.contains("error"), error);
    checkStillServing();
  }

  void rawBytesOnTheApiPort_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("hangUp");
    QByteArray random(64 * 1024, '\0');
    // The fixed seed gives the same 64 KiB in each run, so a failure can be repeated.
    QRandomGenerator generator(3);
    for (char& c : random) c = char(generator.bounded(256));
    const QByteArray put = "PUT /V1/users/ HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    QTest::newRow("random bytes") << random << false;
    QTest::newRow("request line alone") << QByteArray("GET\r\n\r\n") << false;
    QTest::newRow("unknown protocol version") << QByteArray("GET /V1/welcome/ HTTP/9.9\r\n\r\n") << false;
    QTest::newRow("header without a colon") << QByteArray("GET /V1/welcome/ HTTP/1.1\r\nHost x\r\n\r\n") << false;
    QTest::newRow("header of a megabyte")
        << "GET /V1/welcome/ HTTP/1.1\r\nX-Pad: " + QByteArray(1 << 20, 'p') + "\r\n\r\n"
        << false;
    QTest::newRow("body announced beyond any size, then gone")
        << put + "Content-Length: 99999999999999\r\n\r\nid=me" << true;
    QTest::newRow("negative body length") << put + "Content-Length: -5\r\n\r\nid=me" << false;
    QTest::newRow("body length not a number") << put + "Content-Length: lots\r\n\r\nid=me" << false;
    QTest::newRow("bad chunks") << put + "Transfer-Encoding: chunked\r\n\r\nzz\r\nid=me\r\n-1\r\n\r\n" << false;
    QTest::newRow("half a request, then gone") << QByteArray("GET /V1/users/?id=me HTTP/1.1\r\nAuthor") << true;
  }

  // Announces a body of almost 100 TB and keeps sending it. The test passes when the server closes
  // the connection before 64 MiB, or 256 chunks, have been queued.
  void bodyWithoutEndIsCut() {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->apiPort());
    QVERIFY(socket.waitForConnected(10000));
    socket.write("PUT /V1/users/ HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999999\r\n\r\n");
    const QByteArray chunk(256 * 1024, 'a');
    qint64 sent = 0;
    // Keeps sending while the server listens, far beyond what it may hold.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          if (socket.state() != QAbstractSocket::ConnectedState) return true;
          // Each poll adds at most one chunk, and none while a full chunk is still waiting. This
          // ties the count to what the connection takes, because otherwise the socket's own buffer
          // could swallow the 64 MiB at once.
          if (socket.bytesToWrite() < qint64(chunk.size()) && sent < 64 * 1024 * 1024) sent += socket.write(chunk);
          return false;
        }(),
        20000);
    QVERIFY(sent < 64 * 1024 * 1024);
    checkStillServing();
  }

  void rawBytesOnTheApiPort() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, hangUp);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->apiPort());
    QVERIFY(socket.waitForConnected(10000));
    socket.write(bytes);
    QTRY_VERIFY_WITH_TIMEOUT(socket.bytesToWrite() == 0, 10000);
    // Hanging up waits until the bytes have left the socket's buffer, so the server can meet a
    // request that breaks off midway. The short wait below gives it time to react; no answer is
    // demanded.
    if (hangUp) socket.disconnectFromHost();
    QTest::qWait(50);
    // Whatever came back is no answer with anyone's data.
    const QByteArray answer = socket.readAll();
    QVERIFY(!answer.contains("Alice") && !answer.contains("Bob"));
    checkStillServing();
  }

  void everyProtectedCallRefusesABadToken_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("authorization");
    const struct {
      const char* method;
      const char* path;
    } calls[] = {
        {"GET", "/V1/libraries/?id=me"},       {"GET", "/V1/decks/?id=me"},     {"GET", "/V1/decks/equipment/?id=me"},
        {"GET", "/V1/decks/equipable/?id=me"}, {"POST", "/V1/decks/"},          {"DELETE", "/V1/decks/1"},
        {"POST", "/V1/decks/equipment/"},      {"GET", "/V1/markets/?id=all"},  {"POST", "/V1/markets/"},
        {"DELETE", "/V1/markets/1"},           {"POST", "/V1/markets/buy/"},    {"PUT", "/V1/persos/"},
        {"GET", "/V1/worldmaps/?id=me"},       {"POST", "/V1/games/"},          {"DELETE", "/V1/games/"},
        {"GET", "/V1/games/requests/"},        {"POST", "/V1/games/requests/"}, {"PUT", "/V1/games/requests/"},
        {"DELETE", "/V1/games/requests/"},
    };
    const struct {
      const char* name;
      QByteArray value;
    } credentials[] = {
        {"none", {}},
        {"SQL for a token", "Bearer ' OR '1'='1"},
        {"huge token", "Bearer " + QByteArray(16 * 1024, 'f')},
        {"other scheme", "Basic YWxpY2U6cHc="},
        {"empty bearer", "Bearer "},
    };
    // Crosses 19 calls with 5 credentials into 95 rows. The empty value of "none" makes call() add
    // no header.
    for (const auto& c : calls)
      for (const auto& cred : credentials)
        QTest::addRow("%s %s %s", c.method, c.path, cred.name)
            << QByteArray(c.method) << QByteArray(c.path) << cred.value;
  }

  void everyProtectedCallRefusesABadToken() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, authorization);
    // The token stays empty so that the credential under test is the one given. The form has
    // plausible fields, yet the answer must be the same 401 for each kind of bad credential.
    const Reply r = call(method, path, {}, "id=me&dbid=1&price=1&type=versus", authorization);
    QCOMPARE(r.status, 401);
    QCOMPARE(QString::fromStdString(r.json.value("error", "")), QString("unauthorized"));
    QVERIFY(!r.body.contains("Alice") && !r.body.contains("Bob"));
  }
};

QTEST_MAIN(SandboxApiHostile)
#include "sandbox_api_hostile.moc"
