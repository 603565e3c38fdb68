// markets: offers of cards between players, for gold.
#include "Routes.h"

#include "CollectionInput.h"
#include "CollectionRefusals.h"
#include "catalogue/Catalogue.h"
#include "db/CharacterStore.h"
#include "db/LibraryStore.h"
#include "db/MarketStore.h"
#include "db/Transaction.h"
#include "rules/DeckRules.h"

#include <limits>

namespace sandbox {
namespace {

Json offerRecord(const Offer& offer) { return {{"id", offer.itemId}, {"dbid", offer.dbid}, {"price", offer.price}}; }

// id=me: the player's own offers; id=all: the cheapest offer of each item that others sell.
ApiReply listOffers(ApiContext& context, const ApiRequest& call) {
  auto sales = Json::array();
  if (call.value("id") == QLatin1String("all")) {
    // A missing or unreadable level becomes 0, which switches the level filter off, as an empty
    // type does for the type filter.
    const int level = call.value("level").toInt();
    const QString type = call.value("type");
    for (const Offer& offer : context.market.cheapestByItem(call.userId)) {
      const CatalogueItem* item = findItem(offer.itemId);
      // An offer whose item the catalogue does not know is left out, even without filters.
      if (!item || (level > 0 && item->level != level) || (!type.isEmpty() && item->type != type)) continue;
      sales.push_back(offerRecord(offer));
    }
  } else if (call.ownId()) {
    for (const Offer& offer : context.market.offersOf(call.userId)) sales.push_back(offerRecord(offer));
  } else {
    return refuse(context, call.userId, Refusal::OwnListsOnly);
  }
  return ApiReply::ok({{"sales", std::move(sales)}});
}

// A card of the deck may be sold too: it leaves the deck and its slot as it goes on sale.
ApiReply sell(ApiContext& context, const ApiRequest& call) {
  const auto id = dbidOf(call);
  // The lookup includes the caller's user id, so somebody else's card is answered like one that
  // does not exist.
  const auto card = id ? context.library.find(call.userId, *id) : std::nullopt;
  if (!card) return refuse(context, call.userId, Refusal::NotYours);
  if (context.market.isOnSale(card->dbid)) return refuse(context, call.userId, Refusal::AlreadyOnSale);
  const auto price = priceOf(call);
  if (!price) return refuse(context, call.userId, Refusal::BadPrice, kMaxPrice);
  // mayRemove() is given the deck's size before the card leaves. Cards outside the deck skip this
  // test.
  if (card->inDeck && mayRemove(int(context.library.deck(call.userId).size())) != DeckVerdict::Allowed)
    return refuse(context, call.userId, Refusal::DeckTooSmall, DeckLimits::kMinCards);

  Transaction sale(context.connection);
  // The steps are joined with &&, so the first failure skips the rest, commit() included. A card
  // outside the deck goes straight to add().
  const bool done = sale.active() && (!card->inDeck || context.library.setInDeck(call.userId, card->dbid, false)) &&
                    context.market.add(card->dbid, call.userId, card->itemId, *price) && sale.commit();
  if (!done) return refuse(context, call.userId, Refusal::Failed);
  return ApiReply::ok(Json::object());
}

ApiReply withdraw(ApiContext& context, const ApiRequest& call) {
  const auto id = dbidOf(call);
  // The seller is passed along with the card, so a player can take back only an offer of their
  // own.
  if (!id || !context.market.remove(*id, call.userId)) return refuse(context, call.userId, Refusal::NotYourOffer);
  return ApiReply::ok(Json::object());
}

// The cheapest offer of the item at the named price or below. The buyer's gold, the seller's gold,
// the card and the offer change in one transaction: a failure at any step leaves all four as they were.
ApiReply buy(ApiContext& context, const ApiRequest& call) {
  const qint64 buyer = call.userId;
  // The upper bound is that of int, so the casts to int below lose nothing.
  const auto itemId = wholeNumber(call.value("id"), 1, std::numeric_limits<int>::max());
  if (!itemId || !findItem(int(*itemId))) return refuse(context, buyer, Refusal::UnknownItem);
  // This is the most the buyer will pay, not the price charged. With 50 named, an offer at 40
  // costs 40, and one at 60 is refused as PriceRisen.
  const auto price = priceOf(call);
  if (!price) return refuse(context, buyer, Refusal::BadPrice, kMaxPrice);

  // Opened before the offer and the gold are read, so the checks and the changes belong to one
  // transaction. The refusals before the first change have only read.
  Transaction trade(context.connection);
  if (!trade.active()) return refuse(context, buyer, Refusal::Failed);
  const auto offer = context.market.cheapestOf(int(*itemId), buyer);
  if (!offer) return refuse(context, buyer, Refusal::NoLongerOnSale);
  if (offer->price > *price) return refuse(context, buyer, Refusal::PriceRisen);
  const auto before = context.characters.find(buyer);
  if (!before || before->gold < offer->price) return refuse(context, buyer, Refusal::NotEnoughGold);
  // spendGold() comes first, so a failed payment ends the chain before the seller or the card is
  // touched. The offer's own price moves on both sides, which keeps the total gold the same.
  const bool done = context.characters.spendGold(buyer, offer->price) &&
                    context.characters.addGold(offer->seller, offer->price) &&
                    context.library.transfer(offer->dbid, offer->seller, buyer) &&
                    context.market.remove(offer->dbid, offer->seller) && trade.commit();
  if (!done) return refuse(context, buyer, Refusal::Failed);

  // Read after the commit, so the reply shows the next cheapest offer and the balance once the
  // trade is done. A cheap of 0 means that no other player's offer is left.
  const auto next = context.market.cheapestOf(int(*itemId), buyer);
  const auto after = context.characters.find(buyer);
  return ApiReply::ok({{"ok", "ok"}, {"cheap", next ? next->price : 0}, {"balance", after ? after->gold : 0}});
}

}  // namespace

void addMarketRoutes(ApiRouter& router, ApiContext& context) {
  router.add("GET", "/markets", [&context](const ApiRequest& call) { return listOffers(context, call); });
  router.add("POST", "/markets", [&context](const ApiRequest& call) { return sell(context, call); });
  // A prefix route, because the path goes on after /markets/ to name the card. The buy route below
  // is a POST and does not collide with it.
  router.addPrefix("DELETE", "/markets/", [&context](const ApiRequest& call) { return withdraw(context, call); });
  router.add("POST", "/markets/buy", [&context](const ApiRequest& call) { return buy(context, call); });
}

}  // namespace sandbox
