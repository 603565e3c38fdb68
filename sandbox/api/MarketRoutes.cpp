// markets: offers of cards between players, for gold.
#include "Routes.h"

#include "catalogue/Catalogue.h"
#include "db/CharacterStore.h"
#include "db/LibraryStore.h"
#include "db/MarketStore.h"

namespace sandbox {
namespace {

constexpr int kMaxPrice = 1000000;

Json offerRecord(const Offer& offer) { return {{"id", offer.itemId}, {"dbid", offer.dbid}, {"price", offer.price}}; }

qint64 dbidOf(const ApiRequest& call) {
  bool ok = false;
  const qint64 dbid = (call.has("dbid") ? call.value("dbid") : call.tail).toLongLong(&ok);
  return ok ? dbid : 0;
}

ApiReply buy(ApiContext& context, const ApiRequest& call) {
  bool idOk = false, priceOk = false;
  const int itemId = call.value("id").toInt(&idOk);
  const int price = call.value("price").toInt(&priceOk);
  if (!idOk || !priceOk) return ApiReply::error("Unknown offer.");
  const auto offer = context.market.cheapestOf(itemId, call.userId);
  if (!offer) return ApiReply::error("This card is no longer on sale.");
  if (offer->price > price) return ApiReply::error("The price has changed.");
  if (!context.characters.spendGold(call.userId, offer->price)) return ApiReply::error("You do not have enough gold.");
  if (!context.library.transfer(offer->dbid, offer->seller, call.userId)) {
    context.characters.addReward(call.userId, offer->price, 0);
    return ApiReply::error("This card is no longer on sale.");
  }
  context.market.remove(offer->dbid, offer->seller);
  context.characters.addReward(offer->seller, offer->price, 0);
  const auto next = context.market.cheapestOf(itemId, call.userId);
  const auto buyer = context.characters.find(call.userId);
  return ApiReply::ok({{"ok", "ok"}, {"cheap", next ? next->price : 0}, {"balance", buyer ? buyer->gold : 0}});
}

}  // namespace

void addMarketRoutes(ApiRouter& router, ApiContext& context) {
  // id=me: the player's own offers; id=all: the cheapest offer of every other player's item.
  router.add("GET", "/markets", [&context](const ApiRequest& call) {
    auto sales = Json::array();
    if (call.value("id") == QLatin1String("all")) {
      const int level = call.value("level").toInt();
      const QString type = call.value("type");
      for (const Offer& offer : context.market.cheapestByItem(call.userId)) {
        const CatalogueItem* item = findItem(offer.itemId);
        if (!item || (level > 0 && item->level != level) || (!type.isEmpty() && item->type != type)) continue;
        sales.push_back(offerRecord(offer));
      }
    } else if (call.ownId()) {
      for (const Offer& offer : context.market.offersOf(call.userId)) sales.push_back(offerRecord(offer));
    } else {
      return ApiReply::error("unknown user");
    }
    return ApiReply::ok({{"sales", std::move(sales)}});
  });

  router.add("POST", "/markets", [&context](const ApiRequest& call) {
    const auto card = context.library.find(call.userId, dbidOf(call));
    if (!card) return ApiReply::error("This card is not yours.");
    if (card->inDeck) return ApiReply::error("Take this card out of your deck first.");
    if (context.market.isOnSale(card->dbid)) return ApiReply::error("This card is already on sale.");
    bool ok = false;
    const int price = call.value("price").trimmed().toInt(&ok);
    if (!ok || price <= 0 || price > kMaxPrice) return ApiReply::error("Your price must be greater than 0.");
    if (!context.market.add(card->dbid, call.userId, card->itemId, price)) return ApiReply::error("Selling failed.");
    return ApiReply::ok({{"ok", 1}});
  });

  router.addPrefix("DELETE", "/markets/", [&context](const ApiRequest& call) {
    if (!context.market.remove(dbidOf(call), call.userId)) return ApiReply::error("This offer is not yours.");
    return ApiReply::ok({{"ok", 1}});
  });

  router.add("POST", "/markets/buy", [&context](const ApiRequest& call) { return buy(context, call); });
}

}  // namespace sandbox
