// The turn buttons over loopback: the sandbox offers one, the player presses
// it, the fight server receives its command and the game moves on.
#include "FightSteps.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "platform/Picture.h"
#include "platform/Stage.h"
#include "rules/FightRules.h"

#include <QFileInfo>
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
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("slow");
    for (bool slow : {false, true}) {
      const char* network = slow ? ", 150 ms round trip" : "";
      QTest::addRow("next%s", network) << "next"
                                       << "onfight.skipbtn" << QStringList{"next"} << slow;
      QTest::addRow("goskipnext%s", network) << "goskipnext"
                                             << "onfight.skipbtn" << QStringList{"goskipnext", "myinused"} << slow;
      QTest::addRow("skip%s", network) << "skip"
                                       << "onfight.okbtn" << QStringList{"passer"} << slow;
      QTest::addRow("waitnext%s", network) << "waitnext"
                                           << "onfight.skipbtn" << QStringList{"waitnext"} << slow;
    }
  }

  void turnButtonSendsItsCommand() {
    QFETCH(QString, row);
    QFETCH(QString, button);
    QFETCH(QStringList, sent);
    QFETCH(bool, slow);
    E2EFixture f;
    FightSteps s(f);
    if (slow) s.slowNetwork();
    QVERIFY(s.prepare());
    const qint64 rival = f.server->createAccount("rival-device", "Rival");
    s.idg = f.server->startPlayerGame(f.userId, rival);
    QVERIFY(s.idg > 0);
    // Arranged before the client comes, so the first offer it sees is the row's.
    QVERIFY(s.arrange([&](FightRules& r) { arrangeFor(row, r); }));
    QVERIFY(s.enterFight());

    const QString other = button == "onfight.okbtn" ? "onfight.skipbtn" : "onfight.okbtn";
    QVERIFY(s.waitFor([&] { return f.client->shown(button); }, "button-" + row));
    QVERIFY(!f.client->shown(other));
    QVERIFY(s.press(button));
    s.pressedMoves << sent.first();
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
      if (row == "next" || row == "goskipnext")
        moved = r.turnOwner() == 2 && r.mover() == 2;
      else if (row == "skip")
        moved = !r.pending() && r.seat(1).life < 30 && r.mover() == 2;
      else if (row == "waitnext")
        moved = r.pending() && r.pending()->endTurnAfter;
    }));
    QVERIFY(moved);
    QVERIFY(s.eachMoveOnce());
  }

  // The attack waiting for the player's answer is a row of the pane; a press on
  // it, or on the eye of a greyed card, opens that card's details.
  void pendingRowAndEyeOpenDetails() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.prepare());
    const qint64 rival = f.server->createAccount("rival-device", "Rival");
    s.idg = f.server->startPlayerGame(f.userId, rival);
    QString fireball;
    int fireballItem = 0;
    QVERIFY(s.arrange([&](FightRules& r) {
      arrangeFor("skip", r);
      fireball = r.pending() ? r.pending()->card.name() : QString();
      fireballItem = r.pending() ? r.pending()->card.itemId : 0;
    }));
    QVERIFY(!fireball.isEmpty());
    QVERIFY(s.enterFight());

    cards::SpriteItem* row = nullptr;
    QVERIFY(s.waitFor(
        [&] {
          for (platform::DisplayObject* o : f.client->cards().container4->children())
            if (auto* r = dynamic_cast<cards::SpriteItem*>(o); r && r->name() == "transac") row = r;
          return row != nullptr;
        },
        "pending-row"));
    QCOMPARE(row->dbid, fireball.mid(1));
    // The row's card picture is asked for as it is, without the release suffix, and never kept on the device.
    const QString rowPicture = "/image/itemmin/" + QString::number(fireballItem) + ".jpg";
    QVERIFY(s.waitFor(
        [&] {
          for (const auto& r : f.server->recordedRequests())
            if (r.endpoint == "web" && r.path == rowPicture) return true;
          return false;
        },
        "row-picture"));
    const QString cacheDir = f.dataDir() + QString("/127.0.0.1__colon__%1/image/itemmin/").arg(f.server->webPort());
    QVERIFY(!QFileInfo::exists(cacheDir + QString::number(fireballItem) + ".jpg"));
    QVERIFY(
        QFileInfo::exists(cacheDir + QString::number(fireballItem) + ".jpg__hatena__" + f.client->session().releasedb));
    f.client->stage().pressAt(row->mapToScene(QPointF(380, 30)));
    QVERIFY(s.waitCommand("getitem/" + fireball.mid(1)));
    QVERIFY(s.waitFor([&] { return f.client->shown("pitem") && f.client->text("pitem.nameg") == "Fireball"; },
                      "row-details"));
    QVERIFY(s.press("pitem"));
    QVERIFY(s.waitFor([&] { return !f.client->shown("pitem"); }, "row-details-closed"));

    // Defending with nothing to parry: the hand stays grey, its eye still answers.
    QVERIFY(s.waitFor([&] { return f.client->cards().myLReady->getCount() > 0; }, "hand"));
    cards::Item* card = f.client->cards().myLReady->getItem(0);
    QCOMPARE(card->state, 0);
    // The eye, in the coordinates of the small picture under the pointer.
    f.client->stage().pressAt(card->picture()->mapToScene(QPointF(275, 30)));
    QVERIFY(s.waitCommand("getitem/" + card->dbid));
    QVERIFY(
        s.waitFor([&] { return f.client->shown("pitem") && !f.client->text("pitem.nameg").isEmpty(); }, "eye-details"));
  }
};

QTEST_MAIN(FightTurns)
#include "fight_turns.moc"
