// The animations a fight message lists, played on the real board: the queue's
// duplicate test, stat pictures, played and used cards in flight, and the
// cards that vanish.
#include "FightClientFixture.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "fight/Animations.h"
#include "platform/Picture.h"
#include "platform/TextField.h"

#include <QVariantAnimation>
#include <QtTest>

namespace {

// Hand I11, I12; own card in play I21; the opponent's I31, I32; every small picture arrived.
void dealBoard(FightClientFixture& f) {
  // A card's name is "I" followed by its dbid, not its id: id 1 with dbid 11 becomes I11. The
  // animation entries below refer to cards by that name.
  f.line(R"({"rettype":"myready","myready":[{"id":1,"dbid":11},{"id":2,"dbid":12}]})");
  f.line(R"({"rettype":"myinused","myinused":[{"id":3,"dbid":21}]})");
  f.line(R"({"rettype":"yourinused","yourinused":[{"id":4,"dbid":31},{"id":5,"dbid":32}]})");
  cards::Cards& c = f.main->cards();
  // The fixture's web host accepts connections and never answers, so no picture would load by
  // itself. The pixmaps are put in by hand before any animation is played.
  for (cards::ListItem* list : {c.myLReady, c.myLMyInused, c.myLYourInused})
    for (cards::Item* card : list->items)
      if (card->picture()) card->picture()->setPixmap(QPixmap(300, 66));
  // The opponent's list makes the client ask for the playable set. Dropping that write lets a test
  // compare written() with what its own message caused.
  f.channel->clearWrites();
}

// Sorted as text, so a comparison does not depend on the order in which the cards joined the list.
QString names(const cards::ListItem* list) {
  QStringList out;
  for (const cards::Item* card : list->items) out << card->name;
  out.sort();
  return out.join(',');
}

// Looks at direct children and skips hidden ones, so an object that is still attached but
// invisible is not counted.
QList<platform::DisplayObject*> named(platform::DisplayObject* parent, const QString& name) {
  QList<platform::DisplayObject*> out;
  for (platform::DisplayObject* o : parent->children())
    if (o->name() == name && o->isVisible()) out << o;
  return out;
}

// Where a flight ends: its tween run to the end at once (the object then leaves the screen).
QPointF flightEnd(platform::DisplayObject* flying) {
  // The tween is found as a child QObject of the flying object. A null object and an object
  // without a tween both give (-1, -1).
  auto* anim = flying ? flying->findChild<QVariantAnimation*>() : nullptr;
  if (!anim) return {-1, -1};
  // Setting the time by hand delivers the last value within this call, with no event loop and no
  // waiting. The position is read afterwards, so the object must outlive the end of its tween at
  // least until this function returns.
  anim->setCurrentTime(anim->duration());
  return flying->pos();
}

// The horizontal and vertical distances are added: an offset of (1.5, 1) gives 2.5 and passes, (2,
// 1) gives 3 and fails.
bool near(QPointF a, QPointF b) { return (a - b).manhattanLength() < 3; }

}  // namespace

