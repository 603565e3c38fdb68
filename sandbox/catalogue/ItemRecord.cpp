/*
 * Turns one catalogue item into ordered JSON, wrapping each name list in an object with an items
 * array and picking name and description by language.
 */
#include "ItemRecord.h"

namespace sandbox {
namespace {

// Starting from array() keeps an empty list as an empty array under items instead of null.
nlohmann::ordered_json namedList(const QStringList& names) {
  auto entries = nlohmann::ordered_json::array();
  for (const QString& name : names) entries.push_back({{"name", name.toStdString()}});
  return {{"items", entries}};
}

}  // namespace

nlohmann::ordered_json itemRecord(const CatalogueItem& item, const QString& lang) {
  const bool fr = lang == QLatin1String("fr");
  nlohmann::ordered_json record;
  record["id"] = item.id;
  record["pimg"] = item.pimg().toStdString();
  record["name"] = (fr ? item.nameFr : item.nameEn).toStdString();
  record["level"] = item.level;
  record["action"] = item.action;
  record["nbuse"] = item.nbuse;
  record["type"] = item.type.toStdString();
  record["desc"] = (fr ? item.descFr : item.descEn).toStdString();
  record["lstCarac"] = namedList(item.caracs);
  record["lstType"] = namedList(item.types);
  record["lstEquipCondition"] = namedList(item.equipConditions);
  auto effects = nlohmann::ordered_json::array();
  // Effects carry no conditions of their own, so each entry repeats the item's whole
  // effectConditions list.
  for (const QString& name : item.effectNames)
    effects.push_back({{"name", name.toStdString()}, {"lstEffectCondition", namedList(item.effectConditions)}});
  record["lstItemEffect"] = {{"items", effects}};
  if (!item.bounds.isEmpty()) record["lstItemBound"] = namedList(item.bounds);
  return record;
}

}  // namespace sandbox
