#pragma once
// What the route handlers share: the stores, the fight service and the
// release tags the welcome call reports.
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
class FightService;

struct ApiContext {
  AccountStore& accounts;
  CharacterStore& characters;
  LibraryStore& library;
  WorldMapStore& worldMap;
  MatchStore& matches;
  MarketStore& market;
  FightService& fight;
  QRandomGenerator& random;
  QString release = "1.1.0";
  QString releasedb = "1";
  QString fightHost = "127.0.0.1";
  int versusComputerDelay = 8;  // seconds alone in the versus queue before a computer steps in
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
};

}  // namespace sandbox
