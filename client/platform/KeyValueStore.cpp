/*
 * Keeps a key-value table in SQLite with a write buffer in front. The constructor opens the file
 * and loads the key names, so has() never queries the database; value() looks in the buffer first
 * and then in the file. set() only fills the buffer, and flush(), also run by the destructor,
 * moves it to the file. When the file cannot be opened, the store still works from memory, but
 * flush() fails while changes are waiting.
 */
#include "KeyValueStore.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

Q_LOGGING_CATEGORY(lcStore, "card.store", QtWarningMsg)

namespace platform {

namespace {
std::atomic<int> gConnections{0};
}

struct KeyValueStore::Impl {
  QString connection;
  QString path;
  bool open = false;
  QSet<QString> keys;                  // every key, in the file or not yet flushed
  QHash<QString, QByteArray> changed;  // values not yet flushed

  // The false keeps this look-up from opening a closed connection.
  QSqlDatabase db() const { return QSqlDatabase::database(connection, false); }
};

KeyValueStore::KeyValueStore(const QString& directory, const QString& name) : d(std::make_unique<Impl>()) {
  QDir().mkpath(directory);
  d->path = QDir(directory).filePath(name + ".sqlite");
  // The counter gives each store its own connection, even two with the same name; addDatabase()
  // would replace an existing connection of that name.
  d->connection = QStringLiteral("kv-%1-%2").arg(name).arg(++gConnections);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->connection);
    db.setDatabaseName(d->path);
    d->open = db.open();
    if (!d->open) {
      qCWarning(lcStore) << "cannot open store" << name << db.lastError().text();
      return;
    }
    QSqlQuery create(db);
    if (!create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value BLOB)"))) {
      qCWarning(lcStore) << "cannot prepare store" << name << create.lastError().text();
      d->open = false;
      return;
    }
    QSqlQuery all(db);
    all.setForwardOnly(true);
    if (all.exec(QStringLiteral("SELECT key FROM kv"))) {
      while (all.next()) d->keys.insert(all.value(0).toString());
    }
  }
}

KeyValueStore::~KeyValueStore() {
  flush();
  // Every QSqlDatabase handle must be gone before the connection is removed.
  {
    QSqlDatabase db = d->db();
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(d->connection);
}

bool KeyValueStore::has(const QString& key) const { return d->keys.contains(key); }

QByteArray KeyValueStore::value(const QString& key) const {
  if (!d->keys.contains(key)) return {};
  const auto pending = d->changed.constFind(key);
  // A buffered value is newer than the one in the file.
  if (pending != d->changed.constEnd()) return *pending;
  if (!d->open) return {};
  QSqlQuery get(d->db());
  get.setForwardOnly(true);
  get.prepare(QStringLiteral("SELECT value FROM kv WHERE key = ?"));
  get.bindValue(0, key);
  if (!get.exec() || !get.next()) {
    qCWarning(lcStore) << "cannot read from store" << get.lastError().text();
    return {};
  }
  return get.value(0).toByteArray();
}

void KeyValueStore::set(const QString& key, const QByteArray& value) {
  // An unchanged value costs no write. The key test comes first because value() is empty for an
  // absent key too, and a new key with an empty value must still be stored.
  if (d->keys.contains(key) && this->value(key) == value) return;
  d->keys.insert(key);
  d->changed.insert(key, value);
}

bool KeyValueStore::flush() {
  if (d->changed.isEmpty()) return true;
  if (!d->open) return false;
  QSqlDatabase db = d->db();
  if (!db.transaction()) return false;
  QSqlQuery put(db);
  if (!put.prepare(QStringLiteral("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)"))) {
    db.rollback();
    return false;
  }
  for (auto it = d->changed.cbegin(); it != d->changed.cend(); ++it) {
    put.bindValue(0, it.key());
    put.bindValue(1, it.value());
    if (!put.exec()) {
      qCWarning(lcStore) << "cannot write to store" << put.lastError().text();
      db.rollback();
      return false;
    }
  }
  if (!db.commit()) {
    db.rollback();
    return false;
  }
  // Cleared only after the commit: each failure above leaves the buffer whole, so a later flush()
  // can try again.
  d->changed.clear();
  return true;
}

QString KeyValueStore::filePath() const { return d->path; }

}  // namespace platform
