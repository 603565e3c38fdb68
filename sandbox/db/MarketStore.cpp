/*
 * Keeps the list of cards for sale and finds the cheapest offers for a viewer. It touches only the
 * market table: ownership and payment are not handled here, so a sale needs further steps by the
 * caller. The queries share select, which expects the columns dbid, seller, itemid and price in
 * that order.
 */
#include "MarketStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace sandbox {

bool MarketStore::createTables() {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  return query.exec(
             "CREATE TABLE IF NOT EXISTS market (dbid INTEGER PRIMARY KEY, seller INTEGER NOT NULL,"
             " itemid INTEGER NOT NULL, price INTEGER NOT NULL)") &&
         query.exec("CREATE INDEX IF NOT EXISTS market_item ON market(itemid, price)");
}

// dbid is the primary key, so a copy already on sale is refused with false and its old price
// stays.
bool MarketStore::add(qint64 dbid, qint64 seller, int itemId, int price) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("INSERT INTO market (dbid, seller, itemid, price) VALUES (?, ?, ?, ?)");
  query.addBindValue(dbid);
  query.addBindValue(seller);
  query.addBindValue(itemId);
  query.addBindValue(price);
  return query.exec();
}

// The seller is part of the condition, so an offer is removed only in its own seller's name.
bool MarketStore::remove(qint64 dbid, qint64 seller) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("DELETE FROM market WHERE dbid = ? AND seller = ?");
  query.addBindValue(dbid);
  query.addBindValue(seller);
  return query.exec() && query.numRowsAffected() == 1;
}

bool MarketStore::isOnSale(qint64 dbid) const {
  return !select("SELECT dbid, seller, itemid, price FROM market WHERE dbid = ?", {dbid}).empty();
}

std::vector<Offer> MarketStore::offersOf(qint64 seller) const {
  return select("SELECT dbid, seller, itemid, price FROM market WHERE seller = ? ORDER BY dbid", {seller});
}

// The viewer is excluded inside the subquery as well as outside. Say viewer 3 asks 50 for item 12
// while sellers 7 and 9 ask 80: without the inner test the subquery would pick the viewer's own
// offer, the outer test would drop it, and item 12 would vanish. As written, the lower dbid of the
// two at 80 is returned.
std::vector<Offer> MarketStore::cheapestByItem(qint64 viewer) const {
  // The lowest price per item; the oldest copy among equal prices.
  return select(
      "SELECT m.dbid, m.seller, m.itemid, m.price FROM market m WHERE m.seller <> ? AND m.dbid ="
      " (SELECT n.dbid FROM market n WHERE n.itemid = m.itemid AND n.seller <> ?"
      "  ORDER BY n.price, n.dbid LIMIT 1) ORDER BY m.itemid",
      {viewer, viewer});
}

std::optional<Offer> MarketStore::cheapestOf(int itemId, qint64 viewer) const {
  auto offers = select(
      "SELECT dbid, seller, itemid, price FROM market WHERE itemid = ? AND seller <> ?"
      " ORDER BY price, dbid LIMIT 1",
      {itemId, viewer});
  if (offers.empty()) return std::nullopt;
  return offers.front();
}

// Binds the values in order, one for each placeholder, which is why the viewer is passed twice in
// cheapestByItem. A failed query gives an empty list, so isOnSale then answers false.
std::vector<Offer> MarketStore::select(const QString& sql, const std::vector<qint64>& values) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(sql);
  for (qint64 value : values) query.addBindValue(value);
  std::vector<Offer> offers;
  if (!query.exec()) return offers;
  while (query.next())
    offers.push_back(Offer{query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toInt(),
                           query.value(3).toInt()});
  return offers;
}

}  // namespace sandbox
