// Entering a fight over loopback from the versus queue's poll: the game the
// sandbox starts while the player waits is found, the queue stops, and the
// presentation screen comes up for that game.
#include "FightSteps.h"

#include "app/Gogogo.h"
#include "fight/Fight.h"
#include "fight/FightSession.h"
#include "platform/Timers.h"
#include "social/Social.h"
#include "social/VersusQueue.h"

#include <QTest>

class FightEntry : public QObject {
  Q_OBJECT

 private slots:
  void gameFoundWhileWaitingInTheQueue() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.prepare());
    QVERIFY(f.startClient());
    QVERIFY(f.acceptDownloadAndWaitForMenu());
    Gogogo& c = *f.client;
    // Waiting in the queue: a check that asks for no registration starts the poll for a pending game.
    c.show("pvp");
    c.social().versus().checkVersusComplete(R"({"gamespending":""})");
    const int polled = f.countRequests("api", "/V1/games/?id=me");
    QVERIFY(s.waitFor([&] { return f.countRequests("api", "/V1/games/?id=me") > polled; }, "queue-polls"));
    QVERIFY(!c.shown("versus"));

    s.idg = f.server->startComputerGame(f.userId);
    QVERIFY(s.idg > 0);
    QVERIFY(s.waitFor([&] { return c.shown("versus"); }, "queue-found-game"));
    QCOMPARE(c.social().versus().my_timedCProcess, 0);
    QVERIFY(!c.shown("pvp"));
    QVERIFY(!c.shown("menub"));
    QCOMPARE(json::integer(c.fight().game().idg), s.idg);
    QVERIFY(s.throughPresentation());
    // The poll is gone for good: no further pending-game request while fighting.
    const int after = f.countRequests("api", "/V1/games/?id=me");
    QVERIFY(s.waitFor([&] { return s.count("refreshme") >= 2; }, "refreshing"));
    QCOMPARE(f.countRequests("api", "/V1/games/?id=me"), after);
  }
};

QTEST_MAIN(FightEntry)
#include "fight_entry.moc"
