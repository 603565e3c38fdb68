// Dragging the world map: one pointer move of a drag and the frame it causes,
// against a frame of an empty stage of the same size. Frames are the window's
// own paint (what a player sees, item caches included), forced at once.
//   BM_EmptyStageFrame  one frame of an empty stage;
//   BM_MapDragMove      one move of a drag over the map with the sandbox's road, then its frame;
//   BM_MapFrameOnly     one frame of the map, nothing moved (the move's own cost is the difference).
// Report BM_MapDragMove against BM_EmptyStageFrame (the goal is at most 2).
#include "QtBenchmarkMain.h"

#include "OfflineClient.h"
#include "automation/Driver.h"
#include "catalogue/WorldRoad.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "platform/Tween.h"
#include "worldmap/WorldMap.h"

#include <benchmark/benchmark.h>

#include <QGraphicsView>
#include <QWindow>
#include <QTemporaryDir>

namespace {

const QSize kStage(1334, 750);

void frame(platform::Stage& stage) { stage.view()->viewport()->repaint(); }

// A frame is painted only once the window is on the screen.
// The window at the stage's own size, as on a device whose screen is the stage: one stage
// pixel a screen pixel (the offscreen screen is smaller and would scale every frame down).
bool exposed(platform::Stage& stage) {
  stage.show();
  stage.view()->resize(stage.size());
  return automation::Driver::waitUntil(
      [&] { return stage.view()->windowHandle() && stage.view()->windowHandle()->isExposed(); }, 5000);
}

// The sandbox's road with its first four points won, as "/worldmaps/?id=me" lists it.
QByteArray roadReply() {
  Json points = Json::array();
  int point = 0;
  for (const sandbox::RoadFight& f : sandbox::worldRoad())
    points.push_back({{"x", f.at.x()}, {"y", f.at.y()}, {"done", ++point <= 4}});
  return QByteArray::fromStdString(Json{{"worldmappoint", points}}.dump());
}

struct MapSetup {
  MapSetup() {
    platform::Timers::setTimeScale(0.05);
    // Nothing listens: the road is handed in.
    main = offlineClientPastSplash(dir.path(), kStage);
    ok = exposed(main->stage());
    worldmap::WorldMap& map = main->worldMap();
    map.goworld();
    map.onGetWorldMapComplete(roadReply());
    ok =
        ok && map.d.size() == 5 && automation::Driver::waitUntil([] { return platform::Tween::running() == 0; }, 10000);
    // The start-up requests find nobody here and bring up the reconnect screen, a player
    // on the map would not see it: once they have all failed (well within half a second), it goes.
    automation::Driver::waitUntil([] { return false; }, 500);
    main->show("reco", false);
    // The drag holds the pointer from here on, in the middle of the stage.
    main->stage().pressOnly(QPointF(kStage.width() / 2.0, kStage.height() / 2.0));
    frame(main->stage());
  }
  QTemporaryDir dir;
  std::unique_ptr<Gogogo> main;
  bool ok = false;
};

MapSetup& setup() {
  static MapSetup s;
  return s;
}

void BM_EmptyStageFrame(benchmark::State& state) {
  platform::Stage stage(kStage);
  if (!exposed(stage)) {
    state.SkipWithError("no window");
    return;
  }
  frame(stage);
  for (auto _ : state) frame(stage);
}
BENCHMARK(BM_EmptyStageFrame)->Unit(benchmark::kMillisecond);

void BM_MapDragMove(benchmark::State& state) {
  MapSetup& s = setup();
  if (!s.ok || s.main->shown("reco")) {
    state.SkipWithError("the map is not up");
    return;
  }
  platform::Stage& stage = s.main->stage();
  const QPointF centre(kStage.width() / 2.0, kStage.height() / 2.0);
  int step = 0;
  for (auto _ : state) {
    // To and fro inside the bounds, as a finger wanders.
    const qreal dx = (step++ % 2 == 0) ? 37 : -37;
    stage.moveTo(centre + QPointF(dx, dx / 2));
    frame(stage);
  }
}
BENCHMARK(BM_MapDragMove)->Unit(benchmark::kMillisecond);

void BM_MapFrameOnly(benchmark::State& state) {
  MapSetup& s = setup();
  if (!s.ok || s.main->shown("reco")) {
    state.SkipWithError("the map is not up");
    return;
  }
  for (auto _ : state) frame(s.main->stage());
}
BENCHMARK(BM_MapFrameOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runQtBenchmarks(argc, argv, [] { setup().main.reset(); });
}
