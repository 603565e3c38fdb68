/*
 * Works out what a finished game earns, stores it through the library and character stores, and
 * returns the same figures as Json. A win draws gold, experience and cards from drawCards, unless
 * a fixed reward is waiting in the shared context; a loss gives experience alone.
 */
#include "RewardPayer.h"

#include "catalogue/Catalogue.h"
#include "db/CharacterStore.h"
#include "db/LibraryStore.h"

#include <algorithm>
#include <utility>

namespace sandbox {

Json RewardPayer::payWin(qint64 userId) {
  const auto character = context_.characters.find(userId);
  // A missing character is drawn for as if it were level 1.
  const int level = character ? character->level : 1;
  // bounded excludes its limit, so gold runs from 20 to 60, experience from 30 to 50 and the card
  // count from 1 to 3.
  int gold = 20 + int(context_.random.bounded(41));
  int xp = 30 + int(context_.random.bounded(21));
  std::vector<int> cards = drawCards(level, 1 + int(context_.random.bounded(3)));
  // The exchange empties the slot as it reads it, so a fixed reward replaces the random one for a
  // single win.
  if (auto fixed = std::exchange(context_.nextWinReward, std::nullopt)) {
    cards = fixed->items;
    gold = fixed->gold;
    xp = fixed->xp;
  }
  auto items = Json::array();
  for (int itemId : cards) {
    context_.library.add(userId, itemId);
    items.push_back({{"id", itemId}});
  }
  context_.characters.addReward(userId, gold, xp);
  return {{"item", std::move(items)}, {"gold", gold}, {"xp", xp}};
}

Json RewardPayer::payLoss(qint64 userId) {
  // From 10 to 20 experience.
  const int xp = 10 + int(context_.random.bounded(11));
  context_.characters.addReward(userId, 0, xp);
  return {{"xp", xp}};
}

// Cards up to one level above the character; guild items are not won in fights.
std::vector<int> RewardPayer::drawCards(int characterLevel, int count) {
  std::vector<int> pool;
  // A level 1 character draws from levels 1 and 2; from level 3 on the cap of 4 applies.
  for (const CatalogueItem& item : catalogue())
    if (item.type != "guild" && item.level <= std::min(4, characterLevel + 1)) pool.push_back(item.id);
  std::vector<int> drawn;
  // Returns before the draw, which would otherwise index an empty pool.
  if (pool.empty()) return drawn;
  // Each draw uses the full pool, so the same card may come up twice.
  for (int i = 0; i < count; ++i) drawn.push_back(pool[context_.random.bounded(int(pool.size()))]);
  return drawn;
}

}  // namespace sandbox
