#include "Catalogue.h"

namespace cards {

namespace {

// Equal keys for every pair of ids that json::looseEqual holds equal.
QString looseKey(const Json& id) {
  if (id.is_string()) {
    bool ok = false;
    const double d = json::text(id).trimmed().toDouble(&ok);
    return ok ? "n" + json::text(Json(d)) : "s" + json::text(id);
  }
  if (id.is_number()) return "n" + json::text(Json(id.get<double>()));
  return "o" + json::dump(id);
}

}  // namespace

void Catalogue::setBigdb(Json items) {
  bigdb_ = items.is_array() || items.is_object() ? std::move(items) : Json::array();
  index_.clear();
  for (const Json& record : bigdb_) index_[looseKey(json::at(record, "id"))].push_back(&record);
}

const Json* Catalogue::findBigDb(const Json& id) const {
  if (id.is_null()) return nullptr;
  auto it = index_.constFind(looseKey(id));
  if (it == index_.constEnd()) return nullptr;
  for (const Json* record : *it)
    if (json::looseEqual(json::at(*record, "id"), id)) return record;
  return nullptr;
}

}  // namespace cards
