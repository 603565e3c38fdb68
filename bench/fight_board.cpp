// The fight board redrawn from a full refresh: the clean-up, the six answers
// (status, players, hand, both boards, transactions) and the playable set,
// taken from a sandbox game in mid-fight, then one render of the stage.
// Baselines in the same run:
//   BM_EmptyStageRender    one render of an empty stage of the same size;
//   BM_BoardRenderOnly     one render of the board as the refresh left it;
//   BM_EmptyStageFrame,    the whole window repainted through the view, empty
//   BM_BoardFrame          and with the board up: a player's frame;
//   BM_SameRefreshNoChange the same answers again without the clean-up: every
//                          list merges to itself, then one render.
// Report BM_FullRefreshRedraw against each.
#include "FightBoardSetup.h"
#include "QtBenchmarkMain.h"

#include "platform/Stage.h"

#include <QGraphicsView>
#include <benchmark/benchmark.h>

namespace {

using Setup = benchdata::BoardSetup;

std::unique_ptr<Setup> shared;
Setup& setup() {
  if (!shared) shared = std::make_unique<Setup>();
  return *shared;
}

void BM_EmptyStageRender(benchmark::State& state) {
  platform::Stage stage(setup().f.main->stage().size(), &setup().f.main->stage().look());
  for (auto _ : state) benchmark::DoNotOptimize(stage.grab());
}
BENCHMARK(BM_EmptyStageRender)->Unit(benchmark::kMillisecond);

void BM_BoardRenderOnly(benchmark::State& state) {
  Setup& s = setup();
  if (!s.ok || !s.boardShown()) {
    state.SkipWithError("the board is not up");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(s.f.main->stage().grab());
}
BENCHMARK(BM_BoardRenderOnly)->Unit(benchmark::kMillisecond);

// What a player's frame costs: the whole window repainted through the view.
void repaintFrames(benchmark::State& state, platform::Stage& stage) {
  stage.show();
  benchdata::drain();
  for (auto _ : state) stage.view()->viewport()->repaint();
}

void BM_EmptyStageFrame(benchmark::State& state) {
  platform::Stage stage(setup().f.main->stage().size(), &setup().f.main->stage().look());
  repaintFrames(state, stage);
}
BENCHMARK(BM_EmptyStageFrame)->Unit(benchmark::kMillisecond);

void BM_BoardFrame(benchmark::State& state) {
  Setup& s = setup();
  if (!s.ok || !s.boardShown()) {
    state.SkipWithError("the board is not up");
    return;
  }
  repaintFrames(state, s.f.main->stage());
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond);

void BM_SameRefreshNoChange(benchmark::State& state) {
  Setup& s = setup();
  if (!s.ok) {
    state.SkipWithError("no mid-fight refresh");
    return;
  }
  for (auto _ : state) {
    s.answer();
    benchmark::DoNotOptimize(s.f.main->stage().grab());
  }
  if (!s.boardShown()) state.SkipWithError("the board is not up");
}
BENCHMARK(BM_SameRefreshNoChange)->Unit(benchmark::kMillisecond);

void BM_FullRefreshRedraw(benchmark::State& state) {
  Setup& s = setup();
  if (!s.ok) {
    state.SkipWithError("no mid-fight refresh");
    return;
  }
  for (auto _ : state) {
    s.fullRefresh();
    benchmark::DoNotOptimize(s.f.main->stage().grab());
  }
  if (!s.boardShown()) state.SkipWithError("the board is not up");
}
BENCHMARK(BM_FullRefreshRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runQtBenchmarks(argc, argv, [] { shared.reset(); });
}
