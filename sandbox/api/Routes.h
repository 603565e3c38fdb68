#pragma once
// The game API calls, registered by resource.
#include "ApiContext.h"
#include "ApiRouter.h"

namespace sandbox {

void addAccountRoutes(ApiRouter& router, ApiContext& context);    // welcome, gettoken, users
void addCatalogueRoutes(ApiRouter& router, ApiContext& context);  // items/list
void addPersoRoutes(ApiRouter& router, ApiContext& context);      // persos, persos/players
void addDeckRoutes(ApiRouter& router, ApiContext& context);       // libraries, decks, equipment
void addMarketRoutes(ApiRouter& router, ApiContext& context);     // markets
void addWorldMapRoutes(ApiRouter& router, ApiContext& context);   // worldmaps
void addMatchRoutes(ApiRouter& router, ApiContext& context);      // versus queue, fight requests
void addGameRoutes(ApiRouter& router, ApiContext& context);       // games, results and rewards
void addFriendRoutes(ApiRouter& router, ApiContext& context);     // friends, friend requests
void addGuildRoutes(ApiRouter& router, ApiContext& context);      // guilds, guild invitations
void addRankRoutes(ApiRouter& router, ApiContext& context);       // friends/rank, guilds/rank

// POST /games with type "worldmap": the fight of one map point against the computer.
ApiReply createWorldMapGame(ApiContext& context, const ApiRequest& call);

// POST /games with type "versus": joins the queue, or meets the player who waits longest.
ApiReply joinVersusQueue(ApiContext& context, const ApiRequest& call);
// A player alone in the queue for a while gets a computer opponent.
void matchLoneWaiter(ApiContext& context, qint64 userId);

// The character summary's guild fields and friend request count, in the order the summary lists them.
Json socialSummary(const ApiContext& context, qint64 userId);
// The player a typed pseudonym names, compared without case; 0 when nobody.
qint64 playerNamed(const ApiContext& context, const QString& pseudo);
// A player as the friend lists, the guild tree and the rankings show one; empty when unknown.
Json playerRecord(const ApiContext& context, qint64 userId);

}  // namespace sandbox
