// Leaving a running fight and coming back over loopback: a dropped fight
// connection and the reload button both lead back into the same game.
#include "FightSteps.h"

#include "app/Gogogo.h"
#include "cards/Cards.h"
#include "fight/Fight.h"
#include "fight/FightSession.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "platform/Picture.h"
#include "platform/Stage.h"
#include "net/FightConnection.h"
#include "rules/FightRules.h"

#include <QTest>

namespace {

// Back on the board of the same game: a second password accepted, its players
// asked again, and the hand drawn anew.
bool backInTheSameGame(FightSteps& s) {
  if (!s.throughPresentation()) return false;
  if (json::integer(s.f.client->fight().game().idg) != s.idg) return false;
  if (s.count("players") != 2) return false;
  return s.waitFor([&] { return s.f.client->cards().myLReady->getCount() > 0; }, "hand-again");
}

}  // namespace

class FightReentry : public QObject {
  Q_OBJECT

 private slots:
  // The board stays as it was; each refresh tick asks for a result instead, and
  // the next request finds the connection gone and shows the reconnect screen.
  void droppedConnectionShowsReconnectThenReentersTheGame() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.enterComputerFight());
    f.server->dropFightConnections();
    QVERIFY(s.waitFor([&] { return !f.client->socket().isOpen(); }, "dropped"));
    const int checks = f.countRequests("api", "/V1/games/checkresults");
    QVERIFY(s.waitFor([&] { return f.countRequests("api", "/V1/games/checkresults") > checks; }, "results-check"));
    QVERIFY(f.client->shown("onfight"));
    QVERIFY(!f.client->shown("reco"));

    // Giving up on the lost connection is silent: nothing sent, no reconnect screen.
    QVERIFY(s.press("onfight.killme"));
    QVERIFY(f.client->gears().mygear && f.client->gears().mygear->isShown());
    QVERIFY(!f.client->shown("reco"));
    QCOMPARE(s.count("killme"), 0);
    // The board is grey now, but a card's eye still asks the fight server, and finds it gone.
    cards::Item* card = f.client->cards().myLReady->getItem(0);
    QVERIFY(card && card->state == 0);
    const QString asked = "getitem/" + card->dbid;
    f.client->stage().pressAt(card->picture()->mapToScene(QPointF(275, 30)));
    QVERIFY(s.waitFor([&] { return f.client->shown("reco"); }, "reco"));
    QCOMPARE(s.count(asked), 0);

    QVERIFY(s.press("reco.recobtn"));
    QVERIFY(backInTheSameGame(s));
    QVERIFY(!f.client->shown("reco"));
  }

  // Cut off, the player cannot see the end; the refresh tick's results check does.
  void fightEndingWhileDroppedShowsTheResult() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.enterComputerFight());
    f.server->dropFightConnections();
    QVERIFY(s.waitFor([&] { return !f.client->socket().isOpen(); }, "dropped-end"));
    QVERIFY(s.arrange([](sandbox::FightRules& r) { r.giveUp(1); }));
    QVERIFY(s.waitFor([&] { return f.client->shown("loose") && !f.client->text("loose.vxp").isEmpty(); },
                      "result-while-dropped"));
    QVERIFY(!f.client->shown("onfight"));
    QVERIFY(!f.client->shown("reco"));
    QCOMPARE(f.client->fight().session().my_timedProcess, 0);
    QCOMPARE(f.client->fight().session().my_timedRProcess, 0);
  }

  void reloadButtonReentersTheGame() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.enterComputerFight());
    const int tokens = f.countRequests("api", "/V1/gettoken/");
    QVERIFY(s.press("onfight.reloadbtn"));
    QVERIFY(backInTheSameGame(s));
    // Signed in again on the way.
    QCOMPARE(f.countRequests("api", "/V1/gettoken/"), tokens + 1);
    QVERIFY(!f.client->shown("reco"));
  }
};

QTEST_MAIN(FightReentry)
#include "fight_reentry.moc"
