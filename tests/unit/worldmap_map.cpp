// The world map's rules: where it lies and how far it drags, where it glides,
// the curve through the road, and what every shape of road reply shows.
#include "OfflineClient.h"

#include "automation/Driver.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Picture.h"
#include "platform/PushService.h"
#include "platform/SmoothCurve.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "state/DeviceFacts.h"
#include "state/NewPlayer.h"
#include "text/Trad.h"
#include "ui/DialogueBox.h"
#include "worldmap/WorldMap.h"

#include <QTemporaryDir>
#include <QTest>

using worldmap::MapFrame;

namespace {

MapFrame frameOf(QSize stage) {
  state::DeviceFacts d;
  d.myStageWidth = stage.width();
  d.myStageHeight = stage.height();
  d.myOS = stage.width() == 1024 ? "IPAD" : "";
  d.iPadStage = d.myOS == "IPAD";
  d.mdx = d.iPad() ? 150 : 0;
  return MapFrame::of(d);
}

// Pointer positions pass through the window's pixels, which need not be the stage's.
bool near(QPointF a, QPointF b) { return QLineF(a, b).length() < 3; }

}  // namespace

class WorldMapRules : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  std::unique_ptr<Gogogo> m;

  void startClient(QSize stage) { m = offlineClientPastSplash(dir.path(), stage); }

 private slots:
  void init() { platform::Timers::setTimeScale(0.1); }
  void cleanup() {
    m.reset();
    platform::Device::reset();
  }

  void frame_data() {
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPointF>("dragged");  // where a drag to `to` stops
    QTest::addColumn<QPointF>("to");
    QTest::newRow("phone, far right and down") << QSize(1334, 750) << 0.75 << QPointF(0, 0) << QPointF(900, 400);
    QTest::newRow("phone, far left and up")
        << QSize(1334, 750) << 0.75 << QPointF(-1666, -2250) << QPointF(-5000, -9000);
    QTest::newRow("phone, inside") << QSize(1334, 750) << 0.75 << QPointF(-600, -700) << QPointF(-600, -700);
    QTest::newRow("iPad, far right and down") << QSize(1024, 768) << 0.768 << QPointF(150, 0) << QPointF(400, 30);
    QTest::newRow("iPad, far left and up")
        << QSize(1024, 768) << 0.768 << QPointF(-1976, -2232) << QPointF(-3000, -3000);
    QTest::newRow("large phone") << QSize(2340, 1080) << 1.0 << QPointF(-660, -1920) << QPointF(-2000, -2000);
    // Wider than the draggable square: the map keeps its left edge in place.
    QTest::newRow("wider than the map") << QSize(3400, 1000) << 1.0 << QPointF(0, -2000) << QPointF(-500, -2500);
  }
  void frame() {
    QFETCH(QSize, stage);
    QFETCH(double, ratio);
    QFETCH(QPointF, dragged);
    QFETCH(QPointF, to);
    const MapFrame f = frameOf(stage);
    QCOMPARE(f.ratio(), ratio);
    QCOMPARE(f.clamp(to), dragged);
  }

  // The glide brings a dot's top-left corner to the middle, never past the map's corner.
  void scrollTarget_data() {
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<QPointF>("dotTopLeft");
    QTest::addColumn<QPointF>("target");
    QTest::newRow("far dot") << QSize(1334, 750) << QPointF(1500.5, 1200.7) << QPointF(-833, -825);
    QTest::newRow("near the corner") << QSize(1334, 750) << QPointF(300, 100) << QPointF(0, 0);
    QTest::newRow("past the drag bounds") << QSize(1334, 750) << QPointF(2950, 2950) << QPointF(-2283, -2575);
    QTest::newRow("iPad shifts by mdx") << QSize(1024, 768) << QPointF(1000, 1000) << QPointF(-338, -616);
    QTest::newRow("iPad near the corner") << QSize(1024, 768) << QPointF(10, 10) << QPointF(150, 0);
  }
  void scrollTarget() {
    QFETCH(QSize, stage);
    QFETCH(QPointF, dotTopLeft);
    QFETCH(QPointF, target);
    QCOMPARE(frameOf(stage).scrollTarget(dotTopLeft), target);
  }

  void curveControlPoints_data() {
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QList<QPointF>>("controls");  // c1, c2 of each segment
    QTest::newRow("none") << QList<QPointF>{} << QList<QPointF>{};
    QTest::newRow("one point") << QList<QPointF>{{5, 5}} << QList<QPointF>{};
    QTest::newRow("two points: a straight line")
        << QList<QPointF>{{0, 0}, {300, 0}} << QList<QPointF>{{100, 0}, {200, 0}};
    // Straight on: the handles are a third of each segment; the ends aim at the inner handles.
    QTest::newRow("three in a row") << QList<QPointF>{{0, 0}, {300, 0}, {600, 0}}
                                    << QList<QPointF>{{100, 0}, {200, 0}, {400, 0}, {500, 0}};
    // A right angle: handles along the bisector, shortened by 0.75 of half a turn.
    QTest::newRow("right angle") << QList<QPointF>{{0, 0}, {300, 0}, {300, 300}}
                                 << QList<QPointF>{
                                        {127.903, -22.097}, {255.806, -44.194}, {344.194, 44.194}, {322.097, 172.097}};
  }
  void curveControlPoints() {
    QFETCH(QList<QPointF>, points);
    QFETCH(QList<QPointF>, controls);
    const auto segments = platform::smoothCurve({points.begin(), points.end()}, 0.5, 0.75);
    QCOMPARE(int(segments.size()), std::max(0, int(points.size()) - 1));
    for (std::size_t i = 0; i < segments.size(); ++i) {
      QCOMPARE(segments[i].from, points[int(i)]);
      QCOMPARE(segments[i].to, points[int(i) + 1]);
      QVERIFY2(QLineF(segments[i].c1, controls[int(2 * i)]).length() < 0.01, qPrintable(QString::number(i)));
      QVERIFY2(QLineF(segments[i].c2, controls[int(2 * i + 1)]).length() < 0.01, qPrintable(QString::number(i)));
    }
  }

  // Every shape of reply: never a crash; an unusable one leaves the picture without dots.
  void roadReplies_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("dots");
    QTest::addColumn<bool>("green");    // the last dot is the green one
    QTest::addColumn<bool>("curve");    // a curve is drawn
    QTest::addColumn<bool>("allDone");  // the all-done box opens
    const QByteArray p = R"({"x":400,"y":500)", q = R"({"x":700,"y":650)", r = R"({"x":900,"y":400)";
    QTest::newRow("empty") << QByteArray() << 0 << false << false << false;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << 0 << false << false << false;
    QTest::newRow("not an object") << QByteArray("[1,2]") << 0 << false << false << false;
    QTest::newRow("no list") << QByteArray(R"({"points":[]})") << 0 << false << false << false;
    QTest::newRow("list not a list") << QByteArray(R"({"worldmappoint":{"x":1}})") << 0 << false << false << false;
    QTest::newRow("points not objects") << QByteArray(R"({"worldmappoint":[1,2,3]})") << 0 << false << false << false;
    QTest::newRow("no x") << QByteArray(R"({"worldmappoint":[{"y":5}]})") << 0 << false << false << false;
    QTest::newRow("x a word") << QByteArray(R"({"worldmappoint":[{"x":"east","y":5}]})") << 0 << false << false
                              << false;
    QTest::newRow("huge y") << QByteArray(R"({"worldmappoint":[{"x":5,"y":1e300}]})") << 0 << false << false << false;
    QTest::newRow("empty list") << QByteArray(R"({"worldmappoint":[]})") << 0 << false << false << true;
    QTest::newRow("first undone") << QByteArray(R"({"worldmappoint":[)" + p + R"(,"done":false},)" + p + "}]}") << 1
                                  << true << false << false;
    QTest::newRow("numbers as text") << QByteArray(R"({"worldmappoint":[{"x":"400","y":" 500 "}]})") << 1 << true
                                     << false << false;
    // What comes after the next fight is never read, however bad.
    QTest::newRow("two done, the next, then junk") << QByteArray(R"({"worldmappoint":[)" + p + R"(,"done":true},)" + q +
                                                                 R"(,"done":1},)" + r + R"(},{"x":"?"},7]})")
                                                   << 3 << true << true << false;
    QTest::newRow("all done") << QByteArray(R"({"worldmappoint":[)" + p + R"(,"done":true},)" + q +
                                            R"(,"done":"true"}]})")
                              << 2 << false << true << true;
    QTest::newRow("done as zero is not done")
        << QByteArray(R"({"worldmappoint":[)" + p + R"(,"done":0},)" + p + "}]}") << 1 << true << false << false;
  }
  void roadReplies() {
    QFETCH(QByteArray, body);
    QFETCH(int, dots);
    QFETCH(bool, green);
    QFETCH(bool, curve);
    QFETCH(bool, allDone);
    startClient(QSize(1334, 750));
    worldmap::WorldMap& map = m->worldMap();
    map.goworld();
    map.onGetWorldMapComplete(body);
    QVERIFY(map.isOpen() && map.bitmap);
    QCOMPARE(int(map.d.size()), dots);
    QCOMPARE(int(map.pb.size()), dots);
    int greens = 0;
    for (const auto& dot : map.d) greens += dot->objectName() == "GreenDot";
    QCOMPARE(greens, green ? 1 : 0);
    if (green) QCOMPARE(map.d.back()->objectName(), QString("GreenDot"));
    QCOMPARE(map.curves && !map.curves->path().isEmpty(), curve);
    automation::Driver driver(*m);
    const bool box = driver.topDialog() && driver.textOf("dialog.text") == m->trad().text(Text::AllFightsDone);
    QCOMPARE(box, allDone);
    // The exit button closes the map in every state.
    QVERIFY(driver.press("worldmap.exit"));
    QVERIFY(!map.isOpen());
    QVERIFY(m->shown("menub"));
  }

  // A drag moves the map by the pointer's way and stops at the bounds; it starts where the pointer went down.
  void dragStopsAtTheBounds_data() {
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("phone, a little") << QSize(1334, 750) << QPointF(-200, -150) << QPointF(-200, -150);
    QTest::newRow("phone, right") << QSize(1334, 750) << QPointF(300, 40) << QPointF(0, 0);
    QTest::newRow("phone, far up") << QSize(1334, 750) << QPointF(-3000, -3000) << QPointF(-1666, -2250);
    QTest::newRow("iPad, right") << QSize(1024, 768) << QPointF(500, 0) << QPointF(150, 0);
  }
  void dragStopsAtTheBounds() {
    QFETCH(QSize, stage);
    QFETCH(QPointF, by);
    QFETCH(QPointF, at);
    startClient(stage);
    worldmap::WorldMap& map = m->worldMap();
    map.goworld();
    const QPointF start(stage.width() / 2.0, stage.height() / 2.0);
    // In steps no longer than the stage, as a finger moves.
    const QPointF step = by / 10;
    m->stage().pressOnly(start);
    for (int i = 1; i <= 10; ++i) m->stage().moveTo(start + step * i);
    m->stage().releaseAt(start + by);
    QVERIFY(near(map.containerMap->pos(), at));
  }

  // A fight the server refuses is not entered: its words are shown and the map (or, for the
  // first fight asked for without it, the menu) is there to go on from.
  void refusedFightIsNotEntered_data() {
    QTest::addColumn<bool>("fromTheMap");
    QTest::newRow("from the map") << true;
    QTest::newRow("the first fight") << false;
  }
  void refusedFightIsNotEntered() {
    QFETCH(bool, fromTheMap);
    startClient(QSize(1334, 750));
    worldmap::WorldMap& map = m->worldMap();
    m->newPlayer().firstfight = 1;
    if (fromTheMap) {
      map.goworld();
      map.inm = 1;
    }
    map.onCreateFightComplete(R"({"error":"Finish your fight first."})");
    automation::Driver driver(*m);
    QCOMPARE(driver.textOf("dialog.text"), QString("Finish your fight first."));
    QCOMPARE(map.isOpen(), fromTheMap);
    QCOMPARE(map.inm, 0);
    QCOMPARE(m->shown("menub"), !fromTheMap);
    QVERIFY(!m->shown("onfight"));
    QCOMPARE(m->newPlayer().firstfight, 1);
    // Any other reply enters the game the server made.
    map.onCreateFightComplete("{\"idg\":7}");
    QVERIFY(!map.isOpen());
    QVERIFY(m->shown("onfight"));
    QCOMPARE(m->newPlayer().firstfight, 0);
  }

  // While a fight is being created the map stays where it is.
  void noDragWhileCreating() {
    startClient(QSize(1334, 750));
    worldmap::WorldMap& map = m->worldMap();
    map.goworld();
    map.inm = 1;
    m->stage().swipe(QPointF(600, 400), QPointF(400, 300));
    QCOMPARE(map.containerMap->pos(), QPointF(0, 0));
  }
};

QTEST_MAIN(WorldMapRules)
#include "worldmap_map.moc"
