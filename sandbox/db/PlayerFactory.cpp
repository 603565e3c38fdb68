/*
 * Creates a playable character for an identity: the account if needed, rolled attributes and a
 * starting set of cards. The stores write inside one transaction opened on the accounts
 * connection, so they must share that connection for it to cover them. A repeated call for an
 * identity that has a character returns the same user id and changes nothing.
 */
#include "PlayerFactory.h"

#include "Transaction.h"

#include "catalogue/Avatars.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace sandbox {
namespace {

// The order of these lists matters: choices are 1-based positions in them, and the rows of bias in
// roll follow kRaces.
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

// Turns a 1-based choice into a 0-based index and draws one for a value out of range. With count
// 4, chosen 2 gives 1, while 0 or 5 gives a random index from 0 to 3.
int pick(int chosen, int count, QRandomGenerator& random) {
  if (chosen >= 1 && chosen <= count) return chosen - 1;
  return int(random.bounded(count));
}

}  // namespace

qint64 PlayerFactory::create(const QString& identity, const QString& pseudo, CharacterChoice choice) {
  if (identity.isEmpty()) return 0;
  const qint64 existing = accounts_.userIdForIdentity(identity);
  if (existing && characters_.find(existing)) return existing;
  // The account, the character and its cards come together or not at all.
  Transaction making(accounts_.connectionName());
  if (!making.active()) return 0;
  // An account without a character is reused, so an earlier account row does not block the
  // creation.
  const qint64 userId = existing ? existing : accounts_.create(identity);
  const bool made = userId > 0 && characters_.create(roll(userId, pseudo, choice)) &&
                    (choice.lang.isEmpty() || accounts_.setLang(userId, choice.lang)) && giveStarterCards(userId);
  if (!made || !making.commit()) return 0;
  // Called after the commit, so the callback finds the player stored; it does not run for a player
  // who existed already.
  if (onCreated_) onCreated_(userId);
  return userId;
}

bool PlayerFactory::hasCharacter(const QString& identity) const {
  const qint64 userId = accounts_.userIdForIdentity(identity);
  return userId && characters_.find(userId);
}

Character PlayerFactory::roll(qint64 userId, const QString& pseudo, CharacterChoice choice) {
  Character c;
  c.userId = userId;
  c.pseudo = pseudo.isEmpty() ? QString("Player%1").arg(userId) : pseudo;
  // A random number is drawn only where no valid choice was made, so with a seeded generator both
  // the choices and the order of these lines affect the later rolls.
  const int sex = pick(choice.sex, kSexes.size(), random_);
  c.sex = kSexes[sex];
  const int race = pick(choice.race, kRaces.size(), random_);
  c.race = kRaces[race];
  c.align = kAligns[pick(choice.align, kAligns.size(), random_)];
  c.gold = kStartingGold;
  // Until the player picks one in the gallery, a face of the chosen sex and race.
  c.avatar = avatarFor(sex + 1, race + 1, random_.generate());
  // Each race leans one way; a little chance on top.
  static const int bias[4][5] = {{0, 0, 0, 0, 0}, {-1, 2, 2, 1, -1}, {2, -1, -1, 0, 2}, {-2, 0, 3, 1, 0}};
  // The columns of bias are str, intel, dex, wis and con, and bounded(3) adds 0 to 2. An Elf has
  // row 1, so str is 10 - 1 plus the draw, 9 to 11, and intel is 12 to 14.
  c.str = 10 + bias[race][0] + int(random_.bounded(3));
  c.intel = 10 + bias[race][1] + int(random_.bounded(3));
  c.dex = 10 + bias[race][2] + int(random_.bounded(3));
  c.wis = 10 + bias[race][3] + int(random_.bounded(3));
  c.con = 10 + bias[race][4] + int(random_.bounded(3));
  c.action = 3;
  return c;
}

// Stops at the first card that cannot be added; create then returns 0 without committing.
bool PlayerFactory::giveStarterCards(qint64 userId) {
  for (const StarterCard& card : kStarterCards)
    if (library_.add(userId, card.itemId, card.inDeck, QString::fromLatin1(card.equip)) <= 0) return false;
  return true;
}

}  // namespace sandbox
