// The lesson over a fight whose server the test plays line by line: every step of the
// table as the overlay shows it at a phone's and an iPad's stage, in both languages; the
// card plays it sends and the clicks it ignores; a last blow that finds the dagger still
// grey; empty or short lists; leaving it; a lost connection.
#include "FightClientFixture.h"

#include "automation/Driver.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "collection/Collection.h"
#include "collection/DeckEditor.h"
#include "layout/Durations.h"
#include "platform/Layer.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "text/Trad.h"
#include "tutorial/Tuto.h"
#include "tutorial/Tutorial.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QtTest>

#include <functional>
#include <optional>

using platform::DisplayObject;

namespace {

const QByteArray kHand = R"({"rettype":"myready","myready":[{"id":1,"dbid":11}]})";
const QByteArray kNoHand = R"({"rettype":"myready","myready":[]})";
const QByteArray kInPlay = R"({"rettype":"myinused","myinused":[{"id":3,"dbid":21}]})";
const QByteArray kNoneInPlay = R"({"rettype":"myinused","myinused":[]})";
const QByteArray kBothPlayable = R"({"rettype":"getplayable","playable":{"I11":{"tg":["P2"]},"I21":{"tg":["P2"]}}})";
const QByteArray kDaggerPlayable = R"({"rettype":"getplayable","playable":{"I21":{"tg":["P2"]}}})";

const QString kFireball = "trydblclk/I11|";
const QString kDagger = "trydblclk/I21|";

// A fight whose player has not been through the lesson, past the presentation screen.
struct Lesson {
  FightClientFixture f;
  automation::Driver driver;

