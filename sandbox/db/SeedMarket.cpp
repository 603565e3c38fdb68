#include "SeedMarket.h"

#include "AccountStore.h"
#include "CharacterStore.h"
#include "LibraryStore.h"
#include "MarketStore.h"
#include "Transaction.h"
#include "catalogue/Catalogue.h"

#include <QRandomGenerator>
#include <algorithm>

namespace sandbox {
namespace {

struct Merchant {
  const char* pseudo;
  const char* sex;
  const char* race;
  const char* align;
  int level;
};

constexpr int kMerchantCount = 6;
const Merchant kMerchants[kMerchantCount] = {
    {"Brannoc", "Man", "Dwarf", "Neutral", 4}, {"Mirelle", "Woman", "Elf", "Good", 3},
    {"Garrick", "Man", "Human", "Evil", 4},    {"Tamsin", "Woman", "Hobbit", "Neutral", 2},
    {"Odric", "Man", "Human", "Good", 3},      {"Wenna", "Woman", "Dwarf", "Evil", 4},
};

qint64 merchantId(int index) { return -1 - index; }

bool addMerchant(int index, AccountStore& accounts, CharacterStore& characters, QRandomGenerator& random) {
  const Merchant& m = kMerchants[index];
  const qint64 userId = merchantId(index);
  if (!accounts.createComputerPlayer(userId, QString("computer-merchant-%1").arg(index + 1))) return false;
  Character c;
  c.userId = userId;
  c.pseudo = QString::fromLatin1(m.pseudo);
  c.sex = QString::fromLatin1(m.sex);
  c.race = QString::fromLatin1(m.race);
  c.align = QString::fromLatin1(m.align);
  c.level = m.level;
  c.xp = (m.level - 1) * CharacterStore::kXpPerLevel;
  c.gold = 500;
  c.avatar = 1 + int(random.bounded(39));
  return characters.create(c);
}

// An item's middle price by level; its offers spread around it.
int basePrice(int level) {
  static const int prices[] = {40, 120, 300, 750};
  return prices[std::clamp(level, 1, 4) - 1];
}

// The k-th offer of an item costs more than the one before it: 75% to 90% of the level's base,
// then 100% to 115%, then 125% to 140%, rounded down to 5 gold.
int priceFor(const CatalogueItem& item, int k, QRandomGenerator& random) {
  const int percent = 75 + 25 * k + int(random.bounded(16));
  return std::max(5, basePrice(item.level) * percent / 100 / 5 * 5);
}

}  // namespace

bool seedMarket(const QString& connection, AccountStore& accounts, CharacterStore& characters, LibraryStore& library,
                MarketStore& market, quint32 seed) {
  if (accounts.find(merchantId(0))) return true;
  QRandomGenerator random(seed ^ 0x6d61726bu);  // its own stream: players' rolls stay as they were
  Transaction seeding(connection);
  if (!seeding.active()) return false;
  for (int i = 0; i < kMerchantCount; ++i)
    if (!addMerchant(i, accounts, characters, random)) return false;
  for (const CatalogueItem& item : catalogue()) {
    const int offers = 2 + int(random.bounded(2));
    const int first = int(random.bounded(kMerchantCount));
    for (int k = 0; k < offers; ++k) {
      const qint64 seller = merchantId((first + k) % kMerchantCount);
      const qint64 dbid = library.add(seller, item.id);
      if (dbid <= 0 || !market.add(dbid, seller, item.id, priceFor(item, k, random))) return false;
    }
  }
  // Merchants keep a few cards of their own besides what they sell.
  for (int i = 0; i < kMerchantCount; ++i)
    for (int k = 0; k < 4; ++k)
      if (library.add(merchantId(i), catalogue()[random.bounded(int(catalogue().size()))].id) <= 0) return false;
  return seeding.commit();
}

}  // namespace sandbox
