// The turn buttons over loopback: the sandbox offers one, the player presses
// it, the fight server receives its command and the game moves on.
#include "FightSteps.h"

#include "rules/FightRules.h"

#include <QTest>

using sandbox::FightRules;

namespace {

// Puts the game where the sandbox offers the row's button to seat 1. The rival
// in seat 2 has no client: the test moves for it.
void arrangeFor(const QString& row, FightRules& r) {
  if (row == "goskipnext") {
    // Nothing left to play.
    sandbox::FightSeat& me = r.arrange(1);
    me.hand.clear();
    me.inPlay.clear();
  } else if (row == "skip") {
    // The rival attacks: the player must answer.
    const sandbox::FightCard fireball = r.mint(2, 1);
    r.arrange(2).hand.push_back(fireball);
    r.next(1);
    r.useItem(2, fireball.name(), "P1");
  } else if (row == "waitnext") {
    // The player's attack waits for the rival's answer.
    const sandbox::FightCard fireball = r.mint(1, 1);
    r.arrange(1).hand.push_back(fireball);
    r.useItem(1, fireball.name(), "P2");
  }
}

}  // namespace

class FightTurns : public QObject {
  Q_OBJECT

 private slots:
  void turnButtonSendsItsCommand_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("next") << "onfight.skipbtn" << QStringList{"next"};
    QTest::newRow("goskipnext") << "onfight.skipbtn" << QStringList{"goskipnext", "myinused"};
    QTest::newRow("skip") << "onfight.okbtn" << QStringList{"passer"};
    QTest::newRow("waitnext") << "onfight.skipbtn" << QStringList{"waitnext"};
  }

  void turnButtonSendsItsCommand() {
    QFETCH(QString, button);
    QFETCH(QStringList, sent);
    const QString row = QTest::currentDataTag();
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.prepare());
    const qint64 rival = f.server->createAccount("rival-device", "Rival");
    s.idg = f.server->startPlayerGame(f.userId, rival);
    QVERIFY(s.idg > 0);
    // Arranged before the client comes, so the first offer it sees is the row's.
    QVERIFY(s.arrange([&](FightRules& r) { arrangeFor(row, r); }));
    QVERIFY(s.startClient());
    QVERIFY(s.throughPresentation());

    const QString other = button == "onfight.okbtn" ? "onfight.skipbtn" : "onfight.okbtn";
    QVERIFY(s.waitFor([&] { return f.client->shown(button); }, "button-" + row));
    QVERIFY(!f.client->shown(other));
    QVERIFY(s.press(button));
    // The commands of one press arrive together, in order.
    QVERIFY(s.waitFor(
        [&] {
          const QStringList got = s.commands();
          const qsizetype at = got.indexOf(sent.first());
          return at >= 0 && got.mid(at, sent.size()) == sent;
        },
        "sent-" + row, 10000));
    QVERIFY(s.waitFor([&] { return !f.client->shown(button); }, "button-hidden-" + row));

    // What the fight server made of it.
    bool moved = false;
    QVERIFY(s.arrange([&](FightRules& r) {
      if (row == "next" || row == "goskipnext") moved = r.turnOwner() == 2 && r.mover() == 2;
      else if (row == "skip") moved = !r.pending() && r.seat(1).life < 30 && r.mover() == 2;
      else if (row == "waitnext") moved = r.pending() && r.pending()->endTurnAfter;
    }));
    QVERIFY(moved);
  }
};

QTEST_MAIN(FightTurns)
#include "fight_turns.moc"
