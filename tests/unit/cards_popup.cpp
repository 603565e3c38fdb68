// Catalogue look-ups, the card details popup (its texts, its picture, the
// reward turn), the zoom area and the lists the main object creates.
#include "OfflineClient.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "platform/Device.h"
#include "platform/Picture.h"
#include "platform/PushService.h"
#include "platform/ScreenBuilder.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "ui/DialogueBox.h"
#include "ui/Dialogs.h"

#include <QGraphicsView>
#include <QTemporaryDir>
#include <QTest>

using cards::Cards;

namespace {

Json J(const char* text) { return Json::parse(text); }

// Order and id types matter here. The text "7" stands before the number 7, so a look-up shows
// which one wins, and 12 is a number so that texts can be tried against it. Entry 12 also carries
// the fields that the popup tests read back.
const char* kCatalogue = R"([
  {"id":"7","name":"Text seven","pimg":"/image/item/7.jpg"},
  {"id":7,"name":"Number seven"},
  {"id":12,"name":"Twelve","level":2,"action":3,"nbuse":1,"type":"weapon","pimg":"/image/item/12.jpg",
   "lstCarac":{"items":[{"name":"fire"},{"name":"Ice"}]},"lstType":{"items":[{"name":"weapon"}]},
   "desc":"A blade."},
  {"id":13,"name":"Thirteen","pimg":"/image/item/13.jpg","lstCarac":{"items":[{"name":"earth"}]},
   "lstType":{"items":[{"name":"spell"}]},"desc":"This description is long enough to be drawn smaller."},
  {"id":"x1","name":"Lettered"}
])";

}  // namespace

