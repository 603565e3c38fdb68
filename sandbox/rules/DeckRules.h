#pragma once
// What may go into a deck and which equipment slot a card takes. Pure: the
// routes read the deck from the store, ask here, and apply the verdict.
#include "catalogue/Catalogue.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace sandbox {

struct DeckLimits {
  static constexpr int kMaxCards = 30;
  static constexpr int kMinCards = 5;  // a fight deals five cards to each side
  static constexpr int kMaxCopies = 3;
  static constexpr int kLevelsAbove = 1;  // items up to the character's level + 1
};

enum class DeckVerdict { Allowed, DeckFull, TooManyCopies, LevelTooHigh, DeckTooSmall };

// deckItems: the item ids of the deck's cards, equipped ones included.
DeckVerdict mayAdd(const std::vector<int>& deckItems, const CatalogueItem& item, int characterLevel);
DeckVerdict mayRemove(int deckSize);

// The slot kind of an item ("head", "arm", "finger", ...); empty when it cannot be equipped.
// A shield is held in either hand, so its kind is "arm".
QString slotKind(const CatalogueItem& item);
// The full slot keys of a kind, in the order free slots are filled: "arm" -> {"erarm", "elarm"}.
QStringList slotsOfKind(const QString& kind);
// A two-handed weapon holds both arm slots: it sits in one, the other stays empty.
bool twoHanded(const CatalogueItem& item);

// Full slot key -> item id of the card in it.
using HeldEquipment = std::map<QString, int>;

struct EquipPlan {
  enum class Outcome { Equip, Choose, NotEquipable, WrongSlot, GuildLordOnly };
  Outcome outcome = Outcome::NotEquipable;
  QString kind;       // the card's slot kind; what a Choose asks about
  QString slot;       // Equip: the full key the card goes to
  QStringList freed;  // Equip: other slots whose cards go back to the deck
};

// target: the slot the player chose, without its leading "e"; empty for none.
EquipPlan planEquip(const HeldEquipment& held, const CatalogueItem& item, const QString& target, bool guildLord);

}  // namespace sandbox
