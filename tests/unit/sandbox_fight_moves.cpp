// The fight server takes a move only for a card that stands where the seat was
// last shown it: a press sent twice before the board caught up spends its
// action points once, and a board that has caught up plays on.
#include "FightPeer.h"
#include "fight/FightService.h"
#include "rules/FightRules.h"

#include <QSqlDatabase>
#include <QtTest>

using namespace sandbox;

namespace {
constexpr int kWoodenShield = 28;  // costs 1 to play, then used from play for 1, twice a turn
}

class SandboxFightMoves : public QObject {
  Q_OBJECT

  std::unique_ptr<FightService> service;
  QString connection;

 private slots:
  void init() {
    static int counter = 0;
    connection = QString("fight_moves_%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(":memory:");
    QVERIFY(db.open());
    service = std::make_unique<FightService>(connection, FightService::ProfileSource(), 3);
    QVERIFY(service->listen(QHostAddress::LocalHost, 0));
  }
  void cleanup() {
    service.reset();
    QSqlDatabase::removeDatabase(connection);
  }

  void aMoveIsMadeFromWhereTheSeatSawItsCard_data() {
    QTest::addColumn<bool>("inPlay");         // the shield starts in play, else in the hand
    QTest::addColumn<QByteArray>("between");  // what the seat asks between its two presses
    QTest::addColumn<int>("pointsLeft");      // of the 3 it had
    QTest::newRow("played twice from the hand") << false << QByteArray() << 2;
    QTest::newRow("used twice from play") << true << QByteArray() << 2;
    QTest::newRow("used twice, a status between") << true << QByteArray("status|") << 2;
    QTest::newRow("played, then used once shown in play") << false << QByteArray("myready|myinused|") << 1;
    QTest::newRow("used, then used again once shown") << true << QByteArray("myinused|") << 1;
    QTest::newRow("used, then used again from a new playable set") << true << QByteArray("getplayable|") << 1;
  }

  void aMoveIsMadeFromWhereTheSeatSawItsCard() {
    QFETCH(bool, inPlay);
    QFETCH(QByteArray, between);
    const qint64 idg = service->createGame(1, 2);
    QVERIFY(idg > 0);
    FightCard shield;
    QVERIFY(service->arrange(idg, [&](FightRules& r) {
      shield = r.mint(1, kWoodenShield);
      shield.usesLeft = 2;
      FightSeat& me = r.arrange(1);
      (inPlay ? me.inPlay : me.hand).push_back(shield);
      me.actionPoints = 3;
    }));
    FightPeer peer(service->port());
    QCOMPARE(QString::fromStdString(peer.signIn("1/" + service->pendingFor(1)->pwd.toLatin1())), QString("ok"));
    QVERIFY(!peer.next("myready", "myready|").empty());
    QVERIFY(!peer.next("myinused", "myinused|").empty());

    const QByteArray press = "trydblclk/" + shield.name().toLatin1() + "|";
    peer.send(press + between + press);
    const nlohmann::ordered_json op = peer.next("OP", "OP|");
    QTEST(op["P1"].value("gaction", -1), "pointsLeft");
  }
};

QTEST_GUILESS_MAIN(SandboxFightMoves)
#include "sandbox_fight_moves.moc"
