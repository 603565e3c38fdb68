// A warm start to the main menu (catalogue of 1000 items stored, pictures and
// the catalogue request cached) against the start of an empty window of the
// same stage. Report the ratio of the two rows.
#include "QtBenchmarkMain.h"
#include "E2EFixture.h"

#include "art/ArtLook.h"
#include "platform/KeyValueStore.h"
#include "platform/Stage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsView>

namespace {

Json bigCatalogue(int n) {
  Json items = Json::array();
  for (int i = 1; i <= n; ++i)
    items.push_back({{"id", i},
                     {"pimg", "/image/item/" + std::to_string(1 + i % 40) + ".jpg"},
                     {"name", "Item " + std::to_string(i)},
                     {"level", 1 + i % 4},
                     {"type", "spell"}});
  return items;
}

void BM_EmptyWindow(benchmark::State& state) {
  for (auto _ : state) {
    platform::Stage stage(QSize(1334, 750), &art::look());
    stage.show();
    automation::Driver::waitUntil([&] { return stage.view()->isVisible(); }, 5000);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_EmptyWindow)->Unit(benchmark::kMillisecond);

void BM_WarmStartToMenu(benchmark::State& state) {
  E2EFixture f;
  if (!f.startServer()) {
    state.SkipWithError("sandbox did not start");
    return;
  }
  f.knownDevice();
  {
    platform::KeyValueStore store(f.dataDir(), "qmk");
    store.set("db1", QByteArray::fromStdString(bigCatalogue(1000).dump()));
    store.flush();
  }
  // One start fills the device cache.
  f.startClient();
  if (!f.waitForMenu()) {
    state.SkipWithError("no menu");
    return;
  }
  f.stopClient();
  for (auto _ : state) {
    f.startClient();
    if (!f.waitForMenu()) state.SkipWithError("no menu");
    state.PauseTiming();
    f.stopClient();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WarmStartToMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
