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

// POST /games with type "worldmap": the fight of one map point against the computer.
ApiReply createWorldMapGame(ApiContext& context, const ApiRequest& call);

// POST /games with type "versus": joins the queue, or meets the player who waits longest.
ApiReply joinVersusQueue(ApiContext& context, const ApiRequest& call);
// A player alone in the queue for a while gets a computer opponent.
void matchLoneWaiter(ApiContext& context, qint64 userId);

}  // namespace sandbox
