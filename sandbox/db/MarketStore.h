#pragma once
// Cards on sale: one offer per card copy, at the seller's price.
#include <QString>
#include <optional>
#include <vector>

namespace sandbox {

struct Offer {
  qint64 dbid = 0;
  qint64 seller = 0;
  int itemId = 0;
  int price = 0;
};

class MarketStore {
 public:
  explicit MarketStore(QString connectionName) : connection_(std::move(connectionName)) {}
  bool createTables();

  bool add(qint64 dbid, qint64 seller, int itemId, int price);
  bool remove(qint64 dbid, qint64 seller);
  bool isOnSale(qint64 dbid) const;
  std::vector<Offer> offersOf(qint64 seller) const;
  // The cheapest offer of each item not made by the viewer, in item order.
  std::vector<Offer> cheapestByItem(qint64 viewer) const;
  std::optional<Offer> cheapestOf(int itemId, qint64 viewer) const;

 private:
  std::vector<Offer> select(const QString& sql, const std::vector<qint64>& values) const;
  QString connection_;
};

}  // namespace sandbox
