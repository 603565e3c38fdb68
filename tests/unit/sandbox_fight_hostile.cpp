// Whatever bytes arrive on the sandbox's fight port, before or after the
// password line, the sandbox keeps serving: afterwards both players of the
// game still authenticate and are answered.
#include "FightPeer.h"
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

// The fixed seed makes QRandomGenerator yield the same sequence on each run, so a row that fails
// can be repeated byte for byte. The upper bound of bounded() is exclusive, which gives values 0
// to 255.
QByteArray randomBytes(int size, quint32 seed) {
  QRandomGenerator generator(seed);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = char(generator.bounded(256));
  return bytes;
}

}  // namespace

// QtTest runs init() and cleanup() around each data row, so a row gets its own server and its own
// game. The test method plays the hostile peer as Alice, then signs both players in properly; that
// second half is what shows the server survived.
class SandboxFightHostile : public QObject {
  Q_OBJECT

  std::unique_ptr<sandbox::Sandbox> server;
  QNetworkAccessManager net;
  qint64 alice = 0, bob = 0;

  // Port 0 and an empty password mean that no game was handed out. Callers check both before they
  // connect.
  struct Game {
    quint16 port = 0;
    QByteArray pwd;
  };

  // The player's pending game as the game API hands it out, with a fresh password.
  Game pending(const QString& identity) {
    // Turns an asynchronous request into a blocking one. Parsing is told not to throw, so an empty
    // or broken body becomes a discarded value that fails the callers' is_object() checks.
    auto get = [this](const QString& path, const QByteArray& bearer) {
      QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/V1%2").arg(server->apiPort()).arg(path)));
      if (!bearer.isEmpty()) request.setRawHeader("Authorization", "Bearer " + bearer);
      QNetworkReply* reply = net.get(request);
      QSignalSpy done(reply, &QNetworkReply::finished);
      // The spy sees only signals emitted after it was made, so waiting on a reply that had
      // already finished would use up the full 20 seconds.
      if (!reply->isFinished()) done.wait(20000);
      const Json body = Json::parse(reply->readAll().toStdString(), nullptr, false);
      reply->deleteLater();
      return body;
    };
    const Json token = get("/gettoken/" + identity, {});
    if (!token.is_object() || !token.contains("bearer")) return {};
    const Json reply = get("/games/?id=me", QByteArray::fromStdString(token["bearer"].get<std::string>()));
    const Json game = reply.is_object() ? reply.value("gamespending", Json()) : Json();
    if (!game.is_object()) return {};
    return Game{quint16(game.value("port", 0)), QByteArray::fromStdString(game.value("pwd", ""))};
  }

  // A proper client of the player: the password is accepted and commands are answered.
  void servesAProperClient(const QString& identity, qint64 user, const char* seat) {
    // Asks for its own password instead of sharing the one the hostile peer used, so the check
    // also covers the game API after the bytes have arrived.
    const Game game = pending(identity);
    QVERIFY(game.port && !game.pwd.isEmpty());
    FightPeer peer(game.port);
    QVERIFY(peer.connected());
    peer.send(QByteArray::number(user) + "/" + game.pwd);
    QCOMPARE(peer.next("password").value("password", ""), std::string("ok"));
    peer.send("players|");
    const Json players = peer.next("players");
    // The order matters: operator[] on a const JSON object must not be given a missing key, so
    // contains() has to come first.
    QVERIFY(players.contains(seat) && players[seat].is_object());
    peer.send("refreshme|");
    QVERIFY(peer.next("refreshme").contains("length"));
  }

 private slots:
  void init() {
    sandbox::Options options;
    // With port 0 the system picks free ports, so the tests read the API port back from the server
    // and the fight port from the game reply.
    options.apiPort = options.webPort = options.fightPort = 0;
    options.seed = 11;
    server = std::make_unique<sandbox::Sandbox>(options);
    alice = server->createAccount("DEV-ALICE", "Alice");
    bob = server->createAccount("DEV-BOB", "Bob");
    QVERIFY2(server->start(), qPrintable(server->errorText()));
    QVERIFY(server->startPlayerGame(alice, bob) > 0);
  }
  void cleanup() { server.reset(); }

