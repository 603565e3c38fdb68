// Composition in a layer: an erasing child cuts through its darker siblings and
// nothing else, whatever the layer's size and scale; presses over the hole still
// reach the layer, not what shows through it.
#include "platform/Layer.h"
#include "platform/Picture.h"
#include "platform/Stage.h"

#include <QtTest>

using namespace platform;

namespace {

// A red square under a layer: a black sheet at 0.9 from far above-left of the
// stage, and a hole of the given form over the square's middle.
struct Scene {
  Stage stage{QSize(400, 300)};
  RectShape* red = new RectShape(QSizeF(100, 100), Qt::red, "red");
  LayerGroup* layer = new LayerGroup("layer");
  RectShape* sheet = new RectShape(QSizeF(6000, 6000), Qt::black, "sheet");
  EraseShape* hole;

  explicit Scene(EraseShape::Form form, qreal layerScale = 1) : hole(new EraseShape(QSizeF(60, 60), form, "hole")) {
    red->setPos(150, 100);
    stage.root()->addChild(red);
    stage.root()->addChild(layer);
    layer->setScaleXY(layerScale, layerScale);
    sheet->setPos(-3000, -3000);
    sheet->setOpacity(0.9);
    layer->addChild(sheet);
    layer->addChild(hole);
    // The hole's middle on the square's middle (200, 150), in the layer's units.
    hole->setPos(QPointF(170, 120) / layerScale);
    hole->setScaleXY(1 / layerScale, 1 / layerScale);
  }
};

}  // namespace

class PlatformLayer : public QObject {
  Q_OBJECT
 private slots:
  void anErasingChildShowsWhatLiesBelowAtFullBrightness_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("ellipse") << int(EraseShape::Form::Ellipse) << 1.0;
    QTest::newRow("rectangle") << int(EraseShape::Form::Rectangle) << 1.0;
    QTest::newRow("scaled layer") << int(EraseShape::Form::Ellipse) << 0.77;
  }
  void anErasingChildShowsWhatLiesBelowAtFullBrightness() {
    QFETCH(int, form);
    QFETCH(qreal, scale);
    Scene s(EraseShape::Form(form), scale);
    const QImage shot = s.stage.grab();
    // Through the hole: the square as drawn.
    QCOMPARE(QColor(shot.pixel(200, 150)), QColor(Qt::red));
    // Beside the hole, on the square and off it: darkened by the sheet.
    QVERIFY(QColor(shot.pixel(155, 105)).red() < 60);
    QVERIFY(QColor(shot.pixel(20, 20)).lightness() < 30);
    // A rectangle's corner is cut, an ellipse's is not.
    const bool corner = QColor(shot.pixel(173, 123)) == QColor(Qt::red);
    QCOMPARE(corner, EraseShape::Form(form) == EraseShape::Form::Rectangle);
  }

  void withoutItsHoleTheSheetDarkensEverything() {
    Scene s(EraseShape::Form::Ellipse);
    s.hole->setVisible(false);
    QVERIFY(QColor(s.stage.grab().pixel(200, 150)).red() < 60);
  }

  void aPressOverTheHoleGoesToTheSheet() {
    Scene s(EraseShape::Form::Ellipse);
    s.stage.show();
    int sheetClicks = 0, redPresses = 0;
    s.sheet->addClickHandler([&](PointerEvent&) { ++sheetClicks; });
    s.red->addPressHandler([&](PointerEvent&) { ++redPresses; });
    s.stage.pressAt(QPointF(200, 150));
    QCOMPARE(sheetClicks, 1);
    QCOMPARE(redPresses, 0);
  }

  void aFollowerIsShownExactlyWhileItsLeaderIsAndItsCoverIsNot() {
    Stage stage(QSize(100, 100));
    auto* leader = new DisplayObject("leader");
    auto* cover = new DisplayObject("cover");
    auto* follower = new DisplayObject("follower");
    for (DisplayObject* o : {leader, cover, follower}) stage.root()->addChild(o);
    leader->setVisible(false);
    cover->setVisible(false);
    followShown(follower, leader, cover);
    QVERIFY(!follower->isVisible());
    leader->setVisible(true);
    QVERIFY(follower->isVisible());
    cover->setVisible(true);
    QVERIFY(!follower->isVisible());
    cover->setVisible(false);
    QVERIFY(follower->isVisible());
    leader->setVisible(false);
    QVERIFY(!follower->isVisible());
    delete cover;
    leader->setVisible(true);
    QVERIFY(follower->isVisible());
    delete follower;
    leader->setVisible(false);  // the follower gone: nothing to follow
  }
};

QTEST_MAIN(PlatformLayer)
#include "platform_layer.moc"
