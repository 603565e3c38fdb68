// worldmaps: the road of computer fights, and creating the fight of a point.
#include "Routes.h"

#include "PlayerText.h"
#include "catalogue/WorldRoad.h"
#include "db/AccountStore.h"
#include "db/WorldMapStore.h"
#include "fight/FightService.h"

namespace sandbox {
namespace {

// The first point not won yet; one past the last when all are won.
int nextPoint(const QSet<int>& won) {
  int point = 1;
  while (point <= int(worldRoad().size()) && won.contains(point)) ++point;
  return point;
}

}  // namespace

// A point up to the next one not won may be fought; a won one may be fought again.
ApiReply createWorldMapGame(ApiContext& context, const ApiRequest& call) {
  const qint64 userId = call.userId;
  auto refuse = [&](const char* en, const char* fr) {
    return ApiReply::error(playerText(context.accounts, userId, en, fr));
  };
  const auto account = context.accounts.find(userId);
  bool ok = false;
  const int point = call.value("id").toInt(&ok);
  const RoadFight* road = ok ? roadFight(point) : nullptr;
  if (!account) return ApiReply::error("unknown user");
  if (!road) return refuse("This fight does not exist.", "Ce combat n'existe pas.");
  if (point > nextPoint(context.worldMap.wonPoints(userId)))
    return refuse("Win the fights before this one first.", "Gagnez d'abord les combats précédents.");
  if (const auto running = context.fight.runningFor(userId)) {
    if (running->opponent != 0) return refuse("Finish your fight first.", "Terminez d'abord votre combat.");
    // Asked twice, the same fight is entered; any other game against the computer gives way.
    if (context.worldMap.pointOf(running->idg) == point) return ApiReply::ok({{"idg", running->idg}});
  }
  ComputerSide computer;
  computer.level = road->level;
  computer.name = road->name(account->lang);
  // The lesson's fight, for a player who has not been through it.
  computer.lesson = point == 1 && account->tuto == 0;
  const qint64 idg = context.fight.createGame(userId, 0, computer);
  if (idg <= 0)
    return refuse("The fight could not be created. Please try again.", "Le combat n'a pas pu être créé. Réessayez.");
  context.worldMap.recordGame(idg, userId, point);
  return ApiReply::ok({{"idg", idg}});
}

void addWorldMapRoutes(ApiRouter& router, ApiContext& context) {
  router.add("GET", "/worldmaps", [&context](const ApiRequest& call) {
    if (!call.ownId()) return ApiReply::error("unknown user");
    const QSet<int> won = context.worldMap.wonPoints(call.userId);
    auto points = Json::array();
    int point = 0;
    for (const RoadFight& fight : worldRoad())
      points.push_back({{"x", fight.at.x()}, {"y", fight.at.y()}, {"done", won.contains(++point)}});
    return ApiReply::ok({{"worldmappoint", std::move(points)}});
  });
}

}  // namespace sandbox
