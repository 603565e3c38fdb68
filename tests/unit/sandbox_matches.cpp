// Meeting another player: the versus queue and fight requests, each flow with
// two or three players over real HTTP, and the fight they lead to on the fight server.
#include "sandbox_social_fixture.h"

#include <QTcpSocket>

// Plays the versus queue and fight requests against a sandbox server that init() builds afresh for
// each test and cleanup() destroys, so no queue, proposal or clock change carries over. Tests act
// through HTTP calls, then read the outcome with pending(), proposalCode() and askedOf(). Two
// players whose pending games share an "idg" are in the same fight, and "p" tells which side each
// one has. Long waits are made by moving the server's clock. giveUp() goes on to the fight server
// over a raw socket and needs a game already pending.
class SandboxMatchesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SocialSandbox> s;
  Player alice, bob, carol;

  // The checks in here return from this helper only, so a test carries on after a failed
  // registration unless it looks at QTest::currentTestFailed().
  void registerForVersus(const Player& p) {
    const Json checked = s->get(p, "/games/?id=me&type=versus");
    QVERIFY(checked.contains("gamespending"));
    QVERIFY(s->call(p, "POST", "/games/", "type=versus&release=101").json.value("ok", 0) == 1);
  }

  // As the tests below pin it, 0 means no answer or no open proposal, 1 refused and 10 accepted.
  // The default of -1 keeps a reply without "code" from passing as 0.
  int proposalCode(const Player& p) { return s->get(p, "/games/requests/").value("code", -1); }
  Json askedOf(const Player& p) { return s->get(p, "/games/requests/?id=me&type=to"); }

  // Signs in on the fight server with the pending game's password and gives up.
  void giveUp(const Player& p) {
    const Json game = s->pending(p);
    QVERIFY(game.is_object());
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", quint16(game["port"].get<int>()));
    QVERIFY(socket.waitForConnected(10000));
    socket.write(QString("%1/%2").arg(p.id).arg(QString::fromStdString(game["pwd"].get<std::string>())).toUtf8());
    QByteArray received;
    // TCP may deliver the answer in pieces, so each retry appends to what came before; looking at
    // the newest piece alone could miss an "ok" split in two.
    QTRY_VERIFY_WITH_TIMEOUT((received += socket.readAll()).contains("\"ok\""), 10000);
    socket.write("players|killme|");
    // write() only buffers, and this wait pushes the bytes out.
    QVERIFY(socket.waitForBytesWritten(5000));
    // The socket is a local that closes on return, so it is held open until the server no longer
    // lists the game as pending.
    QTRY_VERIFY_WITH_TIMEOUT(!s->pending(p).is_object(), 10000);
  }

  // A missing "res" gives an empty string, which lets a caller poll until the result is there.
  QString result(const Player& p) {
    return QString::fromStdString(s->get(p, "/games/checkresults?id=me")["gamesresults"].value("res", ""));
  }

 private slots:
  void init() {
    s = std::make_unique<SocialSandbox>();
    QVERIFY2(s->started, qPrintable(s->server->errorText()));
    // These amounts of experience are enough for the versus queue; versusStartsAtLevelTwo() shows
    // that a player made without any is turned away.
    alice = s->player("Alice", 150);
    bob = s->player("Bob", 120);
    carol = s->player("Carol", 200);
    QVERIFY(alice.id && bob.id && carol.id);
  }
  void cleanup() { s.reset(); }

  void versusPairsTheTwoFirstRegistered() {
    registerForVersus(alice);
    QVERIFY(s->pending(alice).empty());
    registerForVersus(bob);
    // Alice, who was already waiting, learns of the game by asking again; Bob's registration is
    // what completed the pair.
    const Json a = s->get(alice, "/games/?id=me&type=versus")["gamespending"], b = s->pending(bob);
    QCOMPARE(a["idg"], b["idg"]);
    QCOMPARE(a["p"].get<int>(), 1);  // Alice waited longer
    QCOMPARE(b["p"].get<int>(), 2);
    registerForVersus(carol);  // the queue is empty again
    QVERIFY(s->pending(carol).empty());
  }

  void versusStartsAtLevelTwo() {
    const Player novice = s->player("Novice");
    const ApiReply refused = s->call(novice, "POST", "/games/", "type=versus&release=101");
    QVERIFY(refused.json.contains("error"));
    // Had the novice been queued in spite of the error, Alice would be paered with that player at
    // once.
    registerForVersus(alice);
    QVERIFY(s->pending(alice).empty());  // the novice was not queued
    QVERIFY(s->pending(novice).empty());
  }

  void aRegistrationLastsFiveMinutes() {
    registerForVersus(alice);
    // 301 seconds, one more than the five minutes, so Alice's registration has lapsed when Bob
    // arrives.
    s->server->advanceClock(5 * 60 + 1);
    registerForVersus(bob);
    QVERIFY(s->pending(alice).empty() && s->pending(bob).empty());
    // The clock has not moved since Bob registered, so he is still waiting and is paired with her.
    registerForVersus(alice);  // registering again starts a new wait
    QCOMPARE(s->pending(alice)["idg"], s->pending(bob)["idg"]);
  }

  void aWaiterWhoStartedAnotherGameIsPassedOver() {
    registerForVersus(alice);
    QVERIFY(s->server->startComputerGame(alice.id) > 0);
    // Alice registered first but now has a computer game, so Bob must keep his own place in the
    // queue for Carol to find.
    registerForVersus(bob);
    QVERIFY(s->pending(bob).empty());
    registerForVersus(carol);
    QCOMPARE(s->pending(carol)["idg"], s->pending(bob)["idg"]);
    QVERIFY(s->pending(alice)["idg"] != s->pending(bob)["idg"]);
  }

  void leavingTheQueueAnswersAndTakesThePlayerOut() {
    registerForVersus(alice);
    const ApiReply left = s->call(alice, "DELETE", "/games/", "id=me");
    QVERIFY(!left.body.isEmpty());
    QCOMPARE(left.json.value("ok", 0), 1);
    // Leaving twice is allowed, and the second answer must still carry a body.
    QVERIFY(!s->call(alice, "DELETE", "/games/", "id=me").body.isEmpty());  // not queued: a body all the same
    // Bob would be paired immediately if Alice were still queued.
    registerForVersus(bob);
    QVERIFY(s->pending(alice).empty() && s->pending(bob).empty());
  }

  void aLoneWaiterMeetsTheComputerOnlyWhenAsked() {
    registerForVersus(alice);
    // 200 seconds is inside the five minutes, so her registration is still valid when the delay
    // drops to 0 and the next look at her games finds the computer as opponent.
    s->server->advanceClock(200);
    QVERIFY(s->pending(alice).empty());
    s->server->setVersusComputerDelay(0);
    QCOMPARE(s->pending(alice).value("p", 0), 1);
  }

  // The proposer polls its own proposal, the friend the proposals made to it; accepting makes
  // one game, which the two play to a result on the fight server.
  void anAcceptedProposalIsFoughtToAResult() {
    QCOMPARE(s->call(alice, "POST", "/games/requests/", QString("id=%1").arg(bob.id)).json.value("ok", 0), 1);
    QCOMPARE(proposalCode(alice), 0);
    // Carol's empty answer shows that the proposal reaches only the player it names.
    QCOMPARE(askedOf(carol).value("code", -1), 0);
    const Json asked = askedOf(bob);
    QCOMPARE(asked.value("code", -1), 1);
    QCOMPARE(asked.value("mem2", 0LL), alice.id);
    QCOMPARE(asked.value("pseudo", ""), std::string("Alice"));
    QCOMPARE(askedOf(bob), asked);  // asked again while the box is open: the same proposal

    // Accepting takes both the proposal's own id and the id of its author.
    const QString accept = QString("id=%1&userid=%2").arg(asked.value("id", 0LL)).arg(alice.id);
    QVERIFY(s->call(bob, "PUT", "/games/requests/", accept).json.contains("idg"));
    QVERIFY(s->call(bob, "PUT", "/games/requests/", accept).json.contains("error"));  // answered once
    QCOMPARE(proposalCode(alice), 10);
    QCOMPARE(askedOf(bob).value("code", -1), 0);
    const Json a = s->pending(alice), b = s->pending(bob);
    QCOMPARE(a["idg"], b["idg"]);
    // The proposer gets side 1, just as the longer waiter does in the queue.
    QCOMPARE(a["p"].get<int>(), 1);
    QCOMPARE(b["p"].get<int>(), 2);
    s->call(alice, "DELETE", "/games/requests/", "id=me");  // the finished proposal is withdrawn
    QCOMPARE(proposalCode(alice), 0);

    giveUp(bob);
    // A failed check inside giveUp() leaves only that function; without this return the test would
    // go on to poll ten seconds for a result that cannot come.
    if (QTest::currentTestFailed()) return;
    // Polled, so the result may turn up later than the moment the pending game disappears.
    QTRY_COMPARE_WITH_TIMEOUT(result(alice), QString("win"), 10000);
    QCOMPARE(result(bob), QString("loose"));
  }

  void aRefusedProposalSaysSo() {
    s->call(alice, "POST", "/games/requests/", QString("id=%1").arg(bob.id));
    // The id comes from Bob's view of the proposal, as he is the one who refuses it.
    const qint64 id = askedOf(bob).value("id", 0LL);
    QVERIFY(s->call(bob, "DELETE", "/games/requests/", QString("id=%1").arg(id)).json.contains("ok"));
    QCOMPARE(proposalCode(alice), 1);
    QCOMPARE(askedOf(bob).value("code", -1), 0);
    QVERIFY(s->pending(alice).empty() && s->pending(bob).empty());
  }

  void aProposalEndsWithItsAuthor_data() {
    QTest::addColumn<bool>("withdrawn");  // else the author went quiet
    QTest::newRow("withdrawn") << true;
    QTest::newRow("author gone quiet") << false;
  }

  void aProposalEndsWithItsAuthor() {
    QFETCH(bool, withdrawn);
    s->call(alice, "POST", "/games/requests/", QString("id=%1").arg(bob.id));
    const qint64 id = askedOf(bob).value("id", 0LL);
    // With an id of 0 the late acceptance below would fail for the wrong reason.
    QVERIFY(id > 0);
    if (withdrawn)
      s->call(alice, "DELETE", "/games/requests/", "id=me");
    else
      s->server->advanceClock(61);
    QCOMPARE(askedOf(bob).value("code", -1), 0);
    // Bob answers with the id he read while the proposal was open, like a player whose box was
    // still on screen when it ended.
    const ApiReply late = s->call(bob, "PUT", "/games/requests/", QString("id=%1&userid=%2").arg(id).arg(alice.id));
    QVERIFY(late.json.contains("error"));
    QVERIFY(s->pending(alice).empty() && s->pending(bob).empty());
  }

  // An awake computer-played account says yes unless it is fighting; one asleep says nothing.
  void computerPlayersAnswerProposals() {
    const qint64 awake = s->server->createComputerPlayer("Hesper", 300, true);
    const qint64 asleep = s->server->createComputerPlayer("Sabine", 300, false);
    s->server->setComputerAnswerDelay(30);
    s->call(alice, "POST", "/games/requests/", QString("id=%1").arg(awake));
    QCOMPARE(proposalCode(alice), 0);  // it takes its time
    // The clock moves by exactly the delay, so an answer is due at 30 seconds and not only after
    // them.
    s->server->advanceClock(30);
    QCOMPARE(proposalCode(alice), 10);
    const Json game = s->pending(alice);
    QCOMPARE(game.value("p", 0), 1);

    // With no delay left, Bob's refusal shows on his first poll, and Carol's lasting 0 means
    // silence rather than an answer still to come.
    s->server->setComputerAnswerDelay(0);
    s->call(bob, "POST", "/games/requests/", QString("id=%1").arg(awake));
    QCOMPARE(proposalCode(bob), 1);  // busy with Alice
    s->call(carol, "POST", "/games/requests/", QString("id=%1").arg(asleep));
    QCOMPARE(proposalCode(carol), 0);
    QVERIFY(s->pending(carol).empty());
  }

  void badProposalsAreRefused_data() {
    QTest::addColumn<QString>("body");
    QTest::newRow("nobody") << "id=";
    QTest::newRow("not a number") << "id=abc";
    QTest::newRow("unknown player") << "id=987654";
    QTest::newRow("negative") << "id=-3";
    // Qt Test runs the data function before init(), when Alice has no id yet, so a placeholder
    // stands here and the test fills it in.
    QTest::newRow("oneself") << "id={alice}";
  }

  void badProposalsAreRefused() {
    QFETCH(QString, body);
    const ApiReply r = s->call(alice, "POST", "/games/requests/", body.replace("{alice}", QString::number(alice.id)));
    QVERIFY(r.json.contains("error"));
    // A refused request must leave no open proposal behind.
    QCOMPARE(proposalCode(alice), 0);
  }
};

QTEST_MAIN(SandboxMatchesTest)
#include "sandbox_matches.moc"
