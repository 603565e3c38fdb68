// Card lists and card views: merging server lists by copy id, row geometry,
// moves between lists, colour states and what a press on a card reaches.
#include "OfflineClient.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "platform/Device.h"
#include "platform/Picture.h"
#include "platform/PushService.h"
#include "platform/ScrollPane.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

using cards::Item;
using cards::ListItem;
using cards::SpriteItem;

namespace {

// Tests card lists, the cards in them and their boxes on screen, using a client that can't reach a
// server. Json records go into a ListItem, which matches them to its cards by dbid and keeps one
// Item for each; the card's boxMC is what the pane shows and what a press lands on. The press then
// runs the function stored in pressActions under the card's action name. The client, its stage and
// that table are shared by all tests, so each test builds its own PaneScreen, and its ScopedAction
// entries are removed when it ends.
Json J(const char* text) { return Json::parse(text); }

// The two numbers differ on purpose: dbid 1 comes with id 101, so a card named I1 shows that the
// name was made from dbid and not from id.
Json cardRecords(const QList<int>& dbids) {
  Json out = Json::array();
  for (int d : dbids) out.push_back({{"id", 100 + d}, {"dbid", d}});
  return out;
}

QStringList namesOf(const ListItem& list) {
  QStringList out;
  for (Item* card : list.items) out << card->name;
  return out;
}

// The positions follow the order of items, not the order of the children in the box. The two can
// differ, as after putmetop.
QList<qreal> ysOf(const ListItem& list) {
  QList<qreal> out;
  for (Item* card : list.items) out << card->boxMC->y();
  return out;
}

// A screen with one pane at (100, 100), 400 x height, on the stage's top layer.
struct PaneScreen {
  platform::DisplayObject* screen;
  platform::ScrollPane* pane;
  SpriteItem* box;
  // Held by pointer so that the destructor can end the list before the display objects it was
  // given.
  std::unique_ptr<ListItem> list;

  PaneScreen(Gogogo& m, const QString& name, qreal height = 300) {
    screen = new platform::DisplayObject("testscreen");
    screen->setZValue(10000);  // above any dialog the unreachable server brings up
    m.stage().topLayer()->addChild(screen);
    pane = new platform::ScrollPane("pane");
    pane->setPaneSize(400, height);
    pane->setPos(100, 100);
    screen->addChild(pane);
    // The box gets no parent here. Constructing the list names it after the list and makes it the
    // content of the pane.
    box = new SpriteItem();
    list = std::make_unique<ListItem>(name, m.cards().env(), box, screen, pane);
  }
  // The order matters: the list holds plain pointers to the box, the screen and the pane, so it
  // has to go while they still exist.
  ~PaneScreen() {
    list.reset();
    delete screen;
  }
};

// Registers a press action for the scope of a test, even when it fails early.
struct ScopedAction {
  Gogogo& m;
  QString name;
  ScopedAction(Gogogo& main, const QString& n, std::function<void(platform::PointerEvent&)> fn) : m(main), name(n) {
    // This replaces whatever was stored under the name, and the destructor takes the entry out
    // without putting an older one back. A test that needs an action therefore registers its own.
    m.cards().pressActions[name] = std::move(fn);
  }
  ~ScopedAction() { m.cards().pressActions.remove(name); }
};

void sendMouse(Gogogo& m, QEvent::Type type, const QPointF& stagePos) {
  QGraphicsView* view = m.stage().view();
  // The view works in whole pixels, so the position is rounded here. Tests that compare positions
  // after a mouse event allow for a small difference.
  const QPoint vp = view->mapFromScene(stagePos);
  // Qt reports the buttons held after the event, so a release has none, while a move needs the
  // left one to count as a drag.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent ev(type, QPointF(vp), view->viewport()->mapToGlobal(QPointF(vp)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &ev);
}

}  // namespace

