/*
 * Fills a database with computer-played characters and later introduces every newcomer to some of
 * them. seedSocial creates the players in table order inside one transaction and collects their
 * user ids in a vector, and the guild and friendship tables refer to players by position in that
 * vector. welcomeToSocial runs separately, so it has no such vector and finds its greeters and its
 * guild by name instead.
 */
#include "SeedSocial.h"

#include "ComputerPlayerStore.h"
#include "FriendStore.h"
#include "GuildStore.h"
#include "PlayerFactory.h"
#include "Sql.h"

#include <vector>

namespace sandbox {
namespace {

struct SeedPlayer {
  const char* pseudo;
  int xp;
  bool awake;
};

const SeedPlayer kPlayers[] = {
    {"Morwenna", 380, true}, {"Aldric", 310, true},  {"Seraphine", 270, false}, {"Torvald", 240, true},
    {"Bram", 150, true},     {"Elowen", 190, false}, {"Nerys", 120, false},     {"Orrin", 170, false},
    {"Tamsin", 140, true},   {"Wren", 110, false},   {"Caspian", 330, false},   {"Isolde", 290, true},
    {"Gideon", 160, false},  {"Rowena", 260, false}, {"Fenwick", 220, false},   {"Liora", 200, true},
    {"Ulric", 130, false},   {"Hesper", 230, true},  {"Sabine", 180, false},
};

// These numbers are positions in kPlayers, not user ids, so inserting or reordering rows there
// moves people between guilds. In the first guild, lord 0 is Morwenna, and master 1, Aldric, has
// apprentices 4 to 7: Bram, Elowen, Nerys and Orrin.
struct SeedMaster {
  int master;
  std::vector<int> apprentices;
};

struct SeedGuild {
  const char* name;
  int artefact;  // catalogue id, 0: none
  int lord;
  std::vector<SeedMaster> masters;
};

// The first guild has room for one more master: it invites every newcomer.
const SeedGuild kGuilds[] = {
    {"Ember Wardens", 57, 0, {{1, {4, 5, 6, 7}}, {2, {8, 9}}, {3, {}}}},
    {"Salt Road Company", 0, 10, {}},
    {"Mistvale Circle", 55, 11, {{12, {}}}},
    {"Iron Lantern", 0, 13, {}},
    {"Thorn Council", 0, 14, {}},
    {"Red Quill", 56, 15, {}},
    {"Lowmoor Band", 0, 16, {}},
};

const std::pair<int, int> kFriendships[] = {{0, 1}, {0, 2}, {1, 4}, {17, 10}, {11, 15}};

// Who greets a newcomer, by pseudonym.
const char* const kWelcomeFriend = "Hesper";
const char* const kWelcomeAsker = "Aldric";
const char* const kWelcomeGuild = "Ember Wardens";

// Sixteen bytes become 32 hex digits. They come from the system generator, not from stores.random,
// so the seed cannot reproduce them.
QString unguessableIdentity() {
  QByteArray bytes(16, '\0');
  QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
  return "computer-" + QString::fromLatin1(bytes.toHex());
}

}  // namespace

qint64 addComputerPlayer(const SocialStores& stores, const QString& pseudo, int xp, bool awake) {
  // Read before this player is added, so the first one sees 0. The choices start at 1 because 0
  // would mean a random draw; with n = 5 they are sex 2, race 2 and align 3, and the combination
  // repeats after 12 players.
  const int n = stores.computers.count();
  CharacterChoice choice;
  choice.sex = 1 + n % 2;
  choice.race = 1 + n % 4;
  choice.align = 1 + n % 3;
  PlayerFactory factory(stores.accounts, stores.characters, stores.library, stores.random);
  // Nobody can sign in as a computer player: its device identity is never told.
  const qint64 userId = factory.create(unguessableIdentity(), pseudo, choice);
  if (userId <= 0) return 0;
  stores.characters.addReward(userId, 0, xp);
  stores.computers.add(userId, awake);
  return userId;
}

void seedSocial(const SocialStores& stores) {
  if (stores.computers.count() > 0) return;
  Transaction transaction(stores.connection);
  std::vector<qint64> ids;
  // One id is pushed per row, so ids[i] always belongs to kPlayers[i].
  for (const SeedPlayer& p : kPlayers) ids.push_back(addComputerPlayer(stores, p.pseudo, p.xp, p.awake));
  for (const SeedGuild& g : kGuilds) {
    const qint64 gid = stores.guilds.create(g.name, ids[g.lord], g.artefact);
    for (const SeedMaster& m : g.masters) {
      // A master joins before its apprentices, whose last argument is that master's user id; a
      // master passes 0 there.
      stores.guilds.join(ids[m.master], gid, GuildStore::kMaster, 0);
      for (int apprentice : m.apprentices)
        stores.guilds.join(ids[apprentice], gid, GuildStore::kApprentice, ids[m.master]);
    }
  }
  for (const auto& [a, b] : kFriendships) stores.friends.befriend(ids[a], ids[b], 0);
  transaction.commit();
}

void welcomeToSocial(const SocialStores& stores, qint64 userId, qint64 now) {
  // The name alone is not enough: if it belongs to someone who is not a computer player, the
  // newcomer gets no friend.
  if (const qint64 friendId = stores.characters.userIdForPseudo(kWelcomeFriend); stores.computers.isComputer(friendId))
    stores.friends.befriend(userId, friendId, now);
  if (const qint64 asker = stores.characters.userIdForPseudo(kWelcomeAsker); stores.computers.isComputer(asker))
    stores.friends.addRequest(asker, userId, now);
  const auto guild = stores.guilds.named(kWelcomeGuild);
  if (guild && stores.guilds.mastersOf(guild->gid) < GuildStore::kMaxMasters)
    stores.guilds.invite(GuildInvite{0, guild->gid, guild->lord, userId, GuildStore::kMaster, 0});
}

}  // namespace sandbox
