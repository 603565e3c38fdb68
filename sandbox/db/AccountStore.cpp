/*
 * Keeps accounts in an SQL table reached through a named Qt connection, which must already be open
 * because the queries look it up without opening it. create binds an identity to an id, issueToken
 * then stores a digest for that identity and hands out the plain token, and userIdForToken digests
 * a presented token to get back to the id. Among ids, 0 stands for nobody or a failure.
 */
#include "AccountStore.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace sandbox {
namespace {

// Twenty bytes from the system's random source become 40 hex digits, so the token is plain ASCII.
QString randomToken() {
  QByteArray bytes(20, '\0');
  QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
  return QString::fromLatin1(bytes.toHex());
}

// Only a digest of each bearer token is kept: a copy of the database signs nobody in.
QString tokenDigest(const QString& token) {
  // The digest has no salt: equal tokens give equal text, so a lookup can compare the column
  // directly.
  return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace

qint64 AccountStore::create(const QString& identity) {
  if (identity.isEmpty()) return 0;
  // A repeated sign-up gets its existing id back instead of failing on the unique identity.
  if (const qint64 existing = userIdForIdentity(identity)) return existing;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("INSERT INTO accounts (identity) VALUES (?)");
  query.addBindValue(identity);
  if (!query.exec()) return 0;
  return query.lastInsertId().toLongLong();
}

qint64 AccountStore::userIdForIdentity(const QString& identity) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("SELECT userid FROM accounts WHERE identity = ?");
  query.addBindValue(identity);
  if (!query.exec() || !query.next()) return 0;
  return query.value(0).toLongLong();
}

bool AccountStore::createComputerPlayer(qint64 userId, const QString& identity) {
  // Ids generated by the table start at 1, so the negative ids required here cannot collide with
  // them. A repeated id or identity makes the insert fail.
  if (userId >= 0 || identity.isEmpty()) return false;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("INSERT INTO accounts (userid, identity) VALUES (?, ?)");
  query.addBindValue(userId);
  query.addBindValue(identity);
  return query.exec();
}

QString AccountStore::issueToken(const QString& identity) {
  if (identity.isEmpty()) return {};
  const QString token = randomToken();
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE accounts SET token = ? WHERE identity = ?");
  query.addBindValue(tokenDigest(token));
  query.addBindValue(identity);
  // The update overwrites the previous digest, which is what ends the old token. An unknown
  // identity changes no row and yields an empty string, so a token is handed out only once it is
  // stored.
  if (!query.exec() || query.numRowsAffected() != 1) return {};
  return token;
}

qint64 AccountStore::userIdForToken(const QString& token) const {
  if (token.isEmpty()) return 0;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  // An account that never had a token holds NULL, which no equality matches.
  query.prepare("SELECT userid FROM accounts WHERE token = ?");
  query.addBindValue(tokenDigest(token));
  if (!query.exec() || !query.next()) return 0;
  return query.value(0).toLongLong();
}

std::optional<Account> AccountStore::find(qint64 userId) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("SELECT userid, identity, pushid, tuto, lang FROM accounts WHERE userid = ?");
  query.addBindValue(userId);
  if (!query.exec() || !query.next()) return std::nullopt;
  Account account;
  // Column numbers follow the SELECT list above, so the two must change together.
  account.userId = query.value(0).toLongLong();
  account.identity = query.value(1).toString();
  account.pushId = query.value(2).toString();
  account.tuto = query.value(3).toInt();
  account.lang = query.value(4).toString();
  return account;
}

bool AccountStore::setTuto(qint64 userId, int tuto) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE accounts SET tuto = ? WHERE userid = ?");
  query.addBindValue(tuto);
  query.addBindValue(userId);
  // SQLite counts a matched row even when its value stays the same, so false means no such account
  // or a failed query.
  return query.exec() && query.numRowsAffected() == 1;
}

bool AccountStore::setLang(qint64 userId, const QString& lang) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE accounts SET lang = ? WHERE userid = ?");
  // Only two values are ever written here: "de", for instance, is stored as "en".
  query.addBindValue(lang == QLatin1String("fr") ? QStringLiteral("fr") : QStringLiteral("en"));
  query.addBindValue(userId);
  return query.exec() && query.numRowsAffected() == 1;
}

bool AccountStore::setPushId(qint64 userId, const QString& pushId) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare("UPDATE accounts SET pushid = ? WHERE userid = ?");
  query.addBindValue(pushId);
  query.addBindValue(userId);
  return query.exec() && query.numRowsAffected() == 1;
}

}  // namespace sandbox
