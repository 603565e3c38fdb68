// The fight port's sign-in line: judged only once whole, compared in constant
// time, every refusal the same; failed attempts limited per source and per
// game on an injected clock.
#include "ApiRequest.h"
#include "FightPeer.h"
#include "Sandbox.h"
#include "fight/SignInLine.h"
#include "rules/FightRules.h"

#include <QNetworkAccessManager>
#include <QtTest>

using sandbox::SignInLine;

// One step of a limit scenario: the clock moves, a peer connects from the given source, and its
// reply is compared with the answer. Steps share one server, so earlier failures count towards
// later ones.
struct Attempt {
  int from;        // the source is 127.0.0.<from>
  char who;        // 'a': Alice's right password, 'w': Alice with a wrong one, 'u': a user with no game
  qint64 laterMs;  // the clock moves this much first
  const char* answer;
};
// Lets QVariant hold the list, which addColumn and QFETCH rely on. It has to follow the complete
// struct and come before the first use.
Q_DECLARE_METATYPE(QList<Attempt>)

class SandboxFightSignIn : public QObject {
  Q_OBJECT

  std::unique_ptr<sandbox::Sandbox> server;
  QNetworkAccessManager net;
  // The server's clock in milliseconds. It moves only when a test adds to it, so a minute can pass
  // without waiting.
  qint64 now = 0;
  qint64 alice = 0, bob = 0, carol = 0;

  // The player's running game as the game API hands it out, with a fresh password.
  QByteArray password(const QString& identity) {
    // Trades the identity for a bearer token, then asks for the pending game. A failure on the way
    // ends in an empty array, which callers must check for.
    const QString base = QString("http://127.0.0.1:%1/V1").arg(server->apiPort());
    const ApiReply token = sendApiRequest(net, "GET", QUrl(base + "/gettoken/" + identity));
    const QString bearer = QString::fromStdString(token.json.is_object() ? token.json.value("bearer", "") : "");
    const ApiReply game = sendApiRequest(net, "GET", QUrl(base + "/games/?id=me"), bearer);
    // The nullptr converts to a JSON null, so a failed request fails the is_object() test below
    // just as a reply without a game does.
    const auto pending = game.json.is_object() ? game.json.value("gamespending", nlohmann::ordered_json()) : nullptr;
    return pending.is_object() ? QByteArray::fromStdString(pending.value("pwd", "")) : QByteArray();
  }

  // Everything the server sent to one sign-in line, up to its closing the connection.
  QByteArray answerTo(const QByteArray& line) {
    // Problems come back as text that no real refusal equals, so a comparison fails and its
    // message shows what happened.
    FightPeer peer(server->fightPort());
    if (!peer.connected()) return "not connected";
    peer.send(line);
    if (!peer.closedByServer()) return "left open: " + peer.raw;
    return peer.raw;
  }

 private slots:
  void init() {
    // The test object outlives the rows, so the clock must be set back before the next server
    // starts to read it.
    now = 0;
    sandbox::Options options;
    options.apiPort = options.webPort = options.fightPort = 0;
    // A password cut short has no full length to mark its end, so its line is judged once the peer
    // falls quiet; a small value keeps that wait short.
    options.fightSignInQuietMs = 100;
    options.clock = [this] { return now; };
    server = std::make_unique<sandbox::Sandbox>(options);
    alice = server->createAccount("DEV-ALICE", "Alice");
    bob = server->createAccount("DEV-BOB", "Bob");
    carol = server->createAccount("DEV-CAROL", "Carol");
    QVERIFY2(server->start(), qPrintable(server->errorText()));
    QVERIFY(server->startPlayerGame(alice, bob) > 0);
  }
  void cleanup() { server.reset(); }

