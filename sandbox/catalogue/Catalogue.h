#pragma once
// The item catalogue the sandbox serves, and the game-rule data of each item
// that the fight rules read.
#include <QString>
#include <QStringList>
#include <vector>

namespace sandbox {

// What a card does in a fight. The fight rules interpret it.
struct CardEffect {
  QString kind;    // "DMG", "LIF", "STR", "INT", "DEX", "WIZ", "CONS", "ACTION", "TIME",
                   // "BURST", "BURSTALL", "STEAL"
  int amount = 0;  // signed, for stat effects and DMG (positive = that many points)
  QString target;  // "opponent", "self", "card" (a card in play), "any"
};

struct CatalogueItem {
  int id = 0;
  QString type;    // one of: head neck body gauntlet arm finger feet artefact spell shield guild
  int level = 1;   // 1..4
  int action = 1;  // action points to play it
  int nbuse = 1;   // uses once in play
  QString nameEn, nameFr;
  QString descEn, descFr;           // may be empty
  QStringList caracs;               // characteristics (lstCarac names)
  QStringList types;                // lstType names
  QStringList equipConditions;      // lstEquipCondition names
  QStringList effectNames;          // lstItemEffect names
  QStringList effectConditions;     // lstEffectCondition names (one list shared by every effect)
  QStringList bounds;               // lstItemBound names; empty: key absent
  std::vector<CardEffect> effects;  // rules: applied in order when played (spells) or used (the rest)
  QString pimg() const { return QString("/image/item/%1.jpg").arg(id); }
};

const std::vector<CatalogueItem>& catalogue();
const CatalogueItem* findItem(int id);

}  // namespace sandbox