// Each test builds its own fixture, enters the fight, deals a board where cards are needed, and
// feeds one server line. Handling is synchronous, so lists, copies and requests can be checked
// right after the feed. Flights are not waited for: flightEnd pushes their tween to the end. Qt
// Test pairs a slot with the slot of the same name plus _data and runs it once per row.
class FightClientAnimations : public QObject {
  Q_OBJECT
 private slots:
  void queueDropsRepeatedIds_data() {
    QTest::addColumn<QByteArray>("animlist");
    QTest::addColumn<int>("shown");
    const QByteArray dmg = R"({"id":5,"t":"E","d1":"DMG","d2":"P1","d3":-12})";
    QTest::newRow("same id twice") << "[" + dmg + "," + dmg + "]" << 1;
    // The second entry differs in effect and amount but has the same id, written as text. The id
    // alone decides, so "5" repeats 5 and one picture is shown.
    QTest::newRow("ids as number and text") << "[" + dmg + R"(,{"id":"5","t":"E","d1":"INT","d2":"P1","d3":3}])" << 1;
    QTest::newRow("two ids") << "[" + dmg + R"(,{"id":6,"t":"E","d1":"INT","d2":"P1","d3":3}])" << 2;
    // The list may also arrive as a JSON object, whose values are then taken as the entries and
    // whose keys do not matter.
    QTest::newRow("an object of entries")
        << R"({"a":)" + dmg + R"(,"b":{"id":6,"t":"E","d1":"LIF","d2":"P2","d3":1}})" << 2;
    // The explicit QByteArray is needed: Qt Test stores a bare literal as a QString, which would
    // not match the column's type.
    QTest::newRow("empty") << QByteArray("[]") << 0;
  }
  void queueDropsRepeatedIds() {
    QFETCH(QByteArray, animlist);
    QFETCH(int, shown);
    FightClientFixture f;
    f.enterFight();
    platform::DisplayObject* board = f.main->ctl("onfight");
    f.line(R"({"animlist":)" + animlist + "}");
    QCOMPARE(named(board, "statanim").size(), shown);
    QVERIFY(f.main->fight().animations().animlist.empty());
    // Nothing waits between messages: the same entries play again.
    f.line(R"({"animlist":)" + animlist + "}");
    // No event loop runs between the two messages, so the first pictures are still on the board
    // and the counts add up: two ids give 2, then 4. Ids are compared within one message, not
    // across messages.
    QCOMPARE(named(board, "statanim").size(), 2 * shown);
  }

  void statPictureRisesFromAPortrait_data() {
    QTest::addColumn<QString>("pp");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("ownSide");
    QTest::newRow("damage to me") << "P1" << QByteArray(R"("d1":"DMG","d2":"P1","d3":-12)") << "heartminus"
                                  << "12" << true;
    QTest::newRow("damage to the opponent") << "P1" << QByteArray(R"("d1":"DMG","d2":"P2","d3":-12)") << "heartminus"
                                            << "12" << false;
    // From seat 2, P2 is the player's own side. The amount comes as text here and must give the
    // same digits as the number -12, without the sign.
    QTest::newRow("seat 2, damage to me") << "P2" << QByteArray(R"("d1":"DMG","d2":"P2","d3":"-12")") << "heartminus"
                                          << "12" << true;
    QTest::newRow("seat 2, opponent") << "P2" << QByteArray(R"("d1":"INT","d2":"P1","d3":3)") << "intplus"
                                      << "3" << false;
    QTest::newRow("strength lost") << "P1" << QByteArray(R"("d1":"STR","d2":"P1","d3":-2)") << "strminus"
                                   << "2" << true;
  }
  void statPictureRisesFromAPortrait() {
    QFETCH(QString, pp);
    QFETCH(QByteArray, entry);
    QFETCH(QString, picture);
    QFETCH(QString, number);
    QFETCH(bool, ownSide);
    FightClientFixture f;
    f.enterFight(pp);
    platform::DisplayObject* board = f.main->ctl("onfight");
    f.line(R"({"animlist":[{"id":1,"t":"E",)" + entry + "}]}");
    const auto shown = named(board, "statanim");
    QCOMPARE(shown.size(), 1);
    platform::DisplayObject* sprite = shown.front();
    QVERIFY(sprite->child(picture));
    auto* digits = sprite->childAs<platform::TextField>("statnum");
    QVERIFY(digits);
    QCOMPARE(digits->text(), number);
    platform::DisplayObject* portrait = f.main->ctl(ownSide ? "onfight.pimg1" : "onfight.pimg2");
    // The portrait's rectangle is converted to board coordinates, because the picture is a child
    // of the board and its position is measured there.
    const QRectF r = portrait->mapRectToItem(board, QRectF(QPointF(0, 0), portrait->ownSize()));
    const QPointF start = sprite->pos();
    // The two sides start differently: at the centre of the player's own portrait, but at the top
    // left corner of the opponent's.
    QVERIFY(near(start, ownSide ? r.center() : r.topLeft()));
    // It rises at most 100, drifts at most 100 sideways, then falls 400 below that pull, fading.
    const QPointF end = flightEnd(sprite);
    // A rise of r followed by a fall of 400 ends 400 - r below the start. With r from 0 to 100
    // that is 300 to 400, and the bounds leave one unit of slack on each side.
    QVERIFY2(end.y() > start.y() + 299 && end.y() < start.y() + 401, qPrintable(QString::number(end.y() - start.y())));
    QVERIFY(qAbs(end.x() - start.x()) >= 4 && qAbs(end.x() - start.x()) <= 106);
    QVERIFY(qAbs(sprite->opacity() - 0.1) < 0.01);
  }

