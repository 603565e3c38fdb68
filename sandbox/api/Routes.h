#pragma once
// The game API calls, registered by resource.
#include "ApiContext.h"
#include "ApiRouter.h"

namespace sandbox {

void addAccountRoutes(ApiRouter& router, ApiContext& context);    // welcome, gettoken, users
void addCatalogueRoutes(ApiRouter& router, ApiContext& context);  // items/list
void addPersoRoutes(ApiRouter& router, ApiContext& context);      // persos, persos/players
void addGameRoutes(ApiRouter& router, ApiContext& context);       // games, results and rewards

}  // namespace sandbox
