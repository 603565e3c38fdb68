// The stage in its window: the whole stage shows whatever the window's proportions, centred,
// and the backgrounds of screens and backdrop panels run on to the window's edges.
#include "platform/Look.h"
#include "platform/Screen.h"
#include "platform/Stage.h"

#include <QPainter>
#include <QTest>

using namespace platform;

namespace {

// Backgrounds in one flat colour, the rest plain: a pixel tells what covers it.
class FlatLook : public Look {
 public:
  void paintBackground(QPainter& p, const QRectF& r, const QString& style) const override {
    if (style == "ink") return;  // the stage's own backdrop stays dark
    p.fillRect(r, style == "veil" ? QColor(Qt::red) : QColor(Qt::green));
  }
  void paintPanel(QPainter& p, const QRectF& r, const QString& style, const QString&) const override {
    p.fillRect(r, style == "bg:menu" ? QColor(Qt::blue) : QColor(Qt::white));
  }
};

QColor at(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }

}  // namespace

class PlatformStage : public QObject {
  Q_OBJECT

 private slots:
  void visibleArea_data() {
    QTest::addColumn<QSizeF>("stage");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QRectF>("area");
    QTest::newRow("same proportions") << QSizeF(1334, 750) << QSizeF(1920, 1080) << QRectF(0, 0, 1334, 750.375);
    QTest::newRow("longer") << QSizeF(1334, 750) << QSizeF(2340, 1080) << QRectF(-145.5, 0, 1625, 750);
    QTest::newRow("taller") << QSizeF(1280, 800) << QSizeF(1024, 768) << QRectF(0, -80, 1280, 960);
    QTest::newRow("no screen") << QSizeF(1334, 750) << QSizeF() << QRectF(0, 0, 1334, 750);
  }
  void visibleArea() {
    QFETCH(QSizeF, stage);
    QFETCH(QSizeF, screen);
    QFETCH(QRectF, area);
    const QRectF got = Stage::visibleArea(stage, screen);
    QVERIFY2(qAbs(got.x() - area.x()) < 0.5 && qAbs(got.y() - area.y()) < 0.5 &&
                 qAbs(got.width() - area.width()) < 0.5 && qAbs(got.height() - area.height()) < 0.5,
             qPrintable(QString("%1 %2 %3 x %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
  }

  // A 1334 x 750 stage on a 2340 x 1080 screen: the shot is the screen's size, the stage fills its
  // height, and a screen's background, a backdrop panel and an overlay's veil all reach the corners
  // even though the screens are smaller than what the window shows.
  void backgroundsReachTheEdges() {
    const FlatLook look;
    Stage stage(QSize(1334, 750), &look);
    stage.setScreen(QSize(2340, 1080));
    auto* board = new Screen("onfight", QSizeF(1308, 912), "board");
    board->setPos(13, -81);
    stage.root()->addChild(board);
    QImage shot = stage.grab();
    QCOMPARE(shot.size(), QSize(2340, 1080));
    for (const QPoint corner : {QPoint(1, 1), QPoint(2338, 1), QPoint(1, 1078), QPoint(2338, 1078)})
      QCOMPARE(at(shot, corner.x(), corner.y()), QColor(Qt::green));

    auto* menu = new Screen("menub", QSizeF(1240, 768), QString());
    auto* backdrop = new Panel("menubg", QSizeF(1400, 808), "bg:menu");
    backdrop->setPos(-80, -20);
    menu->addChild(backdrop);
    menu->setPos(47, -9);
    stage.root()->addChild(menu);
    shot = stage.grab();
    QCOMPARE(at(shot, 1, 540), QColor(Qt::blue));
    QCOMPARE(at(shot, 2338, 540), QColor(Qt::blue));

    // An overlay scaled and moved as the iPad's rules move popups still veils the whole window.
    auto* veil = new Screen("pdisp", QSizeF(912, 620), "veil");
    veil->setScaleXY(0.75, 0.75);
    veil->setPos(170, 10);
    stage.root()->addChild(veil);
    shot = stage.grab();
    QCOMPARE(at(shot, 1, 1), QColor(Qt::red));
    QCOMPARE(at(shot, 2338, 1078), QColor(Qt::red));

    // The window changes its proportions: the backgrounds follow.
    stage.setScreen(QSize(1000, 1000));
    shot = stage.grab();
    QCOMPARE(shot.size(), QSize(1000, 1000));
    QCOMPARE(at(shot, 500, 1), QColor(Qt::red));
    QCOMPARE(at(shot, 500, 998), QColor(Qt::red));
  }

  // A press in the band beside the stage lands on the screen shown there, not on what lies below.
  void pressesInTheBandsMeetTheScreen() {
    const FlatLook look;
    Stage stage(QSize(1334, 750), &look);
    stage.setScreen(QSize(2340, 1080));
    auto* below = new Screen("onfight", QSizeF(1334, 750), "board");
    int pressedBelow = 0;
    below->addPressHandler([&](PointerEvent&) { ++pressedBelow; });
    stage.root()->addChild(below);
    auto* over = new Screen("versus", QSizeF(1400, 800), "veil");
    over->setPos(-33, -25);
    int pressedOver = 0;
    over->addPressHandler([&](PointerEvent&) { ++pressedOver; });
    stage.root()->addChild(over);
    stage.pressAt(QPointF(-120, 300));
    QCOMPARE(pressedOver, 1);
    QCOMPARE(pressedBelow, 0);
  }
};

QTEST_MAIN(PlatformStage)
#include "platform_stage.moc"
