// The dialog boxes, the badge and the portrait widget, pressed through a real stage.
#include "art/ArtLook.h"
#include "cache/NetClassFactory.h"
#include "platform/Picture.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "ui/DialogueBox.h"
#include "ui/LabeledCircle.h"
#include "ui/OptionBox.h"
#include "ui/Perso.h"

#include <QApplication>
#include <QPainter>
#include <QBuffer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using platform::DisplayObject;
using platform::PointerEvent;
using ui::DialogueBox;
using ui::OptionBox;

// Answers every request with the same small PNG and records the paths asked for.
class PictureHost : public QObject {
 public:
  // Builds the reply once, a 40 x 30 PNG held in memory, then listens. All the work happens in the
  // socket signals, so a test has to keep its event loop running for a picture to arrive.
  PictureHost() {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QBuffer buf(&png_);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // Port 0 lets the system pick a free port; host() reads the chosen one back, so it is only
    // useful after this call.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      // Takes every connection that is waiting, since several may have queued up by the time the
      // slot runs.
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
          // TCP may deliver a request in pieces, so the bytes are gathered for each socket until
          // the blank line that ends the HTTP headers.
          request_[s] += s->readAll();
          if (!request_[s].contains("\r\n\r\n")) return;
          // The request line reads "GET /path HTTP/1.1", so the second word is the path.
          paths << QString::fromLatin1(request_[s].split(' ').value(1));
          request_.remove(s);
          s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                   QByteArray::number(png_.size()) + "\r\n\r\n" + png_);
          // Closes only once the queued reply has been written; the disconnected signal then
          // deletes the socket.
          s->disconnectFromHost();
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  QString host() const { return QString("127.0.0.1:%1").arg(server_.serverPort()); }
  QStringList paths;

 private:
  QTcpServer server_;
  QByteArray png_;
  // Requests still incomplete, by socket; an entry goes as soon as its headers are whole.
  QHash<QTcpSocket*, QByteArray> request_;
};

// One stage serves all the tests, while each test gets a new screen to put its widgets on. Presses
// are given in stage coordinates and go through the stage, so a test also covers which object a
// press reaches.
class UiBoxesTest : public QObject {
  Q_OBJECT

 private:
  platform::Stage* stage = nullptr;
  DisplayObject* screen = nullptr;
  const cache::NetClassFactory plain{};  // portraits load straight from the host

  // Stage position of the centre of one of a box's buttons.
  static QPointF centreOf(const platform::TextField* b) {
    // Goes through the scene mapping because a button sits inside the box's background, and the
    // box itself may have been moved. Call it after setPos, or the point is out of date.
    return b->mapToScene(QPointF(b->ownSize().width() / 2, b->ownSize().height() / 2));
  }
  // A box with two buttons and no input field. An empty handler leaves its button with the default
  // action, which closes the box.
  DialogueBox* twoButtonBox(platform::PointerHandler first = {}, platform::PointerHandler second = {}) {
    return new DialogueBox("Sure?", "OK", std::move(first), "Cancel", std::move(second), false, {}, screen);
  }

 private slots:
  // The stage lives until the process ends.
  void initTestCase() { stage = new platform::Stage(QSize(1280, 800), &art::look()); }
  void init() {
    screen = new DisplayObject("screen");
    stage->root()->addChild(screen);
  }
  void cleanup() {
    // Taken off the stage before it is deleted, so the stage that outlives it keeps no child from
    // a finished test.
    stage->root()->removeChild(screen);
    delete screen;
    screen = nullptr;
  }

