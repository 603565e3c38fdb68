#pragma once
// The item catalogue `bigdb` and its index by item id. It is replaced as a
// whole through setBigdb (by the sign-in chain, its one writer) and read by
// every card and list.
#include "platform/Json.h"

#include <QHash>
#include <QString>
#include <vector>

namespace cards {

class Catalogue {
 public:
  const Json& bigdb() const { return bigdb_; }
  // Anything but a list or an object leaves an empty catalogue.
  void setBigdb(Json items);
  // The first record whose id equals id loosely ("7" finds 7 and 7 finds "7"), or nullptr.
  const Json* findBigDb(const Json& id) const;

 private:
  Json bigdb_ = Json::array();
  // Loose key -> records in catalogue order.
  QHash<QString, std::vector<const Json*>> index_;
};

}  // namespace cards
