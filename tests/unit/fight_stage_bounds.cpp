// Keeping an animation's path on the stage: the bounds of a quadratic curve, a drift that turns
// inward at an edge, a path moved in, a flight's landing kept whole.
#include "fight/StageBounds.h"

#include <QTest>

using fight::FloatPath;

// Lets QTest carry a FloatPath in a data column. It has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(FloatPath)

namespace {
// Adds the horizontal and vertical differences, leaving room for rounding in the curve arithmetic.
bool near(const QPointF& a, const QPointF& b) { return (a - b).manhattanLength() < 0.01; }
}  // namespace

class FightStageBounds : public QObject {
  Q_OBJECT

 private slots:
  // The slot hides the function of the same name, so the call inside must keep its fight:: prefix.
  void curveBounds() {
    // Pulled 100 up, then 400 down: the curve itself only rises 20.
    const QRectF b = fight::curveBounds({{0, 100}, {50, 0}, {55, 400}});
    // Height is 100(1-t)² + 400t², lowest at t = 0.2: 64 + 16 = 80. The control point at 0 is
    // never reached.
    QVERIFY(qAbs(b.top() - 80) < 0.01);
    QVERIFY(qAbs(b.bottom() - 400) < 0.01);
    QVERIFY(qAbs(b.left()) < 0.01 && qAbs(b.right() - 55) < 0.01);
  }

  void keptInside_data() {
    QTest::addColumn<FloatPath>("path");
    QTest::addColumn<FloatPath>("kept");
    QTest::newRow("inside: as it was") << FloatPath{{400, 100}, {480, 20}, {485, 420}}
                                       << FloatPath{{400, 100}, {480, 20}, {485, 420}};
    // Sideways offsets from the start change sign and heights stay: +100 and +105 become -100 and
    // -105.
    QTest::newRow("drifting out right: turns left")
        << FloatPath{{800, 100}, {900, 20}, {905, 420}} << FloatPath{{800, 100}, {700, 20}, {695, 420}};
    QTest::newRow("drifting out left: turns right")
        << FloatPath{{10, 100}, {-60, 20}, {-65, 420}} << FloatPath{{10, 100}, {80, 20}, {85, 420}};
    // The start itself needs 900 + 150 = 1050, so turning cannot help and the whole path shifts
    // left by 50.
    QTest::newRow("starting too far right: moved in")
        << FloatPath{{900, 100}, {850, 20}, {845, 420}} << FloatPath{{850, 100}, {800, 20}, {795, 420}};
    // The curve peaks at -10, so everything moves down 10. The control point may stay above the
    // stage, as the curve does not touch it.
    QTest::newRow("rising past the top: moved down")
        << FloatPath{{400, 10}, {450, -90}, {455, 310}} << FloatPath{{400, 20}, {450, -80}, {455, 320}};
  }
  void keptInside() {
    QFETCH(FloatPath, path);
    QFETCH(FloatPath, kept);
    // A picture of 150 x 150 from its position, on a 1000 x 700 stage.
    const FloatPath got = fight::keptInside(path, QRectF(0, 0, 150, 150), QRectF(0, 0, 1000, 700));
    QVERIFY2(near(got.start, kept.start) && near(got.control, kept.control) && near(got.end, kept.end),
             qPrintable(QString("%1,%2 %3,%4 %5,%6")
                            .arg(got.start.x())
                            .arg(got.start.y())
                            .arg(got.control.x())
                            .arg(got.control.y())
                            .arg(got.end.x())
                            .arg(got.end.y())));
  }

  void landingInside_data() {
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QPointF>("landing");
    QTest::newRow("fits") << QPointF(300, 200) << QPointF(300, 200);
    // 1024 - 420 = 604 is the furthest left edge that still shows the full width; the height
    // already fits and is kept.
    QTest::newRow("past the right edge") << QPointF(860, 10) << QPointF(604, 10);
    QTest::newRow("past the top left") << QPointF(-20, -5) << QPointF(0, 0);
  }
  void landingInside() {
    QFETCH(QPointF, target);
    QFETCH(QPointF, landing);
    QCOMPARE(fight::landingInside(target, QSizeF(420, 120), QRectF(0, 0, 1024, 768)), landing);
  }
};

QTEST_MAIN(FightStageBounds)
#include "fight_stage_bounds.moc"
