// Whole-process starts, timed from exec to the first frame, against a real
// cardsandbox on loopback:
//   BM_WarmStart          the client's warm start to the first frame of the main
//                         menu (a 1000-item catalogue stored and cached on the
//                         device) beside the start of an empty window of the same
//                         stage (bench_empty_window), interleaved; counters
//                         client_ms, empty_ms and their ratio (medians);
//   BM_StartupByCatalogue the same warm start with 1000, 5000 and 20 000 items:
//                         time to the menu and the process's peak memory, and
//                         the peak memory each further item costs (KiB_per_item).
#include "ProcessRun.h"
#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace benchproc;

std::unique_ptr<SandboxProcess> sandboxProcess;
SandboxProcess* sandboxUp() {
  if (!sandboxProcess) {
    sandboxProcess = std::make_unique<SandboxProcess>();
    if (!sandboxProcess->start()) sandboxProcess.reset();
  }
  return sandboxProcess.get();
}

std::map<int, std::unique_ptr<ClientData>> prepared;
ClientData* clientData(int items) {
  SandboxProcess* sb = sandboxUp();
  if (!sb) return nullptr;
  auto& data = prepared[items];
  if (!data) {
    data = std::make_unique<ClientData>(*sb, items);
    if (!data->prepare()) data.reset();
  }
  return data.get();
}

void BM_WarmStart(benchmark::State& state) {
  ClientData* data = clientData(1000);
  if (!data) {
    state.SkipWithError("no sandbox or no menu at the first start");
    return;
  }
  std::vector<double> client, empty;
  int round = 0;
  for (auto _ : state) {
    TimedStart c, e;
    // Alternate which goes first, so a drift of the machine's load touches both.
    const bool ok = round++ % 2 ? e.start("bench_empty_window", {}, "first-frame") &&
                                      c.start("cardclient", data->arguments(), "menu-frame")
                                : c.start("cardclient", data->arguments(), "menu-frame") &&
                                      e.start("bench_empty_window", {}, "first-frame");
    if (!ok) {
      state.SkipWithError("a process did not reach its first frame");
      return;
    }
    client.push_back(c.ms);
    empty.push_back(e.ms);
    state.SetIterationTime(c.ms / 1000);
  }
  state.counters["client_ms"] = median(client);
  state.counters["empty_ms"] = median(empty);
  state.counters["ratio"] = median(client) / median(empty);
}
BENCHMARK(BM_WarmStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_StartupByCatalogue(benchmark::State& state) {
  const int sizes[] = {1000, 5000, 20000};
  for (int n : sizes)
    if (!clientData(n)) {
      state.SkipWithError("no sandbox or no menu at the first start");
      return;
    }
  std::map<int, std::vector<double>> ms, mib;
  for (auto _ : state) {
    for (int n : sizes) {
      TimedStart c;
      if (!c.start("cardclient", clientData(n)->arguments(), "menu-frame")) {
        state.SkipWithError("the client did not reach the menu");
        return;
      }
      ms[n].push_back(c.ms);
      mib[n].push_back(peakMiB(c.proc->processId()));
    }
    state.SetIterationTime(ms[20000].back() / 1000);
  }
  for (int n : sizes) {
    const QString k = QString::number(n / 1000) + "k";
    state.counters[("ms_" + k).toStdString()] = median(ms[n]);
    state.counters[("MiB_" + k).toStdString()] = median(mib[n]);
  }
  state.counters["KiB_per_item"] = (median(mib[20000]) - median(mib[1000])) * 1024 / 19000;
  state.counters["ms_20k_over_1k"] = median(ms[20000]) / median(ms[1000]);
}
BENCHMARK(BM_StartupByCatalogue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return runQtBenchmarks(argc, argv, [] {
    prepared.clear();
    sandboxProcess.reset();
  });
}
