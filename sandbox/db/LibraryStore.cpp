/*
 * Records which player owns each card copy and whether it lies in the deck or fills an equipment
 * slot. These states are columns of one library row, so moving, equipping or handing over a copy
 * is a single UPDATE and its dbid stays the same. Reads go through select, which turns rows into
 * OwnedCard values. The library table must exist beforehand, since no method here creates it.
 */
#include "LibraryStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace sandbox {

// Returns 0 when the insert fails, so callers test for a positive id.
qint64 LibraryStore::add(qint64 userId, int itemId, bool inDeck, const QString& equip) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("INSERT INTO library (userid, itemid, indeck, equip) VALUES (?, ?, ?, ?)");
  query.addBindValue(userId);
  query.addBindValue(itemId);
  query.addBindValue(inDeck ? 1 : 0);
  query.addBindValue(equip.isNull() ? QStringLiteral("") : equip);  // a null text would bind SQL NULL
  if (!query.exec()) return 0;
  return query.lastInsertId().toLongLong();
}

std::vector<OwnedCard> LibraryStore::cards(qint64 userId) const { return select(userId, false); }

std::vector<OwnedCard> LibraryStore::deck(qint64 userId) const { return select(userId, true); }

// Searches only the rows of userId, so a dbid that belongs to another player gives nullopt. Each
// call loads the player's whole library.
std::optional<OwnedCard> LibraryStore::find(qint64 userId, qint64 dbid) const {
  for (const OwnedCard& card : select(userId, false))
    if (card.dbid == dbid) return card;
  return std::nullopt;
}

// Leaving the deck clears equip in the same statement, so the copy cannot stay equipped outside
// it. SQLite counts matched rows, so setting the value a copy already has still returns true;
// false means no such copy or a failed query.
bool LibraryStore::setInDeck(qint64 userId, qint64 dbid, bool inDeck) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(inDeck ? "UPDATE library SET indeck = 1 WHERE userid = ? AND dbid = ?"
                       : "UPDATE library SET indeck = 0, equip = '' WHERE userid = ? AND dbid = ?");
  query.addBindValue(userId);
  query.addBindValue(dbid);
  return query.exec() && query.numRowsAffected() == 1;
}

// Leaves other copies in the same slot alone; a caller that wants one card per slot calls
// clearSlot first.
bool LibraryStore::setEquip(qint64 userId, qint64 dbid, const QString& slot) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE library SET equip = ? WHERE userid = ? AND dbid = ?");
  query.addBindValue(slot);
  query.addBindValue(userId);
  query.addBindValue(dbid);
  return query.exec() && query.numRowsAffected() == 1;
}

// The old owner is part of the condition, so checking ownership and changing it are one step. If
// the copy is not owned by from, no row matches and the result is false.
bool LibraryStore::transfer(qint64 dbid, qint64 from, qint64 to) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE library SET userid = ?, indeck = 0, equip = '' WHERE dbid = ? AND userid = ?");
  query.addBindValue(to);
  query.addBindValue(dbid);
  query.addBindValue(from);
  return query.exec() && query.numRowsAffected() == 1;
}

// The row count is not checked, because an already empty slot counts as success.
bool LibraryStore::clearSlot(qint64 userId, const QString& slot) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE library SET equip = '' WHERE userid = ? AND equip = ?");
  query.addBindValue(userId);
  query.addBindValue(slot);
  return query.exec();
}

// A failed query returns an empty list, which callers cannot tell from a player without cards.
std::vector<OwnedCard> LibraryStore::select(qint64 userId, bool deckOnly) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(deckOnly ? "SELECT dbid, userid, itemid, indeck, equip FROM library"
                           " WHERE userid = ? AND indeck = 1 ORDER BY dbid"
                         : "SELECT dbid, userid, itemid, indeck, equip FROM library"
                           " WHERE userid = ? ORDER BY dbid");
  query.addBindValue(userId);
  std::vector<OwnedCard> result;
  if (!query.exec()) return result;
  while (query.next()) {
    OwnedCard card;
    card.dbid = query.value(0).toLongLong();
    card.userId = query.value(1).toLongLong();
    card.itemId = query.value(2).toInt();
    card.inDeck = query.value(3).toInt() != 0;
    card.equip = query.value(4).toString();
    result.push_back(card);
  }
  return result;
}

}  // namespace sandbox