  // Nothing tells a right start of the password from a wrong one, nor an
  // unknown user or a finished game from a wrong password.
  void everyRefusalIsTheSame() {
    const QByteArray pwd = password("DEV-ALICE");
    QCOMPARE(pwd.size(), SignInLine::kPasswordLength);
    // Carol's password has to be fetched while her game still runs. Ending the game afterwards
    // gives a password that was right once, for a game that is over.
    const qint64 finished = server->startComputerGame(carol);
    const QByteArray carolsPwd = password("DEV-CAROL");
    QVERIFY(server->arrangeFight(finished, [](sandbox::FightRules& r) { r.giveUp(1); }));
    QByteArray wrongHalf = pwd.left(16);
    // Picks a character that differs from the original in either case, so this half is wrong from
    // its first byte while its length matches the right half.
    wrongHalf[0] = wrongHalf[0] == 'f' ? 'e' : 'f';
    const QByteArray user = QByteArray::number(alice) + "/";

    // The reference refusal: a known user with a full-length wrong password. The others must match
    // it byte for byte. Together they make five refusals, as many as one source gets before it is
    // shut out, so a sixth here would be refused by the limit and not by its own check.
    const QByteArray refused = answerTo(user + QByteArray(32, '0'));
    QVERIFY2(refused.contains(R"("password":"no")"), refused.constData());
    QCOMPARE(answerTo("987654/" + pwd), refused);
    QCOMPARE(answerTo(QByteArray::number(carol) + "/" + carolsPwd), refused);
    QCOMPARE(answerTo(user + pwd.left(16)), refused);
    QCOMPARE(answerTo(user + wrongHalf), refused);
  }

  void failedSignInsAreLimited_data() {
    QTest::addColumn<QList<Attempt>>("attempts");
    // Five different sources with one failure each, so the count for the game reaches five while
    // no source comes near its own limit.
    const QList<Attempt> fiveOnAlice{
        {2, 'w', 0, "no"}, {3, 'w', 0, "no"}, {4, 'w', 0, "no"}, {5, 'w', 0, "no"}, {6, 'w', 0, "no"}};
    // The right password is refused at 0 and 59 seconds and accepted at 61, so tries made while
    // shut out do not prolong it.
    QTest::newRow("the game is shut out after five, from any source")
        << fiveOnAlice + QList<Attempt>{{7, 'a', 0, "no"}, {7, 'a', 59000, "no"}, {7, 'a', 2000, "ok"}};
    // The unknown user's failures count against source 2 but not against Alice's game: source 3
    // signs in at once, and source 2 again after 61 seconds.
    QTest::newRow("the source is shut out after five, for any user")
        << QList<Attempt>{{2, 'u', 0, "no"}, {2, 'u', 0, "no"}, {2, 'u', 0, "no"}, {2, 'u', 0, "no"},
                          {2, 'u', 0, "no"}, {2, 'a', 0, "no"}, {3, 'a', 0, "ok"}, {2, 'a', 61000, "ok"}};
    // The lower edge of the limit, for source and game at once: the fifth attempt is still judged
    // by its password.
    QTest::newRow("four failures leave the password working") << QList<Attempt>{
        {2, 'w', 0, "no"}, {2, 'w', 0, "no"}, {2, 'w', 0, "no"}, {2, 'w', 0, "no"}, {2, 'a', 0, "ok"}};
    // Five failures in total, but the first four are 61 seconds old when the last arrives, so just
    // one counts.
    QTest::newRow("failures older than a minute no longer count")
        << QList<Attempt>{{2, 'w', 0, "no"}, {2, 'w', 0, "no"},     {2, 'w', 0, "no"},
                          {2, 'w', 0, "no"}, {2, 'w', 61000, "no"}, {2, 'a', 0, "ok"}};
  }

