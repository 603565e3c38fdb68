// Frames while the fight board animates, as the window paints them: rounds of a
// card copy flying from the player's cards in play to the opponent (2 s) while
// stat pictures float up from the portraits (5 s each, overlapping), in real
// time. Counters: frames painted, their mean, 99th percentile and worst, in ms.
// BM_EmptyStageAnimation flies the same picture over an empty stage.
#include "FightBoardSetup.h"
#include "QtBenchmarkMain.h"

#include "fight/Animations.h"
#include "layout/Durations.h"
#include "platform/Picture.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGraphicsView>
#include <algorithm>

namespace {

std::unique_ptr<benchdata::BoardSetup> shared;
benchdata::BoardSetup& setup() {
  if (!shared) shared = std::make_unique<benchdata::BoardSetup>();
  return *shared;
}

// Runs the event loop for ms of real time while the stage paints.
void spin(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void report(benchmark::State& state, std::vector<double> frames) {
  if (frames.empty()) {
    state.SkipWithError("no frame was painted");
    return;
  }
  std::sort(frames.begin(), frames.end());
  double sum = 0;
  for (double f : frames) sum += f;
  state.counters["frames"] = double(frames.size());
  state.counters["mean_ms"] = sum / double(frames.size());
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, std::size_t(double(frames.size()) * 0.99))];
  state.counters["max_ms"] = frames.back();
}

void BM_BoardAnimation(benchmark::State& state) {
  benchdata::BoardSetup& s = setup();
  if (!s.ok || !s.boardShown()) {
    state.SkipWithError("the board is not up");
    return;
  }
  platform::Timers::setTimeScale(1);
  platform::Stage& stage = s.f.main->stage();
  std::vector<double> frames;
  stage.setFrameObserver([&frames](const QRegion&, qint64 ns) { frames.push_back(ns / 1e6); });
  fight::Animations& anim = s.fight().animations();
  cards::ListItem* mine = s.f.main->cards().myLMyInused;
  int round = 0;
  for (auto _ : state) {
    cards::Item* card = mine->getItem(round++ % mine->getCount());
    anim.tweenItem(card, "P2");
    anim.sendSpriteAnim("LIF", round % 2 ? "P1" : "P2", -3);
    spin(durations::kUseFlight);
  }
  stage.setFrameObserver({});
  spin(durations::kStatFloat);
  platform::Timers::setTimeScale(0.05);
  report(state, frames);
}
BENCHMARK(BM_BoardAnimation)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_EmptyStageAnimation(benchmark::State& state) {
  platform::Timers::setTimeScale(1);
  platform::Stage stage(setup().f.main->stage().size(), &setup().f.main->stage().look());
  stage.show();
  std::vector<double> frames;
  stage.setFrameObserver([&frames](const QRegion&, qint64 ns) { frames.push_back(ns / 1e6); });
  auto* flying = new platform::Picture(QPixmap(405, 90));
  stage.topLayer()->addChild(flying);
  for (auto _ : state) {
    flying->setPos(10, 300);
    platform::Tween::bezier(flying, QPointF(700, 50), QPointF(860, 10), durations::kUseFlight, platform::Ease::Linear);
    spin(durations::kUseFlight);
  }
  stage.setFrameObserver({});
  platform::Timers::setTimeScale(0.05);
  report(state, frames);
}
BENCHMARK(BM_EmptyStageAnimation)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
  return runQtBenchmarks(argc, argv, [] { shared.reset(); });
}