// One offline client and its small catalogue serve the whole class. Tests open the popup with
// getItemById, checkZoom or pitemdo and read the result back from the controls under pitem. init
// puts back only the popup's visibility and the reward flag, so a test that changes the catalogue
// or fills a list has to undo that itself.
class CardsPopup : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  std::unique_ptr<Gogogo> m;

  platform::DisplayObject* pitem() const { return m->ctl("pitem"); }

 private slots:
  void initTestCase() {
    // Nothing listens: pictures never arrive.
    m = offlineClient(dir.path());
    m->catalogue().setBigdb(J(kCatalogue));
    QVERIFY(pitem());
  }
  void cleanupTestCase() {
    m->stage().view()->hide();
    m.reset();
  }
  void init() {
    // A reward test leaves this at 1, and the next popup would then open with its back showing.
    m->cards().pitemanim = 0;
    pitem()->setVisible(false);
  }

  void findBigDb_data() {
    QTest::addColumn<QString>("id");  // as JSON
    QTest::addColumn<QString>("name");
    // The number 7 matches the text "7" loosely, and that entry comes before the one whose id
    // really is the number 7.
    QTest::newRow("number finds text, first wins") << "7"
                                                   << "Text seven";
    QTest::newRow("text finds text") << R"("7")"
                                     << "Text seven";
    QTest::newRow("text finds number") << R"("12")"
                                       << "Twelve";
    QTest::newRow("number finds number") << "12"
                                         << "Twelve";
    QTest::newRow("float finds number") << "12.0"
                                        << "Twelve";
    QTest::newRow("padded text") << R"(" 12")"
                                 << "Twelve";
    QTest::newRow("letters") << R"("x1")"
                             << "Lettered";
    QTest::newRow("unknown") << "99"
                             << "";
    // The whole text has to be a number to match one. A leading 12 is not enough, while the
    // leading space in the row above is accepted.
    QTest::newRow("unknown text") << R"("12a")"
                                  << "";
    QTest::newRow("null") << "null"
                          << "";
    // A list holding a known id is not unwrapped; it finds nothing.
    QTest::newRow("list") << "[12]"
                          << "";
  }
  void findBigDb() {
    QFETCH(QString, id);
    QFETCH(QString, name);
    const Json* found = m->cards().findBigDb(Json::parse(id.toStdString()));
    // Each catalogue entry has a name, so an empty string here can only mean that the look-up
    // returned null.
    QCOMPARE(found ? json::text(json::at(*found, "name")) : QString(), name);
  }

  void lookupFollowsANewCatalogue() {
    // This is a copy, so it survives the setBigdb calls below and can be put back at the end.
    const Json saved = m->catalogue().bigdb();
    QVERIFY(m->cards().findBigDb(Json(12)));
    m->catalogue().setBigdb(J(R"([{"id":1,"name":"a"},{"id":2,"name":"b"}])"));
    // Anything remembered from the old catalogue would still find 12 here.
    QVERIFY(!m->cards().findBigDb(Json(12)));
    QCOMPARE(json::text(json::at(*m->cards().findBigDb(Json("2")), "name")), QString("b"));
    // Two entries replace two entries, so a look-up that noticed only a change of size would go on
    // answering from the old list.
    m->catalogue().setBigdb(J(R"([{"id":3,"name":"c"},{"id":4,"name":"d"}])"));  // same size
    QVERIFY(!m->cards().findBigDb(Json(2)));
    QVERIFY(m->cards().findBigDb(Json(4)));
    // A catalogue that is not a list counts as empty: the look-up gives null.
    m->catalogue().setBigdb(Json("not a list"));
    QVERIFY(!m->cards().findBigDb(Json(4)));
    // Later tests open entries 12 and 13, so the full catalogue has to be back.
    m->catalogue().setBigdb(saved);
  }

  void cardTakesLargePictureFromCatalogue() {
    cards::Item* card = new cards::Item(m->cards().env());
    card->create(J(R"({"id":"12","dbid":5,"pimg":"/elsewhere.jpg"})"));
    // The catalogue's picture wins over the record's own "/elsewhere.jpg", and the text id "12"
    // finds the numeric entry 12.
    QCOMPARE(card->pimg, QString("/image/item/12.jpg"));
    delete card->boxMC;
    card = new cards::Item(m->cards().env());
    card->create(J(R"({"id":404,"dbid":6})"));
    // Id 404 is not in the catalogue and the record names no picture, so pimg stays empty.
    QCOMPARE(card->pimg, QString());
    delete card->boxMC;
  }

  void zoomArea_data() {
    // The rows mark out a rectangle with x from 250 to 300 and y from 0 to 65, its edges outside:
    // (250.5, 64.5) is in, (250, 30) is out.
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("inside");
    QTest::newRow("centre of the eye") << QPointF(275, 30) << true;
    QTest::newRow("left edge") << QPointF(250, 30) << false;
    QTest::newRow("right edge") << QPointF(300, 30) << false;
    QTest::newRow("top edge") << QPointF(275, 0) << false;
    QTest::newRow("bottom edge") << QPointF(275, 65) << false;
    QTest::newRow("just inside") << QPointF(250.5, 64.5) << true;
    QTest::newRow("card middle") << QPointF(150, 30) << false;
  }
  void zoomArea() {
    QFETCH(QPointF, at);
    QFETCH(bool, inside);
    QCOMPARE(Cards::inZoomArea(at), inside);
  }

  void checkZoomOpensFromCatalogue() {
    platform::PointerEvent e;
    // x = 100 lies left of the zoom area, so checkZoom must return false and leave the popup
    // closed. The same event moved to x = 275 opens it.
    e.localPos = QPointF(100, 30);
    QVERIFY(!m->cards().checkZoom(e, "12", "http"));
    QVERIFY(!pitem()->isVisible());
    e.localPos = QPointF(275, 30);
    QVERIFY(m->cards().checkZoom(e, "12", "http"));
    QVERIFY(pitem()->isVisible());
    QCOMPARE(m->text("pitem.nameg"), QString("Twelve"));
  }

  void unknownItemShowsNothing() {
    // The marker text shows that an unknown id leaves the popup's texts alone as well as keeping
    // it hidden.
    m->setText("pitem.nameg", "before");
    m->cards().getItemById(Json(404));
    QVERIFY(!pitem()->isVisible());
    QCOMPARE(m->text("pitem.nameg"), QString("before"));
  }

  void describe_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    // Type names get a capital and are joined by " - ". A space and a line break follow, then the
    // description, and the effect "Hit 2" is dropped because the description is not empty.
    QTest::newRow("description wins over effects")
        << R"({"lstType":{"items":[{"name":"weapon"},{"name":"sword"}]},"desc":"A blade.",
              "lstItemEffect":{"items":[{"name":"Hit 2"}]}})"
        << "Weapon - Sword \nA blade.";
    // An empty description counts as none. Each effect is followed by its conditions in brackets,
    // and " - " stands between effects.
    QTest::newRow("empty description lists effects") << R"({"lstType":{"items":[{"name":"spell"}]},"desc":"",
              "lstItemEffect":{"items":[{"name":"Burn 3","lstEffectCondition":{"items":[{"name":"fire"},{"name":"day"}]}},
                                        {"name":"Heal 1"}]}})"
                                                     << "Spell \nBurn 3(fire)(day) - Heal 1";
    // Equip conditions take a line of their own before the effects, and the first effect starts
    // its line without " - ".
    QTest::newRow("equip conditions, first effect without separator")
        << R"({"lstType":{"items":[{"name":"armour"}]},"lstEquipCondition":{"items":[{"name":"Level 2"},{"name":"Human"}]},
              "lstItemEffect":{"items":[{"name":"Guard 2"}]}})"
        << "Armour \nLevel 2 - Human\nGuard 2";
    QTest::newRow("bound line")
        << R"({"lstType":{"items":[]},"desc":"Old.","lstItemBound":{"items":[{"name":"Guild"},{"name":"Owner"}]}})"
        << " \nOld. \nBound : Guild - Owner";
    // The presence of lstItemBound brings the "Bound : " line, even with no names to put on it.
    QTest::newRow("bound present but empty") << R"({"desc":"Old.","lstItemBound":{"items":[]}})"
                                             << " \nOld. \nBound : ";
    // Only the first letter of a name changes, accented letters included. The empty name still
    // gets its separator, which leaves two spaces before the line break.
    QTest::newRow("first letters only")
        << R"({"lstType":{"items":[{"name":"fire ball"},{"name":"éclair"},{"name":""}]}})"
        << "Fire ball - Éclair -  \n";
    QTest::newRow("nothing") << "{}"
                             << " \n";
    // Values of the wrong type are treated as absent, so the result is the same as for an empty
    // item.
    QTest::newRow("wrong types") << R"({"lstType":5,"lstItemEffect":"x","lstEquipCondition":{"items":"y"}})"
                                 << " \n";
  }
  void describe() {
    QFETCH(QString, item);
    QFETCH(QString, text);
    QCOMPARE(Cards::describe(Json::parse(item.toStdString())), text);
  }

  void fontSize_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("size");
    // The smaller size starts at 51 characters; a text of exactly 50 keeps size 50.
    QTest::newRow("51 characters") << 51 << 40;
    QTest::newRow("50 characters") << 50 << 50;
  }
  void fontSize() {
    QFETCH(int, length);
    QFETCH(int, size);
    // " \n" and the description make up the text.
    Json item = {{"id", 900}, {"desc", QString(length - 2, 'a').toStdString()}};
    // For 51 the description is 49 letters, and the space and line break that describe puts first
    // make up the rest. Checking this first ties the font size below to the intended length.
    QCOMPARE(Cards::describe(item).size(), length);
    // pitemdo is given the item itself, so id 900 need not be in the catalogue.
    m->cards().pitemdo(item);
    auto* desc = m->ctlAs<platform::TextField>("pitem.descg");
    QVERIFY(desc);
    QCOMPARE(desc->format().size, size);
  }

  void secondItemReplacesFirst() {
    m->cards().getItemById(Json(12));
    // A QPointer turns null if the picture is destroyed, so the check after the second item can
    // accept a deleted picture as well as a detached one.
    QPointer<platform::Picture> first = m->cards().conteneurImagePID;
    QVERIFY(first);
    // The names are put in capitals and joined with nothing between them: "fire" and "Ice" give
    // FIREICE.
    QCOMPARE(m->text("pitem.optg"), QString("FIREICE"));
    QCOMPARE(m->text("pitem.levelg"), QString("2"));
    QCOMPARE(m->text("pitem.actiong"), QString("3"));
    QCOMPARE(m->text("pitem.nbuseg"), QString("1"));
    QCOMPARE(m->text("pitem.typeg"), QString("weapon"));
    QCOMPARE(first->scaleX(), 0.83);
    QCOMPARE(first->scaleY(), 0.65);
    m->cards().getItemById(Json(13));
    QCOMPARE(m->text("pitem.optg"), QString("EARTH"));
    QCOMPARE(m->text("pitem.nameg"), QString("Thirteen"));
    platform::DisplayObject* area = m->ctl("pitem.pimg");
    QVERIFY(area->hasChild(m->cards().conteneurImagePID));
    QVERIFY(!first || !area->hasChild(first));
    // These are the scales of a popup opened without the reward turn. After a turn the width ends
    // at 1.0 instead.
    QCOMPARE(pitem()->scaleX(), 1.25);
    QCOMPARE(pitem()->scaleY(), 1.2);
    QVERIFY(pitem()->isVisible());
    QVERIFY(!m->ctl("pitem.bcard")->isVisible());
    QVERIFY(m->cards().pitemPressHandle() != 0);
    m->cards().stopPitemPress();
    QCOMPARE(m->cards().pitemPressHandle(), 0);
  }

  // The back shows first and narrows, then the face widens back to full width.
  void rewardTurn() {
    // The flag has to be set before getItemById, which opens the popup and starts the turn.
    m->cards().pitemanim = 1;
    m->cards().getItemById(Json(12));
    platform::DisplayObject* back = m->ctl("pitem.bcard");
    QVERIFY(back->isVisible());
    // While the back shows, the options stay visible, but the name and the description wait for
    // the face.
    QVERIFY(m->ctl("pitem.optg")->isVisible());
    QVERIFY(!m->ctl("pitem.nameg")->isVisible());
    QVERIFY(!m->ctl("pitem.descg")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!back->isVisible(), 10000);
    QVERIFY(m->ctl("pitem.nameg")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(pitem()->scaleX(), 1.0, 10000);
    QCOMPARE(pitem()->scaleY(), 1.2);
    QVERIFY(pitem()->isVisible());
  }

  // Closed while the back still turns, with no further reward to show: the face
  // must not bring the popup back.
  void rewardClosedBeforeItsFaceStaysClosed() {
    // Both dialogue slots are closed first, so that no box left by an earlier test is open when
    // the stage is pressed.
    m->dialogs().close();
    m->dialogs().close(ui::Dialogs::Slot::Second);
    m->cards().pitemanim = 1;
    m->cards().getItemById(Json(12));
    QVERIFY(m->ctl("pitem.bcard")->isVisible());
    m->stage().pressAt(pitem()->stageCentre());
    QVERIFY(!pitem()->isVisible());
    // Closing by a press does not clear the reward flag; init does that before the next test.
    QCOMPARE(m->cards().pitemanim, 1);
    bool faceTimePassed = false;
    // Something that must not happen gives no signal to wait for, so a timer marks the moment
    // after which the popup is checked again.
    platform::Timers::setTimeout(1500, [&] { faceTimePassed = true; });
    QTRY_VERIFY_WITH_TIMEOUT(faceTimePassed, 10000);
    QVERIFY(!pitem()->isVisible());
    QCOMPARE(pitem()->scaleX(), 1.0);
  }

  void pressOnPopupCloses() {
    m->dialogs().close();
    m->dialogs().close(ui::Dialogs::Slot::Second);
    m->cards().getItemById(Json(12));
    QVERIFY(pitem()->isVisible());
    m->stage().pressAt(pitem()->stageCentre());
    QVERIFY(!pitem()->isVisible());
  }

  void findItemGlobalSearchesHandThenBoard() {
    Cards& c = m->cards();
    // Copy 6 is in both lists and copy 5 in one only. Finding "I6" in myLMyInused shows that list
    // is preferred, and "I5" shows the search goes on to myLYourInused.
    c.myLYourInused->loadFromJS(J(R"([{"id":12,"dbid":5},{"id":12,"dbid":6}])"), 1);
    c.myLMyInused->loadFromJS(J(R"([{"id":12,"dbid":6}])"), 1);
    QCOMPARE(c.findItemGlobal("I5"), c.myLYourInused->findItem("I5"));
    QCOMPARE(c.findItemGlobal("I6"), c.myLMyInused->findItem("I6"));
    QVERIFY(!c.findItemGlobal("I7"));
    // The lists belong to the shared client, so they are emptied for the tests that follow.
    c.myLYourInused->clear();
    c.myLMyInused->clear();
  }

  void createdLists() {
    Cards& c = m->cards();
    // The pairs and the names below run in the same order, since one index reads both. A new list
    // needs its entry at the same place in each.
    const QList<QPair<cards::ListItem*, cards::SpriteItem*>> lists{
        {c.myLReady, c.container},    {c.myLMyInused, c.container2},  {c.myLYourInused, c.container3},
        {c.myLOnTrans, c.container4}, {c.myLLib, c.containerLib},     {c.myLBag, c.containerBag},
        {c.myMLLib, c.containerMLib}, {c.myMLSold, c.containerMSold}, {c.myMLMarket, c.containerMMarket}};
    const QStringList names{"c1", "c2", "c3", "c4", "lib", "bag", "mlib", "msold", "mmarket"};
    for (int i = 0; i < lists.size(); ++i) {
      QVERIFY(lists[i].first);
      QCOMPARE(lists[i].first->mh, names[i]);
      QCOMPARE(lists[i].first->container, lists[i].second);
      QCOMPARE(lists[i].second->name(), names[i]);
      QVERIFY2(lists[i].first->wherec, qPrintable(names[i]));
    }
    // For these five lists the gear must already exist and must start hidden.
    for (cards::ListItem* l : {c.myLLib, c.myLBag, c.myMLLib, c.myMLSold, c.myMLMarket}) {
      QVERIFY(l->gear);
      QVERIFY(!l->gear->isVisible());
    }
  }
};

QTEST_MAIN(CardsPopup)
#include "cards_popup.moc"
