#pragma once
// The computer-played players a new sandbox starts with: friendships, guilds
// with a lord, masters and apprentices, and experience for the rankings.
#include <QRandomGenerator>
#include <QString>

namespace sandbox {

class AccountStore;
class CharacterStore;
class LibraryStore;
class FriendStore;
class GuildStore;
class ComputerPlayerStore;

struct SocialStores {
  QString connection;
  AccountStore& accounts;
  CharacterStore& characters;
  LibraryStore& library;
  FriendStore& friends;
  GuildStore& guilds;
  ComputerPlayerStore& computers;
  QRandomGenerator& random;  // the computer players' own, so the other players' draws stay the seed's
};

// Made once per database: a database that has computer players already is left as it is.
void seedSocial(const SocialStores& stores);
// A computer-played account with a character, its starter cards and that much experience; its user id.
qint64 addComputerPlayer(const SocialStores& stores, const QString& pseudo, int xp, bool awake);
// A new character meets them: one is a friend already, another asks to be one, the first guild's lord invites it.
void welcomeToSocial(const SocialStores& stores, qint64 userId, qint64 now);

}  // namespace sandbox
