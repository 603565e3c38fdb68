// items/list: the whole catalogue in the asked language.
#include "Routes.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ItemRecord.h"

namespace sandbox {

// The handler needs no shared state and no token. It builds the list anew on each call, and a
// missing lg reaches itemRecord as an empty language.
void addCatalogueRoutes(ApiRouter& router, ApiContext&) {
  router.add(
      "GET", "/items/list",
      [](const ApiRequest& call) {
        const QString lang = call.value("lg");
        auto items = Json::array();
        for (const CatalogueItem& item : catalogue()) items.push_back(itemRecord(item, lang));
        return ApiReply::ok({{"items", std::move(items)}});
      },
      ApiRouter::Access::Open);
}

}  // namespace sandbox
