// A finished game still tells its seats how it ended, then the fight server
// lets it go: a sandbox that runs for days does not grow with every fight.
#include "FightPeer.h"
#include "fight/FightService.h"
#include "rules/FightRules.h"

#include <QSqlDatabase>
#include <QtTest>

using namespace sandbox;

class SandboxFightGames : public QObject {
  Q_OBJECT

 private slots:
  void finishedGamesAreLetGo() {
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fight_games");
      db.setDatabaseName(":memory:");
      QVERIFY(db.open());
    }
    {
      FightService service("fight_games", FightService::ProfileSource(), 3);
      QVERIFY(service.listen(QHostAddress::LocalHost, 0));
      service.setFinishedGameKept(200);
      const qint64 ending = service.createGame(1, 2);
      QVERIFY(service.createGame(3, 0) > 0);
      FightPeer peer(service.port());
      QCOMPARE(QString::fromStdString(peer.signIn("1/" + service.pendingFor(1)->pwd.toLatin1())), QString("ok"));
      QVERIFY(service.arrange(ending, [](FightRules& r) { r.giveUp(2); }));
      QCOMPARE(QString::fromStdString(peer.next("refreshme", "refreshme|").value("victory", "")), QString("P1"));
      QVERIFY(QTest::qWaitFor([&] { return service.gamesHeld() == 1; }, 10000));
      // The game that still runs is kept, and the result of the other is still there to be paid.
      QVERIFY(service.pendingFor(3));
      QCOMPARE(service.unpaidResultFor(1)->idg, ending);
    }
    QSqlDatabase::removeDatabase("fight_games");
  }
};

QTEST_GUILESS_MAIN(SandboxFightGames)
#include "sandbox_fight_games.moc"
