// The game API as a client sees it: tokens, reply keys, results and rewards,
// and hostile requests, against a sandbox on ephemeral ports.
#include "ApiRequest.h"
#include "Sandbox.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

using Reply = ApiReply;

}  // namespace

// Each test runs against its own sandbox: init() builds and starts it with two accounts, cleanup()
// destroys it. Tests go through token() for a credential and call() for a request, then check the
// JSON and often ask again to see what the server really kept.
class SandboxApiTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<sandbox::Sandbox> server;
  QNetworkAccessManager net;
  // Account ids as createAccount() returned them, set anew for each test.
  qint64 alice = 0, bob = 0;

  // Reads the port at each call, as it changes with each new sandbox. Extra headers are separate
  // from the token, so a test can leave the token empty and forge its own Authorization header.
  Reply call(const QByteArray& method, const QString& path, const QString& token = {}, const QByteArray& body = {},
             QList<QPair<QByteArray, QByteArray>> headers = {}) {
    // The path goes in with the last arg(), so percent signs in it, as in "?id=%zz", are not taken
    // for placeholders.
    return sendApiRequest(net, method, QUrl(QString("http://127.0.0.1:%1%2").arg(server->apiPort()).arg(path)), token,
                          body, headers);
  }

  // Asking has a side effect: a new token makes the player's earlier one invalid, so a test that
  // still needs the first must not call this again for the same identity. An error reply gives an
  // empty string.
  QString token(const QString& identity) {
    const Reply r = call("GET", "/V1/gettoken/" + identity);
    return r.json.is_object() && r.json.contains("bearer") ? QString::fromStdString(r.json["bearer"].get<std::string>())
                                                           : QString();
  }

  // Json is the ordered variant, so the names come in the order the server wrote them and
  // comparing the lists checks that order too. Anything but an object gives an empty list.
  static QStringList keys(const Json& object) {
    QStringList result;
    if (object.is_object())
      for (const auto& [key, value] : object.items()) result << QString::fromStdString(key);
    return result;
  }

  // Opens the fight connection of the player's pending game and gives up.
  void giveUp(const QString& playerToken, qint64 userId) {
    // Needs a game already pending for this player; port and password for the fight connection
    // come from this reply.
    const Reply pending = call("GET", "/V1/games/?id=me", playerToken);
    QVERIFY(pending.json["gamespending"].is_object());
    const Json& game = pending.json["gamespending"];
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", quint16(game["port"].get<int>()));
    QVERIFY(socket.waitForConnected(10000));
    // The sign-in is the user id, a slash and the password just received, such as "12/abc".
    socket.write(QString("%1/%2").arg(userId).arg(QString::fromStdString(game["pwd"].get<std::string>())).toUtf8());
    QByteArray received;
    // The expression is run again at each try and the answer may come in pieces, so it adds to
    // received instead of replacing it.
    QTRY_VERIFY_WITH_TIMEOUT((received += socket.readAll()).contains("\"ok\""), 10000);
    socket.write("killme|");
    QVERIFY(socket.waitForBytesWritten(5000));
    // Returns only once the server has taken the game off the player's pending list, so that
    // callers can go on to ask for results.
    QTRY_VERIFY_WITH_TIMEOUT(!call("GET", "/V1/games/?id=me", playerToken).json["gamespending"].is_object(), 10000);
  }

 private slots:
  void init() {
    sandbox::Options options;
    // Port 0 lets the system pick a free port, so parallel runs do not collide. The real numbers
    // are read back from the server after start().
    options.apiPort = options.webPort = options.fightPort = 0;
    options.seed = 7;
    server = std::make_unique<sandbox::Sandbox>(options);
    alice = server->createAccount("DEV-ALICE", "Alice");
    bob = server->createAccount("DEV-BOB", "Bob");
    QVERIFY(alice > 0 && bob > 0 && alice != bob);
    QVERIFY2(server->start(), qPrintable(server->errorText()));
    QVERIFY(server->apiPort() && server->webPort() && server->fightPort());
  }

  // Accounts, tokens and games go with the sandbox, so no test sees what another left behind.
  void cleanup() { server.reset(); }

  void protectedCallsNeedTheCurrentToken_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("credential");  // "none", "garbage", "old", "bare"
    // Nine calls, each tried with four credentials, give 36 rows. Method, path and credential
    // together make a row's name unique.
    const struct {
      const char* method;
      const char* path;
      const char* body;
    } calls[] = {
        {"GET", "/V1/users/?id=me", ""},
        {"PUT", "/V1/users/?tuto", "id=me&tutodone=1"},
        {"PUT", "/V1/users/", "id=me&notiftoken=abc"},
        {"GET", "/V1/persos/?id=me", ""},
        {"GET", "/V1/persos/players/?id=me", ""},
        {"GET", "/V1/games/?id=me", ""},
        {"GET", "/V1/games/?id=me&type=worldmap", ""},
        {"GET", "/V1/games/checkresults?id=me", ""},
        {"PUT", "/V1/games/", "id=1&action=win"},
    };
    for (const auto& c : calls)
      for (const char* credential : {"none", "garbage", "old", "bare"})
        QTest::addRow("%s %s %s", c.method, c.path, credential)
            << QByteArray(c.method) << QString(c.path) << QByteArray(c.body) << QString(credential);
  }

  void protectedCallsNeedTheCurrentToken() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, credential);
    // Two tokens in a row: the second puts the first out of use, which is what the "old" rows
    // send.
    const QString old = token("DEV-ALICE");
    const QString current = token("DEV-ALICE");
    QVERIFY(!old.isEmpty() && old != current);
    QList<QPair<QByteArray, QByteArray>> headers;
    if (credential == "garbage") headers << qMakePair(QByteArray("Authorization"), QByteArray("Bearer 0123abcd"));
    if (credential == "old") headers << qMakePair(QByteArray("Authorization"), "Bearer " + old.toLatin1());
    // A valid token without the word "Bearer" before it is refused as well.
    if (credential == "bare") headers << qMakePair(QByteArray("Authorization"), current.toLatin1());
    const Reply r = call(method, path, {}, body, headers);
    QCOMPARE(r.status, 401);
    QCOMPARE(QString::fromStdString(r.json.value("error", "")), QString("unauthorized"));
    // A refusal must not give away whose data was asked for.
    QVERIFY(!r.body.contains("Alice"));
  }

  void tokensAreFreshAndBoundToAnIdentity() {
    const QString first = token("DEV-ALICE");
    const QString second = token("DEV-ALICE");
    QVERIFY(QRegularExpression("^[0-9a-f]{32,}$").match(first).hasMatch());
    QVERIFY(first != second);
    // The default of 0 turns a missing userid into a failed comparison, since real ids are above
    // 0.
    QCOMPARE(call("GET", "/V1/users/?id=me", second).json.value("userid", 0), alice);
    QCOMPARE(call("GET", "/V1/users/?id=me", token("DEV-BOB")).json.value("userid", 0), bob);

    const Reply unknown = call("GET", "/V1/gettoken/NO-SUCH-DEVICE");
    QVERIFY(unknown.json.is_object());
    QVERIFY(unknown.json.contains("error"));
    QVERIFY(!unknown.json.contains("bearer"));
  }

  void welcomeAndCatalogueNeedNoToken() {
    Reply welcome = call("GET", "/V1/welcome/");
    QCOMPARE(keys(welcome.json), QStringList({"release", "releasedb"}));
    QCOMPARE(welcome.json["release"].get<std::string>(), std::string("1.1.0"));
    QCOMPARE(welcome.json["releasedb"].get<std::string>(), std::string("1"));
    // Both releases can change while the server runs; the next welcome call already reports them.
    server->setCatalogueRelease("17");
    server->setServerRelease("1.2.0");
    welcome = call("GET", "/V1/welcome/");
    QCOMPARE(welcome.json["release"].get<std::string>(), std::string("1.2.0"));
    QCOMPARE(welcome.json["releasedb"].get<std::string>(), std::string("17"));

    const Reply en = call("GET", "/V1/items/list/?full=1&lg=en&17");
    const Reply fr = call("GET", "/V1/items/list/?full=1&lg=fr&17");
    QVERIFY(en.json["items"].is_array() && fr.json["items"].is_array());
    QVERIFY(en.json["items"].size() >= 48);
    QCOMPARE(en.json["items"].size(), fr.json["items"].size());
    const Json& first = en.json["items"][0];
    QCOMPARE(first["id"].get<int>(), 1);
    QCOMPARE(first["type"].get<std::string>(), std::string("spell"));
    QCOMPARE(en.json["items"][1]["type"].get<std::string>(), std::string("arm"));
    // Both languages list the same number of items, and the names are what differs.
    QVERIFY(first["name"] != fr.json["items"][0]["name"]);
    // Only the first twelve keys are compared because some items carry more, such as the
    // lstItemBound counted below.
    QCOMPARE(keys(first).mid(0, 12), QStringList({"id", "pimg", "name", "level", "action", "nbuse", "type", "desc",
                                                  "lstCarac", "lstType", "lstEquipCondition", "lstItemEffect"}));
    QCOMPARE(first["pimg"].get<std::string>(), std::string("/image/item/1.jpg"));
    QVERIFY(first["lstItemEffect"]["items"][0]["lstEffectCondition"]["items"].is_array());
    // The key has to be on some items but not on all of them, so a client must cope with both.
    int bound = 0;
    for (const Json& item : en.json["items"]) bound += item.contains("lstItemBound") ? 1 : 0;
    QVERIFY(bound > 0 && bound < int(en.json["items"].size()));
  }

  void accountAndCharacterReplies() {
    const QString t = token("DEV-ALICE");
    Reply user = call("GET", "/V1/users/?id=me", t);
    QCOMPARE(keys(user.json), QStringList({"pseudo", "balance", "tuto", "userid"}));
    QCOMPARE(user.json["pseudo"].get<std::string>(), std::string("Alice"));
    QCOMPARE(user.json["balance"].get<int>(), 300);
    QCOMPARE(user.json["tuto"].get<int>(), 0);

    // Compares the whole object, so any key beside "ok" would fail too.
    QCOMPARE(call("PUT", "/V1/users/?tuto", t, "id=me&tutodone=1").json, Json({{"ok", 1}}));
    QCOMPARE(call("GET", "/V1/users/?id=me", t).json["tuto"].get<int>(), 1);
    QCOMPARE(call("PUT", "/V1/users/", t, "id=me&notiftoken=5b1c-push-id").json, Json({{"ok", 1}}));
    // Bob's token never reads or writes Alice's account.
    const QString b = token("DEV-BOB");
    QVERIFY(call("GET", QString("/V1/users/?id=%1").arg(alice), b).json.contains("error"));
    QVERIFY(call("PUT", QString("/V1/users/?tuto"), b, QString("id=%1&tutodone=0").arg(alice).toUtf8())
                .json.contains("error"));
    // Still 1 although Bob sent tutodone=0: his write was refused and not just answered with an
    // error.
    QCOMPARE(call("GET", "/V1/users/?id=me", t).json["tuto"].get<int>(), 1);

    const Reply perso = call("GET", "/V1/persos/?id=me", t);
    QCOMPARE(keys(perso.json), QStringList({"name", "xp", "level", "balance", "pimg", "gl", "gllord", "glartefact",
                                            "glartid", "glreqid", "glreq", "frreq"}));
    // Accepts portrait numbers from 1 to 39 without leading zeros.
    QVERIFY(QRegularExpression("^/image/portrait/([1-9]|[12][0-9]|3[0-9])\\.jpg$")
                .match(QString::fromStdString(perso.json["pimg"].get<std::string>()))
                .hasMatch());

    const Reply mine = call("GET", "/V1/persos/players/?id=me", t);
    // Unlike the account, another player's character may be read with one's own token.
    const Reply his = call("GET", QString("/V1/persos/players/?id=%1").arg(bob), t);
    QCOMPARE(keys(mine.json["players"]),
             QStringList({"name1", "race1", "align1", "sex1", "lev1", "pimg1", "str1", "gstr1", "int1", "gint1", "dex1",
                          "gdex1", "wis1", "gwis1", "action1", "gaction1", "con1", "gcon1"}));
    QCOMPARE(mine.json["players"]["name1"].get<std::string>(), std::string("Alice"));
    QCOMPARE(his.json["players"]["name1"].get<std::string>(), std::string("Bob"));
    // The starter equipment (shield, cap, jerkin) raises constitution above its base.
    QVERIFY(mine.json["players"]["gcon1"].get<int>() > mine.json["players"]["con1"].get<int>());
    QVERIFY(call("GET", "/V1/persos/players/?id=999999", t).json.contains("error"));
  }

  void pendingGameCarriesAFreshPassword() {
    const QString t = token("DEV-ALICE");
    Reply none = call("GET", "/V1/games/?id=me", t);
    // With no game pending the field is an empty array; with one it is an object. The type is what
    // tells the two apart, and giveUp() relies on it.
    QVERIFY(none.json["gamespending"].is_array() && none.json["gamespending"].empty());

    const qint64 idg = server->startComputerGame(alice);
    QVERIFY(idg > 0);
    // The type variable makes no difference here: all three paths report the same game and port.
    for (const char* path : {"/V1/games/?id=me", "/V1/games/?id=me&type=worldmap", "/V1/games/?id=me&type=versus"}) {
      const Reply r = call("GET", path, t);
      const Json& game = r.json["gamespending"];
      QCOMPARE(keys(game), QStringList({"idg", "p", "host", "port", "pwd"}));
      QCOMPARE(game["idg"].get<qint64>(), idg);
      QCOMPARE(game["p"].get<int>(), 1);
      QCOMPARE(game["port"].get<int>(), int(server->fightPort()));
    }
    // Asked twice, the same game gives two passwords, so a client should sign in with the one from
    // its latest reply.
    const Json a = call("GET", "/V1/games/?id=me", t).json["gamespending"];
    const Json b = call("GET", "/V1/games/?id=me", t).json["gamespending"];
    QVERIFY(a["pwd"] != b["pwd"]);
    // Bob has no part in Alice's game.
    QVERIFY(call("GET", "/V1/games/?id=me", token("DEV-BOB")).json["gamespending"].empty());
  }

  void resultsArePaidOnceAsTheyWere() {
    const QString a = token("DEV-ALICE");
    const QString b = token("DEV-BOB");
    // With no result waiting, res is there but empty.
    QCOMPARE(call("GET", "/V1/games/checkresults?id=me", a).json["gamesresults"]["res"].get<std::string>(),
             std::string());
    const qint64 idg = server->startPlayerGame(alice, bob);
    QVERIFY(idg > 0);
    // Bob gives up, so Alice must be the winner.
    giveUp(b, bob);
    // A failed check inside giveUp() leaves only that helper, so the test has to stop here by
    // itself.
    if (QTest::currentTestFailed()) return;

    // giveUp() waited for Bob's side only, so Alice's result is polled until it appears.
    QTRY_COMPARE_WITH_TIMEOUT(
        QString::fromStdString(call("GET", "/V1/games/checkresults?id=me", a).json["gamesresults"].value("res", "")),
        QString("win"), 10000);
    const Reply check = call("GET", "/V1/games/checkresults?id=me", b);
    QCOMPARE(check.json["gamesresults"]["res"].get<std::string>(), std::string("loose"));
    QCOMPARE(check.json["gamesresults"]["idg"].get<qint64>(), idg);

    // Taken before the claim, so that the gold and xp in the reply can be checked against what the
    // character really gained.
    const Json before = call("GET", "/V1/persos/?id=me", a).json;
    const Reply win = call("PUT", "/V1/games/", a, QString("id=%1&action=win").arg(idg).toUtf8());
    QCOMPARE(keys(win.json), QStringList({"item", "gold", "xp"}));
    QVERIFY(win.json["item"].size() >= 1 && win.json["item"].size() <= 3);
    for (const Json& item : win.json["item"]) QVERIFY(item["id"].get<int>() > 0);
    const Json after = call("GET", "/V1/persos/?id=me", a).json;
    QCOMPARE(after["balance"].get<int>(), before["balance"].get<int>() + win.json["gold"].get<int>());
    QCOMPARE(after["xp"].get<int>(), before["xp"].get<int>() + win.json["xp"].get<int>());
    // The first claim settled the result: a second one is an error, and the result no longer shows
    // up in checkresults.
    QVERIFY(call("PUT", "/V1/games/", a, QString("id=%1&action=win").arg(idg).toUtf8()).json.contains("error"));
    QCOMPARE(call("GET", "/V1/games/checkresults?id=me", a).json["gamesresults"]["res"].get<std::string>(),
             std::string());

    // The loser claiming a win is paid as the loser.
    const Reply claim = call("PUT", "/V1/games/", b, QString("id=%1&action=win").arg(idg).toUtf8());
    // The recorded result decides, not the action sent: the reply has xp but neither gold nor
    // items.
    QCOMPARE(keys(claim.json), QStringList({"xp"}));
    QVERIFY(claim.json["xp"].get<int>() > 0);
    // Being paid uses up the result for the loser too, so even the true action comes too late.
    QVERIFY(call("PUT", "/V1/games/", b, QString("id=%1&action=loose").arg(idg).toUtf8()).json.contains("error"));
  }

  void hostileRequestsGetAnErrorAndTheServerLives_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // The status tells the kinds of trouble apart: 404 for a path or method with no call behind
    // it, 200 with an error in the body for a known call with bad variables, 413 for a body that
    // is too big.
    QTest::newRow("unknown call") << QByteArray("GET") << "/V1/nothing/here" << QByteArray() << 404;
    QTest::newRow("known path, other method") << QByteArray("DELETE") << "/V1/welcome/" << QByteArray() << 404;
    QTest::newRow("outside /V1") << QByteArray("GET") << "/welcome/" << QByteArray() << 404;
    QTest::newRow("empty token path") << QByteArray("GET") << "/V1/gettoken/" << QByteArray() << 404;
    QTest::newRow("binary body") << QByteArray("PUT") << "/V1/games/" << QByteArray("\xff\xfe\x00%%zz=&&==\x01", 12)
                                 << 200;
    QTest::newRow("no variables") << QByteArray("PUT") << "/V1/games/" << QByteArray() << 200;
    QTest::newRow("id not a number") << QByteArray("PUT") << "/V1/games/" << QByteArray("id=abc&action=win") << 200;
    QTest::newRow("unknown action") << QByteArray("PUT") << "/V1/games/" << QByteArray("id=1&action=dance") << 200;
    QTest::newRow("unknown game") << QByteArray("PUT") << "/V1/games/" << QByteArray("id=424242&action=win") << 200;
    // 3 << 20 is 3,145,728 bytes, or 3 MiB.
    QTest::newRow("huge body") << QByteArray("PUT") << "/V1/users/" << QByteArray(3 << 20, 'a') << 413;
    // The unreadable id comes first and the good one after it does not rescue the request: an
    // error is still expected.
    QTest::newRow("bad escapes") << QByteArray("GET") << "/V1/users/?id=%zz%%&id=me" << QByteArray() << 200;
    QTest::newRow("other's id") << QByteArray("GET") << "/V1/persos/?id=2" << QByteArray() << 200;
  }

  void hostileRequestsGetAnErrorAndTheServerLives() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    // Sent with a valid token, so that the error comes from the request itself and not from a 401.
    const Reply r = call(method, path, token("DEV-ALICE"), body);
    QCOMPARE(r.status, status);
    QVERIFY2(r.json.is_object() && r.json.contains("error"), r.body.left(200).constData());
    if (status == 404) QCOMPARE(r.json["error"].get<std::string>(), std::string("unknown call"));
    // A plain call afterwards shows that the server is still answering.
    QCOMPARE(call("GET", "/V1/welcome/").status, 200);
  }

  void requestsAreRecordedAsSent() {
    server->clearRecords();
    // token() is evaluated before call() starts, so its own request is recorded first and the PUT
    // second. With the web request below that makes the three records expected.
    call("PUT", "/V1/users/?tuto", token("DEV-ALICE"), "id=me&tutodone=1", {{"X-First", "1"}, {"X-Second", "2"}});
    QNetworkReply* web =
        net.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1/welcome/getinfos?s=null").arg(server->webPort()))));
    // Attached after get() but still in time, since the reply can only finish once the event loop
    // runs inside wait().
    QSignalSpy done(web, &QNetworkReply::finished);
    QVERIFY(done.wait(20000));
    web->deleteLater();

    const auto records = server->recordedRequests();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0].path, QString("/V1/gettoken/DEV-ALICE"));
    const sandbox::RecordedRequest& put = records[1];
    QCOMPARE(put.endpoint, QString("api"));
    QCOMPARE(put.method, QString("PUT"));
    QCOMPARE(put.path, QString("/V1/users/?tuto"));
    QCOMPARE(put.body, QByteArray("id=me&tutodone=1"));
    QStringList names;
    // Header names do not depend on case and may be sent in another one, so they are compared in
    // lower case.
    for (const auto& h : put.headers) names << QString::fromLatin1(h.first).toLower();
    QVERIFY(names.contains("authorization"));
    // Where the two extra headers stand among the rest does not matter, only that they keep the
    // order they were given in.
    QVERIFY(names.indexOf("x-first") >= 0 && names.indexOf("x-first") < names.indexOf("x-second"));
    QCOMPARE(records[2].endpoint, QString("web"));
    QCOMPARE(records[2].method, QString("GET"));
    QCOMPARE(records[2].path, QString("/welcome/getinfos?s=null"));
    server->clearRecords();
    QVERIFY(server->recordedRequests().isEmpty());
  }
};

QTEST_MAIN(SandboxApiTest)
#include "sandbox_api.moc"
