// libraries and decks: the deck editor's lists, moves and equipment.
#include "Routes.h"

#include "EquipSlots.h"
#include "catalogue/Catalogue.h"
#include "db/CharacterStore.h"
#include "db/LibraryStore.h"
#include "db/MarketStore.h"

namespace sandbox {
namespace {

constexpr int kMaxDeck = 24;
constexpr int kMinDeck = 5;

Json cardRecord(const OwnedCard& card, bool withSlot = false) {
  Json record{{"id", card.itemId}, {"dbid", card.dbid}};
  if (withSlot) record["equip"] = card.equip.toStdString();
  return record;
}

qint64 dbidOf(const ApiRequest& call) {
  bool ok = false;
  const qint64 dbid = (call.has("dbid") ? call.value("dbid") : call.tail).toLongLong(&ok);
  return ok ? dbid : 0;
}

// Heavy weapons take both hands: equipping one frees the other arm slot.
bool twoHanded(const CatalogueItem& item) { return item.type == "arm" && item.level >= 3; }

ApiReply equip(ApiContext& context, const ApiRequest& call) {
  const auto card = context.library.find(call.userId, dbidOf(call));
  if (!card || !card->inDeck) return ApiReply::error("This card is not in your deck.");
  const CatalogueItem* item = findItem(card->itemId);
  const QString kind = item ? slotKind(item->type) : QString();
  if (kind.isEmpty()) return ApiReply::error("This card cannot be equipped.");
  const auto character = context.characters.find(call.userId);
  if (!character || item->level > character->level + 1) return ApiReply::error("Your level is too low.");

  const QStringList kindSlots = slotsOfKind(kind);
  QString slot;
  if (call.has("target")) {
    slot = "e" + call.value("target");
    if (!kindSlots.contains(slot)) return ApiReply::error("This card does not fit there.");
  } else {
    QStringList taken;
    for (const OwnedCard& owned : context.library.deck(call.userId))
      if (!owned.equip.isEmpty() && owned.dbid != card->dbid) taken << owned.equip;
    for (const QString& candidate : kindSlots)
      if (!taken.contains(candidate)) {
        slot = candidate;
        break;
      }
    if (slot.isEmpty() && kindSlots.size() > 1) return ApiReply::ok({{"ok", "choose"}, {"col", kind.toStdString()}});
    if (slot.isEmpty()) slot = kindSlots.front();
  }

  auto goback = Json::array();
  context.library.clearSlot(call.userId, slot);
  if (kind == "arm" && twoHanded(*item)) {
    const QString other = slot == "erarm" ? "elarm" : "erarm";
    context.library.clearSlot(call.userId, other);
    goback.push_back({{"col", other.toStdString()}});
  }
  if (!context.library.setEquip(call.userId, card->dbid, slot)) return ApiReply::error("Equipping failed.");
  return ApiReply::ok({{"ok", "ok"}, {"col", slot.mid(1).toStdString()}, {"goback", std::move(goback)}});
}

}  // namespace

void addDeckRoutes(ApiRouter& router, ApiContext& context) {
  router.add("GET", "/libraries", [&context](const ApiRequest& call) {
    const qint64 userId = call.ownId();
    if (!userId) return ApiReply::error("unknown user");
    const int level = call.value("level").toInt();
    const QString type = call.value("type");
    auto library = Json::array();
    for (const OwnedCard& card : context.library.cards(userId)) {
      const CatalogueItem* item = findItem(card.itemId);
      if (card.inDeck || !item || context.market.isOnSale(card.dbid)) continue;
      if ((level > 0 && item->level != level) || (!type.isEmpty() && item->type != type)) continue;
      library.push_back(cardRecord(card));
    }
    return ApiReply::ok({{"library", std::move(library)}});
  });

  router.add("GET", "/decks", [&context](const ApiRequest& call) {
    if (!call.ownId()) return ApiReply::error("unknown user");
    auto deck = Json::array();
    for (const OwnedCard& card : context.library.deck(call.userId))
      if (card.equip.isEmpty()) deck.push_back(cardRecord(card));
    return ApiReply::ok({{"deck", std::move(deck)}});
  });

  router.add("GET", "/decks/equipment", [&context](const ApiRequest& call) {
    if (!call.ownId()) return ApiReply::error("unknown user");
    auto equipment = Json::array();
    for (const OwnedCard& card : context.library.deck(call.userId))
      if (!card.equip.isEmpty()) equipment.push_back(cardRecord(card, true));
    return ApiReply::ok({{"equipment", std::move(equipment)}});
  });

  router.add("GET", "/decks/equipable", [&context](const ApiRequest& call) {
    if (!call.ownId()) return ApiReply::error("unknown user");
    const auto character = context.characters.find(call.userId);
    auto equipable = Json::array();
    for (const OwnedCard& card : context.library.deck(call.userId)) {
      const CatalogueItem* item = findItem(card.itemId);
      if (card.equip.isEmpty() && item && character && !slotKind(item->type).isEmpty() &&
          item->level <= character->level + 1)
        equipable.push_back(cardRecord(card));
    }
    return ApiReply::ok({{"equipable", std::move(equipable)}});
  });

  router.add("POST", "/decks", [&context](const ApiRequest& call) {
    const auto card = context.library.find(call.userId, dbidOf(call));
    if (!card) return ApiReply::error("This card is not yours.");
    if (card->inDeck) return ApiReply::error("This card is already in your deck.");
    if (context.market.isOnSale(card->dbid)) return ApiReply::error("This card is on sale.");
    if (context.library.deck(call.userId).size() >= size_t(kMaxDeck))
      return ApiReply::error(QString("A deck holds at most %1 cards.").arg(kMaxDeck).toStdString());
    if (!context.library.setInDeck(call.userId, card->dbid, true)) return ApiReply::error("Moving failed.");
    return ApiReply::empty();
  });

  router.addPrefix("DELETE", "/decks/", [&context](const ApiRequest& call) {
    const auto card = context.library.find(call.userId, dbidOf(call));
    if (!card || !card->inDeck) return ApiReply::error("This card is not in your deck.");
    if (context.library.deck(call.userId).size() <= size_t(kMinDeck))
      return ApiReply::error(QString("A deck needs at least %1 cards.").arg(kMinDeck).toStdString());
    if (!context.library.setInDeck(call.userId, card->dbid, false)) return ApiReply::error("Moving failed.");
    return ApiReply::empty();
  });

  router.add("POST", "/decks/equipment", [&context](const ApiRequest& call) { return equip(context, call); });
}

}  // namespace sandbox
