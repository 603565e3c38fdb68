// Drawing the web host's card pictures, each against encoding the same picture as the
// JPEG it is served as (what every served picture costs anyway). Every catalogue item
// is drawn in turn. Report BM_DrawSmallCard / BM_EncodeSmallCard and
// BM_DrawLargeCard / BM_EncodeLargeCard; the absolute times say what a first request
// waits for.
#include "QtBenchmarkMain.h"

#include "catalogue/Catalogue.h"
#include "web/CardArt.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

namespace {

const sandbox::CatalogueItem& nextItem(std::size_t& i) {
  const auto& items = sandbox::catalogue();
  return items[i++ % items.size()];
}

QByteArray encode(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 90);
  return bytes;
}

void BM_DrawSmallCard(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(sandbox::art::smallCard(nextItem(i)));
}
BENCHMARK(BM_DrawSmallCard)->Unit(benchmark::kMillisecond);

void BM_EncodeSmallCard(benchmark::State& state) {
  std::vector<QImage> drawn;
  for (const auto& item : sandbox::catalogue()) drawn.push_back(sandbox::art::smallCard(item));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(encode(drawn[i++ % drawn.size()]));
}
BENCHMARK(BM_EncodeSmallCard)->Unit(benchmark::kMillisecond);

void BM_DrawLargeCard(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(sandbox::art::largeCard(nextItem(i)));
}
BENCHMARK(BM_DrawLargeCard)->Unit(benchmark::kMillisecond);

void BM_EncodeLargeCard(benchmark::State& state) {
  std::vector<QImage> drawn;
  for (const auto& item : sandbox::catalogue()) drawn.push_back(sandbox::art::largeCard(item));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(encode(drawn[i++ % drawn.size()]));
}
BENCHMARK(BM_EncodeLargeCard)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
