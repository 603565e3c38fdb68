/*
 * Reads and changes the one character row each user id can have, over a named Qt connection that
 * must already be open. create writes the whole row and find reads it back, while the setters each
 * change single columns and report whether a row was hit. Experience and level move together in
 * addReward, and gold changes by relative updates except in setGold.
 */
#include "CharacterStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace sandbox {

// The user id is the table's primary key, so a second character for the same account makes the
// insert fail.
bool CharacterStore::create(const Character& c) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(
      "INSERT INTO characters (userid, pseudo, sex, race, align, level, xp, gold, avatar,"
      " str, intel, dex, wis, action, con) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // Values are bound by position: this order must match the column list, with one placeholder for
  // each of the 15 columns.
  for (const QVariant& value :
       {QVariant(c.userId), QVariant(c.pseudo), QVariant(c.sex), QVariant(c.race), QVariant(c.align), QVariant(c.level),
        QVariant(c.xp), QVariant(c.gold), QVariant(c.avatar), QVariant(c.str), QVariant(c.intel), QVariant(c.dex),
        QVariant(c.wis), QVariant(c.action), QVariant(c.con)})
    query.addBindValue(value);
  return query.exec();
}

std::optional<Character> CharacterStore::find(qint64 userId) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(
      "SELECT userid, pseudo, sex, race, align, level, xp, gold, avatar, str, intel, dex, wis, action, con"
      " FROM characters WHERE userid = ?");
  query.addBindValue(userId);
  if (!query.exec() || !query.next()) return std::nullopt;
  Character c;
  // Column numbers follow the SELECT list above; a column inserted in its middle shifts every
  // later one.
  c.userId = query.value(0).toLongLong();
  c.pseudo = query.value(1).toString();
  c.sex = query.value(2).toString();
  c.race = query.value(3).toString();
  c.align = query.value(4).toString();
  c.level = query.value(5).toInt();
  c.xp = query.value(6).toInt();
  c.gold = query.value(7).toInt();
  c.avatar = query.value(8).toInt();
  c.str = query.value(9).toInt();
  c.intel = query.value(10).toInt();
  c.dex = query.value(11).toInt();
  c.wis = query.value(12).toInt();
  c.action = query.value(13).toInt();
  c.con = query.value(14).toInt();
  return c;
}

bool CharacterStore::addReward(qint64 userId, int gold, int xp) {
  auto current = find(userId);
  if (!current) return false;
  // The new total is needed here, not just in SQL, because the level is computed from it. With 80
  // xp, a reward of 30 gives 110, and 1 + 110 / 100 makes level 2.
  const int newXp = current->xp + xp;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE characters SET gold = gold + ?, xp = ?, level = ? WHERE userid = ?");
  query.addBindValue(gold);
  query.addBindValue(newXp);
  // The maximum keeps a reward from lowering a level stored higher than the experience implies:
  // level 5 with 110 xp stays 5, not 2.
  query.addBindValue(std::max(current->level, levelForXp(newXp)));
  query.addBindValue(userId);
  return query.exec();
}

bool CharacterStore::setAvatar(qint64 userId, int avatar) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE characters SET avatar = ? WHERE userid = ?");
  query.addBindValue(avatar);
  query.addBindValue(userId);
  return query.exec() && query.numRowsAffected() == 1;
}

bool CharacterStore::spendGold(qint64 userId, int amount) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  // Test and deduction are one statement, so no other change can slip between them. With 50 gold
  // and a price of 60 no row matches, nothing is taken and the result is false.
  query.prepare("UPDATE characters SET gold = gold - ? WHERE userid = ? AND gold >= ?");
  query.addBindValue(amount);
  query.addBindValue(userId);
  query.addBindValue(amount);
  // The sign is tested before exec, so a negative amount never runs the prepared update and cannot
  // add gold.
  return amount >= 0 && query.exec() && query.numRowsAffected() == 1;
}

bool CharacterStore::addGold(qint64 userId, int amount) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE characters SET gold = gold + ? WHERE userid = ?");
  query.addBindValue(amount);
  query.addBindValue(userId);
  return amount >= 0 && query.exec() && query.numRowsAffected() == 1;
}

bool CharacterStore::setGold(qint64 userId, int gold) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE characters SET gold = ? WHERE userid = ?");
  query.addBindValue(gold);
  query.addBindValue(userId);
  // A negative balance is refused before the update runs; setting the same amount again still
  // counts as success.
  return gold >= 0 && query.exec() && query.numRowsAffected() == 1;
}

bool CharacterStore::pseudoTaken(const QString& pseudo) const {
  // SQLite's lower() only knows ASCII: "ÉLISE" and "élise" are compared here, folded alike.
  const QString wanted = pseudo.normalized(QString::NormalizationForm_C);
  // Normalizing both sides to form C makes an accented letter equal to its base letter plus a
  // combining accent. The comparison happens in Qt, so every pseudonym is read until one matches.
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("SELECT pseudo FROM characters");
  if (!query.exec()) return true;  // unknown is not free
  while (query.next())
    if (query.value(0).toString().normalized(QString::NormalizationForm_C).compare(wanted, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

qint64 CharacterStore::userIdForPseudo(const QString& pseudo) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  // When several rows match, the lowest user id wins, which keeps the answer the same from call to
  // call.
  query.prepare("SELECT userid FROM characters WHERE lower(pseudo) = lower(?) ORDER BY userid LIMIT 1");
  query.addBindValue(pseudo);
  return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

}  // namespace sandbox
