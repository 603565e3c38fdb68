// The CPU an idle main menu costs: the client signed in and resting on the menu
// (its sign-in fire gone) beside an empty window of the same stage, both
// measured over the same 10 s from /proc/<pid>/stat. Counters: the percent of
// one core each used (menu_pct, empty_pct).
#include "ProcessRun.h"
#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace {

using namespace benchproc;

void BM_IdleMenu(benchmark::State& state) {
  SandboxProcess sandbox;
  if (!sandbox.start()) {
    state.SkipWithError("no sandbox");
    return;
  }
  ClientData data(sandbox, 1000);
  if (!data.prepare()) {
    state.SkipWithError("no menu at the first start");
    return;
  }
  std::vector<double> menu, empty;
  for (auto _ : state) {
    TimedStart c, e;
    if (!c.start("cardclient", data.arguments(), "menu-frame") ||
        !e.start("bench_empty_window", {"--idle"}, "first-frame")) {
      state.SkipWithError("a process did not reach its first frame");
      return;
    }
    // The sign-in fire burns for a second; the header's portrait arrives meanwhile.
    QThread::msleep(2500);
    const double c0 = cpuSeconds(c.proc->processId()), e0 = cpuSeconds(e.proc->processId());
    QElapsedTimer clock;
    clock.start();
    QThread::msleep(10000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    menu.push_back(100 * (cpuSeconds(c.proc->processId()) - c0) / seconds);
    empty.push_back(100 * (cpuSeconds(e.proc->processId()) - e0) / seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["menu_pct"] = median(menu);
  state.counters["empty_pct"] = median(empty);
}
BENCHMARK(BM_IdleMenu)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