  void failedSignInsAreLimited() {
    QFETCH(QList<Attempt>, attempts);
    const QByteArray pwd = password("DEV-ALICE");
    QVERIFY(!pwd.isEmpty());
    int step = 0;
    for (const Attempt& a : attempts) {
      now += a.laterMs;
      // All three lines carry a password of full length, so none has to wait for the peer to fall
      // quiet.
      const QByteArray line = a.who == 'u'   ? "424242/" + pwd
                              : a.who == 'w' ? QByteArray::number(alice) + "/" + QByteArray(32, 'e')
                                             : QByteArray::number(alice) + "/" + pwd;
      FightPeer peer(server->fightPort(), QHostAddress(QString("127.0.0.%1").arg(a.from)));
      const std::string answer = peer.signIn(line);
      QVERIFY2(answer == a.answer, qPrintable(QString("attempt %1: %2").arg(++step).arg(answer.c_str())));
    }
  }

  // The length is what the line takes from the buffer, with its separators: 2 digits, a slash and
  // 32 characters make 35.
  void signInLineIsTakenWhole_data() {
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("quiet");  // the peer has stopped sending
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QByteArray>("userId");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("length");
    const QByteArray p = "0123456789abcdef0123456789abcdef";
    QTest::newRow("full length") << "12/" + p << false << true << QByteArray("12") << p << 35;
    // Still 35, so "players|" stays in the buffer to be read as a command.
    QTest::newRow("full length, the next command after it")
        << "12/" + p + "players|" << false << true << QByteArray("12") << p << 35;
    QTest::newRow("one short") << "12/" + p.left(31) << false << false << QByteArray() << QByteArray() << 0;
    // The same bytes as the row before; silence alone makes them a whole line, 3 + 31 = 34 long.
    QTest::newRow("one short, then quiet")
        << "12/" + p.left(31) << true << true << QByteArray("12") << p.left(31) << 34;
    // The bar is counted in the length, 2 + 1 + 3 + 1 = 7, but left out of the password.
    QTest::newRow("ended by a bar") << QByteArray("12/abc|players|") << false << true << QByteArray("12")
                                    << QByteArray("abc") << 7;
    QTest::newRow("ended by a line feed")
        << QByteArray("12/abc\n") << false << true << QByteArray("12") << QByteArray("abc") << 7;
    QTest::newRow("user id still coming") << QByteArray("1234") << false << false << QByteArray() << QByteArray() << 0;
    // With no slash after 19 digits the line is taken as whole with an empty password, so a reader
    // need not buffer an endless id.
    QTest::newRow("user id longer than any")
        << QByteArray(19, '9') << false << true << QByteArray(19, '9') << QByteArray() << 19;
    QTest::newRow("a command first") << QByteArray("players|") << false << true << QByteArray("players") << QByteArray()
                                     << 8;
  }

  void signInLineIsTakenWhole() {
    QFETCH(QByteArray, buffer);
    QFETCH(bool, quiet);
    QFETCH(bool, whole);
    const auto line = sandbox::readSignInLine(buffer, quiet);
    QCOMPARE(line.has_value(), whole);
    // An unfinished line has no fields to compare, and reading an empty optional would be
    // undefined.
    if (!line) return;
    QTEST(line->userId, "userId");
    QTEST(line->password, "password");
    // QTEST needs the exact type of the column, hence the cast to int.
    QTEST(int(line->length), "length");
  }

  void secretsCompare_data() {
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << QByteArray("abcd") << QByteArray("abcd") << true;
    QTest::newRow("first differs") << QByteArray("xbcd") << QByteArray("abcd") << false;
    QTest::newRow("last differs") << QByteArray("abcx") << QByteArray("abcd") << false;
    QTest::newRow("a prefix") << QByteArray("abc") << QByteArray("abcd") << false;
    QTest::newRow("longer") << QByteArray("abcde") << QByteArray("abcd") << false;
    // Two empty values do not match, so an empty password cannot pass where no secret is set.
    QTest::newRow("nothing to compare with") << QByteArray() << QByteArray() << false;
  }

  void secretsCompare() {
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, expected);
    QTEST(sandbox::sameSecret(given, expected), "same");
  }
};

QTEST_GUILESS_MAIN(SandboxFightSignIn)
#include "sandbox_fight_signin.moc"
