// The life of a fight on the client, played line by line over a fake channel:
// presentation, the change flags, the refresh count, the end by victory, the
// refused password and the clocks.
#include "FightClientFixture.h"

#include "fight/Board.h"
#include "fight/FightClocks.h"
#include "platform/Picture.h"
#include "platform/Stage.h"
#include "platform/DisplayObject.h"
#include "platform/TextField.h"
#include "ui/DialogueBox.h"
#include "ui/Dialogs.h"

#include <QtTest>

// Each test builds its own FightClientFixture, feeds server lines into the fake channel and
// compares the requests the client wrote back, so no test depends on another. Server lines arrive
// through f.line or channel->feed, the session, clocks and screen react, and f.written() returns
// the text sent since the last clearWrites. That is why tests clear the writes between phases.
// Most tests start from enterFight, while the first two walk through the connection and the
// password themselves. Qt Test runs the private slots in the order they are declared and calls a
// slot named with _data first, to fill the rows of its partner.
class FightClientSession : public QObject {
  Q_OBJECT
 private slots:
  // The address, port and password have to be in the game record before DoEnterGame, which
  // connects from them. The password line is written once the channel accepts, and the players
  // request follows only after the server's ok.
  void authenticatesThenPresents() {
    FightClientFixture f;
    f.main->fight().game().sockethost = "127.0.0.1";
    f.main->fight().game().socketport = 4321;
    f.main->fight().game().socketpwd = "pw9";
    f.fight().session().DoEnterGame();
    QCOMPARE(f.channel->connectCalls, 1);
    QCOMPARE(f.channel->port, quint16(4321));
    f.channel->accept();
    QCOMPARE(f.written(), QString("7/pw9"));
    f.channel->clearWrites();
    f.line(R"({"rettype":"password","password":"ok"})");
    QCOMPARE(f.written(), QString("players|"));
    QVERIFY(f.main->shown("versus"));
    QVERIFY(f.main->shown("onfight"));
    // Already open: entering again sends nothing and connects nowhere.
    f.fight().session().DoEnterGame();
    QCOMPARE(f.channel->connectCalls, 1);
  }

  void refusedPasswordTellsThePlayer() {
    FightClientFixture f;
    f.main->fight().game().socketpwd = "bad";
    f.main->fight().game().socketport = 4000;
    f.fight().session().DoEnterGame();
    f.channel->accept();
    // Drops the password line, so the empty check at the end proves that a refusal is followed by
    // no request at all.
    f.channel->clearWrites();
    f.line(R"({"rettype":"password","password":"no"})");
    QVERIFY(f.main->shown("reco"));
    QVERIFY(!f.main->shown("versus"));
    QVERIFY(f.main->dialogs().bd);
    QVERIFY(f.main->dialogs().bd->libtxt->text().contains("refused"));
    QVERIFY(f.main->dialogs().bd->isShown());
    QCOMPARE(f.written(), QString());
  }

