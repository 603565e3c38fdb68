// friends and friend requests: asking, answering, the lists with who is online,
// and ending a friendship on both sides.
#include "Routes.h"

#include "PlayerText.h"
#include "db/CharacterStore.h"
#include "db/ComputerPlayerStore.h"
#include "db/FriendStore.h"

namespace sandbox {
namespace {

// In these phrases %1 stands for the other player's name, and the handlers pass a name only with
// the phrases that contain it. Both languages need the same markers.
constexpr Phrase kSent{"Your friend request was sent to %1.", "Votre demande d'ami a été envoyée à %1."};
constexpr Phrase kNowFriends{"%1 is now your friend.", "%1 est maintenant votre ami."};
constexpr Phrase kSelf{"You cannot be your own friend.", "Vous ne pouvez pas être votre propre ami."};
constexpr Phrase kAlready{"%1 is already your friend.", "%1 est déjà votre ami."};
constexpr Phrase kAsked{"You have already asked %1.", "Vous avez déjà fait une demande à %1."};
constexpr Phrase kNoRequest{"This friend request no longer exists.", "Cette demande d'ami n'existe plus."};
constexpr Phrase kNotFriend{"This player is not your friend.", "Ce joueur n'est pas votre ami."};

// A computer-played account counts as online while it is awake, even if it has made no API call
// that presence could have noted.
bool isOnline(const ApiContext& context, qint64 userId) {
  return context.presence.isOnline(userId, context.now()) || context.computers.isAwake(userId);
}

// The asked player: by user id from the player details popup, else by pseudonym.
qint64 askedPlayer(const ApiContext& context, const ApiRequest& call) {
  // Once an id is sent it alone decides: a malformed id, or one without a character, gives 0 and
  // does not fall back to the pseudo.
  if (call.has("id")) {
    const qint64 id = call.positive("id");
    return context.characters.find(id) ? id : 0;
  }
  return playerNamed(context, call.value("pseudo"));
}

// Settles a request in order: unknown player, oneself, existing friend, repeated request, then the
// cases that make friends at once. Only what is left becomes a waiting request.
ApiReply ask(ApiContext& context, const ApiRequest& call) {
  const qint64 me = call.userId, other = askedPlayer(context, call);
  if (!other) return refuse(context, me, kNoSuchPlayer);
  // Tested before any store is consulted about the pair, so no request or friendship from a player
  // to themselves can arise here.
  if (other == me) return refuse(context, me, kSelf);
  const QString name = context.characters.find(other)->pseudo;
  if (context.friends.areFriends(me, other)) return refuse(context, me, kAlready, {name});
  // The first argument is the player who asks and the second the one asked; the test below swaps
  // them to find a request coming the other way.
  if (context.friends.hasRequest(me, other)) return refuse(context, me, kAsked, {name});
  // Asked by both sides, or asking a computer-played account that is awake: friends at once.
  if (context.friends.hasRequest(other, me) || context.computers.isAwake(other)) {
    // The reply differs from the waiting case only in its message, so the client learns from the
    // text that the friendship already stands.
    if (!context.friends.befriend(me, other, context.now())) return ApiReply::error("friendship failed");
    return ApiReply::ok({{"msg", say(context, me, kNowFriends, {name})}});
  }
  if (!context.friends.addRequest(me, other, context.now())) return ApiReply::error("request failed");
  return ApiReply::ok({{"msg", say(context, me, kSent, {name})}});
}

}  // namespace

void addFriendRoutes(ApiRouter& router, ApiContext& context) {
  router.add("GET", "/friends", [&context](const ApiRequest& call) {
    if (!call.ownId()) return ApiReply::error("unknown user");
    auto friends = Json::array();
    for (qint64 id : context.friends.friendsOf(call.userId)) {
      Json record = playerRecord(context, id);
      // A friend with no player record is left out of the list, and the others are still sent.
      if (record.is_null()) continue;
      // Added to the record for this list alone; the list of requests does not say who is online.
      record["tt"] = isOnline(context, id) ? 1 : 0;
      friends.push_back(std::move(record));
    }
    // The requests entry is a number here, while "/friends/requests" uses the same name for an
    // array of players.
    return ApiReply::ok({{"requests", context.friends.requestCount(call.userId)}, {"friends", std::move(friends)}});
  });

  router.add("GET", "/friends/requests", [&context](const ApiRequest& call) {
    if (!call.ownId()) return ApiReply::error("unknown user");
    auto requests = Json::array();
    for (qint64 id : context.friends.requestsTo(call.userId))
      if (Json record = playerRecord(context, id); !record.is_null()) requests.push_back(std::move(record));
    return ApiReply::ok({{"requests", std::move(requests)}});
  });

  // Accepting: only a request made to the caller.
  router.add("POST", "/friends", [&context](const ApiRequest& call) {
    // The id names the player who asked, and the caller goes second as the one asked. Swapping the
    // two would let players accept their own requests. A missing or malformed id is passed as 0.
    if (!context.friends.accept(call.positive("id"), call.userId, context.now()))
      return refuse(context, call.userId, kNoRequest);
    return ApiReply::ok({{"ok", 1}});
  });

  router.add("DELETE", "/friends", [&context](const ApiRequest& call) {
    // Either friend may end it: the caller comes first and the friend to drop second.
    if (!context.friends.unfriend(call.userId, call.positive("id"))) return refuse(context, call.userId, kNotFriend);
    return ApiReply::ok({{"ok", 1}});
  });

  // The same path serves asking with POST and refusing with DELETE, while accepting is a POST on
  // "/friends".
  router.add("POST", "/friends/requests", [&context](const ApiRequest& call) { return ask(context, call); });

  // Refusing: only a request made to the caller.
  router.add("DELETE", "/friends/requests", [&context](const ApiRequest& call) {
    // The asker comes first again, so this cannot withdraw a request that the caller sent to
    // someone else.
    if (!context.friends.removeRequest(call.positive("id"), call.userId))
      return refuse(context, call.userId, kNoRequest);
    return ApiReply::ok({{"ok", 1}});
  });
}

}  // namespace sandbox