class CardsList : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  // Declared after dir, so that even without the clean-up below the client would be destroyed
  // before the directory it was given.
  std::unique_ptr<Gogogo> m;

 private slots:
  void initTestCase() {
    // Nothing listens: pictures never arrive.
    m = offlineClient(dir.path());
    m->stage().show();
  }
  void cleanupTestCase() {
    m->stage().view()->hide();
    m.reset();
  }

  void merge_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("topme");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<qreal>>("ys");
    // Each new card goes above the one before it, so the last record ends up first. Cards stacked
    // this way lie 90 apart, while appended ones lie 91 apart, as the next row shows.
    QTest::newRow("three new on top") << QList<int>{} << R"([{"id":1,"dbid":1},{"id":2,"dbid":2},{"id":3,"dbid":3}])"
                                      << 1 << QStringList{"I3", "I2", "I1"} << QList<qreal>{0, 90, 180};
    QTest::newRow("three new appended") << QList<int>{} << R"([{"id":1,"dbid":1},{"id":2,"dbid":2},{"id":3,"dbid":3}])"
                                        << 0 << QStringList{"I1", "I2", "I3"} << QList<qreal>{0, 91, 182};
    // The cards start at 0, 91 and 182. Once the second has gone, I3 stands at 91, not at 182 - 90
    // = 92 as after moveList or removeEquip.
    QTest::newRow("second of three removed") << QList<int>{1, 2, 3} << R"([{"id":1,"dbid":1},{"id":3,"dbid":3}])" << 0
                                             << QStringList{"I1", "I3"} << QList<qreal>{0, 91};
    // Two cards in a row have to go, which is where removing entries while walking the list could
    // skip the second.
    QTest::newRow("two neighbours removed") << QList<int>{1, 2, 3, 4} << R"([{"id":1,"dbid":1},{"id":4,"dbid":4}])" << 0
                                            << QStringList{"I1", "I4"} << QList<qreal>{0, 91};
    // The kept cards start at 0 and 91. Pushing them down by 90 would give 90 and 181, so the
    // expected 180 means that the whole list is laid out again. Their own order stays.
    QTest::newRow("new card above kept ones")
        << QList<int>{1, 2} << R"([{"id":1,"dbid":1},{"id":2,"dbid":2},{"id":5,"dbid":5}])" << 1
        << QStringList{"I5", "I1", "I2"} << QList<qreal>{0, 90, 180};
    // An object counts as a list of its values, and the text "7" names the same copy as the number
    // 7, so I7 isn't added a second time.
    QTest::newRow("object values, text copy ids")
        << QList<int>{7} << R"({"a":{"id":7,"dbid":"7"},"b":{"id":8,"dbid":"8"}})" << 0 << QStringList{"I7", "I8"}
        << QList<qreal>{0, 91};
    // The first three entries aren't objects and the fourth has no dbid, so just the last one
    // makes a card.
    QTest::newRow("malformed entries skipped")
        << QList<int>{} << R"([7,"x",null,{"id":1},{"id":2,"dbid":2}])" << 0 << QStringList{"I2"} << QList<qreal>{0};
    // A reply that is neither a list nor an object acts like an empty one: the cards already there
    // are removed.
    QTest::newRow("not a list empties") << QList<int>{1, 2} << R"("oops")" << 0 << QStringList{} << QList<qreal>{};
  }
  void merge() {
    QFETCH(QList<int>, before);
    QFETCH(QString, reply);
    QFETCH(int, topme);
    QFETCH(QStringList, order);
    QFETCH(QList<qreal>, ys);
    PaneScreen s(*m, "lib");
    s.list->loadFromJS(cardRecords(before), 0);
    s.list->loadFromJS(*json::parse(reply), topme);
    QCOMPARE(namesOf(*s.list), order);
    QCOMPARE(ysOf(*s.list), ys);
    // A removed card must leave the display as well as items, or its box would stay visible with
    // no entry behind it.
    QCOMPARE(s.box->numChildren(), int(order.size()));
  }

  void sameListTwiceChangesNothing() {
    PaneScreen s(*m, "c1");
    s.list->loadFromJS(cardRecords({1, 2, 3}));
    // One card is made red, one is shown and the third stays grey, so a reload that reset any of
    // these states would be noticed.
    s.list->getItem(0)->redMe();
    s.list->getItem(1)->showMe();
    const QList<Item*> cardsBefore = s.list->items;
    const QList<qreal> ysBefore = ysOf(*s.list);
    QList<platform::DisplayObject*> overlaysBefore;
    for (Item* c : cardsBefore) overlaysBefore << c->greyf << c->redf << c->greenf;
    // The second reply names the copies as texts: still the same cards.
    s.list->loadFromJS(J(R"([{"id":101,"dbid":"1"},{"id":102,"dbid":"2"},{"id":103,"dbid":"3"}])"));
    // These are pointers: the reload must keep the very same cards, and further down the very same
    // overlays, not equal new ones.
    QCOMPARE(s.list->items, cardsBefore);
    QCOMPARE(ysOf(*s.list), ysBefore);
    QList<platform::DisplayObject*> overlaysAfter;
    for (Item* c : s.list->items) overlaysAfter << c->greyf << c->redf << c->greenf;
    QCOMPARE(overlaysAfter, overlaysBefore);
    QVERIFY(s.list->getItem(0)->boxMC->isRed);
    QCOMPARE(s.list->getItem(1)->state, 1);
    QCOMPARE(s.list->getItem(2)->state, 0);
  }

  void newCardIsGreyWithItsListsAction_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("action");
    QTest::newRow("hand") << "c1"
                          << "mouseDownHandler";
    QTest::newRow("transactions") << "c4"
                                  << "mouseDownHandler";
    QTest::newRow("library") << "lib"
                             << "mouseDownHandlerLib";
    QTest::newRow("deck") << "bag"
                          << "mouseDownHandlerBag";
    QTest::newRow("market own") << "mlib"
                                << "mouseDownHandlerMLib";
    QTest::newRow("market on offer") << "msold"
                                     << "mouseDownHandlerMSold";
    QTest::newRow("market others") << "mmarket"
                                   << "mouseDownHandlerMMarket";
    // The action depends on the name of the list, and a name without one leaves the card with no
    // press action.
    QTest::newRow("other name") << "zz"
                                << "";
  }
  void newCardIsGreyWithItsListsAction() {
    QFETCH(QString, list);
    QFETCH(QString, action);
    PaneScreen s(*m, list);
    QCOMPARE(s.box->name(), list);
    QCOMPARE(s.pane->content(), s.box);
    Item* card = s.list->add(J(R"({"id":4,"dbid":40,"price":0})"));
    QCOMPARE(card->name, QString("I40"));
    QCOMPARE(card->boxMC->name(), QString("I40"));
    QCOMPARE(card->boxMC->item.data(), card);
    QCOMPARE(card->_mylist, s.list.get());
    QCOMPARE(card->state, 0);
    QVERIFY(card->greyf && !card->redf && !card->greenf);
    QVERIFY(!card->myTextBox);
    QCOMPARE(card->balance, 0);
    // The width matches a picture 300 wide at the scale checked below: 300 * 1.35 = 405.
    QCOMPARE(card->boxMC->ownSize(), QSizeF(405, 90));
    // The first child is painted first, so overlays and the price label come out above the
    // picture.
    QCOMPARE(card->boxMC->children().value(0), card->picture());
    QCOMPARE(card->picture()->scaleX(), 1.35);
    const QStringList all{"mouseDownHandler",     "mouseDownHandlerLib",   "mouseDownHandlerBag",
                          "mouseDownHandlerMLib", "mouseDownHandlerMSold", "mouseDownHandlerMMarket"};
    // All six names are asked for, so an extra action fails the test just as a missing one does.
    for (const QString& a : all) QCOMPARE(card->hasAction(a), a == action);
  }

  void priceLabel_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("balance");
    QTest::newRow("no price") << R"({"id":1,"dbid":1})" << 0;
    QTest::newRow("zero") << R"({"id":1,"dbid":1,"price":0})" << 0;
    QTest::newRow("negative") << R"({"id":1,"dbid":1,"price":-5})" << 0;
    QTest::newRow("wrong type") << R"({"id":1,"dbid":1,"price":[3]})" << 0;
    QTest::newRow("priced") << R"({"id":1,"dbid":1,"price":25,"equip":"ehead"})" << 25;
    // The server may send numbers as texts, so "30" counts as 30, while a list such as [3] counts
    // as no price.
    QTest::newRow("priced as text") << R"({"id":1,"dbid":1,"price":"30"})" << 30;
  }
  void priceLabel() {
    QFETCH(QString, record);
    QFETCH(int, balance);
    Item* card = new Item(m->cards().env());
    card->create(*json::parse(record));
    // This card belongs to no list. Deleting its box deletes the card too, so owning the box is
    // enough.
    std::unique_ptr<SpriteItem> box(card->boxMC);
    QCOMPARE(card->balance, balance);
    QCOMPARE(card->myTextBox != nullptr, balance > 0);
    if (card->myTextBox) {
      QCOMPARE(card->myTextBox->text(), QString::number(balance));
      QCOMPARE(card->myTextBox->pos(), QPointF(300, 10));
      QCOMPARE(card->myTextBox->format().size, 22);
      QCOMPARE(card->myTextBox->format().colour, QColor(Qt::white));
    }
    if (record.contains("equip")) QCOMPARE(card->equip, QString("ehead"));
  }

  void colourStates_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("overlays");  // bottom to top
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("isRed");
    QTest::newRow("new") << QStringList{} << QStringList{"Transgrey"} << 0 << false;
    QTest::newRow("red on grey") << QStringList{"grey", "red"} << QStringList{"Transgrey", "Transred"} << 1 << true;
    // Green clears isRed but leaves the red overlay below it, so isRed can't be read as "has a red
    // overlay".
    QTest::newRow("green on red keeps red below")
        << QStringList{"grey", "red", "green"} << QStringList{"Transgrey", "Transred", "Transgreen"} << 1 << false;
    QTest::newRow("show after green on red")
        << QStringList{"grey", "red", "green", "show"} << QStringList{} << 1 << false;
    // A new card is grey already, so the green overlay and the old grey one both have to go for a
    // single Transgrey to remain.
    QTest::newRow("grey on green") << QStringList{"green", "grey"} << QStringList{"Transgrey"} << 0 << false;
    // The second call replaces the red overlay. A stacked one would show up as two Transred
    // entries.
    QTest::newRow("red twice replaces") << QStringList{"red", "red"} << QStringList{"Transgrey", "Transred"} << 1
                                        << true;
  }
  void colourStates() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, overlays);
    QFETCH(int, state);
    QFETCH(bool, isRed);
    PaneScreen s(*m, "c1");
    Item* card = s.list->add(cardRecords({1})[0]);
    for (const QString& step : steps) {
      if (step == "grey")
        card->greyMe();
      else if (step == "red")
        card->redMe();
      else if (step == "green")
        card->greenMe();
      else if (step == "show")
        card->showMe();
    }
    QStringList shown;
    // The children run from bottom to top. The record has no price and so no label, which leaves
    // just the overlays once the picture is skipped.
    for (platform::DisplayObject* c : card->boxMC->children())
      if (c != card->picture()) shown << c->name();
    QCOMPARE(shown, overlays);
    QCOMPARE(card->state, state);
    QCOMPARE(card->boxMC->isRed, isRed);
    QCOMPARE(card->greyf != nullptr, overlays.contains("Transgrey"));
    QCOMPARE(card->redf != nullptr, overlays.contains("Transred"));
    QCOMPARE(card->greenf != nullptr, overlays.contains("Transgreen"));
  }

  // The red overlay lets the press reach the picture; the green one takes it but
  // the press is still the card's. The price label never catches it.
  void pressReachesTheCard() {
    PaneScreen s(*m, "c1", 400);
    // The price matters here: it puts a label over the point that is pressed.
    Item* card = s.list->add(J(R"({"id":1,"dbid":1,"price":12})"));
    QList<platform::DisplayObject*> targets;
    QList<QPointF> localPositions;
    QList<platform::DisplayObject*> handlers;
    ScopedAction spy(*m, "mouseDownHandler", [&](platform::PointerEvent& e) {
      targets << e.target;
      localPositions << e.localPos;
      handlers << e.currentTarget;
    });
    // No picture arrives in these tests, so one is set by hand to give the press something to land
    // on.
    QPixmap pm(300, 67);
    pm.fill(Qt::blue);
    card->picture()->setPixmap(pm);
    // (275, 20) in picture coordinates lies under the price label.
    const QPointF at = card->picture()->mapToScene(QPointF(275, 20));
    // Three presses at one point follow: red alone over the picture, red over grey, then green on
    // top of both. showMe first takes away the grey overlay that a new card has, or the first
    // press would stop there.
    card->showMe();
    card->redMe();
    m->stage().pressAt(at);
    card->greyMe();
    card->redMe();
    m->stage().pressAt(at);
    card->greenMe();
    m->stage().pressAt(at);
    QCOMPARE(targets.size(), 3);
    // Whichever part was hit, the handler runs for the box, which is how it finds the card.
    for (platform::DisplayObject* h : handlers) QCOMPARE(h, card->boxMC);
    QCOMPARE(targets[0], card->picture());
    QCOMPARE(targets[1], card->greyf);  // under the red overlay
    QCOMPARE(targets[2], card->greenf);
    // The position is local to the target, yet it comes out near (275, 20) each time because the
    // overlays share the coordinates of the picture. Handlers can use it without knowing which
    // layer was hit.
    for (const QPointF& p : localPositions) {
      QVERIFY(qAbs(p.x() - 275) < 3 && qAbs(p.y() - 20) < 3);
      QVERIFY(cards::Cards::inZoomArea(p));
    }
  }

  void putmetopSwapsDownward() {
    PaneScreen s(*m, "c3");
    s.list->loadFromJS(cardRecords({1, 2, 3}), 0);
    SpriteItem* a = s.list->getItem(0)->boxMC;
    SpriteItem* b = s.list->getItem(1)->boxMC;
    SpriteItem* c = s.list->getItem(2)->boxMC;
    const QList<Item*> itemsBefore = s.list->items;
    s.list->putmetop(c);
    QCOMPARE(s.box->children(), (QList<platform::DisplayObject*>{c, a, b}));
    QCOMPARE(c->y(), 0.0);
    QCOMPARE(a->y(), 91.0);
    QCOMPARE(b->y(), 182.0);
    // Just the display order changes. From here on an index into items no longer tells where a
    // card stands on screen.
    QCOMPARE(s.list->items, itemsBefore);
    s.list->putmetop(c);  // already first: nothing moves
    QCOMPARE(c->y(), 0.0);
  }

  void doTargetMeMarksGreenAndRaises() {
    PaneScreen s(*m, "c2");
    s.list->loadFromJS(cardRecords({1, 2}), 0);
    Item* second = s.list->getItem(1);
    // The action is taken away first, so finding it at the end proves that doTargetMe put it back.
    second->removeAction("mouseDownHandler");
    second->redMe();
    s.list->doTargetMe("I2");
    QVERIFY(second->greenf);
    // The last child lies on top, so the green overlay covers the red one left from before.
    QCOMPARE(second->boxMC->children().last(), second->greenf);
    QVERIFY(!second->boxMC->isRed);
    QCOMPARE(second->state, 1);
    QVERIFY(second->hasAction("mouseDownHandler"));
    QCOMPARE(s.box->children().value(0), second->boxMC);
    QCOMPARE(second->boxMC->y(), 0.0);
  }

  void colouringAll() {
    PaneScreen s(*m, "c1");
    s.list->loadFromJS(cardRecords({1, 2, 3}), 0);
    const Json playable = J(R"({"I2":{"tg":["I9"]},"I3":{"tg":[]}})");
    // Playable cards are the keys of an object. I3 counts although its list of targets is empty,
    // whereas an array that holds the name I2 doesn't make I2 playable.
    QVERIFY(s.list->isPlayable("I2", playable));
    QVERIFY(!s.list->isPlayable("I1", playable));
    QVERIFY(!s.list->isPlayable("I2", Json::array({"I2"})));
    s.list->redAll(playable);
    QCOMPARE(s.list->getItem(0)->boxMC->isRed, false);
    QCOMPARE(s.list->getItem(1)->boxMC->isRed, true);
    QCOMPARE(s.list->getItem(2)->boxMC->isRed, true);
    s.list->showAll();
    for (Item* c : s.list->items) QVERIFY(!c->greyf && !c->redf && c->state == 1);
    s.list->greyAll();
    for (Item* c : s.list->items) QVERIFY(c->greyf && !c->redf && c->state == 0);
    s.list->doSelect("I3");
    // doSelect brings the card to the front, giving I3, I1, I2. With 0 as second argument, as
    // below, it shows the card but leaves it in place, so I2 stays at index 2.
    QCOMPARE(s.list->getItem(0)->name, QString("I3"));
    QCOMPARE(s.list->getItem(0)->state, 1);
    s.list->doSelect("I2", 0);
    QCOMPARE(s.list->getItem(2)->name, QString("I2"));
    QCOMPARE(s.list->getItem(2)->state, 1);
  }

  void showList_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("uncoloured");
    // Record 9 has no card in the list and is passed over. I2 moves to the front and the others
    // keep their order.
    QTest::newRow("one fits") << R"([{"id":2,"dbid":2},{"id":9,"dbid":9}])"
                              << "pick" << QStringList{"I2", "I1", "I3"} << QStringList{"I2"};
    QTest::newRow("none fit") << "[]"
                              << "pick" << QStringList{"I1", "I2", "I3"} << QStringList{};
    QTest::newRow("without action") << R"([{"id":3,"dbid":3}])"
                                    << "" << QStringList{"I3", "I1", "I2"} << QStringList{"I3"};
  }
  void showList() {
    QFETCH(QString, shown);
    QFETCH(QString, action);
    QFETCH(QStringList, order);
    QFETCH(QStringList, uncoloured);
    PaneScreen s(*m, "bag");
    s.list->loadFromJS(cardRecords({1, 2, 3}), 0);
    s.list->addAllListener("mouseDown", "pick");
    // One card is shown beforehand, so the test also proves that showList turns cards outside the
    // selection grey again.
    s.list->getItem(0)->showMe();
    s.list->showList(*json::parse(shown), "mouseDown", action);
    QCOMPARE(namesOf(*s.list), order);
    for (Item* c : s.list->items) {
      const bool up = uncoloured.contains(c->name);
      QCOMPARE(c->state, up ? 1 : 0);
      // With an action name, cards that don't fit lose it. With an empty name the actions are left
      // alone, so every card still has the one added above.
      if (!action.isEmpty())
        QCOMPARE(c->hasAction("pick"), up);
      else
        QVERIFY(c->hasAction("pick"));
    }
    s.list->removeAllListener("mouseDown", "pick");
    for (Item* c : s.list->items) QVERIFY(!c->hasAction("pick"));
  }

  void moveList_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("added");
    QTest::newRow("lib") << "lib"
                         << "mouseDownHandlerLib"
                         << "mouseDownHandlerBag";
    QTest::newRow("bag") << "bag"
                         << "mouseDownHandlerBag"
                         << "mouseDownHandlerLib";
    QTest::newRow("mlib") << "mlib"
                          << "mouseDownHandlerMLib"
                          << "mouseDownHandlerMSold";
    QTest::newRow("msold") << "msold"
                           << "mouseDownHandlerMSold"
                           << "mouseDownHandlerMLib";
    // A bought card gets the action of the player's own market list, the same one that a card
    // leaving msold gets.
    QTest::newRow("bought") << "mmarket"
                            << "mouseDownHandlerMMarket"
                            << "mouseDownHandlerMLib";
  }
  void moveList() {
    QFETCH(QString, source);
    QFETCH(QString, removed);
    QFETCH(QString, added);
    PaneScreen from(*m, source);
    // "dest" is a name that gives its cards no action, so the new action of the moved card can
    // only follow from the list it left.
    PaneScreen to(*m, "dest");
    from.list->loadFromJS(cardRecords({1, 2, 3}), 0);
    to.list->loadFromJS(cardRecords({7, 8}), 0);
    Item* moved = from.list->getItem(1);
    platform::DisplayObject* grey = moved->greyf;
    from.list->moveList(moved, to.list.get());
    QCOMPARE(namesOf(*from.list), (QStringList{"I1", "I3"}));
    QCOMPARE(ysOf(*from.list), (QList<qreal>{0, 92}));  // followers move up by 90
    QCOMPARE(namesOf(*to.list), (QStringList{"I2", "I7", "I8"}));
    // The moved card goes on top and the list is laid out anew: I7 and I8 stood at 0 and 91 and
    // now stand at 90 and 180.
    QCOMPARE(ysOf(*to.list), (QList<qreal>{0, 90, 180}));
    QVERIFY(to.box->hasChild(moved->boxMC));
    QVERIFY(!moved->hasAction(removed));
    QVERIFY(moved->hasAction(added));
    // The same overlay object moves along with the card; it isn't built again.
    QCOMPARE(moved->greyf, grey);
    // A press on the moved card runs the destination's action.
    int runs = 0;
    ScopedAction now(*m, added, [&](platform::PointerEvent&) { ++runs; });
    // The old action adds 100, so a failure tells which one ran: 100 means the old one alone, 101
    // both.
    ScopedAction before(*m, removed, [&](platform::PointerEvent&) { runs += 100; });
    m->stage().pressAt(moved->boxMC->mapToScene(QPointF(20, 45)));
    QCOMPARE(runs, 1);
    // Removing it from its new list works through the card.
    moved->delMe();
    QCOMPARE(namesOf(*to.list), (QStringList{"I7", "I8"}));
  }

  void removeEquipClosesTheGap() {
    PaneScreen s(*m, "bag");
    s.list->loadFromJS(cardRecords({1, 2, 3}), 0);
    Item* second = s.list->getItem(1);
    s.list->removeEquip(second, "ehead");
    QCOMPARE(namesOf(*s.list), (QStringList{"I1", "I3"}));
    // The third card stood at 182 and moves up by 90 to 92, so the spacing of 91 isn't restored.
    QCOMPARE(ysOf(*s.list), (QList<qreal>{0, 92}));
    QVERIFY(!s.box->hasChild(second->boxMC));
  }

  // A box taken out of its list is deleted with its card unless it was given a
  // new parent before control returned to the event loop (a flying card).
  void removedBoxLifetime() {
    PaneScreen s(*m, "c1");
    s.list->loadFromJS(cardRecords({1, 2}), 0);
    // A QPointer turns null when its object is destroyed, so the checks below can see a deletion
    // without touching freed memory.
    QPointer<Item> dropped = s.list->getItem(0);
    QPointer<Item> flying = s.list->getItem(1);
    dropped->delMe();
    flying->delMe();
    // The link to the list is cut at once, even though the card itself still exists.
    QVERIFY(!flying->_mylist);
    QCOMPARE(s.list->getCount(), 0);
    // This has to come before anything that runs the event loop, or the box would be deleted along
    // with the dropped one.
    m->stage().topLayer()->addChild(flying->boxMC);
    QTRY_VERIFY(!dropped);
    // One more round of events gives a deletion still pending for the flying card its chance to
    // show.
    QCoreApplication::processEvents();
    QVERIFY(flying);
    delete flying->boxMC;
    QVERIFY(!flying);
  }

  void lookups() {
    PaneScreen s(*m, "c2");
    // Both records have the same id and differ in dbid, one a text and one a number, so a look-up
    // that used id would mix them up.
    s.list->loadFromJS(J(R"([{"id":5,"dbid":"12"},{"id":5,"dbid":13}])"), 0);
    QCOMPARE(s.list->exists("12"), s.list->getItem(0));
    QCOMPARE(s.list->findItemByDbId("13"), s.list->getItem(1));
    QVERIFY(!s.list->exists("14"));
    QCOMPARE(s.list->findItem("I13"), s.list->getItem(1));
    // findItem wants the full card name with its I, while exists and findItemByDbId take the bare
    // dbid.
    QVERIFY(!s.list->findItem("13"));
    QCOMPARE(s.list->findIndice(s.list->getItem(1)), 1);
    QCOMPARE(s.list->findIndice(nullptr), -1);
    QVERIFY(!s.list->getItem(2));
    QVERIFY(!s.list->getItem(-1));
    // This is the position of the last card's top edge, not the bottom of the list, which would be
    // 91 + 90 = 181.
    QCOMPARE(s.list->getYMax(), 91.0);
    // Two copies of one item: one picture address, two card names.
    QCOMPARE(s.list->getItem(0)->id, s.list->getItem(1)->id);
    QVERIFY(s.list->getItem(0)->name != s.list->getItem(1)->name);
    s.list->clear();
    QCOMPARE(s.list->getCount(), 0);
    QCOMPARE(s.box->numChildren(), 0);
    QCOMPARE(s.list->getYMax(), 0.0);
  }

  void duplicateSharesThePicture() {
    PaneScreen s(*m, "c1");
    Item* card = s.list->add(cardRecords({1})[0]);
    QVERIFY(!card->pictureLoaded());
    // Without a loaded picture there is nothing to copy, so the result is null and callers have to
    // check for it.
    QVERIFY(!card->getDuplicate());
    QPixmap pm(300, 66);
    pm.fill(Qt::red);
    card->picture()->setPixmap(pm);
    std::unique_ptr<SpriteItem> dup(card->getDuplicate());
    QVERIFY(dup);
    // The duplicate is just a box with a picture and points to no card, so code that handles boxes
    // can't assume that item is set.
    QVERIFY(!dup->item);
    auto* pic = dynamic_cast<platform::Picture*>(dup->children().value(0));
    QVERIFY(pic);
    // Equal cache keys mean that both pictures share the same pixel data.
    QCOMPARE(pic->pixmap().cacheKey(), pm.cacheKey());
  }

  void dragHandle_data() {
    QTest::addColumn<int>("cards");
    QTest::addColumn<qreal>("paneHeight");
    QTest::addColumn<bool>("shown");
    QTest::newRow("8 fit") << 8 << 2000.0 << false;
    // The handle appears from nine cards on even when they fit: the ninth ends at 8 * 91 + 90 =
    // 818, well inside 2000. With fewer cards it needs an overflow, as in the next row, where 91 +
    // 90 = 181 exceeds 100.
    QTest::newRow("9 fit") << 9 << 2000.0 << true;
    QTest::newRow("2 overflow") << 2 << 100.0 << true;
    QTest::newRow("empty") << 0 << 100.0 << false;
  }
  void dragHandle() {
    QFETCH(int, cards);
    QFETCH(qreal, paneHeight);
    QFETCH(bool, shown);
    PaneScreen s(*m, "lib", paneHeight);
    QList<int> ids;
    for (int i = 1; i <= cards; ++i) ids << i;
    s.list->loadFromJS(cardRecords(ids), 0);
    QVERIFY(s.list->scbtn);
    QCOMPARE(s.list->scbtn->parentObject(), s.screen);
    QCOMPARE(s.list->scbtn->isVisible(), shown);
    // That is (455, 65). The handle is 70 wide, so its centre lies at x = 490, in the middle of
    // the 20 wide scroll bar, and level with the top of the pane.
    QCOMPARE(s.list->scbtn->pos(), QPointF(100 + 400 - 35 - 10, 100 - 35));
    QCOMPARE(s.list->scbtn->width(), 70.0);
    QCOMPARE(s.pane->lineScrollSize(), 100.0);
    QCOMPARE(s.pane->scrollBarWidth(), 20.0);
    QCOMPARE(s.pane->scrollArrowHeight(), 20.0);
    QCOMPARE(s.pane->scrollTrackColour(), QColor::fromRgb(4473924));
  }

  void draggingScrolls() {
    PaneScreen s(*m, "lib", 300);
    QList<int> ids;
    for (int i = 1; i <= 10; ++i) ids << i;
    s.list->loadFromJS(cardRecords(ids), 0);
    const qreal max = s.pane->maxVerticalScrollPosition();
    // Ten cards end at 9 * 91 + 90 = 909, so at least 609 must be left to scroll in a pane 300
    // high.
    QVERIFY(max >= 9 * 91.0 + 90 - 300);
    platform::DisplayObject* handle = s.list->scbtn;
    // (35, 35) is the centre of the handle, so the drag starts at x = 490 on the stage and the
    // later moves keep to that column.
    sendMouse(*m, QEvent::MouseButtonPress, handle->mapToScene(QPointF(35, 35)));
    sendMouse(*m, QEvent::MouseMove, QPointF(490, 250));
    // The handle centres itself on the pointer: 250 - 35 = 215.
    QVERIFY(qAbs(handle->y() - 215) < 3);
    // The scroll position follows from where the handle really is, not from the pointer. With y =
    // 215 and max = 609 it would be 115 * 609 / 265, about 264.3.
    QVERIFY(qAbs(s.pane->verticalScrollPosition() - (handle->y() - 100) * max / 265) < 0.01);
    const qreal kept = handle->y();
    // Outside its band the pointer doesn't pull the handle to the nearest end; the handle stays
    // where the last accepted move left it.
    sendMouse(*m, QEvent::MouseMove, QPointF(490, 460));  // below the band
    QCOMPARE(handle->y(), kept);
    sendMouse(*m, QEvent::MouseMove, QPointF(490, 90));  // above the pane
    QCOMPARE(handle->y(), kept);
    sendMouse(*m, QEvent::MouseButtonRelease, QPointF(490, 90));
    s.list->updateCursor();
    // After the release and updateCursor, the list is back at its start and the handle at 100 - 35
    // = 65, where it stood before the drag.
    QCOMPARE(s.pane->verticalScrollPosition(), 0.0);
    QCOMPARE(handle->y(), 65.0);
  }
};

QTEST_MAIN(CardsList)
#include "cards_list.moc"
