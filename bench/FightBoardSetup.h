#pragma once
// The fight board as a full refresh leaves it in mid-fight, for the benches of
// frames and refreshes: the clean-up, the six answers (status, players, hand,
// both boards, transactions) and the playable set, taken from a sandbox game,
// with every picture in the device cache. Header only.
#include "FightClientFixture.h"
#include "CachedPictures.h"
#include "FightStream.h"

#include "cache/NetClassFactory.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "fight/Board.h"

#include <QCoreApplication>

namespace benchdata {

inline void drain() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Mid-fight, between two attacks (no transaction row: those pictures never
// go through the device cache), with cards in hand and in play on both sides.
struct Snapshot {
  QList<QByteArray> lines;
  int hand = 0, mine = 0, yours = 0;
};

inline Snapshot midFightRefresh() {
  auto game = newGame(7);
  sandbox::ComputerPlayer one(1), two(2);
  for (int step = 0; step < 4000 && !game->rules().isOver(); ++step) {
    const sandbox::FightRules& r = game->rules();
    const int hand = int(r.seat(1).hand.size()), mine = int(r.seat(1).inPlay.size()),
              yours = int(r.seat(2).inPlay.size());
    if (!r.pending() && hand >= 3 && mine >= 4 && yours >= 3) return {fullRefresh(*game), hand, mine, yours};
    game->arrange([&](sandbox::FightRules& rules) {
      if (!one.act(rules) && !two.act(rules)) rules.advance(1000);
    });
  }
  return {};
}

struct BoardSetup {
  BoardSetup() {
    f.main->session().releasedb = "1";
    ok = cacheFightPictures(f.main->loaders().settings(), f.main->web().base(), f.main->session().releasedb);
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

}  // namespace benchdata
