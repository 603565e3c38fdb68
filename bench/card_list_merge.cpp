// A fight card list (the hand, "c1") merging a reply into the cards it shows,
// where the reply differs by three cards out and three in, at 200, 2000 and
// 20 000 cards, against building the 200-card list from empty. Pictures come
// from the device cache and are delivered inside the measured time (small
// ones, so that 20 000 cards fit in memory). Report BM_MergeFewChanged/2000
// against /200 (linear: 10), and /200 against BM_BuildFromScratch.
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

Json cardRecord(qint64 dbid) {
  const auto& items = sandbox::catalogue();
  return Json{{"id", items[std::size_t(dbid) % items.size()].id}, {"dbid", dbid}};
}

// Copies 100001.. in the server's order.
Json replyA(int cards) {
  Json list = Json::array();
  for (qint64 dbid = 100001; dbid <= 100000 + cards; ++dbid) list.push_back(cardRecord(dbid));
  return list;
}

// The same reply with three cards played (front, middle, end) and three drawn.
Json replyB(int cards) {
  Json list = replyA(cards);
  for (int at : {cards - 10, cards / 2, 5}) list.erase(list.begin() + at);
  list.insert(list.begin(), cardRecord(900001));
  list.insert(list.begin() + cards / 2, cardRecord(900002));
  list.push_back(cardRecord(900003));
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
    ok = benchdata::cacheFightPictures(f.main->loaders().settings(), f.main->web().base(), f.main->session().releasedb,
                                       QSize(30, 7));
    list = f.main->cards().myLReady;
  }
  bool allShown(int cards) const {
    if (!list || list->getCount() != cards) return false;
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
  const int cards = int(state.range(0));
  const Json a = replyA(cards);
  for (auto _ : state) {
    state.PauseTiming();
    s.list->clear();
    drain();
    state.ResumeTiming();
    s.list->loadFromJS(a);
    drain();
  }
  if (!s.allShown(cards)) state.SkipWithError("the list does not show every card with its picture");
}
BENCHMARK(BM_BuildFromScratch)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_MergeFewChanged(benchmark::State& state) {
  Setup& s = setup();
  if (!s.ok || !s.list) {
    state.SkipWithError("no list or no cached pictures");
    return;
  }
  const int cards = int(state.range(0));
  const Json replies[2] = {replyB(cards), replyA(cards)};
  s.list->clear();
  drain();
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
  if (!s.allShown(cards)) state.SkipWithError("the list does not show every card with its picture");
}
BENCHMARK(BM_MergeFewChanged)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runQtBenchmarks(argc, argv, [] { shared.reset(); });
}
