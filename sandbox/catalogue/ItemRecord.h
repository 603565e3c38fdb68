#pragma once
// The JSON item record a client reads, as the catalogue list and the fight
// server's "getitem" answer both send it.
#include "Catalogue.h"

#include <nlohmann/json.hpp>

namespace sandbox {

// lang "fr" gives French names and descriptions; anything else English.
nlohmann::ordered_json itemRecord(const CatalogueItem& item, const QString& lang);

}  // namespace sandbox
