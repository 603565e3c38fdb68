// Fight journeys over loopback: the real client against the real sandbox, from
// the pending game to the results screen.
#include "FightSteps.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "fight/Board.h"
#include "fight/CardPlay.h"
#include "fight/Fight.h"
#include "net/FightConnection.h"
#include "platform/Picture.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "rules/FightRules.h"
#include "ui/Perso.h"

#include <QRegularExpression>
#include <QTest>

namespace {

cards::Item* card(E2EFixture& f, const QString& name) { return f.client->cards().findItemGlobal(name); }

QString textOf(E2EFixture& f, const QString& path) { return f.client->text(path); }

// Each journey with moves runs on a direct connection and on a slow one.
void addNetworks() {
  QTest::addColumn<bool>("slow");
  QTest::newRow("direct") << false;
  QTest::newRow("150 ms round trip") << true;
}

}  // namespace

class FightJourneys : public QObject {
  Q_OBJECT

 private slots:
  // The first fight follows the lesson's script: the fireball, then two dagger
  // blows win. The reward cards come last to first, then gold and experience.
  void winAgainstTheComputerShowsTheRewards_data() { addNetworks(); }
  void winAgainstTheComputerShowsTheRewards() {
    QFETCH(bool, slow);
    E2EFixture f;
    FightSteps s(f);
    if (slow) s.slowNetwork();
    QVERIFY(s.computerGameWaiting());
    f.server->setNextWinReward({3, 24, 28}, 55, 42);
    QVERIFY(s.enterFight());
    QCOMPARE(json::integer(f.client->fight().game().idg), s.idg);

    QStringList played;
    for (int move = 0; move < 6 && !f.client->shown("victory"); ++move) {
      QString name;
      if (!s.playOneTargetCard(&name)) break;
      played << name;
    }
    QVERIFY2(s.waitFor([&] { return f.client->shown("victory"); }, "victory"), qPrintable(played.join(",")));
    QCOMPARE(played.size(), 3);
    QVERIFY(s.eachMoveOnce());
    QVERIFY(!f.client->shown("onfight"));
    QVERIFY(!f.client->socket().isOpen());
    // The flags of the ending message found the connection closed and opened nothing.
    QVERIFY(!f.client->shown("reco"));

    // Wooden Shield (28), Short Sword (24), Healing Light (3): last to first.
    for (const char* name : {"Wooden Shield", "Short Sword", "Healing Light"}) {
      QVERIFY(s.waitFor(
          [&] {
            platform::DisplayObject* pitem = f.client->ctl("pitem");
            return pitem && pitem->isShown() && pitem->scaleX() == 1 && textOf(f, "pitem.nameg") == name;
          },
          QString("reward-") + name));
      QVERIFY(textOf(f, "victory.vgold").isEmpty());
      QVERIFY(s.press("pitem"));
    }
    QVERIFY(s.waitFor([&] { return !f.client->shown("pitem"); }, "rewards-closed"));
    QCOMPARE(textOf(f, "victory.vgold"), QString("55 golds"));
    QCOMPARE(textOf(f, "victory.vxp"), QString("42 XPs"));

    QVERIFY(s.press("victory.victory"));
    QVERIFY(s.waitFor([&] { return f.client->shown("menub") && !f.client->shown("victory"); }, "menu-after-win"));
  }

  // The player may leave while a won card is shown: the popup closes, the
  // cards not yet shown stay unshown.
  void leavingTheVictoryWhileACardIsShown_data() {
    QTest::addColumn<QSize>("stage");
    QTest::newRow("phone") << QSize(1334, 750);
    QTest::newRow("iPad") << QSize(1024, 768);
  }

