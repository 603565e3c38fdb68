// The cache's address mapping and a warm picture load, and storing and reading
// back a 1000-item catalogue, each against its own baseline in one run:
//   mapping       vs copying the address text (the least any mapping must do);
//   warm load     vs decoding the same file's bytes already in memory;
//   store+read    vs serialising the same list to text alone.
#include "CachedPictures.h"
#include "QtBenchmarkMain.h"
#include "cache/LocalCacheSettings.h"
#include "cache/NetClassFactory.h"
#include "platform/Json.h"
#include "platform/KeyValueStore.h"
#include "platform/PictureLoader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

namespace {

// One folder shared by the mapping, warm load and store benches, made on the first call and
// removed when the program's statics are destroyed.
QTemporaryDir& tmp() {
  static QTemporaryDir dir;
  return dir;
}

const QString kUrl = "http://127.0.0.1:8080/image/itemmin/417.jpg?17";

void BM_AddressCopy(benchmark::State& state) {
  for (auto _ : state) {
    QString copy = kUrl;
    // Copying a QString only shares its data; detach() forces the real copy of the characters,
    // without which the baseline would time little more than a reference count.
    copy.detach();
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_AddressCopy);

// The settings are prepared before the loop, so only cachePath() is timed.
void BM_AddressMapping(benchmark::State& state) {
  cache::LocalCacheSettings settings;
  settings.setWorkingDirectory(tmp().path());
  for (auto _ : state) benchmark::DoNotOptimize(settings.cachePath(kUrl));
}
BENCHMARK(BM_AddressMapping);

// The decode baseline and the warm load both take their bytes from here, so the difference between
// them is the cost of going through the loader and the file.
QByteArray cardJpeg() { return benchdata::jpeg(QSize(300, 67), "Fireball"); }

void BM_DecodeInMemory(benchmark::State& state) {
  const QByteArray bytes = cardJpeg();
  for (auto _ : state) {
    QPixmap pm;
    platform::PictureLoader::decode(bytes, pm);
    benchmark::DoNotOptimize(pm);
  }
}
BENCHMARK(BM_DecodeInMemory);

void BM_WarmPictureLoad(benchmark::State& state) {
  cache::NetClassFactory loaders;
  loaders.settings().setWorkingDirectory(tmp().path());
  loaders.initialize(cache::LoaderKind::LocalCache, cache::URLLoaderKind::LocalCache);
  const QString path = *loaders.settings().cachePath(kUrl);
  // The benchmark library may run this function several times while it settles the iteration
  // count, so each run writes the picture afresh.
  QFile::remove(path);
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(cardJpeg());
  // Closing writes out what QFile still buffers; the loader opens the path on its own and must
  // find the whole picture.
  f.close();
  for (auto _ : state) {
    bool done = false;
    QEventLoop loop;
    auto loader = loaders.createLoader();
    loader->load(
        kUrl,
        [&](const QPixmap& pm) {
          // A null pixmap counts as a failed load even though it came through the success
          // callback.
          done = !pm.isNull();
          loop.quit();
        },
        [&] { loop.quit(); });
    // A picture delivered inside load() calls quit() before the loop runs, which has no effect;
    // done then keeps exec() from waiting for a callback that has already come.
    if (!done) loop.exec();
    if (!done) state.SkipWithError("warm load failed");
  }
}
BENCHMARK(BM_WarmPictureLoad);

// Ids run from 1 to n, while level cycles through 1 to 4 and action through 1 to 3: item 7 gets
// level 4 and action 2.
Json catalogue(int n) {
  Json items = Json::array();
  for (int i = 1; i <= n; ++i) {
    Json it;
    it["id"] = i;
    it["pimg"] = "/image/item/" + std::to_string(i) + ".jpg";
    it["name"] = "Item " + std::to_string(i);
    it["level"] = 1 + i % 4;
    it["action"] = 1 + i % 3;
    it["nbuse"] = 1;
    it["type"] = "spell";
    it["desc"] = "";
    it["lstCarac"] = {{"items", Json::array({{{"name", "fire"}}})}};
    it["lstType"] = {{"items", Json::array({{{"name", "spell"}}})}};
    it["lstEquipCondition"] = {{"items", Json::array()}};
    it["lstItemEffect"] = {
        {"items", Json::array({{{"name", "burn"}, {"lstEffectCondition", {{"items", Json::array()}}}}})}};
    items.push_back(it);
  }
  return items;
}

void BM_SerialiseOnly(benchmark::State& state) {
  const Json items = catalogue(1000);
  for (auto _ : state) benchmark::DoNotOptimize(QByteArray::fromStdString(items.dump()));
}
BENCHMARK(BM_SerialiseOnly)->Unit(benchmark::kMillisecond);

void BM_StoreAndReadCatalogue(benchmark::State& state) {
  const Json items = catalogue(1000);
  int round = 0;
  for (auto _ : state) {
    const QString key = "db1";  // one release, rewritten each round
    ++round;
    {
      // The inner scope destroys this store before the next one opens the same name, so the read
      // goes through a new object.
      platform::KeyValueStore store(tmp().path(), "bench");
      store.set(key, QByteArray::fromStdString(items.dump()));
      store.flush();
    }
    platform::KeyValueStore again(tmp().path(), "bench");
    auto back = json::parse(again.value(key));
    if (!back || back->size() != 1000) state.SkipWithError("catalogue did not come back");
  }
}
BENCHMARK(BM_StoreAndReadCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

// No afterRun is needed: the loaders are locals of their benchmark and are gone before the
// application.
int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