  // The rows sit on both sides of each limit. Without input, 30 characters still give 55, 31 to 40
  // give 35, and 41 gives 30. With an input field the step from 35 to 30 comes sooner, between 20
  // and 21.
  void messageSize_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("input");
    QTest::addColumn<int>("size");
    QTest::newRow("30 chars") << 30 << false << 55;
    QTest::newRow("31 chars") << 31 << false << 35;
    QTest::newRow("35 chars") << 35 << false << 35;
    QTest::newRow("40 chars") << 40 << false << 35;
    QTest::newRow("41 chars") << 41 << false << 30;
    QTest::newRow("20 chars, input") << 20 << true << 35;
    QTest::newRow("21 chars, input") << 21 << true << 30;
    QTest::newRow("25 chars, input") << 25 << true << 30;
    QTest::newRow("50 chars, input") << 50 << true << 30;
  }
  void messageSize() {
    QFETCH(int, length);
    QFETCH(bool, input);
    QFETCH(int, size);
    const QString lib(length, QLatin1Char('m'));
    // The static rule and the box built from it are checked against the same number, so neither
    // can change alone.
    QCOMPARE(DialogueBox::messageSize(lib, input), size);
    auto* box = new DialogueBox(lib, "OK", {}, {}, {}, input, {}, screen);
    QCOMPARE(box->libtxt->format().size, size);
    QCOMPARE(box->libtxt->text(), lib);
    QCOMPARE(box->libbx != nullptr, input);
    if (input) {
      QCOMPARE(box->libbx->format().size, size);
      // The field's height follows the font: size 35 makes it 40 high, size 30 makes it 35.
      QCOMPARE(box->libbx->ownSize(), QSizeF(550, size + 5));
      QCOMPARE(box->libbx->pos(), QPointF(40, 100));
      QVERIFY(box->libbx->text().isEmpty());
    }
  }

  // The limit lies between four and five characters: "Sell" keeps 65, "Later" drops to 55.
  void buttonLabelSize_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("size");
    QTest::newRow("OK") << "OK" << 65;
    QTest::newRow("four chars") << "Sell" << 65;
    QTest::newRow("five chars") << "Later" << 55;
    QTest::newRow("Cancel") << "Cancel" << 55;
  }
  void buttonLabelSize() {
    QFETCH(QString, label);
    QFETCH(int, size);
    QCOMPARE(DialogueBox::buttonLabelSize(label), size);
    auto* box = new DialogueBox("Hello", label, {}, {}, {}, false, {}, screen);
    platform::TextField* b = box->buttonarr.value(0);
    QVERIFY(b);
    QCOMPARE(b->text(), label);
    QCOMPARE(b->format().size, size);
    QCOMPARE(b->format().colour, QColor::fromRgb(0x0044AA));
    QCOMPARE(b->ownSize(), QSizeF(280, 70));
  }

  // The accepted letters form one unbroken ASCII run from A to z, so the six signs between Z and a
  // pass too. The characters just outside that run, @ and {, are refused, as are blanks, hyphens
  // and accented letters; digits are accepted.
  void inputFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("blank") << "a b"
                           << "ab";
    QTest::newRow("hyphen") << "jean-luc"
                            << "jeanluc";
    QTest::newRow("accented") << QString::fromUtf8("éloïse") << "lose";
    QTest::newRow("underscore and caret") << "a_b^c"
                                          << "a_b^c";
    QTest::newRow("signs between Z and a") << "[\\]`"
                                           << "[\\]`";
    QTest::newRow("just outside the range") << "@{|}~"
                                            << "";
    QTest::newRow("digits") << "Zorg2049"
                            << "Zorg2049";
    QTest::newRow("stops after twelve") << "abcdefghijklmnop"
                                        << "abcdefghijkl";
    // The limit of twelve counts the characters kept, not those typed: of these fourteen letters
    // the first twelve stay and the hyphens use up no room.
    QTest::newRow("refused do not count") << "ab-cd-ef-gh-ij-kl-mn"
                                          << "abcdefghijkl";
  }
  void inputFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto* box = new DialogueBox("Your name", "OK", {}, {}, {}, true, {}, screen);
    QVERIFY(box->libbx);
    box->libbx->typeText(typed);
    QCOMPARE(box->libbx->text(), shown);
    // The filter still works on a field that already holds text: "ab" grows to three characters,
    // while a full field stays at twelve.
    box->libbx->typeText("z");
    QCOMPARE(box->libbx->text().size(), std::min<qsizetype>(shown.size() + 1, 12));
  }

  // Buttons are 280 wide, so two of them at x 50 and 350 leave a gap of 20. Without a second label
  // only one button is made, and it stands further in, at 180.
  void buttonLayout_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<QPointF>>("positions");
    QTest::newRow("one label") << QString() << QList<QPointF>{{180, 180}};
    QTest::newRow("two labels") << "No" << QList<QPointF>{{50, 180}, {350, 180}};
  }
  void buttonLayout() {
    QFETCH(QString, second);
    QFETCH(QList<QPointF>, positions);
    auto* box = new DialogueBox("Quit?", "Yes", {}, second, {}, false, {}, screen);
    QCOMPARE(box->buttonarr.size(), positions.size());
    for (int i = 0; i < positions.size(); ++i) {
      QCOMPARE(box->buttonarr[i]->pos(), positions[i]);
      // The positions above are relative to the background, which is the buttons' parent, not to
      // the box.
      QCOMPARE(box->buttonarr[i]->parentObject(), box->background);
    }
    QCOMPARE(box->libtxt->pos(), QPointF(40, 30));
    QCOMPARE(box->libtxt->ownSize(), QSizeF(550, 360));
    QCOMPARE(box->obj.data(), screen);
    QVERIFY(screen->hasChild(box));
    QCOMPARE(box->ownSize(), DialogueBox::size());
  }

  void buttonsWithoutHandlerClose_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("first") << 0;
    QTest::newRow("second") << 1;
  }
  void buttonsWithoutHandlerClose() {
    QFETCH(int, button);
    // The QPointer turns null when the box is destroyed, which lets the test tell leaving the
    // screen from being deleted.
    QPointer<DialogueBox> box = twoButtonBox();
    box->setPos(200, 150);
    // Worked out before the press, because the release needs the same point after the box has left
    // the screen.
    const QPointF at = centreOf(box->buttonarr[button]);
    stage->pressOnly(at);
    // The box leaves on the press itself, before any release.
    QVERIFY(!screen->hasChild(box));
    stage->releaseAt(at);
    // Deletion comes later than the removal, so it is waited for and not checked at once.
    QTRY_VERIFY(box.isNull());
  }

  void buttonWithHandlerKeepsBoxOpen() {
    int firstRuns = 0;
    DisplayObject* seen = nullptr;
    // Only the second button has a handler. It replaces the default closing, and its event names
    // the button as the current target.
    auto* box = twoButtonBox({}, [&](PointerEvent& e) {
      ++firstRuns;
      seen = e.currentTarget;
    });
    box->setPos(100, 100);
    stage->pressAt(centreOf(box->buttonarr[1]));
    QCOMPARE(firstRuns, 1);
    QCOMPARE(seen, box->buttonarr[1]);
    QVERIFY(screen->hasChild(box));
  }

  void handlerMayCloseItsBox() {
    // Declared ahead of the box because the handler captures it by reference; it is set by the
    // time a press can run the handler.
    QPointer<DialogueBox> box;
    QString entered;
    box = new DialogueBox(
        "Price?", "Sell",
        [&](PointerEvent&) {
          box->closeMe();
          entered = box->libbx->text();  // still readable in the handler that closed it
        },
        "Cancel", {}, true, {}, screen);
    box->libbx->typeText("120");
    stage->pressAt(centreOf(box->buttonarr[0]));
    QCOMPARE(entered, QString("120"));
    QVERIFY(!screen->hasChild(box));
    QTRY_VERIFY(box.isNull());
  }

  void closeTwice() {
    QPointer<DialogueBox> box = twoButtonBox();
    box->closeMe();
    // The box has left the screen but is not deleted yet, so this call reaches a live object and
    // must do nothing more.
    box->closeMe();
    QVERIFY(!screen->hasChild(box));
    QTRY_VERIFY(box.isNull());
  }

  void closeAfterParentDroppedIt() {
    auto* box = twoButtonBox();
    // The box now has another parent than the one it was built with. closeMe acts only while the
    // original parent still holds the box.
    screen->removeChild(box);
    auto* elsewhere = new DisplayObject("elsewhere", screen);
    elsewhere->addChild(box);
    box->closeMe();
    QVERIFY(elsewhere->hasChild(box));  // not its parent's box any more: left alone
    QCoreApplication::processEvents();
    QVERIFY(elsewhere->hasChild(box));
  }

  void newBoxLeavesOlderOne() {
    QPointer<DialogueBox> slot = twoButtonBox();
    // Keeps watch on the first box, as the next line points slot at another one. Reusing the
    // variable closes nothing.
    QPointer<DialogueBox> older = slot;
    slot = twoButtonBox();
    QVERIFY(screen->hasChild(older));
    QVERIFY(screen->hasChild(slot));
  }

  void hiddenButtonsDoNotAct_andBoxSwallowsPresses() {
    int below = 0;
    // Covers the whole stage and is added before the box, so a press that got through the box
    // would be counted here.
    auto* under = new platform::RectShape(QSizeF(1280, 800), Qt::black, "under");
    screen->addChild(under);
    under->addPressHandler([&](PointerEvent&) { ++below; });
    auto* box = twoButtonBox();
    box->setPos(300, 200);
    const QPointF onFirst = centreOf(box->buttonarr[0]);
    box->hideButton();
    QVERIFY(!box->buttonarr[0]->isVisible() && !box->buttonarr[1]->isVisible());
    // The button is hidden but the box is still there: the press neither closes it nor falls
    // through to the shape below.
    stage->pressAt(onFirst);
    QVERIFY(screen->hasChild(box));
    QCOMPARE(below, 0);
    box->showButton();
    QVERIFY(box->buttonarr[0]->isVisible() && box->buttonarr[1]->isVisible());
    stage->pressAt(onFirst);
    QVERIFY(!screen->hasChild(box));
    // With the box gone the shape does get a press, which proves that the zero above came from the
    // box and not from a dead handler.
    stage->pressAt(QPointF(50, 50));
    QCOMPARE(below, 1);
  }

  void optionBox() {
    QList<int> ran;
    std::vector<OptionBox::Option> options{
        {"Profile", [&](PointerEvent&) { ran << 0; }},
        {"Fight", [&](PointerEvent&) { ran << 1; }},
        {"Close", {}},
    };
    QPointer<OptionBox> box = new OptionBox(options, screen);
    box->setPos(400, 50);
    QCOMPARE(box->buttonarr.size(), 3);
    for (int i = 0; i < 3; ++i) {
      // One column with a step of 120: the three buttons stand at y 30, 150 and 270.
      QCOMPARE(box->buttonarr[i]->pos(), QPointF(50, 30 + 120 * i));
      QCOMPARE(box->buttonarr[i]->text(), options[std::size_t(i)].first);
    }
    // Pressed out of order, so that the expected list {1, 0} shows each button bound to its own
    // handler. Neither press closes the box.
    stage->pressAt(centreOf(box->buttonarr[1]));
    stage->pressAt(centreOf(box->buttonarr[0]));
    QCOMPARE(ran, (QList<int>{1, 0}));
    QVERIFY(screen->hasChild(box));
    box->hideButton();
    QVERIFY(!box->buttonarr[2]->isVisible());
    box->showButton();
    // The option without a handler closes the box, as a dialogue's button does.
    stage->pressAt(centreOf(box->buttonarr[2]));
    QVERIFY(!screen->hasChild(box));
    box->closeMe();  // a second close does nothing
    QTRY_VERIFY(box.isNull());
  }

  void labeledCircleColours_data() {
    QTest::addColumn<int>("green");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << 0 << QColor::fromRgb(16711680);
    QTest::newRow("green") << 1 << QColor::fromRgb(65280);
  }
  void labeledCircleColours() {
    QFETCH(int, green);
    QFETCH(QColor, colour);
    auto* badge = new ui::LabeledCircle(20, QString(), 100, 60, screen, green);
    QVERIFY(screen->hasChild(badge));
    QCOMPARE(badge->pos(), QPointF(100, 60));
    QCOMPARE(badge->gr, green);
    const QImage shot = stage->grab();
    // The badge's position is its centre. With radius 20, the points 0 and 15 to the right lie on
    // the disc and 25 lies off it. The label is left empty so that no text covers the sampled
    // pixels.
    QCOMPARE(shot.pixelColor(100, 60), colour);
    QCOMPARE(shot.pixelColor(100 + 15, 60), colour);
    QVERIFY(shot.pixelColor(100 + 25, 60) != colour);  // outside the disc
  }

  void labeledCircleLabel() {
    auto* badge = new ui::LabeledCircle(20, "3", 0, 0, screen);
    QCOMPARE(badge->tf->text(), QString("3"));
    QCOMPARE(badge->tf->format().size, 20);
    QVERIFY(badge->tf->format().bold);
    QCOMPARE(badge->tf->format().colour, QColor(Qt::white));
    QCOMPARE(badge->tf->pos(), QPointF(-20, -10));
    QCOMPARE(badge->tf->ownSize().width(), 40.0);
    // The label's field spans the disc: it starts at minus the radius and is twice the radius
    // wide, so 35 gives -35 and 70. Its y stays at -10.
    badge->setRadius(35);
    badge->setLabel("12");
    QCOMPARE(badge->tf->pos(), QPointF(-35, -10));
    QCOMPARE(badge->tf->ownSize().width(), 70.0);
    QCOMPARE(badge->label(), QString("12"));
    QCOMPARE(badge->boundingRect(), QRectF(-35, -35, 70, 70));
  }

  void persoOnlineMark() {
    auto* perso = new ui::Perso(Json(42), "Orla", "/image/perso/1.jpg", "7", {}, {plain, "127.0.0.1:1"});
    screen->addChild(perso);
    QCOMPARE(perso->scaleX(), 0.5);
    QCOMPARE(perso->libtxt->text(), QString("Orla"));
    QCOMPARE(perso->liblvl->text(), QString("7"));
    QVERIFY(!perso->circleOn);
    // The number of children without the mark; the counts below are measured against it.
    const int bare = perso->numChildren();

    perso->setOffline();  // no mark yet: nothing happens
    QCOMPARE(perso->numChildren(), bare);

    perso->setOnline();
    // A second call must not add a second mark.
    perso->setOnline();
    QCOMPARE(perso->numChildren(), bare + 1);
    QVERIFY(perso->circleOn);
    // width() is the scaled width, while a child's position is in unscaled coordinates. At scale
    // 0.5 the 210 wide frame measures 105, and doubling it gives back 210.
    QCOMPARE(perso->circleOn->pos(), QPointF(2 * perso->width(), -5));
    QCOMPARE(perso->circleOn->pos().x(), 210.0);  // the frame's right edge at scale 0.5
    QCOMPARE(perso->circleOn->gr, 1);
    QCOMPARE(perso->circleOn->radius(), 10.0);
    QVERIFY(perso->circleOn->label().isEmpty());

    perso->setOffline();
    QVERIFY(!perso->circleOn);
    QCOMPARE(perso->numChildren(), bare);
    perso->setOnline();
    QCOMPARE(perso->numChildren(), bare + 1);
  }

  void persoPictureUnderFrame() {
    PictureHost host;
    // A widget dropped while its picture is on the way must not be touched.
    auto* gone = new ui::Perso(Json(1), "Gone", "/image/perso/9.jpg", "1", {}, {plain, host.host()});
    // Deleted before the event loop has run, so its picture can only arrive after the widget is
    // gone.
    delete gone;
    auto* perso = new ui::Perso(Json(2), "Kept", "/image/perso/2.jpg", "4", {}, {plain, host.host()});
    screen->addChild(perso);
    QTRY_VERIFY_WITH_TIMEOUT(perso->picture->loaded(), 20000);
    // Both requests are awaited, the deleted widget's included. Their order is not fixed, hence
    // the contains below.
    QTRY_COMPARE_WITH_TIMEOUT(host.paths.size(), 2, 20000);
    QVERIFY(host.paths.contains("/image/perso/2.jpg"));
    QCOMPARE(perso->picture->pos(), QPointF(5, 10));
    QCOMPARE(perso->picture->ownSize(), QSizeF(40, 30));  // natural size
    // A higher child index is drawn later: the picture lies under the frame and the name over it,
    // even though the picture loads after the widget is built.
    QVERIFY(perso->childIndex(perso->frame) > perso->childIndex(perso->picture));
    QCOMPARE(perso->frame->ownSize(), QSizeF(210, 210));
    QVERIFY(perso->childIndex(perso->libtxt) > perso->childIndex(perso->frame));
  }

  void persoPressAnywhere() {
    int presses = 0;
    Json pressedId;
    auto* perso = new ui::Perso(Json("17"), "Bram", "/none.jpg", "3",
                                [&](PointerEvent& e) {
                                  ++presses;
                                  // The current target is the whole widget, even when the press
                                  // lands on its name, so one handler can read the userid from it.
                                  if (auto* p = qobject_cast<ui::Perso*>(e.currentTarget)) pressedId = p->userid;
                                },
                                {plain, "127.0.0.1:1"});
    screen->addChild(perso);
    // At full scale, offsets inside the widget equal offsets on the stage, so the presses below
    // can simply add them to its position.
    perso->setScaleXY(1, 1);
    perso->setPos(500, 300);
    stage->pressAt(QPointF(500 + 100, 300 + 150));  // the empty picture area, under the frame
    stage->pressAt(QPointF(500 + 20, 300 + 12));    // on the name
    QCOMPARE(presses, 2);
    QCOMPARE(pressedId, Json("17"));
    auto* quiet = new ui::Perso(Json(1), "Mute", "/none.jpg", "1", {}, {plain, "127.0.0.1:1"});
    screen->addChild(quiet);
    QVERIFY(!quiet->hasPressHandlers());
  }
};

int main(int argc, char** argv) {
  // Must be set before QApplication is created, as that is when Qt picks its platform plugin. With
  // "offscreen" the tests need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UiBoxesTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "ui_boxes.moc"
