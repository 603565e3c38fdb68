// libraries and decks: the deck editor's lists, moves and equipment.
#include "Routes.h"

#include "CollectionInput.h"
#include "CollectionRefusals.h"
#include "catalogue/Catalogue.h"
#include "db/CharacterStore.h"
#include "db/LibraryStore.h"
#include "db/MarketStore.h"
#include "db/Transaction.h"
#include "rules/DeckRules.h"

#include <QSet>

namespace sandbox {
namespace {

// The id is the catalogue item and dbid the single copy, so two copies of one card differ only in
// dbid. The deck calls that change something take the dbid.
Json cardRecord(const OwnedCard& card, bool withSlot = false) {
  Json record{{"id", card.itemId}, {"dbid", card.dbid}};
  if (withSlot) record["equip"] = card.equip.toStdString();
  return record;
}

// The key names the list in the reply. An empty set of cards still gives an empty array under it.
ApiReply cardList(const char* key, const std::vector<OwnedCard>& cards, bool withSlot = false) {
  auto list = Json::array();
  for (const OwnedCard& card : cards) list.push_back(cardRecord(card, withSlot));
  return ApiReply::ok({{key, std::move(list)}});
}

// Cards the player holds outside the deck and the market, filtered by level (0: all) and type ("": all).
std::vector<OwnedCard> libraryOf(ApiContext& context, qint64 userId, int level, const QString& type) {
  // Gathered once up front, so each card is checked against a set and not with a market query of
  // its own.
  QSet<qint64> onSale;
  for (const Offer& offer : context.market.offersOf(userId)) onSale.insert(offer.dbid);
  std::vector<OwnedCard> cards;
  for (const OwnedCard& card : context.library.cards(userId)) {
    const CatalogueItem* item = findItem(card.itemId);
    // A card whose item is not in the catalogue is dropped, since its level and type cannot be
    // known.
    if (card.inDeck || !item || onSale.contains(card.dbid)) continue;
    // The filters combine: level 3 with type "head" keeps only the cards that meet both. A
    // negative level filters nothing, like 0.
    if ((level > 0 && item->level != level) || (!type.isEmpty() && item->type != type)) continue;
    cards.push_back(card);
  }
  return cards;
}

// The first test guards against an empty std::function, which would throw when called.
bool leadsGuild(const ApiContext& context, qint64 userId) { return context.isGuildLord && context.isGuildLord(userId); }

// Maps each occupied slot to the item id in it, the form planEquip works on. Cards with an empty
// equip are in the deck but not worn, and are left out.
HeldEquipment heldEquipment(const std::vector<OwnedCard>& deck) {
  HeldEquipment held;
  for (const OwnedCard& card : deck)
    if (!card.equip.isEmpty()) held[card.equip] = card.itemId;
  return held;
}

// Checks run from ownership to deck rules, and the first that fails decides the refusal the player
// reads. Nothing is written until all of them pass.
ApiReply addToDeck(ApiContext& context, const ApiRequest& call) {
  const auto id = dbidOf(call);
  const auto card = id ? context.library.find(call.userId, *id) : std::nullopt;
  const CatalogueItem* item = card ? findItem(card->itemId) : nullptr;
  // A bad or missing dbid, a copy the player does not hold and an item unknown to the catalogue
  // all get this one answer.
  if (!card || !item) return refuse(context, call.userId, Refusal::NotYours);
  if (card->inDeck) return refuse(context, call.userId, Refusal::AlreadyInDeck);
  // Being on sale and being in the deck exclude each other here; libraryOf relies on the same two
  // tests to list what is free.
  if (context.market.isOnSale(card->dbid)) return refuse(context, call.userId, Refusal::OnSale);
  std::vector<int> deckItems;
  for (const OwnedCard& owned : context.library.deck(call.userId)) deckItems.push_back(owned.itemId);
  const auto character = context.characters.find(call.userId);
  // mayAdd gets the item id of every copy in the deck, repeats included, so that copies can be
  // counted. A player without a character is judged as level 1.
  switch (mayAdd(deckItems, *item, character ? character->level : 1)) {
    case DeckVerdict::Allowed: break;
    case DeckVerdict::DeckFull: return refuse(context, call.userId, Refusal::DeckFull, DeckLimits::kMaxCards);
    case DeckVerdict::TooManyCopies:
      return refuse(context, call.userId, Refusal::TooManyCopies, DeckLimits::kMaxCopies);
    case DeckVerdict::LevelTooHigh:
      // The figure is the player level needed, not the card's own: if the margin were 2, a level
      // 10 card would name level 8.
      return refuse(context, call.userId, Refusal::LevelTooHigh, item->level - DeckLimits::kLevelsAbove);
    case DeckVerdict::DeckTooSmall: break;  // only a removal can shrink the deck too far
  }
  if (!context.library.setInDeck(call.userId, card->dbid, true)) return refuse(context, call.userId, Refusal::Failed);
  return ApiReply::empty();
}

// The size is checked before the removal, on the deck as it stands with the card still in it.
ApiReply removeFromDeck(ApiContext& context, const ApiRequest& call) {
  const auto id = dbidOf(call);
  const auto card = id ? context.library.find(call.userId, *id) : std::nullopt;
  // A card the player does not own gets the same answer as one that is owned but outside the deck.
  if (!card || !card->inDeck) return refuse(context, call.userId, Refusal::NotInDeck);
  if (mayRemove(int(context.library.deck(call.userId).size())) != DeckVerdict::Allowed)
    return refuse(context, call.userId, Refusal::DeckTooSmall, DeckLimits::kMinCards);
  if (!context.library.setInDeck(call.userId, card->dbid, false)) return refuse(context, call.userId, Refusal::Failed);
  return ApiReply::empty();
}

// Equips a card from the deck in three stages: check the card, let planEquip choose the slot and
// what must leave, then write it all in one transaction. Only the Equip outcome reaches the
// writes.
ApiReply equip(ApiContext& context, const ApiRequest& call) {
  const auto id = dbidOf(call);
  const auto card = id ? context.library.find(call.userId, *id) : std::nullopt;
  if (!card || !card->inDeck) return refuse(context, call.userId, Refusal::NotInDeck);
  // A worn card is not moved straight to another slot; the request is refused instead.
  if (!card->equip.isEmpty()) return refuse(context, call.userId, Refusal::AlreadyEquipped);
  const CatalogueItem* item = findItem(card->itemId);
  if (!item) return refuse(context, call.userId, Refusal::NotEquipable);

  // The target is empty when the player named no slot, and planEquip then has to settle it or ask.
  const EquipPlan plan = planEquip(heldEquipment(context.library.deck(call.userId)), *item, call.value("target"),
                                   leadsGuild(context, call.userId));
  switch (plan.outcome) {
    case EquipPlan::Outcome::Equip: break;
    // Not a refusal: nothing has changed yet, and the reply tells the client which kind of slot to
    // ask the player about.
    case EquipPlan::Outcome::Choose: return ApiReply::ok({{"ok", "choose"}, {"col", plan.kind.toStdString()}});
    case EquipPlan::Outcome::WrongSlot: return refuse(context, call.userId, Refusal::WrongSlot);
    case EquipPlan::Outcome::GuildLordOnly: return refuse(context, call.userId, Refusal::GuildLordOnly);
    default: return refuse(context, call.userId, Refusal::NotEquipable);
  }

  // The slot's card and the displaced ones return to the deck in the same step as the new card goes in.
  Transaction change(context.connection);
  // From here on done short-circuits: after one failure no later write runs, and neither does the
  // commit.
  bool done = change.active() && context.library.clearSlot(call.userId, plan.slot);
  for (const QString& slot : plan.freed) done = done && context.library.clearSlot(call.userId, slot);
  // The slot is cleared before the new card is set, so two cards never claim it. The commit comes
  // last, so it runs only when every write has succeeded.
  done = done && context.library.setEquip(call.userId, card->dbid, plan.slot) && change.commit();
  if (!done) return refuse(context, call.userId, Refusal::Failed);

  auto goback = Json::array();
  for (const QString& slot : plan.freed) goback.push_back({{"col", slot.toStdString()}});
  // The slot key loses its first character here: "ehead" is sent as "head".
  return ApiReply::ok({{"ok", "ok"}, {"col", plan.slot.mid(1).toStdString()}, {"goback", std::move(goback)}});
}

}  // namespace

void addDeckRoutes(ApiRouter& router, ApiContext& context) {
  router.add("GET", "/libraries", [&context](const ApiRequest& call) {
    const qint64 userId = call.ownId();
    // The refusal takes call.userId because the local userId is 0 at this point, and the account
    // is needed to pick the language.
    if (!userId) return refuse(context, call.userId, Refusal::OwnListsOnly);
    // A level that is missing or not a number reads as 0, which lists every level.
    return cardList("library", libraryOf(context, userId, call.value("level").toInt(), call.value("type")));
  });

  // The deck list leaves the equipped cards out: the editor shows those in their slots.
  router.add("GET", "/decks", [&context](const ApiRequest& call) {
    if (!call.ownId()) return refuse(context, call.userId, Refusal::OwnListsOnly);
    std::vector<OwnedCard> unequipped;
    for (const OwnedCard& card : context.library.deck(call.userId))
      if (card.equip.isEmpty()) unequipped.push_back(card);
    return cardList("deck", unequipped);
  });

  router.add("GET", "/decks/equipment", [&context](const ApiRequest& call) {
    if (!call.ownId()) return refuse(context, call.userId, Refusal::OwnListsOnly);
    std::vector<OwnedCard> equipped;
    for (const OwnedCard& card : context.library.deck(call.userId))
      if (!card.equip.isEmpty()) equipped.push_back(card);
    // This is the one list that asks for the slot, as the client has to place each card.
    return cardList("equipment", equipped, true);
  });

  router.add("GET", "/decks/equipable", [&context](const ApiRequest& call) {
    if (!call.ownId()) return refuse(context, call.userId, Refusal::OwnListsOnly);
    const bool lord = leadsGuild(context, call.userId);
    std::vector<OwnedCard> equipable;
    for (const OwnedCard& card : context.library.deck(call.userId)) {
      const CatalogueItem* item = findItem(card.itemId);
      const QString kind = item ? slotKind(*item) : QString();
      // Guild pieces are offered only to a lord, using the same test that equip passes to
      // planEquip, so the list and the action agree on who may wear them.
      if (card.equip.isEmpty() && !kind.isEmpty() && (lord || kind != QLatin1String("guild")))
        equipable.push_back(card);
    }
    return cardList("equipable", equipable);
  });

  router.add("POST", "/decks", [&context](const ApiRequest& call) { return addToDeck(context, call); });
  // The dbid comes from the path here, while the two POST calls are exact routes with no tail and
  // must send it as a variable.
  router.addPrefix("DELETE", "/decks/", [&context](const ApiRequest& call) { return removeFromDeck(context, call); });
  router.add("POST", "/decks/equipment", [&context](const ApiRequest& call) { return equip(context, call); });
}

}  // namespace sandbox
