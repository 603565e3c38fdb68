/*
 * Holds the whole card catalogue as a table in code and serves it as a list sorted by id. On first
 * use, build turns each compact Row into a CatalogueItem, decoding the texts and cutting the
 * "a|b|c" lists, then sorts the result. catalogue keeps that list for the rest of the run, and
 * findItem searches it by halves, which works only because of the sort. Nothing changes the items
 * afterwards, so callers may hold pointers to them.
 */
#include "Catalogue.h"

#include <algorithm>

namespace sandbox {
namespace {

// Shortens the table's effect entries. The values fill CardEffect by position: kind, then amount,
// then target.
CardEffect fx(const char* kind, int amount, const char* target) {
  return CardEffect{kind, amount, target};
}

// One row of the table below; lists are written as "a|b|c".
struct Row {
  // Must be unique, as findItem returns a single item per id. Players' libraries and guild
  // artefacts refer to cards by this number, so renumbering a row would turn cards already owned
  // into others.
  int id;
  // One word for the card's family. The value "guild" has an effect elsewhere: RewardPayer leaves
  // such cards out of the rewards for a win.
  const char* type;
  // The table uses levels 1 to 4. The reward draw is capped at 4, so a card of a higher level
  // would never be won.
  int level, action, nbuse;
  // Rows are filled by position, and the texts from here to bounds all have the same type. Two of
  // them swapped, or one left out and another doubled, would still compile and only show as wrong
  // text in the game.
  const char* en;
  const char* fr;
  // Either description may be left as "", which gives an empty string. The table leaves out both
  // languages together.
  const char* descEn;
  const char* descFr;
  // A list of short tags such as "fire|magic".
  const char* caracs;
  // Finer than type: the Dagger has type "arm" here but "weapon|dagger" in this list.
  const char* types;
  // Each part is one condition: the War Hammer has "Strength 14|Level 3", which becomes two
  // entries. An empty text means no condition.
  const char* equipConditions;
  // Wording for the player, written by hand beside effects and not derived from it. The two must
  // be changed together: the Tower Shield says "Constitution +4|Dexterity -1" and carries CONS 4
  // and DEX -1.
  const char* effectNames;
  // Wording too; the target that code can read is the one inside each effect.
  const char* effectConditions;
  // Empty for most cards; otherwise "Character", "Guild" or both, as on the Guild Relic.
  const char* bounds;
  // The part that code works with. Kinds are compared as exact text, so the spelling counts:
  // wisdom is "WIZ" and constitution "CONS". A kind spelt otherwise would be skipped without an
  // error when equipment is added up. Negative amounts lower a value, and the kinds that destroy
  // or steal cards carry 0.
  std::vector<CardEffect> effects;
};

// Skipping empty parts makes "" an empty list rather than a list of one empty text, so a card
// without conditions has none to show. The table's texts are UTF-8.
QStringList split(const char* text) {
  return QString::fromUtf8(text).split('|', Qt::SkipEmptyParts);
}

// Rows are grouped by family for reading, not by id: the Dagger, id 2, stands among the weapons
// after id 23. A new row can go wherever it fits, as build sorts them later. The table is made
// anew at each call, and build is the one caller.
std::vector<Row> rows() {
  return {
      // Spells: applied once when played.
      {1, "spell", 1, 2, 1, "Fireball", "Boule de feu", "Hurls a ball of flame at the enemy.",
       "Lance une boule de flammes sur l'ennemi.", "fire|magic", "spell|attack", "", "Damage 6", "on enemy", "",
       {fx("DMG", 6, "opponent")}},
      {3, "spell", 1, 1, 1, "Healing Light", "Lumière guérisseuse", "", "", "light|magic", "spell|care", "",
       "Life +5", "on self", "", {fx("LIF", 5, "self")}},
      {4, "spell", 1, 1, 1, "Might", "Puissance", "", "", "magic", "spell|blessing", "", "Strength +2", "on self",
       "", {fx("STR", 2, "self")}},
      {5, "spell", 1, 1, 1, "Weakness", "Faiblesse", "", "", "shadow|magic", "spell|curse", "", "Strength -2",
       "on enemy", "", {fx("STR", -2, "opponent")}},
      {6, "spell", 1, 1, 1, "Insight", "Clairvoyance", "", "", "magic", "spell|blessing", "", "Intelligence +2",
       "on self", "", {fx("INT", 2, "self")}},
      {7, "spell", 2, 1, 1, "Confusion", "Confusion", "The mind of the enemy wanders.",
       "L'esprit de l'ennemi s'égare.", "shadow|magic", "spell|curse", "", "Intelligence -2", "on enemy", "",
       {fx("INT", -2, "opponent")}},
      {8, "spell", 1, 1, 1, "Swiftness", "Célérité", "", "", "air|magic", "spell|blessing", "", "Dexterity +2",
       "on self", "", {fx("DEX", 2, "self")}},
      {9, "spell", 2, 1, 1, "Clumsiness", "Maladresse", "", "", "shadow|magic", "spell|curse", "", "Dexterity -2",
       "on enemy", "", {fx("DEX", -2, "opponent")}},
      {10, "spell", 2, 1, 1, "Wisdom of Ages", "Sagesse des âges", "", "", "light|magic", "spell|blessing", "",
       "Wisdom +2", "on self", "", {fx("WIZ", 2, "self")}},
      {11, "spell", 2, 1, 1, "Folly", "Folie", "", "", "shadow|magic", "spell|curse", "", "Wisdom -2", "on enemy",
       "", {fx("WIZ", -2, "opponent")}},
      {12, "spell", 1, 1, 1, "Stone Skin", "Peau de pierre", "Your skin hardens like granite.",
       "Votre peau durcit comme le granit.", "earth|magic", "spell|blessing", "", "Constitution +2", "on self", "",
       {fx("CONS", 2, "self")}},
      {13, "spell", 2, 1, 1, "Frailty", "Fragilité", "", "", "shadow|magic", "spell|curse", "", "Constitution -2",
       "on enemy", "", {fx("CONS", -2, "opponent")}},
      {14, "spell", 2, 1, 1, "Haste", "Hâte", "", "", "air|magic", "spell|blessing", "", "Action +1", "on self", "",
       {fx("ACTION", 1, "self")}},
      {15, "spell", 3, 2, 1, "Exhaustion", "Épuisement", "", "", "shadow|magic", "spell|curse", "Level 3",
       "Action -1", "on enemy", "", {fx("ACTION", -1, "opponent")}},
      {16, "spell", 3, 1, 1, "Time Warp", "Distorsion du temps", "Bends the hourglass in your favour.",
       "Courbe le sablier en votre faveur.", "time|magic", "spell|blessing", "", "Time +20", "on self", "",
       {fx("TIME", 20, "self")}},
      {17, "spell", 3, 1, 1, "Time Drain", "Vol du temps", "", "", "time|shadow", "spell|curse", "", "Time -20",
       "on enemy", "", {fx("TIME", -20, "opponent")}},
      {18, "spell", 2, 2, 1, "Shatter", "Fracas", "Breaks one card in play to pieces.",
       "Brise en morceaux une carte en jeu.", "earth|magic", "spell|destruction", "", "Destroy", "one card in play",
       "", {fx("BURST", 0, "card")}},
      {19, "spell", 4, 3, 1, "Cataclysm", "Cataclysme", "", "", "fire|earth", "spell|destruction", "Level 4",
       "Destroy all", "every card in play", "Character", {fx("BURSTALL", 0, "any")}},
      {20, "spell", 3, 2, 1, "Thief's Hand", "Main du voleur", "Takes a card in play from the enemy.",
       "Prend une carte en jeu à l'ennemi.", "shadow", "spell|theft", "", "Steal", "one enemy card", "",
       {fx("STEAL", 0, "card")}},
      {21, "spell", 3, 2, 1, "Lightning Bolt", "Éclair", "", "", "air|magic", "spell|attack", "", "Damage 9",
       "on enemy", "", {fx("DMG", 9, "opponent")}},
      {22, "spell", 3, 2, 1, "Greater Healing", "Grande guérison", "", "", "light|magic", "spell|care", "",
       "Life +10", "on self", "", {fx("LIF", 10, "self")}},
      {23, "spell", 4, 3, 1, "Meteor", "Météore", "A star falls upon the battlefield.",
       "Une étoile tombe sur le champ de bataille.", "fire|earth", "spell|attack", "Level 4", "Damage 12",
       "on enemy", "Character", {fx("DMG", 12, "opponent")}},
      // Weapons: put in play, then used on the enemy or on a card.
      {2, "arm", 1, 1, 3, "Dagger", "Dague", "", "", "steel|blade", "weapon|dagger", "", "Damage 3",
       "on enemy or card", "", {fx("DMG", 3, "any")}},
      {24, "arm", 1, 1, 3, "Short Sword", "Épée courte", "A plain blade for a beginner.",
       "Une lame simple pour débuter.", "steel|blade", "weapon|sword", "", "Damage 4", "on enemy or card", "",
       {fx("DMG", 4, "any")}},
      {25, "arm", 2, 2, 3, "Battle Axe", "Hache de bataille", "", "", "steel|heavy", "weapon|axe", "Strength 12",
       "Damage 5", "on enemy or card", "", {fx("DMG", 5, "any")}},
      {26, "arm", 3, 2, 2, "War Hammer", "Marteau de guerre", "", "", "steel|heavy", "weapon|hammer",
       "Strength 14|Level 3", "Damage 7", "on enemy or card", "", {fx("DMG", 7, "any")}},
      {27, "arm", 4, 3, 2, "Dragon Lance", "Lance du dragon", "Forged in dragon fire.", "Forgée au feu du dragon.",
       "steel|fire", "weapon|lance", "Level 4", "Damage 9", "on enemy or card", "Character",
       {fx("DMG", 9, "any")}},
      // Shields.
      {28, "shield", 1, 1, 2, "Wooden Shield", "Bouclier de bois", "", "", "wood", "armour|shield", "",
       "Constitution +2", "on self", "", {fx("CONS", 2, "self")}},
      {29, "shield", 2, 1, 2, "Iron Shield", "Bouclier de fer", "", "", "iron", "armour|shield", "Strength 11",
       "Constitution +3", "on self", "", {fx("CONS", 3, "self")}},
      {30, "shield", 3, 2, 2, "Tower Shield", "Pavois", "Heavy, but nothing goes through.",
       "Lourd, mais rien ne passe.", "iron|heavy", "armour|shield", "Strength 13",
       "Constitution +4|Dexterity -1", "on self", "", {fx("CONS", 4, "self"), fx("DEX", -1, "self")}},
      {31, "shield", 4, 2, 3, "Aegis", "Égide", "", "", "mithril|light", "armour|shield", "Level 4",
       "Constitution +6", "on self", "Character", {fx("CONS", 6, "self")}},
      // Head.
      {32, "head", 1, 1, 2, "Leather Cap", "Coiffe de cuir", "", "", "leather", "armour|helmet", "",
       "Constitution +1", "on self", "", {fx("CONS", 1, "self")}},
      {33, "head", 2, 1, 2, "Iron Helm", "Heaume de fer", "", "", "iron", "armour|helmet", "", "Constitution +2",
       "on self", "", {fx("CONS", 2, "self")}},
      {34, "head", 4, 2, 2, "Crown of Wisdom", "Couronne de sagesse", "Worn by the sages of old.",
       "Portée par les sages d'antan.", "gold|magic", "jewel|crown", "Wisdom 14", "Wisdom +3", "on self",
       "Character", {fx("WIZ", 3, "self")}},
      // Neck.
      {35, "neck", 1, 1, 2, "Amulet of Vigour", "Amulette de vigueur", "", "", "silver", "jewel|amulet", "",
       "Life +3", "on self", "", {fx("LIF", 3, "self")}},
      {36, "neck", 2, 1, 2, "Pendant of Insight", "Pendentif de clairvoyance", "", "", "silver|magic",
       "jewel|amulet", "", "Intelligence +2", "on self", "", {fx("INT", 2, "self")}},
      {37, "neck", 4, 2, 1, "Torc of Kings", "Torque des rois", "", "", "gold", "jewel|torc", "Level 4",
       "Action +1", "on self", "", {fx("ACTION", 1, "self")}},
      // Body.
      {38, "body", 1, 1, 2, "Padded Jerkin", "Pourpoint matelassé", "", "", "cloth", "armour|body", "",
       "Constitution +1", "on self", "", {fx("CONS", 1, "self")}},
      {39, "body", 2, 2, 2, "Chainmail", "Cotte de mailles", "Rings of steel, woven tight.",
       "Des anneaux d'acier serrés.", "steel", "armour|body", "Strength 12", "Constitution +3|Dexterity -1",
       "on self", "", {fx("CONS", 3, "self"), fx("DEX", -1, "self")}},
      {40, "body", 3, 1, 2, "Mage Robe", "Robe de mage", "", "", "cloth|magic", "armour|robe", "Intelligence 13",
       "Intelligence +3", "on self", "", {fx("INT", 3, "self")}},
      {41, "body", 4, 2, 2, "Dragon Scale Armour", "Armure en écailles de dragon", "", "", "scale|fire",
       "armour|body", "Level 4", "Constitution +5", "on self", "Character", {fx("CONS", 5, "self")}},
      // Gauntlets.
      {42, "gauntlet", 1, 1, 2, "Leather Gloves", "Gants de cuir", "", "", "leather", "armour|gloves", "",
       "Dexterity +1", "on self", "", {fx("DEX", 1, "self")}},
      {43, "gauntlet", 2, 1, 2, "Iron Gauntlets", "Gantelets de fer", "", "", "iron", "armour|gloves", "",
       "Strength +2", "on self", "", {fx("STR", 2, "self")}},
      {44, "gauntlet", 3, 2, 2, "Gauntlets of Fury", "Gantelets de furie", "Every blow lands harder.",
       "Chaque coup frappe plus fort.", "iron|fire", "armour|gloves", "Strength 13", "Strength +3", "on self", "",
       {fx("STR", 3, "self")}},
      // Fingers.
      {45, "finger", 1, 1, 2, "Copper Ring", "Anneau de cuivre", "", "", "copper", "jewel|ring", "", "Wisdom +1",
       "on self", "", {fx("WIZ", 1, "self")}},
      {46, "finger", 2, 1, 1, "Ring of Haste", "Anneau de hâte", "", "", "silver|air", "jewel|ring", "",
       "Action +1", "on self", "", {fx("ACTION", 1, "self")}},
      {47, "finger", 3, 2, 1, "Ring of Thieves", "Anneau des voleurs", "", "", "gold|shadow", "jewel|ring",
       "Dexterity 13", "Steal", "one enemy card", "", {fx("STEAL", 0, "card")}},
      {48, "finger", 4, 2, 2, "Signet of Power", "Chevalière de puissance", "", "", "gold|magic", "jewel|ring",
       "Level 4", "Strength +2|Intelligence +2", "on self", "Character",
       {fx("STR", 2, "self"), fx("INT", 2, "self")}},
      // Feet.
      {49, "feet", 1, 1, 2, "Sandals", "Sandales", "", "", "leather", "armour|boots", "", "Dexterity +1",
       "on self", "", {fx("DEX", 1, "self")}},
      {50, "feet", 2, 1, 2, "Boots of Speed", "Bottes de vitesse", "", "", "leather|air", "armour|boots", "",
       "Dexterity +2", "on self", "", {fx("DEX", 2, "self")}},
      {51, "feet", 4, 2, 2, "Winged Boots", "Bottes ailées", "Your feet barely touch the ground.",
       "Vos pieds effleurent à peine le sol.", "leather|air|magic", "armour|boots", "Level 4",
       "Dexterity +3|Time +10", "on self", "", {fx("DEX", 3, "self"), fx("TIME", 10, "self")}},
      // Artefacts.
      {52, "artefact", 2, 2, 2, "Orb of Fire", "Orbe de feu", "", "", "fire|crystal", "artefact|orb",
       "Intelligence 12", "Damage 4", "on enemy", "", {fx("DMG", 4, "opponent")}},
      {53, "artefact", 3, 1, 1, "Hourglass of Ages", "Sablier des âges", "", "", "time|crystal",
       "artefact|hourglass", "", "Time +30", "on self", "", {fx("TIME", 30, "self")}},
      {54, "artefact", 4, 3, 1, "Horn of Doom", "Cor du destin", "Its call shakes every card from the table.",
       "Son appel balaie chaque carte de la table.", "bone|shadow", "artefact|horn", "Level 4", "Destroy all",
       "every card in play", "Character", {fx("BURSTALL", 0, "any")}},
      // Guild items.
      {55, "guild", 2, 1, 2, "Guild Banner", "Bannière de guilde", "", "", "cloth", "guild|banner", "Guild member",
       "Strength +1", "on self", "Guild", {fx("STR", 1, "self")}},
      {56, "guild", 3, 1, 2, "Guild Standard", "Étendard de guilde", "Raised high over the guild's ranks.",
       "Dressé haut au-dessus des rangs de la guilde.", "cloth|gold", "guild|standard", "Guild member",
       "Constitution +2", "on self", "Guild", {fx("CONS", 2, "self")}},
      {57, "guild", 4, 2, 1, "Guild Relic", "Relique de guilde", "", "", "gold|magic", "guild|relic",
       "Guild lord", "Life +8", "on self", "Guild|Character", {fx("LIF", 8, "self")}},
  };
}

// Copies the rows field by field into the form the rest of the program uses. A field added to Row
// needs its own line here, or its value stops at the table.
std::vector<CatalogueItem> build() {
  std::vector<CatalogueItem> items;
  // The temporary vector lives until the loop ends. The reference is not const so that the effects
  // can be moved out of each row.
  for (Row& r : rows()) {
    CatalogueItem it;
    it.id = r.id;
    it.type = r.type;
    it.level = r.level;
    it.action = r.action;
    it.nbuse = r.nbuse;
    // Names and descriptions hold accented letters, as in "Épée courte", so they are decoded
    // explicitly as UTF-8.
    it.nameEn = QString::fromUtf8(r.en);
    it.nameFr = QString::fromUtf8(r.fr);
    it.descEn = QString::fromUtf8(r.descEn);
    it.descFr = QString::fromUtf8(r.descFr);
    // From here on the texts are lists, each cut at the bars by split.
    it.caracs = split(r.caracs);
    it.types = split(r.types);
    it.equipConditions = split(r.equipConditions);
    it.effectNames = split(r.effectNames);
    it.effectConditions = split(r.effectConditions);
    it.bounds = split(r.bounds);
    // Moved rather than copied, since the row is dropped after this pass and its effects are not
    // read again.
    it.effects = std::move(r.effects);
    items.push_back(std::move(it));
  }
  // findItem relies on this order. Without it the binary search could miss cards that exist,
  // starting with the Dagger, which the table lists out of order.
  std::sort(items.begin(), items.end(),
            [](const CatalogueItem& a, const CatalogueItem& b) { return a.id < b.id; });
  return items;
}

}  // namespace

const std::vector<CatalogueItem>& catalogue() {
  // Built at the first call and kept until the program ends; the language makes sure that threads
  // arriving together build it once. Being const, the vector never reallocates, so references and
  // item pointers taken from it stay valid.
  static const std::vector<CatalogueItem> items = build();
  return items;
}

// The pointer belongs to the catalogue and must not be deleted. Ids come from stored data, so
// callers have to handle null for one the table does not hold.
const CatalogueItem* findItem(int id) {
  const auto& items = catalogue();
  // Finds the first item whose id is not below the one asked for, which may be a different item or
  // the end of the list.
  auto it = std::lower_bound(items.begin(), items.end(), id,
                             [](const CatalogueItem& item, int key) { return item.id < key; });
  // The end is tested before the item is read. Id 58 is past the last card and stops there; id 0
  // lands on card 1, whose id differs, so both give null.
  return (it != items.end() && it->id == id) ? &*it : nullptr;
}

}  // namespace sandbox
