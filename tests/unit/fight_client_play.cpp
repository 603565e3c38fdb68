// Playing cards on the board: one-target cards, a choice of targets, the
// cancel rules, grey cards, the eye icon, and the playable set's colours.
#include "FightClientFixture.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "fight/Board.h"
#include "fight/CardPlay.h"
#include "fight/FightClocks.h"
#include "automation/Driver.h"
#include "platform/Picture.h"
#include "platform/ScrollPane.h"

#include <QtTest>

namespace {

// Hand I11, I12; own cards in play I21; opponent's I31, I32, I33.
void dealBoard(FightClientFixture& f, const QByteArray& playable) {
  f.line(R"({"rettype":"myready","myready":[{"id":1,"dbid":11},{"id":2,"dbid":12}]})");
  f.line(R"({"rettype":"myinused","myinused":[{"id":3,"dbid":21}]})");
  f.line(R"({"rettype":"yourinused","yourinused":[{"id":4,"dbid":31},{"id":5,"dbid":32},{"id":6,"dbid":33}]})");
  f.line(R"({"rettype":"getplayable","playable":)" + playable + "}");
  // Dropping what was written so far lets a test compare written() with exactly what its own
  // presses send.
  f.channel->clearWrites();
}

// Each entry serves a different rule: I11 has a single target and goes out at the first press; I12
// has three, so a press opens a choice, and one of them, I21, is playable itself; I33 is a target
// of I21 but not of I12.
const QByteArray kPlayable = R"({"I11":{"tg":["P2"]},"I12":{"tg":["I31","I32","I21"]},"I21":{"tg":["I33"]}})";

cards::Item* card(FightClientFixture& f, const QString& name) { return f.main->cards().findItemGlobal(name); }

// A press on the card's box, away from the eye icon unless asked.
void press(FightClientFixture& f, const QString& name, bool onEye = false) {
  cards::Item* c = card(f, name);
  // If the card is missing, the macro records the failure and returns from press() only; the
  // calling test runs on.
  QVERIFY2(c, qPrintable(name));
  platform::PointerEvent e;
  e.localPos = onEye ? QPointF(270, 30) : QPointF(20, 30);
  e.target = c->boxMC;
  e.currentTarget = c->boxMC;
  // Calling the registered handler directly keeps these presses independent of layout and scroll
  // position, unlike the swipe test, which goes through the view.
  f.main->cards().pressActions.value("mouseDownHandler")(e);
}

bool green(FightClientFixture& f, const QString& name) { return card(f, name)->greenf != nullptr; }
bool red(FightClientFixture& f, const QString& name) { return card(f, name)->boxMC->isRed; }
// State 0 is the grey, unplayable state. All three helpers use the found card directly, so the
// name must be on the board.
bool grey(FightClientFixture& f, const QString& name) { return card(f, name)->state == 0; }

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for its
// namesake. Every test builds its own fixture, so no board, choice or written bytes carry over.
class FightClientPlay : public QObject {
  Q_OBJECT
 private slots:
  // Real pointer events through the view: a flick over a pane scrolls that pane only.
  void swipeScrollsThePaneUnderTheFinger() {
    FightClientFixture f;
    f.enterFight();
    QByteArray cardsInPlay = R"({"rettype":"yourinused","yourinused":[)";
    // Twelve cards, dbid 40 to 51, make the pane long enough to scroll by 400, the distance one
    // flick is expected to cover below.
    for (int i = 0; i < 12; ++i)
      cardsInPlay += (i ? "," : "") + QByteArray(R"({"id":4,"dbid":)") + QByteArray::number(40 + i) + "}";
    f.line(cardsInPlay + "]}");
    auto* theirs = f.main->ctlAs<platform::ScrollPane>("onfight.mySP3");
    auto* hand = f.main->ctlAs<platform::ScrollPane>("onfight.mySP");
    QVERIFY(theirs && hand);
    QVERIFY(theirs->maxVerticalScrollPosition() >= 400);
    automation::Driver driver(*f.main);
    QVERIFY(driver.swipe("onfight.mySP3", /*up=*/true));
    // Polled, since the pane may still be moving after swipe() returns. The hand is checked after
    // this, when a stray scroll would have had time to show.
    QTRY_COMPARE(theirs->verticalScrollPosition(), 400.0);
    QCOMPARE(hand->verticalScrollPosition(), 0.0);
    QVERIFY(driver.swipe("onfight.mySP3", /*up=*/false));
    QTRY_COMPARE(theirs->verticalScrollPosition(), 0.0);
    // No move is sent by a flick across grey cards.
    QCOMPARE(f.written().contains("useitem"), false);
  }