  void anyBytesLeaveTheServerServing_data() {
    QTest::addColumn<bool>("signedIn");  // the password line goes first
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("hangUp");   // the peer closes right after its bytes
    QTest::addColumn<bool>("dropped");  // the server must close the connection

    // The values are streamed in the order the columns were added; a new column needs its place in
    // both.
    auto row = [](const char* name, bool signedIn, const QByteArray& bytes, bool hangUp, bool dropped) {
      QTest::newRow(name) << signedIn << bytes << hangUp << dropped;
    };
    // Before the password line: {user}, {other} and {pwd} stand for the real values.
    row("random bytes", false, randomBytes(256 * 1024, 7), false, true);
    row("commands first", false, "players|refreshme|status|", false, true);
    // The 32 characters fill a whole password, so "players|" is what follows a complete but wrong
    // sign-in line.
    row("wrong password", false, "{user}/" + QByteArray(32, 'x') + "players|", false, true);
    row("the other player's id", false, "{other}/{pwd}players|", false, true);
    row("user id beyond any number", false, QByteArray(40, '9') + "/{pwd}", false, true);
    // The explicit size keeps the bytes after the NUL: 6 for {user}, 1 for the NUL, 1 for the
    // slash and 5 for {pwd} make 13.
    row("nul inside the user id", false, QByteArray("{user}\0/{pwd}", 13), false, true);
    // The peer hangs up itself here, so there is no closing by the server to wait for.
    row("closed mid-password", false, "{user}/{half}", true, false);
    // After the password line.
    row("random bytes after the password", true, randomBytes(48 * 1024, 8), false, false);
    // 204800 bytes without a single bar, so no command in them ever ends.
    row("huge line", true, QByteArray(200 * 1024, 'u'), false, true);
    // 11 bytes repeated 200000 times make 2.2 MB of valid commands, whose replies the peer leaves
    // unread.
    row("flood that is never read", true, QByteArray("OP|myready|").repeated(200000), false, true);
    row("unknown commands", true, "hello|HELLO|refreshme2|\r\n|{\"rettype\":\"x\"}|/|//|", false, false);
    row("missing and extra arguments", true,
        "useitem|useitem/I1|trydblclk|getitem|getplayanim|getplayanim/I1|status/1/2|players/x/y|refreshme/|"
        "OP/OP/OP|passer/x|next/1/2|goskipnext/x|waitnext/x|",
        false, false);
    row("cards that do not exist", true,
        "useitem/I99999999/P2|useitem/P2/I1|trydblclk/I-1|trydblclk/I|getitem/I99999999999999999999|getitem/|"
        "getplayanim/I0/P1/P2|getplayanim/../../..|useitem/I1000/I1000|",
        false, false);
    // The size 34 carries the literal past its embedded NUL. The lone \xc3 starts a UTF-8 sequence
    // that never completes, while the repeated pair is a valid two-byte character, 10000 bytes in
    // all.
    row("odd bytes in arguments", true,
        QByteArray("useitem/\xff\xfe/\x00\x01|getitem/\xc3|trydblclk/", 34) + QByteArray("\xc3\xa9").repeated(5000) +
            "|",
        false, false);
    row("closed mid-command", true, "useitem/I1001/P", true, false);
    row("closed right after the password", true, "", true, false);
  }

  void anyBytesLeaveTheServerServing() {
    QFETCH(bool, signedIn);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, hangUp);
    QFETCH(bool, dropped);
    const Game game = pending("DEV-ALICE");
    QVERIFY(game.port && !game.pwd.isEmpty());
    // Runs on each row; bytes without placeholders pass through unchanged.
    bytes.replace("{user}", QByteArray::number(alice))
        .replace("{other}", QByteArray::number(bob))
        .replace("{pwd}", game.pwd)
        .replace("{half}", game.pwd.left(game.pwd.size() / 2));

    FightPeer hostile(game.port);
    // A peer that reads nothing: what the server sends piles up on its side.
    hostile.socket.setReadBufferSize(1);
    QVERIFY(hostile.connected());
    if (signedIn) {
      // Size 0 means an unlimited buffer in Qt. It is opened just long enough to read the password
      // reply, then narrowed again so that later replies pile up.
      hostile.socket.setReadBufferSize(0);
      hostile.send(QByteArray::number(alice) + "/" + game.pwd);
      QCOMPARE(hostile.next("password").value("password", ""), std::string("ok"));
      hostile.socket.setReadBufferSize(1);
    }
    // mid() cuts the last piece to what is left, and an empty row sends nothing.
    for (qsizetype at = 0; at < bytes.size(); at += 64 * 1024) hostile.send(bytes.mid(at, 64 * 1024));
    // disconnectFromHost() first writes out what is still pending, so the server gets the bytes
    // before the close.
    if (hangUp) hostile.socket.disconnectFromHost();
    // A false value asserts nothing: the connection may stay open or close, and the row still
    // passes.
    if (dropped) QVERIFY(hostile.closedByServer());

    // A failed check inside the helper returns from the helper alone, so Bob's check still runs;
    // the row is marked failed all the same.
    servesAProperClient("DEV-ALICE", alice, "P1");
    servesAProperClient("DEV-BOB", bob, "P2");
  }
};

QTEST_MAIN(SandboxFightHostile)
#include "sandbox_fight_hostile.moc"
