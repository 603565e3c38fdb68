// The fight board redrawn from a full refresh: the clean-up, the six answers
// (status, players, hand, both boards, transactions) and the playable set,
// taken from a sandbox game in mid-fight, then one render of the stage.
// Baselines in the same run:
//   BM_EmptyStageRender    one render of an empty stage of the same size;
//   BM_BoardRenderOnly     one render of the board as the refresh left it;
//   BM_SameRefreshNoChange the same answers again without the clean-up: every
//                          list merges to itself, then one render.
// Report BM_FullRefreshRedraw against each.
#include "QtBenchmarkMain.h"
#include "FightClientFixture.h"
#include "CachedPictures.h"
#include "cache/NetClassFactory.h"
#include "FightStream.h"

#include "cache/NetClassFactory.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "fight/Board.h"
#include "platform/Picture.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void drain() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Mid-fight, between two attacks (no transaction row: those pictures never
// go through the device cache), with cards in hand and in play on both sides.
struct Snapshot {
  QList<QByteArray> lines;
  int hand = 0, mine = 0, yours = 0;
};

Snapshot midFightRefresh() {
  auto game = benchdata::newGame(7);
  sandbox::ComputerPlayer one(1), two(2);
  for (int step = 0; step < 4000 && !game->rules().isOver(); ++step) {
    const sandbox::FightRules& r = game->rules();
    const int hand = int(r.seat(1).hand.size()), mine = int(r.seat(1).inPlay.size()),
              yours = int(r.seat(2).inPlay.size());
    if (!r.pending() && hand >= 3 && mine >= 4 && yours >= 3) return {benchdata::fullRefresh(*game), hand, mine, yours};
    game->arrange([&](sandbox::FightRules& rules) {
      if (!one.act(rules) && !two.act(rules)) rules.advance(1000);
    });
  }
  return {};
}

struct Setup {
  Setup() {
    f.main->session().releasedb = "1";
    ok = benchdata::cacheFightPictures(f.main->loaders().settings(), f.main->web().base(), f.main->session().releasedb);
    shot = midFightRefresh();
    ok &= shot.lines.size() == 7;
    f.enterFight();
    // The clean-up stops the refresh timers: nothing but the bench writes or redraws.
    fight().session().refreshmeall();
    fullRefresh();
  }
  fight::Fight& fight() { return f.fight(); }
  void answer() {
    for (const QByteArray& line : shot.lines) f.channel->feed(line);
    drain();
    f.channel->clearWrites();
  }
  void fullRefresh() {
    fight().session().refreshmeall();
    answer();
  }
  // The hand and both boards with their pictures, both portraits and the playable set are up.
  bool boardShown() {
    cards::Cards& c = f.main->cards();
    auto shown = [](cards::ListItem* l, int n) {
      if (!l || l->getCount() != n) return false;
      for (cards::Item* card : l->items)
        if (!card->pictureLoaded()) return false;
      return true;
    };
    return shown(c.myLReady, shot.hand) && shown(c.myLMyInused, shot.mine) && shown(c.myLYourInused, shot.yours) &&
           fight().board().conteneurImageOP && fight().board().conteneurImageOP2 && fight().board().playableDrawn();
  }
  FightClientFixture f;
  Snapshot shot;
  bool ok = false;
};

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