  // Every stat picture stays whole on the stage all along its path, the opponent's too, whose
  // portrait sits at the stage's right edge, on the stages narrower than the board's 1334.
  void statPicturesStayOnTheStage_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1334x750") << QSize(1334, 750);
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("iPad") << QSize(1024, 768);
  }
  void statPicturesStayOnTheStage() {
    QFETCH(QSize, screen);
    FightClientFixture f(screen);
    f.enterFight();
    QStringList entries;
    // The paths are bounded rather than fixed, so twelve pictures per seat are tried instead of
    // one. Even i gives P1 and odd i gives P2, and the ids 0 to 23 are distinct, so none is
    // dropped as a repeat.
    for (int i = 0; i < 24; ++i)
      entries << QString("{\"id\":%1,\"t\":\"E\",\"d1\":\"DMG\",\"d2\":\"P%2\",\"d3\":-12}").arg(i).arg(1 + i % 2);
    f.line("{\"animlist\":[" + entries.join(',').toUtf8() + "]}");
    const QRectF stage(QPointF(0, 0), QSizeF(f.main->stage().size()));
    const auto shown = named(f.main->ctl("onfight"), "statanim");
    QCOMPARE(shown.size(), 24);
    for (platform::DisplayObject* sprite : shown) {
      auto* anim = sprite->findChild<QVariantAnimation*>();
      QVERIFY(anim);
      // Up to its last moment: at the end it leaves the board.
      for (int step = 0; step <= 20; ++step) {
        // Twenty-one samples from start to end. The last is held one millisecond short of the
        // duration, because reaching the end would take the picture off the board before it is
        // measured.
        anim->setCurrentTime(std::min(anim->duration() * step / 20, anim->duration() - 1));
        // The bounds of the children cover both the picture and its digits, and mapping them to
        // the scene includes any scaling on the way.
        const QRectF drawn = sprite->mapRectToScene(sprite->childrenBoundingRect());
        QVERIFY2(
            stage.adjusted(-1, -1, 1, 1).contains(drawn),
            qPrintable(QString("%1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
      }
    }
  }

  // On an iPad the flights towards the opponent's side land whole on its narrower stage.
  void flightsLandOnTheStage() {
    FightClientFixture f(QSize(1024, 768));
    f.enterFight();
    dealBoard(f);
    f.line(R"({"animlist":[{"id":1,"t":"P","d1":"I11","d2":"P2","d3":"x"},{"id":2,"t":"U","d1":"I21","d3":"P2"}]})");
    fight::Animations& a = f.fight().animations();
    QCOMPARE(a.dupMList.size(), 2);
    for (platform::DisplayObject* copy : a.dupMList) {
      const QPointF end = flightEnd(copy);
      // The whole copy has to fit, not just its corner: position plus width must stay within 1024,
      // position plus height within 768.
      QVERIFY2(end.x() >= 0 && end.x() + copy->width() <= 1024 && end.y() >= 0 && end.y() + copy->height() <= 768,
               qPrintable(QString("%1,%2").arg(end.x()).arg(end.y())));
    }
  }

  void cardPlayedFromTheBoardFlies_data() {
    QTest::addColumn<QString>("pp");
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QString>("hand");
    // A card played to the player's own side leaves the hand at once. Played to the opponent's
    // side, as in the next row, it flies but stays listed in the hand.
    QTest::newRow("to my side") << "P1"
                                << "P1" << QPointF(300, 200) << "I12";
    QTest::newRow("to the opponent's side") << "P1"
                                            << "P2" << QPointF(860, 10) << "I11,I12";
    QTest::newRow("seat 2, to my side") << "P2"
                                        << "P2" << QPointF(300, 200) << "I12";
    QTest::newRow("seat 2, to the opponent's side") << "P2"
                                                    << "P1" << QPointF(860, 10) << "I11,I12";
    // X is neither seat: a copy is still made, but it ends at the origin and the hand is
    // unchanged.
    QTest::newRow("no seat") << "P1"
                             << "X" << QPointF(0, 0) << "I11,I12";
  }
  void cardPlayedFromTheBoardFlies() {
    QFETCH(QString, pp);
    QFETCH(QString, seat);
    QFETCH(QPointF, end);
    QFETCH(QString, hand);
    FightClientFixture f;
    f.enterFight(pp);
    dealBoard(f);
    fight::Animations& a = f.fight().animations();
    f.line(R"({"animlist":[{"id":1,"t":"P","d1":"I11","d2":")" + seat.toUtf8() + R"(","d3":"x"}]})");
    QCOMPARE(names(f.main->cards().myLReady), hand);
    QCOMPARE(a.dupMList.size(), 1);
    platform::DisplayObject* copy = a.dupMList.front();
    QVERIFY(copy && copy->parentObject() == f.main->stage().topLayer());
    QCOMPARE(copy->width(), 420.0);
    QCOMPARE(copy->height(), 120.0);
    QVERIFY2(near(flightEnd(copy), end), qPrintable(QString("%1,%2").arg(copy->x()).arg(copy->y())));
    // The card was found on the board, so nothing had to be asked of the server.
    QCOMPARE(f.written(), QString());
  }

  void cardPlayedOffTheBoardIsAskedForThenFlies() {
    FightClientFixture f;
    f.enterFight("P2");
    dealBoard(f);
    f.line(R"({"animlist":[{"id":1,"t":"P","d1":"I99","d2":"P1","d3":"7"}]})");
    // The entry's d1, d2 and d3 are passed on in that order, separated by slashes and closed by a
    // bar.
    QCOMPARE(f.written(), QString("getplayanim/I99/P1/7|"));
    platform::DisplayObject* top = f.main->stage().topLayer();
    // Counted just before the reply, so that whatever already sits on the top layer does not
    // disturb the check.
    const int before = top->numChildren();
    f.line(R"({"rettype":"getplayanim","item":{"id":4,"dbid":99},"d1":"P1","d2":"I21"})");
    // Seat 1 is the opponent here: the card joins their cards in play and starts at their portrait.
    QCOMPARE(names(f.main->cards().myLYourInused), QString("I31,I32,I99"));
    QCOMPARE(top->numChildren(), before + 1);
    platform::DisplayObject* flying = top->children().back();
    platform::DisplayObject* portrait = f.main->ctl("onfight.pimg2");
    // Portrait and flying card have different parents, so the portrait's scene position is
    // converted into the top layer's coordinates.
    QVERIFY(near(flying->pos(), top->mapFromScene(portrait->scenePos())));
    QVERIFY(near(flightEnd(flying), QPointF(860, 10)));
  }

  void usedCardFliesToItsTarget_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("target");
    QTest::newRow("to my side") << QByteArray(R"("d1":"I21","d3":"P1")") << "me";
    QTest::newRow("to the opponent") << QByteArray(R"("d1":"I21","d3":"P2")") << "them";
    QTest::newRow("to a card") << QByteArray(R"("d1":"I21","d3":"I32")") << "I32";
    // A target that names no card on the board falls back to the opponent's place, the same end as
    // for P2.
    QTest::newRow("to a card not on the board") << QByteArray(R"("d1":"I21","d3":"I77")") << "them";
  }
  void usedCardFliesToItsTarget() {
    QFETCH(QByteArray, entry);
    QFETCH(QString, target);
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    fight::Animations& a = f.fight().animations();
    platform::DisplayObject* top = f.main->stage().topLayer();
    QPointF end(860, 10);
    if (target == "me") end = QPointF(10, 10);
    // "me" and "them" match no card, so the end chosen above stands. For I32 it is the position of
    // that card's box in top layer coordinates.
    if (cards::Item* card = f.main->cards().findItemGlobal(target)) end = top->mapFromScene(card->boxMC->scenePos());
    f.line(R"({"animlist":[{"id":1,"t":"U","iditem":3,)" + entry + "}]}");
    QCOMPARE(a.dupMList.size(), 1);
    // The used card stays where it is.
    QCOMPARE(names(f.main->cards().myLMyInused), QString("I21"));
    QVERIFY(near(flightEnd(a.dupMList.front()), end));
  }

  void usedCardUnknownEverywhereDoesNothing() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    platform::DisplayObject* top = f.main->stage().topLayer();
    const int before = top->numChildren();
    f.line(R"({"animlist":[{"id":1,"t":"U","d1":"I77","d2":"P2","iditem":987654}]})");
    // Unlike a played card, a used card that is not on the board is not asked for: no copy, no
    // request.
    QCOMPARE(top->numChildren(), before);
    QVERIFY(f.fight().animations().dupMList.isEmpty());
    QCOMPARE(f.written(), QString());
  }

  void cardsVanish_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("left");
    // In the expected text c1 is the hand, c2 the player's own cards in play and c3 the
    // opponent's.
    QTest::newRow("burst") << QByteArray(R"("d1":"BURST","d2":"I31")") << "c1:I11,I12 c2:I21 c3:I32";
    QTest::newRow("burst of a hand card") << QByteArray(R"("d1":"BURST","d2":"I12")") << "c1:I11 c2:I21 c3:I31,I32";
    // STEAL names the card in d3, where BURST has it in d2. The card leaves its list and does not
    // turn up in the opponent's.
    QTest::newRow("steal") << QByteArray(R"("d1":"STEAL","d2":"P2","d3":"I21")") << "c1:I11,I12 c2: c3:I31,I32";
    // Both lists of cards in play are emptied, while the hand is spared.
    QTest::newRow("burst all") << QByteArray(R"("d1":"BURSTALL")") << "c1:I11,I12 c2: c3:";
    QTest::newRow("unknown card") << QByteArray(R"("d1":"BURST","d2":"I99")") << "c1:I11,I12 c2:I21 c3:I31,I32";
    QTest::newRow("unknown effect") << QByteArray(R"("d1":"FREEZE","d2":"I31")") << "c1:I11,I12 c2:I21 c3:I31,I32";
  }
  void cardsVanish() {
    QFETCH(QByteArray, entry);
    QFETCH(QString, left);
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    f.line(R"({"animlist":[{"id":1,"t":"E",)" + entry + "}]}");
    cards::Cards& c = f.main->cards();
    QCOMPARE(QString("c1:%1 c2:%2 c3:%3").arg(names(c.myLReady), names(c.myLMyInused), names(c.myLYourInused)), left);
  }

  void fullRefreshRemovesTheFlyingCopies() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    fight::Animations& a = f.fight().animations();
    f.line(R"({"animlist":[{"id":1,"t":"U","d1":"I11","d3":"P2"},{"id":2,"t":"U","d1":"I12","d3":"P2"}]})");
    QCOMPARE(a.dupMList.size(), 2);
    // The guarded pointer becomes null if the refresh deletes the copy at once. A copy that is
    // merely detached and deleted later is accepted as well, so the last check allows both.
    const QPointer<platform::DisplayObject> first = a.dupMList.front();
    f.fight().session().refreshmeall();
    QVERIFY(a.dupMList.isEmpty());
    QVERIFY(!first || !first->parentObject());
  }
};

QTEST_MAIN(FightClientAnimations)
#include "fight_client_animations.moc"
