#include "ComputerOpponent.h"

#include "catalogue/Catalogue.h"

#include <random>

namespace sandbox {
namespace {
constexpr qint64 kComputerDbidBase = 700000000;
constexpr int kDeckSize = 14;
const char* const kNames[] = {"Grimgor", "Morwen", "Old Tavish", "Skarn", "Ysolde", "Brother Cael"};
const char* const kRaces[] = {"Orc", "Elf", "Dwarf", "Human"};
}  // namespace

PlayerProfile computerProfile(int level, quint32 seed) {
  std::mt19937 rng(seed);
  PlayerProfile p;
  p.userId = 0;
  p.name = QString::fromUtf8(kNames[rng() % std::size(kNames)]);
  p.pimg = QString("/image/portrait/%1.jpg").arg(1 + int(rng() % 39));
  p.level = std::clamp(level, 1, 4);
  p.race = QString::fromUtf8(kRaces[rng() % std::size(kRaces)]);
  p.align = rng() % 2 ? "Evil" : "Neutral";
  p.sex = rng() % 2 ? "Male" : "Female";
  std::vector<int> pool;
  for (const CatalogueItem& it : catalogue())
    if (it.level <= p.level + 1 && it.type != QLatin1String("guild")) pool.push_back(it.id);
  for (int i = 0; i < kDeckSize && !pool.empty(); ++i)
    p.deck.push_back(DeckCard{kComputerDbidBase + i + 1, pool[rng() % pool.size()]});
  return p;
}

}  // namespace sandbox