  void leavingTheVictoryWhileACardIsShown() {
    QFETCH(QSize, stage);
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.computerGameWaiting());
    f.server->setNextWinReward({3, 24}, 30, 40);
    QVERIFY(s.enterFight(stage));
    QVERIFY(s.arrange([](sandbox::FightRules& r) { r.giveUp(2); }));
    QVERIFY(
        s.waitFor([&] { return f.client->shown("pitem") && textOf(f, "pitem.nameg") == "Short Sword"; }, "first-card"));
    QVERIFY(s.press("victory.victory"));
    QVERIFY(s.waitFor([&] { return f.client->shown("menub") && !f.client->shown("victory"); }, "left-victory"));
    QVERIFY(!f.client->shown("pitem"));
    QCOMPARE(textOf(f, "pitem.nameg"), QString("Short Sword"));
  }

  // Giving up loses: the defeat screen shows the experience, its button the menu.
  void giveUpShowsTheDefeat_data() { addNetworks(); }
  void giveUpShowsTheDefeat() {
    QFETCH(bool, slow);
    E2EFixture f;
    FightSteps s(f);
    if (slow) s.slowNetwork();
    QVERIFY(s.enterComputerFight());
    QVERIFY(s.press("onfight.killme"));
    s.pressedMoves << "killme";
    QVERIFY(s.waitCommand("killme"));
    QVERIFY(s.waitFor([&] { return f.client->shown("loose"); }, "defeat"));
    QVERIFY(s.eachMoveOnce());
    QVERIFY(s.waitFor([&] { return !textOf(f, "loose.vxp").isEmpty(); }, "defeat-xp"));
    QVERIFY2(QRegularExpression("^[0-9]+ XPs$").match(textOf(f, "loose.vxp")).hasMatch(),
             qPrintable(textOf(f, "loose.vxp")));
    QVERIFY(!f.client->shown("victory"));
    QVERIFY(!f.client->shown("reco"));
    QVERIFY(s.press("loose.loose"));
    QVERIFY(s.waitFor([&] { return f.client->shown("menub") && !f.client->shown("loose"); }, "menu-after-defeat"));
  }

  // A second fight in the same run: the board is built again for the new
  // opponent, and a press on its name opens one popup with its record.
  void secondFightOfTheRunShowsTheNewOpponent() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.enterComputerFight());
    QVERIFY(s.press("onfight.killme"));
    QVERIFY(s.waitFor([&] { return f.client->shown("loose") && !textOf(f, "loose.vxp").isEmpty(); }, "first-defeat"));
    QVERIFY(s.press("loose.loose"));
    QVERIFY(s.waitFor([&] { return f.client->shown("menub"); }, "menu-between"));

    const qint64 rival = f.server->createAccount("rival-device", "Rival");
    s.idg = f.server->startPlayerGame(f.userId, rival);
    f.clearRecords();
    // As leaving the deck editor would.
    f.client->fight().checkExistGame();
    QVERIFY(s.throughPresentation());
    QCOMPARE(json::integer(f.client->fight().game().idg), s.idg);
    QVERIFY(s.waitFor([&] { return textOf(f, "onfight.name2") == "Rival"; }, "second-opponent"));
    QVERIFY(s.waitFor([&] { return f.client->cards().myLReady->getCount() > 0; }, "second-hand"));

    QVERIFY(s.press("onfight.name2"));
    QVERIFY(s.waitFor([&] { return f.client->shown("pdisp"); }, "second-pdisp"));
    QCOMPARE(textOf(f, "pdisp.nameg"), QString("Rival"));
    int portraits = 0;
    for (platform::DisplayObject* o : f.client->ctl("pdisp")->children())
      portraits += dynamic_cast<ui::Perso*>(o) != nullptr;
    QCOMPARE(portraits, 1);
  }

  // In seat 2 the player's own record is drawn on side 1 and the opponent's on
  // side 2; the presentation screen keeps the seats as they are.
  void seatTwoSeesTheSidesExchanged_data() { addNetworks(); }
  void seatTwoSeesTheSidesExchanged() {
    QFETCH(bool, slow);
    E2EFixture f;
    FightSteps s(f);
    if (slow) s.slowNetwork();
    QVERIFY(s.prepare("Tester"));
    const qint64 rival = f.server->createAccount("rival-device", "Rival");
    s.idg = f.server->startPlayerGame(rival, f.userId);
    QVERIFY(s.idg > 0);
    QVERIFY(s.arrange([](sandbox::FightRules& r) {
      r.arrange(1).life = 17;
      r.arrange(2).life = 23;
    }));
    QVERIFY(s.startClient());
    QVERIFY(s.waitFor([&] { return f.client->shown("versus"); }, "seat2-versus"));
    QCOMPARE(f.client->fight().game().pp, QString("P2"));
    QVERIFY(s.waitFor(
        [&] {
          platform::DisplayObject* left = f.client->ctl("versus.pimg1");
          auto* p = left && !left->children().isEmpty() ? dynamic_cast<ui::Perso*>(left->children().front()) : nullptr;
          return p && json::integer(p->userid) == rival;
        },
        "seat2-versus-left"));
    QVERIFY(s.throughPresentation());

    QVERIFY(s.waitFor([&] { return textOf(f, "onfight.glif1") == "23"; }, "seat2-life"));
    QCOMPARE(textOf(f, "onfight.name1"), QString("Tester"));
    QCOMPARE(textOf(f, "onfight.name2"), QString("Rival"));
    QCOMPARE(textOf(f, "onfight.glif2"), QString("17"));
    // Seat 1 moves first: the opponent's side acts, the player's own clock stands.
    QVERIFY(f.client->shown("onfight.turn2"));
    QVERIFY(!f.client->shown("onfight.turn1"));
    QVERIFY(s.waitFor([&] { return textOf(f, "onfight.time1") == "15:00"; }, "seat2-clock"));

    // The opponent's name opens the opponent's details.
    QVERIFY(s.press("onfight.name2"));
    QVERIFY(s.waitFor([&] { return f.client->shown("pdisp"); }, "seat2-pdisp"));
    QCOMPARE(textOf(f, "pdisp.nameg"), QString("Rival"));
    QVERIFY(s.press("pdisp.exitbtn"));
    QVERIFY(s.waitFor([&] { return !f.client->shown("pdisp"); }, "seat2-pdisp-closed"));

    // Out of turn a press on a hand card plays nothing.
    QVERIFY(s.waitFor([&] { return f.client->cards().myLReady->getCount() > 0; }, "seat2-hand"));
    QVERIFY(s.pressCard(f.client->cards().myLReady->getItem(0)->name));
    QVERIFY(f.client->fight().play().fromT.isEmpty());

    // Seat 1 attacks seat 2: the player answers, and the damage floats from side 1.
    QString fireballName;
    QVERIFY(s.arrange([&](sandbox::FightRules& r) {
      const sandbox::FightCard fireball = r.mint(1, 1);
      r.arrange(1).hand.push_back(fireball);
      r.useItem(1, fireball.name(), "P2");
      fireballName = fireball.name();
    }));
    // The spell never was on this board: it flies under its own card name, from the record the server sent.
    int flights = 0;
    QVERIFY(s.waitFor(
        [&] {
          flights = 0;
          for (platform::DisplayObject* o : f.client->stage().topLayer()->children())
            flights += o->name() == fireballName;
          return flights > 0;
        },
        "seat2-spell-flies"));
    QCOMPARE(flights, 1);
    QVERIFY(s.waitFor([&] { return f.client->shown("onfight.okbtn"); }, "seat2-answer"));
    QVERIFY(s.press("onfight.okbtn"));
    s.pressedMoves << "passer";
    QVERIFY(s.waitCommand("passer"));
    platform::DisplayObject* damage = nullptr;
    QVERIFY(s.waitFor(
        [&] {
          for (platform::DisplayObject* o : f.client->ctl("onfight")->children())
            if (o->name() == "statanim" && o->child("heartminus")) damage = o;
          return damage != nullptr;
        },
        "seat2-damage"));
    QVERIFY(damage->x() < f.client->device().myStageWidth / 2);
    QVERIFY(s.waitFor([&] { return textOf(f, "onfight.glif1").toInt() < 23; }, "seat2-life-lost"));
    QCOMPARE(textOf(f, "onfight.glif2"), QString("17"));

    // Seat 1 ends its turn: the player acts, and a move lands on seat 2.
    QVERIFY(s.arrange([](sandbox::FightRules& r) { r.next(1); }));
    QVERIFY(s.waitFor([&] { return f.client->shown("onfight.turn1"); }, "seat2-my-turn"));
    QCOMPARE(s.commands().filter(QRegularExpression("^(useitem|trydblclk)/")).size(), 0);
    QString name;
    QVERIFY(s.playOneTargetCard(&name));
    // The sandbox took the card from seat 2's hand.
    bool inHand = true;
    QVERIFY(s.arrange([&](sandbox::FightRules& r) {
      inHand = false;
      for (const auto& c : r.seat(2).hand) inHand = inHand || c.name() == name;
    }));
    QVERIFY(!inHand);
    QVERIFY(s.eachMoveOnce());
  }

  // Every fifth changed refresh redraws the whole board; the refresh and the
  // clocks go on afterwards.
  void fullRefreshByCountKeepsTheFightGoing() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.computerGameWaiting());
    QVERIFY(s.enterFight());
    for (int i = 0; i < 6; ++i) {
      const int before = s.count("refreshme");
      QVERIFY(s.arrange([](sandbox::FightRules& r) { r.arrange(1); }));
      QVERIFY(s.waitFor([&] { return s.count("refreshme") > before; }, "changed-refresh"));
    }
    const int before = s.count("refreshme");
    const QString clock = textOf(f, "onfight.time1");
    QVERIFY(s.waitFor([&] { return s.count("refreshme") > before + 2; }, "refresh-goes-on"));
    QVERIFY(s.waitFor([&] { return textOf(f, "onfight.time1") != clock; }, "clock-goes-on"));
  }

  // A weapon played from the hand leaves the hand and joins the cards in play.
  void weaponFromTheHandGoesIntoPlay_data() { addNetworks(); }
  void weaponFromTheHandGoesIntoPlay() {
    QFETCH(bool, slow);
    E2EFixture f;
    FightSteps s(f);
    if (slow) s.slowNetwork();
    QVERIFY(s.computerGameWaiting());
    const QString sword = s.dealToHand(24);
    QVERIFY(!sword.isEmpty());
    QVERIFY(s.enterFight());
    QVERIFY(s.waitFor([&] { return s.playableWith(1).contains(sword) && s.ready(sword); }, "sword-ready"));
    QVERIFY(f.client->cards().myLReady->findItem(sword));
    QVERIFY(s.pressCard(sword));
    s.pressedMoves << "trydblclk/" + sword;
    QVERIFY(s.waitCommand("trydblclk/" + sword));
    QVERIFY(s.waitFor(
        [&] { return !f.client->cards().myLReady->findItem(sword) && f.client->cards().myLMyInused->findItem(sword); },
        "sword-in-play"));
    bool inPlay = false;
    QVERIFY(s.arrange([&](sandbox::FightRules& r) {
      for (const auto& c : r.seat(1).inPlay) inPlay = inPlay || c.name() == sword;
    }));
    QVERIFY(inPlay);
    QVERIFY(s.eachMoveOnce());
  }

  // A card with several targets: its targets turn green, a second press on it
  // cancels, a press on a green target plays it there.
  void severalTargetsChosenAndCancelled_data() { addNetworks(); }
  void severalTargetsChosenAndCancelled() {
    QFETCH(bool, slow);
    E2EFixture f;
    FightSteps s(f);
    if (slow) s.slowNetwork();
    QVERIFY(s.computerGameWaiting());
    QStringList foes;
    QVERIFY(s.arrange([&](sandbox::FightRules& r) {
      sandbox::FightSeat& foe = r.arrange(2);
      for (int itemId : {28, 32}) {
        sandbox::FightCard c = r.mint(2, itemId);
        c.usesLeft = 1;
        foe.inPlay.push_back(c);
        foes << c.name();
      }
    }));
    QVERIFY(s.enterFight());
    // The lesson's dagger in play may hit either of the opponent's cards; the
    // opponent behind them is not offered, as no press could pick a seat.
    QString source;
    QVERIFY(s.waitFor(
        [&] {
          const QStringList several = s.playableWith(0);
          if (several.isEmpty() || !s.ready(several.front())) return false;
          source = several.front();
          return card(f, foes[0]) && card(f, foes[1]);
        },
        "several-targets"));
    const fight::CardPlay& play = f.client->fight().play();
    QStringList targets;
    json::forEach(json::at(json::at(f.client->fight().board().playable(), source.toUtf8().constData()), "tg"),
                  [&](const Json& t) { targets << json::text(t); });
    QCOMPARE(targets, foes);

    QVERIFY(s.pressCard(source));
    QCOMPARE(play.fromT, source);
    for (const QString& foe : foes) {
      QVERIFY(card(f, foe)->greenf);
      QCOMPARE(card(f, foe)->state, 1);
    }
    QVERIFY(card(f, source)->boxMC->isRed);
    // The source again: the choice is cancelled and nothing is sent.
    QVERIFY(s.pressCard(source));
    QVERIFY(play.fromT.isEmpty());

    // Once a new playable set is drawn the card can be chosen again.
    QVERIFY(s.waitFor([&] { return s.ready(source); }, "ready-again"));
    QVERIFY(s.pressCard(source));
    QCOMPARE(play.fromT, source);
    QVERIFY(s.pressCard(foes[1]));
    // Waiting for the server: the board greyed, the busy indicator turning, the opponent's side acting.
    QCOMPARE(card(f, source)->state, 0);
    QVERIFY(f.client->gears().mygear && f.client->gears().mygear->isShown());
    QVERIFY(f.client->shown("onfight.turn2"));
    QVERIFY(!f.client->shown("onfight.turn1"));
    const QString sent = "useitem/" + source + "/" + foes[1];
    s.pressedMoves << sent;
    QVERIFY(s.waitCommand(sent));
    // The computer takes the blow: the card leaves the opponent's cards in play.
    QVERIFY(s.waitFor([&] { return !f.client->cards().myLYourInused->findItem(foes[1]); }, "target-destroyed"));
    QVERIFY(f.client->cards().myLYourInused->findItem(foes[0]));
    QVERIFY(s.eachMoveOnce());
  }
};

QTEST_MAIN(FightJourneys)
#include "fight_journeys.moc"
