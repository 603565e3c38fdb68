// The pending-transactions pane and its turn buttons, fed line by line: what
// is redrawn, which action a button carries, and where rows and button sit.
#include "FightClientFixture.h"

#include "cards/Cards.h"
#include "cards/SpriteItem.h"
#include "fight/Board.h"
#include "platform/Picture.h"
#include "platform/ScrollPane.h"

#include <QtTest>

namespace {

// Two rows under a skip button. The right-hand pictures differ on purpose: the first row has a
// small one and the second an item picture, and the layout test expects a different scale for
// each.
const QByteArray kOffer = R"({"rettype":"ontrans","todo":{"button":"skip"},)"
                          R"("transac":[{"img1":"/image/a.jpg","id":4,"img3":"/image/small.P1.jpg","dbid":31},)"
                          R"({"img1":"/image/b.jpg","id":5,"img3":"/image/item/5.jpg","dbid":32}]})";

// With an offer on show, index 0 is the button and the rows follow from index 1, in message order.
QList<platform::DisplayObject*> inPane(FightClientFixture& f) { return f.main->cards().container4->children(); }

// Checks that the control is really shown before pressing at its centre, and names the path when
// it is not, so a hidden button fails here and not at a later compare.
void press(FightClientFixture& f, const QString& path) {
  platform::DisplayObject* o = f.main->ctl(path);
  QVERIFY2(o && o->isShown(), qPrintable(path));
  f.main->stage().pressAt(o->stageCentre());
}

}  // namespace

class FightClientTransactions : public QObject {
  Q_OBJECT
 private slots:
  void paneLaidOutFromTheTop() {
    FightClientFixture f;
    f.enterFight();
    f.line(kOffer);
    const auto kids = inPane(f);
    QCOMPARE(kids.size(), 3);
    // The word skip brings up okbtn, not skipbtn; the latter serves next, waitnext and goskipnext.
    platform::DisplayObject* ok = f.main->ctl("onfight.okbtn");
    QCOMPARE(kids[0], ok);
    QVERIFY(ok->isShown());
    QVERIFY(!f.main->shown("onfight.skipbtn"));
    QCOMPARE(ok->pos(), QPointF(60, 0));
    QCOMPARE(kids[1]->y(), ok->height() + 1);
    // Rows start one pixel below the button and follow each other 61 pixels apart.
    QCOMPARE(kids[2]->y(), ok->height() + 1 + 61);
    // Left picture, the card, the right one: larger only for a small picture.
    QList<QPair<qreal, qreal>> placed;
    for (platform::DisplayObject* o : kids[1]->children())
      if (o->name() == "transpic") placed << qMakePair(o->x(), o->scaleX());
    QCOMPARE(placed, (QList<QPair<qreal, qreal>>{{0, 0.29}, {85, 0.82}, {355, 0.9}}));
    placed.clear();
    for (platform::DisplayObject* o : kids[2]->children())
      if (o->name() == "transpic") placed << qMakePair(o->x(), o->scaleX());
    // The last picture of the second row is not a small one, so it keeps the scale of 0.29 instead
    // of 0.9.
    QCOMPARE(placed.back(), qMakePair(qreal(355), qreal(0.29)));
    auto* pane = f.main->ctlAs<platform::ScrollPane>("onfight.mySP4");
    QCOMPARE(pane->ownSize(), QSizeF(420, 150));
    QCOMPARE(f.fight().board().waitrefresh, 1u);
  }

  void sameMessageDrawnOnceUntilAButtonPress() {
    FightClientFixture f;
    f.enterFight();
    f.line(kOffer);
    // QPointer turns null when the row is deleted. With a plain pointer, a new row placed at the
    // same address could pass for the old one in the last comparison.
    const QPointer<platform::DisplayObject> row = inPane(f).at(1);
    f.line(kOffer);
    QCOMPARE(inPane(f).at(1), row.data());
    QCOMPARE(f.fight().board().waitrefresh, 1u);
    press(f, "onfight.okbtn");
    QCOMPARE(f.written(), QString("passer|"));
    QVERIFY(inPane(f).isEmpty());
    QVERIFY(f.main->gears().mygear->isVisible());
    // The text is the same as before the press, yet it is drawn again with new rows and the gear
    // goes away. Without this, a server repeating its offer would leave the player with an empty
    // pane.
    f.line(kOffer);
    QCOMPARE(inPane(f).size(), 3);
    QVERIFY(inPane(f).at(1) != row.data());
    QVERIFY(!f.main->gears().mygear->isVisible());
  }

  void laterOfferReplacesTheEarlier_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sent");
    QTest::newRow("next, then waitnext") << "next"
                                         << "waitnext"
                                         << "onfight.skipbtn"
                                         << "waitnext|";
    // goskipnext sends a second request, for the player's own cards in play, after the button's
    // word.
    QTest::newRow("waitnext, then goskipnext") << "waitnext"
                                               << "goskipnext"
                                               << "onfight.skipbtn"
                                               << "goskipnext|myinused|";
    QTest::newRow("skip, then next") << "skip"
                                     << "next"
                                     << "onfight.skipbtn"
                                     << "next|";
    // A word that matches no button must also take away the one already shown, hence the empty
    // button name.
    QTest::newRow("next, then none") << "next"
                                     << "other"
                                     << ""
                                     << "";
  }
  void laterOfferReplacesTheEarlier() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, button);
    QFETCH(QString, sent);
    FightClientFixture f;
    f.enterFight();
    f.line(R"({"rettype":"ontrans","todo":{"button":")" + first.toUtf8() + R"("}})");
    f.line(R"({"rettype":"ontrans","todo":{"button":")" + second.toUtf8() + R"("}})");
    f.channel->clearWrites();
    // Both buttons are checked, so one left over from the first offer fails the test. For an empty
    // name both have to be hidden.
    for (const char* b : {"onfight.okbtn", "onfight.skipbtn"}) QCOMPARE(f.main->shown(b), button == b);
    if (button.isEmpty()) return;
    press(f, button);
    QCOMPARE(f.written(), sent);
    // The button disappears with the press, so the same offer cannot be answered twice.
    QVERIFY(!f.main->shown(button));
  }
};

QTEST_MAIN(FightClientTransactions)
#include "fight_client_transactions.moc"
