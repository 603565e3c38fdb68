#include "PlayerFactory.h"

#include <QStringList>

namespace sandbox {
namespace {

const QStringList kSexes = {"Man", "Woman"};
const QStringList kRaces = {"Human", "Elf", "Dwarf", "Hobbit"};
const QStringList kAligns = {"Good", "Neutral", "Evil"};

struct StarterCard {
  int itemId;
  bool inDeck;
  const char* equip;
};

// Items 1 (fireball) and 2 (dagger) lead the deck: the first fight's script uses them.
const StarterCard kStarterCards[] = {
    {1, true, ""},       {2, true, ""},       {1, true, ""},       {2, true, ""},   {3, true, ""},
    {24, true, ""},      {12, true, ""},      {5, true, ""},       {4, true, ""},   {28, true, "elarm"},
    {32, true, "ehead"}, {38, true, "ebody"}, {49, true, "efeet"}, {42, false, ""}, {45, false, ""},
    {6, false, ""},      {8, false, ""},      {35, false, ""},
};

int pick(int chosen, int count, QRandomGenerator& random) {
  if (chosen >= 1 && chosen <= count) return chosen - 1;
  return int(random.bounded(count));
}

}  // namespace

qint64 PlayerFactory::create(const QString& identity, const QString& pseudo, CharacterChoice choice) {
  if (identity.isEmpty()) return 0;
  if (const qint64 existing = accounts_.userIdForIdentity(identity)) return existing;
  const qint64 userId = accounts_.create(identity);
  if (userId <= 0) return 0;
  if (!characters_.create(roll(userId, pseudo, choice))) return 0;
  if (!choice.lang.isEmpty()) accounts_.setLang(userId, choice.lang);
  giveStarterCards(userId);
  if (onCreated_) onCreated_(userId);
  return userId;
}

Character PlayerFactory::roll(qint64 userId, const QString& pseudo, CharacterChoice choice) {
  Character c;
  c.userId = userId;
  c.pseudo = pseudo.isEmpty() ? QString("Player%1").arg(userId) : pseudo;
  c.sex = kSexes[pick(choice.sex, kSexes.size(), random_)];
  const int race = pick(choice.race, kRaces.size(), random_);
  c.race = kRaces[race];
  c.align = kAligns[pick(choice.align, kAligns.size(), random_)];
  c.gold = kStartingGold;
  c.avatar = 1 + int(random_.bounded(kAvatarCount));
  // Each race leans one way; a little chance on top.
  static const int bias[4][5] = {{0, 0, 0, 0, 0}, {-1, 2, 2, 1, -1}, {2, -1, -1, 0, 2}, {-2, 0, 3, 1, 0}};
  c.str = 10 + bias[race][0] + int(random_.bounded(3));
  c.intel = 10 + bias[race][1] + int(random_.bounded(3));
  c.dex = 10 + bias[race][2] + int(random_.bounded(3));
  c.wis = 10 + bias[race][3] + int(random_.bounded(3));
  c.con = 10 + bias[race][4] + int(random_.bounded(3));
  c.action = 3;
  return c;
}

void PlayerFactory::giveStarterCards(qint64 userId) {
  for (const StarterCard& card : kStarterCards)
    library_.add(userId, card.itemId, card.inDeck, QString::fromLatin1(card.equip));
}

}  // namespace sandbox
