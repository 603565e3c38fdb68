#pragma once
// What the route handlers share: the stores, the fight service and the
// release tags the welcome call reports.
#include <QRandomGenerator>
#include <QString>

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
};

}  // namespace sandbox
