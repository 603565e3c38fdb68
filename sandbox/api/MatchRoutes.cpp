// The versus queue and fight requests between players.
#include "Routes.h"

#include "PlayerText.h"
#include "db/CharacterStore.h"
#include "db/ComputerPlayerStore.h"
#include "db/MatchStore.h"
#include "fight/FightService.h"

namespace sandbox {
namespace {

constexpr int kVersusLevel = 2;
constexpr qint64 kRegistrationSeconds = 5 * 60;

constexpr Phrase kTooLow{"You must be level 2 or more to fight other players.",
                         "Vous devez être au moins de niveau 2 pour affronter d'autres joueurs."};
constexpr Phrase kUnknownPlayer{"This player cannot be found.", "Ce joueur est introuvable."};
constexpr Phrase kSelf{"You cannot fight yourself.", "Vous ne pouvez pas vous combattre vous-même."};
constexpr Phrase kGone{"This fight proposal no longer stands.", "Cette proposition de combat n'existe plus."};

// A proposal stands while its author waits for the answer; one who left without withdrawing
// is offline soon after.
bool stands(const ApiContext& context, const FightRequest& request) {
  return request.code == 0 && context.presence.isOnline(request.from, context.now());
}

// A computer-played account that is awake answers after a short while: yes, unless it is fighting.
void computerAnswers(ApiContext& context, const FightRequest& request) {
  if (request.code != 0 || !context.computers.isAwake(request.to)) return;
  if (context.now() - request.since < context.computerAnswerDelay) return;
  if (context.fight.isPlaying(request.to)) {
    context.matches.answer(request.id, MatchStore::kRefused);
    return;
  }
  if (context.fight.createGame(request.from, request.to, {}, FightService::Seat2::Computer) > 0)
    context.matches.answer(request.id, MatchStore::kAccepted);
}

// The player's own proposal: 0 while unanswered, then 1 refused or 10 accepted.
ApiReply ownProposal(ApiContext& context, qint64 userId) {
  auto request = context.matches.proposalOf(userId);
  if (request) computerAnswers(context, *request);
  request = context.matches.proposalOf(userId);
  if (!request) return ApiReply::ok({{"code", 0}});
  return ApiReply::ok({{"code", request->code}, {"id", request->id}});
}

ApiReply proposalToMe(ApiContext& context, qint64 userId) {
  for (const FightRequest& waiting : context.matches.waitingFor(userId)) {
    if (!stands(context, waiting)) continue;
    const auto from = context.characters.find(waiting.from);
    return ApiReply::ok({{"code", 1},
                         {"id", waiting.id},
                         {"mem2", waiting.from},
                         {"pseudo", from ? from->pseudo.toStdString() : std::string()}});
  }
  return ApiReply::ok({{"code", 0}});
}

// Accepting starts the game, the proposer in the first seat; the answer is given once the game exists.
ApiReply accept(ApiContext& context, const ApiRequest& call) {
  const auto request = context.matches.request(call.positive("id"));
  if (!request || request->to != call.userId || request->from != call.positive("userid") || !stands(context, *request))
    return refuse(context, call.userId, kGone);
  const qint64 idg = context.fight.createGame(request->from, call.userId);
  if (idg <= 0) return ApiReply::error("the game could not be created");
  context.matches.answer(request->id, MatchStore::kAccepted);
  return ApiReply::ok({{"ok", 1}, {"idg", idg}});
}

}  // namespace

ApiReply joinVersusQueue(ApiContext& context, const ApiRequest& call) {
  const auto character = context.characters.find(call.userId);
  if (!character || character->level < kVersusLevel) return refuse(context, call.userId, kTooLow);
  if (const auto running = context.fight.pendingFor(call.userId))
    return ApiReply::ok({{"ok", 1}, {"idg", running->idg}});
  context.matches.dropRegisteredBefore(context.now() - kRegistrationSeconds);
  for (qint64 opponent : context.matches.othersInQueue(call.userId, context.now() - kRegistrationSeconds)) {
    context.matches.leaveQueue(opponent);
    if (context.fight.isPlaying(opponent)) continue;  // met someone else meanwhile
    context.matches.leaveQueue(call.userId);
    // The one who waited longer takes the first seat.
    return ApiReply::ok({{"ok", 1}, {"idg", context.fight.createGame(opponent, call.userId)}});
  }
  context.matches.enqueue(call.userId, context.now());
  return ApiReply::ok({{"ok", 1}});
}

void matchLoneWaiter(ApiContext& context, qint64 userId) {
  const auto since = context.matches.queuedSince(userId);
  if (!since || context.versusComputerDelay < 0) return;
  const qint64 waited = context.now() - *since;
  if (waited < context.versusComputerDelay || waited > kRegistrationSeconds) return;
  context.matches.leaveQueue(userId);
  if (!context.fight.isPlaying(userId)) context.fight.createGame(userId, 0);
}

void addMatchRoutes(ApiRouter& router, ApiContext& context) {
  // Leaving the queue always answers with a body: the waiting screen closes on it.
  router.add("DELETE", "/games", [&context](const ApiRequest& call) {
    if (!call.ownId()) return ApiReply::error("unknown user");
    context.matches.leaveQueue(call.userId);
    return ApiReply::ok({{"ok", 1}});
  });

  // The player's own proposal and its answer; with type=to, a proposal waiting for the player.
  router.add("GET", "/games/requests", [&context](const ApiRequest& call) {
    if (call.value("type") == QLatin1String("to")) return proposalToMe(context, call.userId);
    return ownProposal(context, call.userId);
  });

  router.add("POST", "/games/requests", [&context](const ApiRequest& call) {
    const qint64 to = call.positive("id");
    if (to == call.userId) return refuse(context, call.userId, kSelf);
    if (!to || !context.characters.find(to)) return refuse(context, call.userId, kUnknownPlayer);
    return ApiReply::ok({{"ok", 1}, {"id", context.matches.propose(call.userId, to, context.now())}});
  });

  router.add("PUT", "/games/requests", [&context](const ApiRequest& call) { return accept(context, call); });

  // id=me withdraws the player's own proposal; a request id refuses a proposal made to the player.
  router.add("DELETE", "/games/requests", [&context](const ApiRequest& call) {
    if (call.value("id") == QLatin1String("me")) {
      context.matches.withdraw(call.userId);
      return ApiReply::ok({{"ok", 1}});
    }
    const auto request = context.matches.request(call.positive("id"));
    if (!request || request->to != call.userId || !context.matches.answer(request->id, MatchStore::kRefused))
      return refuse(context, call.userId, kGone);
    return ApiReply::ok({{"ok", 1}});
  });
}

}  // namespace sandbox
