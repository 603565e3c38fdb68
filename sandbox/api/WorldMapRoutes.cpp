// worldmaps: the road of computer fights, and creating the next one.
#include "Routes.h"

#include <QPoint>
#include <iterator>

#include "db/WorldMapStore.h"
#include "fight/FightService.h"

namespace sandbox {
namespace {

// Positions on the 3000 x 3000 map, in the order the fights are fought.
const QPoint kPoints[] = {{420, 2520},  {760, 2310},  {1130, 2440}, {1480, 2190}, {1390, 1800}, {1010, 1590},
                          {1240, 1220}, {1660, 1060}, {2080, 1240}, {2440, 980},  {2300, 600},  {2640, 380}};
constexpr int kPointCount = int(std::size(kPoints));

}  // namespace

ApiReply createWorldMapGame(ApiContext& context, const ApiRequest& call) {
  bool ok = false;
  const int point = call.value("id").toInt(&ok);
  const QSet<int> won = context.worldMap.wonPoints(call.userId);
  if (!ok || point < 1 || point > kPointCount) return ApiReply::error("unknown fight");
  if (point > 1 && !won.contains(point - 1)) return ApiReply::error("win the fight before this one first");
  if (const auto running = context.fight.pendingFor(call.userId))
    return ApiReply::ok({{"idg", running->idg}});  // one game at a time: enter the running one
  const qint64 idg = context.fight.createGame(call.userId, 0);
  if (idg <= 0) return ApiReply::error("the fight could not be created");
  context.worldMap.recordGame(idg, call.userId, point);
  return ApiReply::ok({{"idg", idg}});
}

void addWorldMapRoutes(ApiRouter& router, ApiContext& context) {
  router.add("GET", "/worldmaps", [&context](const ApiRequest& call) {
    if (!call.ownId()) return ApiReply::error("unknown user");
    const QSet<int> won = context.worldMap.wonPoints(call.userId);
    auto points = Json::array();
    for (int i = 0; i < kPointCount; ++i)
      points.push_back({{"x", kPoints[i].x()}, {"y", kPoints[i].y()}, {"done", won.contains(i + 1)}});
    return ApiReply::ok({{"worldmappoint", std::move(points)}});
  });
}

}  // namespace sandbox
