// games: the pending game, the finished game's result and its reward.
#include "Routes.h"

#include "RewardPayer.h"
#include "fight/FightService.h"

#include <memory>

namespace sandbox {

void addGameRoutes(ApiRouter& router, ApiContext& context) {
  // The world map and the versus queue ask with a type; the answer is the same game.
  router.add("GET", "/games", [&context](const ApiRequest& call) {
    const qint64 userId = call.ownId();
    if (!userId) return ApiReply::error("unknown user");
    // Runs before the lookup, so that a game it sets up for a player waiting alone can appear in
    // this same answer.
    matchLoneWaiter(context, userId);
    const auto pending = context.fight.pendingFor(userId);
    // With no game the value is an empty array; with one it is an object, not an array of one. A
    // client must accept both shapes.
    if (!pending) return ApiReply::ok({{"gamespending", Json::array()}});
    return ApiReply::ok({{"gamespending",
                          {{"idg", pending->idg},
                           {"p", pending->seat},
                           {"host", context.fightHost.toStdString()},
                           {"port", context.fight.port()},
                           {"pwd", pending->pwd.toStdString()}}}});
  });

  router.add("GET", "/games/checkresults", [&context](const ApiRequest& call) {
    const qint64 userId = call.ownId();
    if (!userId) return ApiReply::error("unknown user");
    const auto result = context.fight.unpaidResultFor(userId);
    // When no unpaid result waits, the entry is still sent, with an empty res and an idg of 0.
    return ApiReply::ok(
        {{"gamesresults",
          {{"res", result ? result->res.toStdString() : std::string()}, {"idg", result ? result->idg : 0}}}});
  });

  // Handlers are stored as std::function, which needs them copyable. The shared pointer lets every
  // copy use one RewardPayer and keeps it alive as long as the route.
  auto payer = std::make_shared<RewardPayer>(context);
  router.add("PUT", "/games", [&context, payer](const ApiRequest& call) {
    const QString action = call.value("action");
    // "loose" is the spelling the client must send. The action is only checked for being one of
    // the two words; the payment follows the recorded outcome.
    if (action != QLatin1String("win") && action != QLatin1String("loose")) return ApiReply::error("unknown action");
    bool ok = false;
    const qint64 idg = call.value("id").toLongLong(&ok);
    if (!ok || idg <= 0) return ApiReply::error("unknown game");
    QString outcome;
    // Marked before anything is paid, and a false result stops here, so a reward is paid only
    // after this call has succeeded. It also fills in outcome, which decides the branch below: a
    // recorded outcome other than "win" is paid as a loss.
    if (!context.fight.markPaid(idg, call.userId, &outcome)) return ApiReply::error("no result waits for this game");
    // A claim that differs from the recorded outcome is paid as the outcome.
    if (outcome != QLatin1String("win")) return ApiReply::ok(payer->payLoss(call.userId));
    return ApiReply::ok(payer->payWin(call.userId));
  });

  // Both types take their remaining variables from the same call. A missing type reads as empty
  // and is refused as unknown.
  router.add("POST", "/games", [&context](const ApiRequest& call) {
    const QString type = call.value("type");
    if (type == QLatin1String("worldmap")) return createWorldMapGame(context, call);
    if (type == QLatin1String("versus")) return joinVersusQueue(context, call);
    return ApiReply::error("unknown game type");
  });
}

}  // namespace sandbox