  // Each row holds one server line and the exact requests it must cause. A flag counts when it is
  // 1 as a number or as text; 0, "0", false and a list do not count.
  void changeFlags_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("sent");
    QTest::newRow("no rettype, myready 1") << QByteArray(R"({"myready":1})") << "myready|";
    // The line names yourinused first and OP last, yet the requests come out as OP, myinused,
    // yourinused: the client's own order decides, not the order of the keys.
    QTest::newRow("flags as text, in fixed order")
        << QByteArray(R"({"yourinused":"1","myinused":1,"OP":"1"})") << "OP|myinused|yourinused|";
    QTest::newRow("zero is no flag") << QByteArray(R"({"OP":0,"myready":"0","myinused":false})") << "";
    QTest::newRow("a list is no flag") << QByteArray(R"({"rettype":"myinused","myinused":[]})") << "";
    // The flag is followed up twice: once between status and ontrans, as part of the refresh, and
    // once more by the flag check that other messages get too.
    QTest::newRow("refreshme asks twice") << QByteArray(R"({"rettype":"refreshme","OP":1})") << "status|OP|ontrans|OP|";
    QTest::newRow("status with a flag") << QByteArray(R"({"rettype":"status","myplay":1,"yourinused":1})")
                                        << "yourinused|";
  }
  void changeFlags() {
    QFETCH(QByteArray, line);
    QFETCH(QString, sent);
    FightClientFixture f;
    f.enterFight();
    f.line(line);
    // Rows that expect an empty text hold only if enterFight leaves nothing in the written text.
    QCOMPARE(f.written(), sent);
  }

  // A refresh with length 1 is counted and one with length 3 is not. The six lines hold four
  // counted and two plain ones, so the count stands at 4 and each line gets only the short pair of
  // requests.
  void fifthLengthRunsOneFullRefreshAndTheFightGoesOn() {
    FightClientFixture f;
    f.enterFight();
    const QByteArray counted = R"({"rettype":"refreshme","length":1})";
    const QByteArray plain = R"({"rettype":"refreshme","length":3})";
    for (const QByteArray& l : {counted, plain, counted, counted, plain, counted}) f.line(l);
    QCOMPARE(f.written(), QString("status|ontrans|").repeated(6));
    QCOMPARE(f.fight().session().refreshcnt, 4);
    f.channel->clearWrites();

    // The fifth counted line carries no flags, yet all four lists are asked for between status and
    // ontrans, and the count returns to 0. Both timers must survive this rebuild, or the client
    // would stop polling.
    f.line(counted);
    QCOMPARE(f.written(), QString("status|OP|myready|myinused|yourinused|ontrans|"));
    QCOMPARE(f.fight().session().refreshcnt, 0);
    QVERIFY(platform::Timers::isActive(f.main->fight().session().my_timedProcess));
    QVERIFY(platform::Timers::isActive(f.main->fight().session().my_timedRProcess));
    // The refresh tick writes again.
    f.channel->clearWrites();
    // Waits on the real timer for up to ten seconds, because the request comes from a tick and not
    // from a line fed in.
    QTRY_VERIFY_WITH_TIMEOUT(f.written().contains("refreshme|"), 10000);
    // The count starts again from zero.
    f.channel->clearWrites();
    for (int i = 0; i < 4; ++i) f.line(counted);
    QCOMPARE(f.written(), QString("status|ontrans|").repeated(4));
  }

  // All messages arrive in one feed, so the client has to stop in the middle of its input. The
  // flag inside the victory message is still followed up, but only once, because the end comes
  // before the second flag check; OP and myinused from the later messages are never requested.
  void victoryEndsTheFightAndNothingAfterIt() {
    FightClientFixture f;
    f.enterFight();
    // A flag in the victory message, a flagged message after it, and a later line.
    f.channel->feed(R"({"rettype":"refreshme","victory":"1","myready":1}|{"rettype":"status","OP":1}|)"
                    "\n"
                    R"({"myinused":1}|)"
                    "\n");
    QCOMPARE(f.written(), QString("status|myready|ontrans|"));
    QVERIFY(!f.connection->isOpen());
    // A timer id of 0 means the timer was stopped and its id cleared.
    QCOMPARE(f.main->fight().session().my_timedProcess, 0);
    QCOMPARE(f.main->fight().session().my_timedRProcess, 0);
    QVERIFY(!f.main->shown("reco"));
  }

  // The message that makes the count reach five also ends the fight: the end
  // comes at once, without a rebuild of the board.
  void victoryOnTheFifthCountedRefreshEndsTheFightAtOnce() {
    FightClientFixture f;
    f.enterFight();
    for (int i = 0; i < 4; ++i) f.line(R"({"rettype":"refreshme","length":1})");
    f.channel->clearWrites();
    // Without the victory key this line would trigger the full set of requests. The empty text
    // shows that victory is handled before the count is acted on, and the count is still reset to
    // 0.
    f.line(R"({"rettype":"refreshme","length":1,"victory":1})");
    QCOMPARE(f.written(), QString());
    QVERIFY(!f.connection->isOpen());
    QCOMPARE(f.fight().session().refreshcnt, 0);
    QVERIFY(!f.fight().session().fighting());
    QVERIFY(!f.main->shown("reco"));
  }

  // The value is 0 here and the fight still ends: the presence of the victory key decides, not
  // what it holds.
  void victoryAloneEndsTheFight() {
    FightClientFixture f;
    f.enterFight();
    f.line(R"({"rettype":"refreshme","victory":0})");
    QCOMPARE(f.written(), QString("status|ontrans|"));
    QVERIFY(!f.connection->isOpen());
    QVERIFY(!f.main->shown("reco"));
  }

  void lostConnectionOnAGuardedSendShowsReco() {
    FightClientFixture f;
    f.enterFight();
    f.channel->closeByPeer();
    // The board stays: the close notice only acts when neither board nor menu is shown.
    QVERIFY(!f.main->shown("reco"));
    // The loss is noticed at the next guarded send: nothing is written, reco is shown and the
    // timer is stopped.
    f.fight().session().refreshStatusSock();
    QVERIFY(f.main->shown("reco"));
    QCOMPARE(f.main->fight().session().my_timedProcess, 0);
    QCOMPARE(f.written(), QString());
  }

  // Seat two's own record, P2, fills the fields ending in 1 and the opponent's fills those ending
  // in 2. The clocks may come as a number or as text.
  void seatTwoSeesItsOwnRecordOnSideOne() {
    FightClientFixture f;
    f.enterFight("P2");
    f.line(R"({"rettype":"OP","t1play":75,"t2play":"600",)"
           R"("P1":{"id":1,"name":"Alice","glif":10,"gaction":2,"pimg":"/p/1.jpg"},)"
           R"("P2":{"id":7,"name":"Bob","glif":20,"gaction":5,"pimg":"/p/7.jpg"}})");
    QCOMPARE(f.main->text("onfight.name1"), QString("Bob"));
    QCOMPARE(f.main->text("onfight.glif1"), QString("20"));
    QCOMPARE(f.main->text("onfight.gaction1"), QString("5"));
    QCOMPARE(f.main->text("onfight.name2"), QString("Alice"));
    QCOMPARE(f.main->text("onfight.glif2"), QString("10"));
    QCOMPARE(f.fight().clocks().t1play, 75LL);
    // The labels are filled by the tick: 75 seconds read as 1:15 and 600 as 10:00.
    f.fight().clocks().refreshTimer();
    QCOMPARE(f.main->text("onfight.time1"), QString("1:15"));
    QCOMPARE(f.main->text("onfight.time2"), QString("10:00"));
  }

  void clocksCountDownWhoeverActs() {
    FightClientFixture f;
    f.enterFight();
    f.line(R"({"rettype":"status","myplay":1,"myturn":1,"hurry1":10,"hurry2":30})");
    fight::FightClocks& c = f.fight().clocks();
    // Starts the player's clock at 1 so that two ticks carry it through 0 to -1, while hurry1 goes
    // from 10 to 8. The opponent's two values must stay where they are.
    c.setClocks(1, 50);
    c.refreshTimer();
    c.refreshTimer();
    QCOMPARE(c.t1play, -1LL);
    QCOMPARE(c.t2play, 50LL);
    QCOMPARE(c.hurry1, 8LL);
    QCOMPARE(c.hurry2, 30LL);
    c.refreshTimer();
    // Below zero the clock shows 0:00.
    QCOMPARE(f.main->text("onfight.time1"), QString("0:00"));
    auto* bar = f.main->ctl("onfight.bluel");
    auto* clock = f.main->ctl("onfight.time1");
    QVERIFY(bar && clock);
    // After the third tick hurry1 is 7, so the bar covers 7/30 of the clock's width. Both sides
    // are cut to whole pixels to avoid comparing fractions.
    QCOMPARE(int(bar->width()), int(7 * clock->width() / 30));
    // The opponent's move: their clock runs, the player's hurry counter is full again.
    f.line(R"({"rettype":"status","myplay":0,"myturn":0,"hurry1":10,"hurry2":0})");
    QVERIFY(f.main->shown("onfight.turn2"));
    QVERIFY(!f.main->ctl("onfight.turn1")->isVisible());
    c.refreshTimer();
    QCOMPARE(c.t2play, 49LL);
    // The line said hurry1 is 10, but off the player's turn the counter is held at 30 and its bar
    // has no width.
    QCOMPARE(c.hurry1, 30LL);
    QCOMPARE(c.hurry2, -1LL);
    QCOMPARE(bar->width(), 0.0);
  }

  // The first five status replies ask for nothing and the sixth sends getplayable. Until that is
  // answered, neither another status nor a yourinused reply repeats it; the answer frees the next
  // status to ask again.
  void playableAskedFromTheSixthBoardReply() {
    FightClientFixture f;
    f.enterFight();
    const QByteArray status = R"({"rettype":"status","myplay":1})";
    for (int i = 0; i < 5; ++i) f.line(status);
    QCOMPARE(f.written(), QString());
    f.line(status);
    QCOMPARE(f.written(), QString("getplayable|"));
    // One request outstanding at a time.
    f.line(status);
    f.line(R"({"rettype":"yourinused","yourinused":[]})");
    QCOMPARE(f.written(), QString("getplayable|"));
    f.line(R"({"rettype":"getplayable","playable":{}})");
    f.line(status);
    QCOMPARE(f.written(), QString("getplayable|getplayable|"));
  }

  // A yourinused reply asks at once, without waiting for the sixth status reply, as long as no
  // request is outstanding.
  void yourinusedAlwaysAsksForThePlayableSet() {
    FightClientFixture f;
    f.enterFight();
    f.line(R"({"rettype":"yourinused","yourinused":[]})");
    QCOMPARE(f.written(), QString("getplayable|"));
  }

  // Unlike the guarded send above, giving up on a closed connection does not bring up reco; the
  // gear is shown and nothing is written.
  void giveUpOnAClosedConnectionIsSilent() {
    FightClientFixture f;
    f.enterFight();
    f.channel->closeByPeer();
    emitKillme(f);
    QCOMPARE(f.written(), QString());
    QVERIFY(!f.main->shown("reco"));
    QVERIFY(f.main->gears().mygear->isVisible());
  }

  void giveUpSendsKillme() {
    FightClientFixture f;
    f.enterFight();
    emitKillme(f);
    QCOMPARE(f.written(), QString("killme|"));
  }

 private:
  // Sits under plain private, not under the slots, so Qt Test does not run it as a test. The board
  // is shown first, because the press goes to a point on the stage rather than straight to the
  // button.
  static void emitKillme(FightClientFixture& f) {
    platform::DisplayObject* killme = f.main->ctl("onfight.killme");
    QVERIFY(killme);
    f.main->show("onfight");
    f.main->stage().pressAt(killme->stageCentre());
  }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc file has to be included after
// it or the program will not link.
QTEST_MAIN(FightClientSession)
#include "fight_client_session.moc"
