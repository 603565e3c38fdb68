// Opening the deck editor with a 500-card library and a 30-card deck, from the
// press on the menu's deck button to both lists drawn with their pictures
// (three requests to the sandbox over loopback, their replies merged into the
// lists, one frame rendered), against building the same two lists from the same
// records and drawing them once. Pictures come from the device cache in both.
// Report BM_OpenDeckEditor / BM_BuildListsAlone.
#include "QtBenchmarkMain.h"
#include "E2EFixture.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "collection/Collection.h"
#include "collection/DeckEditor.h"
#include "collection/Equipment.h"
#include "platform/Screens.h"
#include "platform/Stage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLibrary = 500, kDeck = 30;

struct Setup {
  Setup() {
    if (!f.startServer()) return;
    f.knownDevice("Hoarder");
    f.server->setTutorialDone(f.userId);
    // The starter cards: 5 in the library, 9 in the deck and 4 equipped.
    for (int i = 0; i < kLibrary - 5; ++i) f.server->giveCard(f.userId, 1 + i % 57);
    for (int i = 0; i < kDeck - 9; ++i) f.server->giveCard(f.userId, 1 + (i * 7) % 57, true);
    f.startClient();
    if (!f.acceptDownloadAndWaitForMenu()) return;
    // A first opening fetches every picture into the device cache.
    ok = open() && close();
  }
  cards::Cards& cards() const { return f.client->cards(); }
  static bool drawn(const cards::ListItem* list, int count) {
    if (!list || list->getCount() != count) return false;
    for (const cards::Item* c : list->items)
      if (!c->pictureLoaded()) return false;
    return true;
  }
  bool listsDrawn() const { return drawn(cards().myLLib, kLibrary) && drawn(cards().myLBag, kDeck); }
  bool open() {
    if (!f.driver->press("menub.deckbtn")) return false;
    const bool shown = automation::Driver::waitUntil(
        [this] { return listsDrawn() && f.client->collection().deck().equipment().allequipitem.size() == 4; }, 60000);
    f.client->stage().grab();
    return shown;
  }
  bool close() {
    if (!f.driver->press("bag.exitbtn3") || !f.driver->waitShown("menub", true, 10000)) return false;
    // The menu's own requests come and go before the next round.
    f.clearRecords();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
  }
  E2EFixture f;
  bool ok = false;
};

std::unique_ptr<Setup> shared;
Setup& setup() {
  if (!shared) shared = std::make_unique<Setup>();
  return *shared;
}

Json records(const cards::ListItem* list) {
  Json out = Json::array();
  for (const cards::Item* c : list->items)
    out.push_back({{"id", c->id.toStdString()}, {"dbid", c->dbid.toStdString()}});
  return out;
}

void BM_OpenDeckEditor(benchmark::State& state) {
  Setup& s = setup();
  if (!s.ok) {
    state.SkipWithError("no sandbox, no menu or no deck editor");
    return;
  }
  for (auto _ : state) {
    if (!s.open()) state.SkipWithError("the lists were not drawn");
    state.PauseTiming();
    if (!s.close()) state.SkipWithError("the editor did not close");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenDeckEditor)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BuildListsAlone(benchmark::State& state) {
  Setup& s = setup();
  if (!s.ok || !s.open()) {
    state.SkipWithError("no sandbox, no menu or no deck editor");
    return;
  }
  cards::ListItem* lib = s.cards().myLLib;
  cards::ListItem* bag = s.cards().myLBag;
  const Json libRecords = records(lib), bagRecords = records(bag);
  for (auto _ : state) {
    state.PauseTiming();
    lib->clear();
    bag->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
    lib->loadFromJS(libRecords, 0);
    bag->loadFromJS(bagRecords, 0);
    lib->showAll();
    bag->showAll();
    if (!automation::Driver::waitUntil([&] { return s.listsDrawn(); }, 60000))
      state.SkipWithError("the lists were not drawn");
    s.f.client->stage().grab();
  }
  s.close();
}
BENCHMARK(BM_BuildListsAlone)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return runQtBenchmarks(argc, argv, [] { shared.reset(); });
}
