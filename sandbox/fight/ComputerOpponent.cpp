#include "ComputerOpponent.h"

#include "catalogue/Avatars.h"
#include "catalogue/Catalogue.h"

#include <random>

namespace sandbox {
namespace {
constexpr qint64 kComputerDbidBase = 700000000;
constexpr int kDeckSize = 14;
constexpr int kMaxLevel = 12;
const char* const kNames[] = {"Grimgor", "Morwen", "Old Tavish", "Skarn", "Ysolde", "Brother Cael"};
const char* const kRaces[] = {"Orc", "Elf", "Dwarf", "Human"};
}  // namespace

PlayerProfile computerProfile(int level, quint32 seed, const QString& name) {
  std::mt19937 rng(seed);
  PlayerProfile p;
  p.userId = 0;
  const QString drawnName = QString::fromUtf8(kNames[rng() % std::size(kNames)]);
  p.name = name.isEmpty() ? drawnName : name;
  p.pimg = QString("/image/portrait/%1.jpg").arg(1 + int(rng() % kAvatarCount));
  p.level = std::clamp(level, 1, kMaxLevel);
  p.race = QString::fromUtf8(kRaces[rng() % std::size(kRaces)]);
  p.align = rng() % 2 ? "Evil" : "Neutral";
  p.sex = rng() % 2 ? "Male" : "Female";
  // Every three points of strength or intelligence add one to each blow, every three of
  // constitution take one off each blow received: harder blows from level 5, armour from
  // level 6, a fourth action from level 7.
  const int step = p.level - 1;
  p.str = p.intel = 10 + 3 * (step / 4);
  p.con = 10 + 3 * (step / 5);
  p.dex = p.wis = 10 + step / 2;
  p.action = p.level >= 7 ? 4 : 3;
  // Items up to level 4, half of the deck at the best level it may carry.
  const int best = std::min(4, (p.level + 1) / 2);
  std::vector<int> all, top;
  for (const CatalogueItem& it : catalogue()) {
    if (it.level > best || it.type == QLatin1String("guild")) continue;
    all.push_back(it.id);
    if (it.level == best) top.push_back(it.id);
  }
  for (int i = 0; i < kDeckSize && !all.empty(); ++i) {
    const std::vector<int>& pool = i % 2 == 0 && !top.empty() ? top : all;
    p.deck.push_back(DeckCard{kComputerDbidBase + i + 1, pool[rng() % pool.size()]});
  }
  return p;
}

}  // namespace sandbox
