// welcome, gettoken and users: what sign-in reads and writes.
#include "Routes.h"

#include "db/AccountStore.h"
#include "db/CharacterStore.h"

namespace sandbox {

// Each handler captures context by reference and stays in the router, so context must outlive the
// router.
void addAccountRoutes(ApiRouter& router, ApiContext& context) {
  using Access = ApiRouter::Access;

  router.add(
      "GET", "/welcome",
      [&context](const ApiRequest&) {
        return ApiReply::ok(
            {{"release", context.release.toStdString()}, {"releasedb", context.releasedb.toStdString()}});
      },
      Access::Open);

  router.addPrefix(
      "GET", "/gettoken/",
      [&context](const ApiRequest& call) {
        // The tail holds at least one character, because a prefix route does not match its bare
        // prefix. An empty token means no identity was found, and that answer still goes out with
        // status 200 and an error text.
        const QString token = context.accounts.issueToken(call.tail);
        if (token.isEmpty()) return ApiReply::error("unknown identity");
        return ApiReply::ok({{"bearer", token.toStdString()}});
      },
      Access::Open);

  router.add("GET", "/users", [&context](const ApiRequest& call) {
    const qint64 userId = call.ownId();
    const auto account = context.accounts.find(userId);
    // An id that is absent or belongs to someone else gives 0, and gets the same answer as a
    // missing account.
    if (!userId || !account) return ApiReply::error("unknown user");
    // An account without a character is still answered, with an empty pseudo and a balance of 0.
    const auto character = context.characters.find(userId);
    return ApiReply::ok({{"pseudo", character ? character->pseudo.toStdString() : std::string()},
                         {"balance", character ? character->gold : 0},
                         {"tuto", account->tuto},
                         {"userid", userId}});
  });

  // The tutorial flag ("?tuto" with tutodone) and the push identifier (notiftoken).
  router.add("PUT", "/users", [&context](const ApiRequest& call) {
    const qint64 userId = call.ownId();
    if (!userId) return ApiReply::error("unknown user");
    bool changed = false;
    // Only "1" sets the flag: "true" or an empty value stores 0.
    if (call.has("tutodone")) changed |= context.accounts.setTuto(userId, call.value("tutodone") == "1" ? 1 : 0);
    if (call.has("notiftoken")) changed |= context.accounts.setPushId(userId, call.value("notiftoken").left(256));
    // Also reached when neither variable was sent. One setter that returns true is enough for the
    // ok reply.
    if (!changed) return ApiReply::error("nothing to change");
    return ApiReply::ok({{"ok", 1}});
  });
}

}  // namespace sandbox