  void playableSetColoursTheBoard() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f, kPlayable);
    for (const char* playable : {"I11", "I12", "I21"}) QVERIFY2(!grey(f, playable), playable);
    for (const char* other : {"I31", "I32", "I33"}) QVERIFY2(grey(f, other), other);
    // Playable cards stand on top of their pane.
    QCOMPARE(f.main->cards().myLReady->items.size(), 2);
    QCOMPARE(f.main->cards().myLMyInused->getItem(0)->name, QString("I21"));
  }

  void oneTargetPlaysAtFirstPress() {
    FightClientFixture f;
    f.enterFight();
    // Unequal counters tell the two sides apart after the press: hurry1 goes from 10 to 30, while
    // hurry2 goes from 20 to 19.
    f.line(R"({"rettype":"status","myplay":1,"myturn":1,"hurry1":10,"hurry2":20})");
    dealBoard(f, kPlayable);
    press(f, "I11");
    // With a single target the message carries the card alone; P2 is not sent. Compare
    // useitem/I12/I21, where the player chose.
    QCOMPARE(f.written(), QString("trydblclk/I11|"));
    // The opponent is shown as acting: their hurry counter runs, the bar sits under their clock.
    QVERIFY(!f.main->ctl("onfight.turn1")->isVisible());
    QCOMPARE(f.fight().clocks().hurry1, 30LL);
    QCOMPARE(f.fight().clocks().hurry2, 19LL);
    QCOMPARE(f.main->ctl("onfight.bluel")->x(), f.main->ctl("onfight.time2")->x());
    QVERIFY(grey(f, "I11"));
    // I12 was not pressed but turns grey too: one move locks the whole hand, so a second card
    // cannot be sent while the first is pending.
    QVERIFY(grey(f, "I12"));
    QVERIFY(!green(f, "I31"));
    QVERIFY(f.main->gears().mygear->isVisible());
    QVERIFY(f.main->shown("onfight.turn2"));
    QVERIFY(f.fight().play().fromT.isEmpty());
  }

  void severalTargetsTurnGreenAndOneIsPlayed() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f, kPlayable);
    press(f, "I12");
    // The first press on a card with several targets is purely local: it stores the source in
    // fromT and recolours the board, and the server hears nothing until a target is pressed.
    QCOMPARE(f.written(), QString());
    QCOMPARE(f.fight().play().fromT, QString("I12"));
    for (const char* t : {"I31", "I32", "I21"}) QVERIFY2(green(f, t), t);
    QVERIFY(grey(f, "I33"));
    // The target that is itself playable is green over red; the source is red.
    QVERIFY(!red(f, "I21"));
    QVERIFY(red(f, "I12"));
    // I11 is playable but not a target of I12, so it is red during the choice; pressing it
    // cancels, as choiceCancelled() checks.
    QVERIFY(red(f, "I11"));
    // Each target stands on top in its pane.
    QVERIFY(card(f, "I21")->boxMC->y() == 0);
    press(f, "I21");
    QCOMPARE(f.written(), QString("useitem/I12/I21|"));
    QVERIFY(f.fight().play().fromT.isEmpty());
    QVERIFY(grey(f, "I31"));
    QVERIFY(f.main->gears().mygear->isVisible());
  }

  void choiceCancelled_data() {
    QTest::addColumn<QString>("second");
    QTest::newRow("the source again") << "I12";
    QTest::newRow("another red card") << "I11";
  }
  void choiceCancelled() {
    QFETCH(QString, second);
    FightClientFixture f;
    f.enterFight();
    dealBoard(f, kPlayable);
    press(f, "I12");
    press(f, second);
    // I11 would be sent at once if no choice were open. Here its press is used up by the cancel,
    // so nothing is written for either card.
    QCOMPARE(f.written(), QString());
    QVERIFY(f.fight().play().fromT.isEmpty());
    QVERIFY(!f.fight().play().ison1);
    // The colours stay until the next playable set is drawn.
    QVERIFY(green(f, "I31"));
    // The same set again is enough to redraw, because the cancel has closed the choice. I31 is a
    // target but has no entry of its own, so it falls back to grey.
    f.line(R"({"rettype":"getplayable","playable":)" + kPlayable + "}");
    QVERIFY(!green(f, "I31"));
    QVERIFY(grey(f, "I31"));
    press(f, "I11");
    QCOMPARE(f.written(), QString("trydblclk/I11|"));
  }

  void setArrivingWhileChoosingIsNotDrawn() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f, kPlayable);
    press(f, "I12");
    // This set would make I33 playable and drop I12. Drawing it now would wipe the green targets
    // from under the player, so an open choice holds it off.
    f.line(R"({"rettype":"getplayable","playable":{"I33":{"tg":["P1"]}}})");
    QVERIFY(green(f, "I31"));
    QCOMPARE(f.fight().play().fromT, QString("I12"));
  }

  void greyCardIgnoredButItsEyeOpensDetails() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f, kPlayable);
    press(f, "I33");
    QCOMPARE(f.written(), QString());
    QVERIFY(f.fight().play().fromT.isEmpty());
    press(f, "I33", true);
    QCOMPARE(f.written(), QString("getitem/33|"));
  }

  void cardMissingFromThePlayableSetDoesNothing() {
    FightClientFixture f;
    f.enterFight();
    // I12 has no entry in this set and so no target list; pressing it must neither send a move nor
    // open a choice.
    dealBoard(f, R"({"I11":{"tg":["P2"]}})");
    card(f, "I12")->showMe();
    press(f, "I12");
    QCOMPARE(f.written(), QString());
    QVERIFY(f.fight().play().fromT.isEmpty());
  }

  void moveOnAClosedConnectionShowsReco() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f, kPlayable);
    // Closed before the press, so the move meets a dead connection: nothing is written, the reco
    // screen comes up and the hand is emptied.
    f.channel->closeByPeer();
    press(f, "I11");
    QCOMPARE(f.written(), QString());
    QVERIFY(f.main->shown("reco"));
    QCOMPARE(f.main->cards().myLReady->getCount(), 0);
  }

  void emptySetLeavesTheBusyIndicators() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f, kPlayable);
    press(f, "I11");
    QVERIFY(f.main->gears().mygear->isVisible());
    // A set without entries does not end the wait for the move, so the gear keeps turning. The
    // next one, with an entry for I12, stops it.
    f.line(R"({"rettype":"getplayable","playable":{}})");
    QVERIFY(f.main->gears().mygear->isVisible());
    f.line(R"({"rettype":"getplayable","playable":{"I12":{"tg":["I31"]}}})");
    QVERIFY(!f.main->gears().mygear->isVisible());
    QVERIFY(!grey(f, "I12"));
  }
};

QTEST_MAIN(FightClientPlay)
#include "fight_client_play.moc"
