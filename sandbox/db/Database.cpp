/*
 * Owns one named SQLite connection and brings its schema up to date. The constructor only picks
 * the name; open registers the connection, opens the file and creates the tables, and close, also
 * run by the destructor, unregisters it. Code elsewhere can reach the same connection by its name,
 * so it has to be opened before use and outlive its users.
 */
#include "Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>

namespace sandbox {
namespace {

// Gives each Database its own connection name, "sandbox-1" first, so several can exist at once;
// atomic, so that two threads never draw the same number.
std::atomic<int> connectionCounter{0};

// Run in order at each open, so a table must come before its indexes and each statement must
// tolerate what already exists. The unique token index still allows many accounts without a token,
// since SQLite treats NULLs as distinct.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts ("
    " userid INTEGER PRIMARY KEY AUTOINCREMENT,"
    " identity TEXT NOT NULL UNIQUE,"
    " token TEXT,"
    " pushid TEXT NOT NULL DEFAULT '',"
    " tuto INTEGER NOT NULL DEFAULT 0,"
    " lang TEXT NOT NULL DEFAULT 'en')",
    "CREATE UNIQUE INDEX IF NOT EXISTS accounts_token ON accounts(token)",
    "CREATE TABLE IF NOT EXISTS characters ("
    " userid INTEGER PRIMARY KEY REFERENCES accounts(userid),"
    " pseudo TEXT NOT NULL,"
    " sex TEXT NOT NULL, race TEXT NOT NULL, align TEXT NOT NULL,"
    " level INTEGER NOT NULL DEFAULT 1, xp INTEGER NOT NULL DEFAULT 0,"
    " gold INTEGER NOT NULL DEFAULT 0, avatar INTEGER NOT NULL DEFAULT 1,"
    " str INTEGER NOT NULL, intel INTEGER NOT NULL, dex INTEGER NOT NULL,"
    " wis INTEGER NOT NULL, action INTEGER NOT NULL, con INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS library ("
    " dbid INTEGER PRIMARY KEY AUTOINCREMENT,"
    " userid INTEGER NOT NULL REFERENCES accounts(userid),"
    " itemid INTEGER NOT NULL,"
    " indeck INTEGER NOT NULL DEFAULT 0,"
    " equip TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS library_user ON library(userid)",
};

// Columns added since the first schema; a file that has them already refuses, which is fine.
const char* const kUpgrades[] = {
    "ALTER TABLE accounts ADD COLUMN lang TEXT NOT NULL DEFAULT 'en'",
};

}  // namespace

Database::Database(const QString& file) : file_(file), connection_(QString("sandbox-%1").arg(++connectionCounter)) {}

Database::~Database() { close(); }

bool Database::open(QString* error) {
  // Reopening reuses the registered connection, because adding the same name again would replace
  // it.
  QSqlDatabase db = QSqlDatabase::contains(connection_) ? QSqlDatabase::database(connection_, false)
                                                        : QSqlDatabase::addDatabase("QSQLITE", connection_);
  // Without a file name the data lives in memory and is gone once the connection closes.
  db.setDatabaseName(file_.isEmpty() ? QString(":memory:") : file_);
  if (!db.open()) {
    if (error) *error = "cannot open the database: " + db.lastError().text();
    return false;
  }
  return createSchema(error);
}

void Database::close() {
  if (!QSqlDatabase::contains(connection_)) return;
  {
    // This handle must go out of scope before removeDatabase, which otherwise finds the connection
    // still in use.
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase Database::handle() const { return QSqlDatabase::database(connection_, false); }

bool Database::createSchema(QString* error) {
  QSqlQuery query(handle());
  for (const char* statement : kSchema) {
    if (!query.exec(QString::fromLatin1(statement))) {
      if (error) *error = "cannot create the schema: " + query.lastError().text();
      return false;
    }
  }
  // Runs after the tables exist. Results are ignored because a new file already has the column
  // from kSchema and rejects the ALTER.
  for (const char* statement : kUpgrades) query.exec(QString::fromLatin1(statement));
  return true;
}

}  // namespace sandbox