  explicit Lesson(QSize stage = QSize(1334, 750), const QString& lang = "en") : f(stage, lang), driver(*f.main) {
    f.main->session().tutodone = 0;
  }
  void enter(const QByteArray& hand = kHand, const QByteArray& inPlay = kInPlay,
             const QByteArray& playable = kBothPlayable) {
    f.enterFight();
    f.line(hand);
    f.line(inPlay);
    f.line(playable);
    f.channel->clearWrites();
  }
  tutorial::Tuto* tuto() const { return f.main->tutorial().tuto(); }
  QString step() const { return tuto() ? tuto()->step() : QString(); }
  // A click on the lesson text through the view, as the player taps it.
  bool click() { return driver.press("tuto.text"); }
  bool waitStep(const QString& name, int ms = 5000) const {
    return QTest::qWaitFor([&] { return step() == name; }, ms);
  }
  // Clicks from step to step until `name` shows, waiting out the steps that take no click (a
  // play that finds no card waits for the list a while before the lesson goes on).
  bool clickTo(const QString& name) {
    for (int i = 0; i < 40 && step() != name; ++i) {
      const QString before = step();
      if (!click()) return false;
      const int patience = 3000 + durations::kLessonCardRedraw;
      if (step() == before && !QTest::qWaitFor([&] { return step() != before; }, patience)) return false;
    }
    return step() == name;
  }
  // The same, the server answering each card play with a playable set where the dagger is
  // playable again.
  bool playTo(const QString& name) {
    for (int i = 0; i < 40 && step() != name; ++i) {
      const int plays = count("trydblclk/");
      if (!clickTo(steps().at(steps().indexOf(step()) + 1))) return false;
      if (count("trydblclk/") > plays) f.line(kDaggerPlayable);
    }
    return step() == name;
  }
  // Up to the second blow's step, the dagger still grey from the first.
  bool toGreyDagger() {
    if (!playTo("Tuto31") || !click() || step() != "Tuto32") return false;
    return waitStep("Tuto33");
  }
  static QStringList steps() {
    QStringList names;
    for (const tutorial::Step& s : tutorial::steps()) names << QString::fromLatin1(s.name);
    return names;
  }
  int count(const QString& command) const { return int(f.written().count(command)); }
  QRectF onStage(const DisplayObject* o) const {
    return o ? o->mapRectToScene(QRectF(QPointF(0, 0), o->ownSize())) : QRectF();
  }
};

QRectF rectIn(Gogogo& m, const QString& screen, const QString& path) {
  DisplayObject* s = m.ctl(screen);
  DisplayObject* o = m.ctl(path);
  return s && o ? o->mapRectToItem(s, QRectF(QPointF(0, 0), o->ownSize())) : QRectF();
}

// The first card of a fight list, in the board's coordinates.
QRectF firstCard(Gogogo& m, cards::ListItem* list, const QString& pane) {
  DisplayObject* board = m.ctl("onfight");
  if (list && list->getItem(0))
    return list->getItem(0)->boxMC->mapRectToItem(board, QRectF(QPointF(0, 0), list->getItem(0)->boxMC->ownSize()));
  return QRectF(rectIn(m, "onfight", pane).topLeft(), QSizeF(cards::Item::kBoxWidth, cards::Item::kBoxHeight));
}

using Where = std::function<QRectF(Gogogo&)>;

QRectF circleAt(Gogogo& m, const QString& path) {
  const QPointF centre = rectIn(m, "onfight", path).topLeft() + QPointF(20, 20);
  return QRectF(centre - QPointF(100, 100), QSizeF(200, 200));
}

const Where kLife = [](Gogogo& m) { return circleAt(m, "onfight.glif1"); };
const Where kActions = [](Gogogo& m) { return circleAt(m, "onfight.gaction1"); };
const Where kOpponentLife = [](Gogogo& m) { return circleAt(m, "onfight.glif2"); };
const Where kHandRow = [](Gogogo& m) {
  const QRectF pane = rectIn(m, "onfight", "onfight.mySP");
  return QRectF(pane.x() - 20, pane.y() - 20, pane.width() + 40,
                firstCard(m, m.cards().myLReady, "onfight.mySP").height() + 40);
};
const Where kEye = [](Gogogo& m) {
  const QRectF card = firstCard(m, m.cards().myLMyInused, "onfight.mySP2");
  return QRectF(card.right() - 80, card.bottom() - 80, 100, 100);
};
const Where kOpponentName = [](Gogogo& m) {
  const QRectF n = rectIn(m, "onfight", "onfight.name2");
  return QRectF(n.x() - 30, n.y() - 30, n.width() + 30, n.height() + 30);
};
const Where kInPlayRow = [](Gogogo& m) {
  const QRectF pane = rectIn(m, "onfight", "onfight.mySP2");
  return QRectF(pane.x() - 20, pane.y() - 20, pane.width() + 20,
                firstCard(m, m.cards().myLMyInused, "onfight.mySP2").height() + 20);
};
Where deckSpot(const QString& path, qreal extraHeight) {
  return [path, extraHeight](Gogogo& m) {
    const QRectF r = rectIn(m, "bag", path);
    return QRectF(r.x() - 20, r.y() - 20, r.width() + 40, r.height() + 40 + extraHeight);
  };
}

enum class Top { Middle, Low, Top };

// The table as a player sees it, step by step: the screen, the overlay's opacity, the
// spotlights, the lesson and where it stands, the exit button, and what the spotlight
// explains (a control the spotlight must cover on the stage).
struct Row {
  const char* step;
  const char* screen;
  double opacity;  // negative: no overlay any more
  Where circle, spot;
  std::optional<Text> text;
  Top top;
  bool exit;
  const char* explains;
};

const std::vector<Row>& table() {
  static const std::vector<Row> rows = {
      {"Tuto11", "onfight", 0.9, {}, {}, Text::LessonWelcome, Top::Middle, true, nullptr},
      {"Tuto15", "onfight", 0.9, kLife, {}, Text::LessonLifePoints, Top::Middle, true, "onfight.glif1"},
      {"Tuto17", "onfight", 0.9, kActions, {}, Text::LessonActionPoints, Top::Middle, true, "onfight.gaction1"},
      {"Tuto18", "onfight", 0.9, {}, {}, Text::LessonCardCost, Top::Middle, true, nullptr},
      {"Tuto19", "onfight", 0.9, {}, kHandRow, Text::LessonFireball, Top::Middle, true, "list:c1:1"},
      {"Tuto20", "onfight", 0.1, {}, {}, std::nullopt, Top::Middle, true, nullptr},
      {"Tuto21", "onfight", 0.7, kOpponentLife, {}, Text::LessonOpponentLoss, Top::Middle, true, "onfight.glif2"},
      {"Tuto25", "onfight", 0.7, kOpponentLife, kEye, Text::LessonEyeIcon, Top::Low, true, "onfight.glif2"},
      {"Tuto26", "onfight", 0.7, kOpponentLife, {}, Text::LessonEyeIcon, Top::Low, true, "onfight.glif2"},
      {"Tuto28", "onfight", 0.7, {}, kOpponentName, Text::LessonPlayerDetails, Top::Low, true, "onfight.name2"},
      {"Tuto29", "onfight", 0.7, {}, {}, std::nullopt, Top::Low, true, nullptr},
      {"Tuto31", "onfight", 0.7, {}, kInPlayRow, Text::LessonDagger, Top::Low, true, "list:c2:1"},
      {"Tuto32", "onfight", 0, {}, {}, std::nullopt, Top::Low, true, nullptr},
      {"Tuto33", "onfight", 0.7, {}, kInPlayRow, Text::LessonDaggerAgain, Top::Low, true, "list:c2:1"},
      {"Tuto40", "onfight", -1, {}, {}, std::nullopt, Top::Low, false, nullptr},
      {"Tuto45", "victory", 0.9, {}, {}, Text::LessonRewards, Top::Top, false, nullptr},
      {"Tuto50", "bag", 0.9, {}, {}, Text::LessonDeckAndEquipment, Top::Top, true, nullptr},
      {"Tuto51", "bag", 0.9, {}, deckSpot("bag.myLib", 0), Text::LessonLibrary, Top::Top, true, "bag.myLib"},
      {"Tuto52", "bag", 0.9, {}, deckSpot("bag.myBag", 0), Text::LessonDeck, Top::Top, true, "bag.myBag"},
      {"Tuto53", "bag", 0.9, {}, {}, Text::LessonMovingCards, Top::Top, true, nullptr},
      {"Tuto535", "bag", 0.1, {}, {}, std::nullopt, Top::Top, true, nullptr},
      {"Tuto54", "bag", 0.8, {}, deckSpot("bag.ehead", 100), Text::LessonEquipIcon, Top::Top, true, "bag.ehead"},
      {"Tuto55", "bag", 0.8, {}, deckSpot("bag.ehead", 100), Text::LessonClosing, Top::Top, true, "bag.ehead"},
  };
  return rows;
}

QRectF shapeRect(const DisplayObject* shape) { return shape ? QRectF(shape->pos(), shape->ownSize()) : QRectF(); }

bool near(const QRectF& a, const QRectF& b) {
  const auto close = [](qreal x, qreal y) { return std::abs(x - y) < 0.5; };
  return close(a.x(), b.x()) && close(a.y(), b.y()) && close(a.width(), b.width()) && close(a.height(), b.height());
}

QString describe(const QRectF& r) {
  return QString("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The lines of the lesson on the stage, as they are drawn.
QRectF textLines(const platform::TextField* t) {
  if (!t || t->text().isEmpty()) return {};
  const QRectF lines = QFontMetricsF(t->font()).boundingRect(
      QRectF(QPointF(0, 0), t->ownSize()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t->text());
  return t->mapRectToScene(lines);
}

}  // namespace

class TutorialLesson : public QObject {
  Q_OBJECT
 private slots:
  // Each step of the table against what the overlay shows after it; the lesson's lines on the
  // stage, clear of the spotlights and of the exit button.
  void everyStepShowsItsRowOfTheTable_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("lang");
    QTest::newRow("phone") << QSize(1334, 750) << "en";
    QTest::newRow("wide phone") << QSize(2340, 1080) << "en";
    QTest::newRow("phone, French") << QSize(1334, 750) << "fr";
    QTest::newRow("iPad") << QSize(1024, 768) << "en";
    QTest::newRow("iPad, French") << QSize(1024, 768) << "fr";
  }
  void everyStepShowsItsRowOfTheTable() {
    QFETCH(QSize, screen);
    QFETCH(QString, lang);
    Lesson l(screen, lang);
    Gogogo& m = *l.f.main;
    // The screens are laid out for a design stage; a screen of other proportions shows more around it.
    const QSize stage = m.stage().size();
    const QRectF visible = m.stage().visibleArea();
    l.enter();
    QCOMPARE(json::integer(m.session().tutodone), 1LL);
    const QRectF stageRect(QPointF(0, 0), QSizeF(stage));
    qreal expectedTop = stage.height() / 2.0;
    bool slid = false;  // the deck editor on its equipment page
    for (const Row& row : table()) {
      const QString name = row.step;
      if (name == "Tuto45") {
        QVERIFY2(l.waitStep(name), qPrintable(l.step()));
        // The results flow shows the victory screen, which the lesson already lies on.
        QVERIFY(!l.driver.find("tuto.text")->isVisible());
        m.show("victory");
      } else {
        QVERIFY2(l.playTo(name), qPrintable(name + " not reached, at " + l.step()));
      }
      slid = slid || name == "Tuto535";
      // The slide to the equipment page, which a test's quick clock may outrun.
      if (slid && name != "Tuto535") QTRY_COMPARE(platform::Tween::running(), 0);
      tutorial::Tuto* t = l.tuto();
      QVERIFY(t);
      QCOMPARE(t->_tg.data(), static_cast<DisplayObject*>(m.screen(row.screen)));
      QVERIFY(t->layer && t->layer->parentObject() == m.screen(row.screen));
      const QString at = name + ": ";
      if (row.opacity < 0) {
        QVERIFY2(!t->rectangle && !t->libtxt && !t->tutoExit, qPrintable(at + "left over"));
        continue;
      }
      QVERIFY(t->rectangle);
      QCOMPARE(t->rectangle->opacity(), row.opacity);
      // The overlay covers all the screen shows.
      QVERIFY2(l.onStage(t->rectangle).contains(visible), qPrintable(at + describe(l.onStage(t->rectangle))));
      const QRectF circle = row.circle ? row.circle(m) : QRectF();
      const QRectF spot = row.spot ? row.spot(m) : QRectF();
      QVERIFY2(bool(t->circle) == !circle.isNull(), qPrintable(at + "circle"));
      QVERIFY2(bool(t->rectangle2) == !spot.isNull(), qPrintable(at + "spotlight"));
      if (t->circle) {
        QVERIFY2(near(shapeRect(t->circle), circle), qPrintable(at + describe(shapeRect(t->circle))));
        QCOMPARE(t->circle->form(), platform::EraseShape::Form::Ellipse);
      }
      if (t->rectangle2) {
        QVERIFY2(near(shapeRect(t->rectangle2), spot), qPrintable(at + describe(shapeRect(t->rectangle2))));
        QCOMPARE(t->rectangle2->form(), platform::EraseShape::Form::Rectangle);
      }
      if (row.explains) {
        DisplayObject* control = l.driver.find(row.explains);
        QVERIFY2(control, row.explains);
        const QPointF middle = l.onStage(control).center();
        const QRectF shown = l.onStage(t->circle ? t->circle.data() : t->rectangle2.data());
        QVERIFY2(
            shown.contains(middle) && stageRect.contains(middle),
            qPrintable(at + row.explains + " " + describe(shown) + QString(" %1,%2").arg(middle.x()).arg(middle.y())));
      }
      // The lesson: its row, 1000 wide, in the middle of the stage's width, at its height.
      QVERIFY(t->libtxt);
      QCOMPARE(t->libtxt->text(), row.text ? m.trad().text(*row.text) : QString());
      if (row.text) {
        expectedTop = row.top == Top::Middle ? stage.height() / 2.0 : row.top == Top::Low ? stage.height() - 200 : 100;
      }
      QCOMPARE(t->libtxt->y(), expectedTop);
      QCOMPARE(t->libtxt->ownSize(), QSizeF(1000, 400));
      QCOMPARE(t->libtxt->x(), (stage.width() - 1000) / 2.0);
      // Smaller only where a line near the top would run under the exit button.
      if (stage.width() == 1334)
        QCOMPARE(t->libtxt->format().size, 55);
      else
        QVERIFY(t->libtxt->format().size >= 40 && t->libtxt->format().size <= 55);
      QCOMPARE(t->libtxt->format().align, 1);
      QVERIFY(t->libtxt->isShown());
      // The exit button, over the screen's (60, 60), and on the stage.
      QCOMPARE(bool(t->tutoExit), row.exit);
      if (t->tutoExit) {
        const QRectF exit = l.onStage(t->tutoExit);
        QVERIFY2(stageRect.contains(exit), qPrintable(at + describe(exit)));
        if (stage.width() == 1334 && !slid)
          QVERIFY((exit.topLeft() - m.screen(row.screen)->mapToScene(QPointF(60, 60))).manhattanLength() < 1);
      }
      // Its lines on the stage, over neither a spotlight nor the exit button.
      const QRectF lines = textLines(t->libtxt);
      if (!lines.isNull()) {
        QVERIFY2(stageRect.contains(lines), qPrintable(at + describe(lines)));
        for (const DisplayObject* other :
             {static_cast<DisplayObject*>(t->circle.data()), static_cast<DisplayObject*>(t->rectangle2.data()),
              static_cast<DisplayObject*>(t->tutoExit.data())})
          if (other)
            QVERIFY2(!lines.intersects(l.onStage(other).adjusted(0, 8, 0, 0)),
                     qPrintable(at + describe(lines) + " over " + other->name()));
      }
    }
    // The last click ends the lesson and leaves the deck editor for the menu.
    QVERIFY(l.click());
    QCOMPARE(l.step(), QString("Tuto60"));
    QVERIFY(!l.tuto()->rectangle && !l.tuto()->libtxt && !l.tuto()->tutoExit);
    QVERIFY(!m.shown("bag"));
    QVERIFY(m.shown("menub"));
    // The lesson's three card plays, and the details of the dagger, once each.
    QCOMPARE(l.count(kFireball), 1);
    QCOMPARE(l.count(kDagger), 2);
    QCOMPARE(l.count("getitem/21|"), 1);
  }

  // The spotlight shows the board beneath as it is, the rest lies in the dark; a press on
  // what it shows goes to the overlay: the eye of the dagger opens its details once, by the
  // lesson's own step, not twice.
  void aSpotlightShowsTheBoardButTakesNoPress() {
    Lesson l;
    l.enter();
    QVERIFY(l.clickTo("Tuto15"));
    // The heart beside the life points, under the spotlight; a corner of the board, far from it.
    const QPoint inside = l.onStage(l.f.main->ctl("onfight.heart1")).center().toPoint();
    const QPoint outside(l.f.main->stage().size().width() - 40, l.f.main->stage().size().height() - 40);
    QVERIFY(l.onStage(l.tuto()->circle).contains(inside));
    const QImage lit = l.f.main->stage().grab();
    l.f.main->tutorial().tutoQuit();
    const QImage plain = l.f.main->stage().grab();
    QCOMPARE(lit.pixel(inside), plain.pixel(inside));
    QVERIFY(QColor(lit.pixel(outside)).lightness() < QColor(plain.pixel(outside)).lightness() / 2 + 2);

    Lesson eye;
    eye.enter();
    QVERIFY(eye.clickTo("Tuto25"));
    const QRectF square = eye.onStage(eye.tuto()->rectangle2);
    eye.f.main->stage().pressAt(square.center());
    QCOMPARE(eye.step(), QString("Tuto26"));
    QCOMPARE(eye.count("getitem/21|"), 1);
  }

  // The lesson plays the fireball itself, once however often the player taps while it flies,
  // and the next step comes once, after the delay.
  void tapsWhileTheFireballFliesChangeNothing() {
    Lesson l;
    l.enter();
    QVERIFY(l.clickTo("Tuto19"));
    QVERIFY(l.click());
    QCOMPARE(l.step(), QString("Tuto20"));
    QCOMPARE(l.count(kFireball), 1);
    for (int i = 0; i < 5; ++i) {
      QVERIFY(l.driver.press("tuto.overlay"));
      QVERIFY(l.click());
    }
    QCOMPARE(l.step(), QString("Tuto20"));
    QVERIFY(l.waitStep("Tuto21"));
    QTest::qWait(platform::Timers::scaled(durations::kLessonCardPlay) * 2);
    QCOMPARE(l.step(), QString("Tuto21"));
    QCOMPARE(l.count(kFireball), 1);
  }

  // A card won turning over over the lesson lets a tap fall past it: the tap was meant for the
  // card, and the lesson stays where it is until the card is put away.
  void aTapPastACardTurningOverDoesNotGoOn() {
    Lesson l;
    l.enter();
    QVERIFY(l.clickTo("Tuto15"));
    DisplayObject* pitem = l.f.main->ctl("pitem");
    l.f.main->show("pitem");
    pitem->setScaleX(0.02);
    QVERIFY(l.driver.press("tuto.overlay"));
    QCOMPARE(l.step(), QString("Tuto15"));
    pitem->setScaleX(1);
    l.f.main->show("pitem", false);
    QVERIFY(l.driver.press("tuto.overlay"));
    QCOMPARE(l.step(), QString("Tuto17"));
  }

  // The board greys its cards after the first blow until the next playable set: a last blow
  // asked for meanwhile waits for it, then lands once, and the victory step follows.
  void aLastBlowOnAGreyDaggerWaitsForItToBePlayable() {
    Lesson l;
    l.enter();
    QVERIFY(l.toGreyDagger());
    QCOMPARE(l.count(kDagger), 1);
    QVERIFY(l.f.main->cards().myLMyInused->getItem(0)->state == 0);
    QVERIFY(l.click());
    QCOMPARE(l.step(), QString("Tuto40"));
    QTest::qWait(platform::Timers::scaled(durations::kLessonCardRetry) * 4);
    QCOMPARE(l.count(kDagger), 1);
    // Still dark while it waits, and still left by the exit button.
    QVERIFY(l.tuto()->rectangle && l.tuto()->tutoExit);
    l.f.line(kDaggerPlayable);
    QTRY_COMPARE(l.count(kDagger), 2);
    QVERIFY(!l.tuto()->rectangle && !l.tuto()->tutoExit);
    QVERIFY(l.waitStep("Tuto45"));
    QCOMPARE(l.count(kDagger), 2);
  }

  // The board redraws the cards in play while the last blow waits: the list is empty a moment,
  // and the blow lands once the dagger is back and playable.
  void aLastBlowWaitsOutARedrawOfTheCardsInPlay() {
    Lesson l;
    l.enter();
    QVERIFY(l.toGreyDagger());
    QVERIFY(l.click());
    l.f.line(kNoneInPlay);
    QVERIFY(!l.f.main->cards().myLMyInused->getItem(0));
    QTest::qWait(platform::Timers::scaled(durations::kLessonCardRetry) * 2);
    QCOMPARE(l.step(), QString("Tuto40"));
    l.f.line(kInPlay);
    l.f.line(kDaggerPlayable);
    QTRY_COMPARE(l.count(kDagger), 2);
    QVERIFY(l.waitStep("Tuto45"));
  }

  // A victory that never comes: the dagger stays grey, the lesson gives up its last blow and
  // leaves the board to the player, who plays on.
  void aDaggerThatStaysGreyLeavesTheBoardToThePlayer() {
    Lesson l;
    l.enter();
    QVERIFY(l.toGreyDagger());
    QVERIFY(l.click());
    QVERIFY(l.waitStep("Tuto45", durations::kLessonCardPatience + 10000));
    QCOMPARE(l.count(kDagger), 1);
    QVERIFY(!l.driver.find("tuto.text")->isVisible());
    QVERIFY(!l.tuto()->tutoExit);
    l.f.line(kDaggerPlayable);
    FightClientFixture& f = l.f;
    cards::Item* dagger = f.main->cards().myLMyInused->getItem(0);
    f.main->stage().pressAt(dagger->boxMC->mapToScene(QPointF(40, 45)));
    QCOMPARE(l.count(kDagger), 2);
  }

  // A first fight unlike the lesson's: a click meant for a card that is not there sends
  // nothing, and the lesson goes on to the end of its fight part and can be left.
  void missingCardsAreSkipped_data() {
    QTest::addColumn<QByteArray>("hand");
    QTest::addColumn<QByteArray>("inPlay");
    QTest::addColumn<int>("fireballs");
    QTest::addColumn<int>("daggers");
    QTest::newRow("nothing") << kNoHand << kNoneInPlay << 0 << 0;
    QTest::newRow("no card in play") << kHand << kNoneInPlay << 1 << 0;
    QTest::newRow("an empty hand") << kNoHand << kInPlay << 0 << 2;
  }
  void missingCardsAreSkipped() {
    QFETCH(QByteArray, hand);
    QFETCH(QByteArray, inPlay);
    QFETCH(int, fireballs);
    QFETCH(int, daggers);
    Lesson l;
    l.enter(hand, inPlay, kBothPlayable);
    QVERIFY(l.playTo("Tuto33"));
    QVERIFY(l.tuto()->rectangle2);
    QVERIFY(l.click());
    QVERIFY(l.waitStep("Tuto45"));
    QCOMPARE(l.count(kFireball), fireballs);
    QCOMPARE(l.count(kDagger), daggers);
    QCOMPARE(l.count("getitem/"), daggers ? 1 : 0);
  }

  // Leaving: the lesson goes at once; a delay under way ends on nothing.
  void theExitButtonEndsTheLessonAtOnce_data() {
    QTest::addColumn<QString>("at");
    QTest::newRow("a click step") << "Tuto17";
    QTest::newRow("while the fireball flies") << "Tuto20";
    QTest::newRow("waiting for a grey dagger") << "Tuto40";
  }
  void theExitButtonEndsTheLessonAtOnce() {
    QFETCH(QString, at);
    Lesson l;
    l.enter();
    if (at == "Tuto40") {
      QVERIFY(l.toGreyDagger());
      QVERIFY(l.click());
    } else {
      QVERIFY(l.clickTo(at));
    }
    QCOMPARE(l.step(), at);
    const int plays = l.count("trydblclk/");
    tutorial::Tuto* t = l.tuto();
    const QList<QPointer<DisplayObject>> shown{t->layer.data(), t->rectangle.data(), t->libtxt.data(),
                                               t->tutoExit.data()};
    QVERIFY(l.driver.press("tuto.exit"));
    QVERIFY(!l.tuto());
    for (const QPointer<DisplayObject>& o : shown) QVERIFY(!o || !o->scene());
    l.f.line(kDaggerPlayable);
    QTest::qWait(platform::Timers::scaled(durations::kLessonCardPlay) * 2);
    QCOMPARE(l.count("trydblclk/"), plays);
    // The fight goes on beneath and is the player's.
    QVERIFY(l.f.main->fight().session().fighting());
    // A later fight brings no lesson.
    l.f.fight().session().exitVS();
    QVERIFY(!l.tuto());
  }

  // The connection drops in the middle: the lesson's next card play finds it closed and the
  // reconnect screen opens; once it is gone, the lesson is still there and can be left.
  void aLostConnectionLeavesTheLessonLeavable() {
    Lesson l;
    l.enter();
    QVERIFY(l.clickTo("Tuto19"));
    l.f.channel->closeByPeer();
    QVERIFY(l.click());
    QVERIFY(l.f.main->shown("reco"));
    QCOMPARE(l.count(kFireball), 0);
    QVERIFY(l.waitStep("Tuto21"));
    QVERIFY(l.driver.press("reco.recobtn"));
    QVERIFY(!l.f.main->shown("reco"));
    QVERIFY(l.driver.press("tuto.exit"));
    QVERIFY(!l.tuto());
  }
};

QTEST_MAIN(TutorialLesson)
#include "tutorial_lesson.moc"
