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
  QHash<QString, QByteArray> values;
  QSet<QString> changed;

  QSqlDatabase db() const { return QSqlDatabase::database(connection, false); }
};

KeyValueStore::KeyValueStore(const QString& directory, const QString& name) : d(std::make_unique<Impl>()) {
  QDir().mkpath(directory);
  d->path = QDir(directory).filePath(name + ".sqlite");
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
    if (all.exec(QStringLiteral("SELECT key, value FROM kv"))) {
      while (all.next()) d->values.insert(all.value(0).toString(), all.value(1).toByteArray());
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

bool KeyValueStore::has(const QString& key) const { return d->values.contains(key); }

QByteArray KeyValueStore::value(const QString& key) const { return d->values.value(key); }

void KeyValueStore::set(const QString& key, const QByteArray& value) {
  auto it = d->values.find(key);
  if (it != d->values.end() && *it == value) return;
  d->values.insert(key, value);
  d->changed.insert(key);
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
  for (const QString& key : std::as_const(d->changed)) {
    put.bindValue(0, key);
    put.bindValue(1, d->values.value(key));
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
  d->changed.clear();
  return true;
}

QString KeyValueStore::filePath() const { return d->path; }

}  // namespace platform
