#pragma once
// What the route handlers share: the stores, the fight service and the
// release tags the welcome call reports.
#include "Presence.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace sandbox {

class AccountStore;
class CharacterStore;
class LibraryStore;
class WorldMapStore;
class MatchStore;
class MarketStore;
class FriendStore;
class GuildStore;
class ComputerPlayerStore;
class FightService;

struct ApiContext {
  AccountStore& accounts;
  CharacterStore& characters;
  LibraryStore& library;
  WorldMapStore& worldMap;
  MatchStore& matches;
  MarketStore& market;
  FriendStore& friends;
  GuildStore& guilds;
  ComputerPlayerStore& computers;
  FightService& fight;
  QRandomGenerator& random;
  QString release = "1.1.0";
  QString releasedb = "1";
  QString fightHost = "127.0.0.1";
  int versusComputerDelay = -1;  // seconds alone in the versus queue before a computer steps in; negative: never
  int computerAnswerDelay = 3;   // seconds a computer-played account takes to answer a fight proposal
  // A test knob: the next win pays this instead of a draw.
  struct FixedReward {
    std::vector<int> items;
    int gold = 0, xp = 0;
  };
  std::optional<FixedReward> nextWinReward = std::nullopt;
  // The database connection, for calls that change several tables in one transaction.
  QString connection = QString();
  // Whether a player leads a guild: the guild slot is open to lords alone.
  std::function<bool(qint64 userId)> isGuildLord = [](qint64) { return false; };
  Presence presence{};
  qint64 clockOffset = 0;  // a test knob: seconds the API's clock runs ahead

  // The API's clock, in seconds since the epoch: queue registrations, presence, proposals.
  qint64 now() const { return QDateTime::currentSecsSinceEpoch() + clockOffset; }
};

}  // namespace sandbox
