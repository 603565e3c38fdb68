// A fight card list (the hand, "c1") merging a 200-card reply into the 200
// cards it shows, where the reply differs by three cards out and three in,
// against building the same list from empty. Pictures come from the device
// cache and are delivered inside the measured time. Report
// BM_MergeFewChanged / BM_BuildFromScratch.
#include "QtBenchmarkMain.h"
#include "FightClientFixture.h"
#include "CachedPictures.h"
#include "cache/NetClassFactory.h"

#include "cache/NetClassFactory.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

constexpr int kCards = 200;

Json cardRecord(qint64 dbid) {
  const auto& items = sandbox::catalogue();
  return Json{{"id", items[std::size_t(dbid) % items.size()].id}, {"dbid", dbid}};
}

// Copies 5001..5200 in the server's order.
Json replyA() {
  Json list = Json::array();
  for (qint64 dbid = 5001; dbid <= 5000 + kCards; ++dbid) list.push_back(cardRecord(dbid));
  return list;
}

// The same reply with three cards played (front, middle, end) and three drawn.
Json replyB() {
  Json list = replyA();
  for (int at : {kCards - 10, kCards / 2, 5}) list.erase(list.begin() + at);
  list.insert(list.begin(), cardRecord(9001));
  list.insert(list.begin() + kCards / 2, cardRecord(9002));
  list.push_back(cardRecord(9003));
  return list;
}

// Picture deliveries and the removal of dropped boxes.
void drain() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Setup {
  Setup() {
    f.main->session().releasedb = "1";
    ok = benchdata::cacheFightPictures(f.main->loaders().settings(), f.main->web().base(), f.main->session().releasedb);
    list = f.main->cards().myLReady;
  }
  bool allShown() const {
    if (!list || list->getCount() != kCards) return false;
    for (cards::Item* card : list->items)
      if (!card->pictureLoaded()) return false;
    return true;
  }
  FightClientFixture f;
  cards::ListItem* list = nullptr;
  bool ok = false;
};

// Built on first use, gone before the application object.
std::unique_ptr<Setup> shared;
Setup& setup() {
  if (!shared) shared = std::make_unique<Setup>();
  return *shared;
}

void BM_BuildFromScratch(benchmark::State& state) {
  Setup& s = setup();
  if (!s.ok || !s.list) {
    state.SkipWithError("no list or no cached pictures");
    return;
  }
  const Json a = replyA();
  for (auto _ : state) {
    state.PauseTiming();
    s.list->clear();
    drain();
    state.ResumeTiming();
    s.list->loadFromJS(a);
    drain();
  }
  if (!s.allShown()) state.SkipWithError("the list does not show 200 cards with pictures");
}
BENCHMARK(BM_BuildFromScratch)->Unit(benchmark::kMillisecond);

void BM_MergeFewChanged(benchmark::State& state) {
  Setup& s = setup();
  if (!s.ok || !s.list) {
    state.SkipWithError("no list or no cached pictures");
    return;
  }
  const Json replies[2] = {replyB(), replyA()};
  s.list->clear();
  s.list->loadFromJS(replies[1]);
  drain();
  int round = 0;
  for (auto _ : state) {
    s.list->loadFromJS(replies[round++ % 2]);
    drain();
  }
  // Each merge goes A -> B or B -> A; finish on A to check the result.
  if (round % 2) s.list->loadFromJS(replies[1]);
  drain();
  if (!s.allShown()) state.SkipWithError("the list does not show 200 cards with pictures");
}
BENCHMARK(BM_MergeFewChanged)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runQtBenchmarks(argc, argv, [] { shared.reset(); });
}
