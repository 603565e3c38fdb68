#include "DeckRules.h"

#include <algorithm>

namespace sandbox {

DeckVerdict mayAdd(const std::vector<int>& deckItems, const CatalogueItem& item, int characterLevel) {
  if (int(deckItems.size()) >= DeckLimits::kMaxCards) return DeckVerdict::DeckFull;
  if (std::count(deckItems.begin(), deckItems.end(), item.id) >= DeckLimits::kMaxCopies)
    return DeckVerdict::TooManyCopies;
  if (item.level > characterLevel + DeckLimits::kLevelsAbove) return DeckVerdict::LevelTooHigh;
  return DeckVerdict::Allowed;
}

DeckVerdict mayRemove(int deckSize) {
  return deckSize <= DeckLimits::kMinCards ? DeckVerdict::DeckTooSmall : DeckVerdict::Allowed;
}

QString slotKind(const CatalogueItem& item) {
  if (item.type == QLatin1String("shield")) return "arm";
  static const QStringList equipable = {"head", "neck", "body", "gauntlet", "arm", "finger", "feet", "guild"};
  return equipable.contains(item.type) ? item.type : QString();
}

QStringList slotsOfKind(const QString& kind) {
  if (kind == QLatin1String("arm")) return {"erarm", "elarm"};
  if (kind == QLatin1String("finger")) return {"erfinger1", "erfinger2", "elfinger1", "elfinger2"};
  if (kind.isEmpty()) return {};
  return {"e" + kind};
}

bool twoHanded(const CatalogueItem& item) { return item.types.contains(QStringLiteral("two-handed")); }

namespace {

bool holdsTwoHanded(const HeldEquipment& held, const QString& slot) {
  const auto it = held.find(slot);
  const CatalogueItem* item = it == held.end() ? nullptr : findItem(it->second);
  return item && twoHanded(*item);
}

}  // namespace

EquipPlan planEquip(const HeldEquipment& held, const CatalogueItem& item, const QString& target, bool guildLord) {
  EquipPlan plan;
  plan.kind = slotKind(item);
  if (plan.kind.isEmpty()) return plan;
  if (plan.kind == QLatin1String("guild") && !guildLord) {
    plan.outcome = EquipPlan::Outcome::GuildLordOnly;
    return plan;
  }
  const QStringList kindSlots = slotsOfKind(plan.kind);
  if (!target.isEmpty()) {
    plan.slot = "e" + target;
    if (!kindSlots.contains(plan.slot)) {
      plan.outcome = EquipPlan::Outcome::WrongSlot;
      return plan;
    }
  } else if (twoHanded(item)) {
    plan.slot = kindSlots.front();  // it takes both hands whatever they hold: nothing to choose
  } else {
    for (const QString& slot : kindSlots)
      if (!held.count(slot)) {
        plan.slot = slot;
        break;
      }
    if (plan.slot.isEmpty() && kindSlots.size() > 1) {
      plan.outcome = EquipPlan::Outcome::Choose;
      return plan;
    }
    if (plan.slot.isEmpty()) plan.slot = kindSlots.front();
  }
  // The slot's own card goes back with the equip itself; these are the others it displaces.
  for (const QString& other : kindSlots)
    if (other != plan.slot && held.count(other) && (twoHanded(item) || holdsTwoHanded(held, other)))
      plan.freed << other;
  plan.outcome = EquipPlan::Outcome::Equip;
  return plan;
}

}  // namespace sandbox
