// The versus queue and fight requests between players.
#include "Routes.h"

#include "db/CharacterStore.h"
#include "db/MatchStore.h"
#include "fight/FightService.h"

#include <QDateTime>

namespace sandbox {
namespace {

qint64 now() { return QDateTime::currentSecsSinceEpoch(); }

ApiReply proposal(ApiContext& context, qint64 userId) {
  const auto request = context.matches.proposalOf(userId);
  if (!request) return ApiReply::ok({{"code", 0}});
  return ApiReply::ok({{"code", request->code}, {"id", request->id}});
}

}  // namespace

ApiReply joinVersusQueue(ApiContext& context, const ApiRequest& call) {
  if (const auto running = context.fight.pendingFor(call.userId))
    return ApiReply::ok({{"ok", 1}, {"idg", running->idg}});
  const qint64 opponent = context.matches.firstOtherInQueue(call.userId);
  if (opponent > 0 && !context.fight.pendingFor(opponent)) {
    context.matches.leaveQueue(opponent);
    context.matches.leaveQueue(call.userId);
    // The one who waited longer takes the first seat.
    return ApiReply::ok({{"ok", 1}, {"idg", context.fight.createGame(opponent, call.userId)}});
  }
  context.matches.enqueue(call.userId, now());
  return ApiReply::ok({{"ok", 1}});
}

void matchLoneWaiter(ApiContext& context, qint64 userId) {
  const auto since = context.matches.queuedSince(userId);
  if (!since || now() - *since < context.versusComputerDelay) return;
  context.matches.leaveQueue(userId);
  if (!context.fight.pendingFor(userId)) context.fight.createGame(userId, 0);
}

void addMatchRoutes(ApiRouter& router, ApiContext& context) {
  router.add("DELETE", "/games", [&context](const ApiRequest& call) {
    if (!call.ownId()) return ApiReply::error("unknown user");
    context.matches.leaveQueue(call.userId);
    return ApiReply::ok({{"ok", 1}});
  });

  // The player's own proposal and its answer; with type=to, a proposal waiting for the player.
  router.add("GET", "/games/requests", [&context](const ApiRequest& call) {
    if (call.value("type") != QLatin1String("to")) return proposal(context, call.userId);
    const auto waiting = context.matches.waitingFor(call.userId);
    if (!waiting) return ApiReply::ok({{"code", 0}});
    const auto from = context.characters.find(waiting->from);
    return ApiReply::ok({{"code", 1},
                         {"id", waiting->id},
                         {"mem2", waiting->from},
                         {"pseudo", from ? from->pseudo.toStdString() : std::string()}});
  });

  router.add("POST", "/games/requests", [&context](const ApiRequest& call) {
    const qint64 to = call.value("id").toLongLong();
    if (to <= 0 || to == call.userId || !context.characters.find(to)) return ApiReply::error("unknown player");
    return ApiReply::ok({{"ok", 1}, {"id", context.matches.propose(call.userId, to)}});
  });

  // Accepting starts the game, the proposer in the first seat.
  router.add("PUT", "/games/requests", [&context](const ApiRequest& call) {
    const auto request = context.matches.request(call.value("id").toLongLong());
    if (!request || request->to != call.userId || request->code != 0) return ApiReply::error("no such request");
    if (context.fight.pendingFor(request->from) || context.fight.pendingFor(call.userId))
      return ApiReply::error("one of you is already fighting");
    context.matches.answer(request->id, MatchStore::kAccepted);
    return ApiReply::ok({{"ok", 1}, {"idg", context.fight.createGame(request->from, call.userId)}});
  });

  // id=me withdraws the player's own proposal; a request id refuses a proposal made to the player.
  router.add("DELETE", "/games/requests", [&context](const ApiRequest& call) {
    if (call.value("id") == QLatin1String("me")) {
      context.matches.withdraw(call.userId);
      return ApiReply::ok({{"ok", 1}});
    }
    const auto request = context.matches.request(call.value("id").toLongLong());
    if (!request || request->to != call.userId) return ApiReply::error("no such request");
    context.matches.answer(request->id, MatchStore::kRefused);
    return ApiReply::ok({{"ok", 1}});
  });
}

}  // namespace sandbox
