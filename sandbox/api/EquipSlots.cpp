/*
 * Maps an item type to its slot kind and a kind to its slot keys; both give an empty result for
 * what cannot be equipped.
 */
#include "EquipSlots.h"

namespace sandbox {

QString slotKind(const QString& itemType) {
  if (itemType == "shield") return "arm";  // a shield is held in either hand
  static const QStringList equipable = {"head", "neck", "body", "gauntlet", "arm", "finger", "feet", "guild"};
  return equipable.contains(itemType) ? itemType : QString();
}

QStringList slotsOfKind(const QString& kind) {
  if (kind == "arm") return {"erarm", "elarm"};
  if (kind == "finger") return {"erfinger1", "erfinger2", "elfinger1", "elfinger2"};
  if (kind.isEmpty()) return {};
  // A single-slot kind only gains the prefix: "head" gives "ehead". The kind is not checked here,
  // so pass one from slotKind.
  return {"e" + kind};
}

}  // namespace sandbox
