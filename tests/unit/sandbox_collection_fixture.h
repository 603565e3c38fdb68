#pragma once
// A sandbox on ephemeral ports with its database in a file, players with
// tokens, calls over real HTTP, and a second connection that reads what the
// database holds: the ledger of gold, cards and offers.
#include "ApiRequest.h"
#include "Sandbox.h"

#include <QNetworkAccessManager>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

struct Player {
  qint64 id = 0;
  QString token;
};

// Everything a trade moves, as stored.
struct Ledger {
  struct Card {
    qint64 owner = 0;
    int itemId = 0;
    bool inDeck = false;
    QString slot;
    bool operator==(const Card&) const = default;
  };
  struct Offer {
    qint64 seller = 0;
    int itemId = 0, price = 0;
    bool operator==(const Offer&) const = default;
  };
  std::map<qint64, int> gold;      // user id -> gold
  std::map<qint64, Card> cards;    // dbid -> card
  std::map<qint64, Offer> offers;  // dbid -> offer
  bool operator==(const Ledger&) const = default;

  qint64 totalGold() const {
    qint64 sum = 0;
    for (const auto& [user, amount] : gold) sum += amount;
    return sum;
  }
};

class CollectionFixture {
 public:
  QTemporaryDir dir;
  std::unique_ptr<sandbox::Sandbox> server;
  QNetworkAccessManager net;

  // A fresh database for every test; reopen() starts a new sandbox on the same file.
  bool start(quint32 seed = 1) {
    databaseFile_ = dir.filePath(QString("sandbox-%1.db").arg(++runs_));
    return open(seed);
  }
  bool reopen(quint32 seed = 1) {
    stop();
    return open(seed);
  }

  void stop() {
    if (QSqlDatabase::contains(kInspect)) {
      QSqlDatabase::database(kInspect, false).close();
      QSqlDatabase::removeDatabase(kInspect);
    }
    server.reset();
  }

 private:
  bool open(quint32 seed) {
    sandbox::Options options;
    options.apiPort = options.webPort = options.fightPort = 0;
    options.seed = seed;
    options.databaseFile = databaseFile_;
    server = std::make_unique<sandbox::Sandbox>(options);
    if (!server->start()) return false;
    QSqlDatabase db = QSqlDatabase::contains(kInspect) ? QSqlDatabase::database(kInspect, false)
                                                       : QSqlDatabase::addDatabase("QSQLITE", kInspect);
    db.setDatabaseName(options.databaseFile);
    return db.open();
  }

 public:
  Player join(const QString& identity, const QString& pseudo) {
    Player p;
    p.id = server->createAccount(identity, pseudo);
    const ApiReply r = call({}, "GET", "/gettoken/" + identity);
    if (r.json.is_object()) p.token = QString::fromStdString(r.json.value("bearer", ""));
    return p;
  }

  ApiReply call(const Player& who, const QByteArray& method, const QString& path, const QByteArray& form = {}) {
    return sendApiRequest(net, method, url(path), who.token, form);
  }
  QUrl url(const QString& path) const {
    return QUrl(QString("http://127.0.0.1:%1/V1%2").arg(server->apiPort()).arg(path));
  }

  // item id -> dbid of each entry of a list reply, in reply order.
  QList<QPair<int, qint64>> list(const Player& who, const QString& path, const char* key) {
    QList<QPair<int, qint64>> entries;
    const ApiReply r = call(who, "GET", path);
    if (r.json.is_object() && r.json[key].is_array())
      for (const Json& e : r.json[key]) entries.append({e.value("id", 0), e.value("dbid", qint64(0))});
    return entries;
  }
  QList<qint64> dbids(const Player& who, const QString& path, const char* key) {
    QList<qint64> ids;
    for (const auto& entry : list(who, path, key)) ids << entry.second;
    return ids;
  }
  QList<qint64> libraryOf(const Player& p) { return dbids(p, "/libraries/?id=me&level=0&type=", "library"); }
  QList<qint64> deckOf(const Player& p) { return dbids(p, "/decks/?id=me", "deck"); }
  QList<qint64> offersOf(const Player& p) { return dbids(p, "/markets/?id=me", "sales"); }
  // full slot key -> item id
  QMap<QString, int> equipmentOf(const Player& p) {
    QMap<QString, int> held;
    const ApiReply r = call(p, "GET", "/decks/equipment/?id=me");
    if (r.json.is_object() && r.json["equipment"].is_array())
      for (const Json& e : r.json["equipment"])
        held.insert(QString::fromStdString(e.value("equip", "")), e.value("id", 0));
    return held;
  }
  int goldOf(const Player& p) {
    const ApiReply r = call(p, "GET", "/users/?id=me");
    return r.json.is_object() ? r.json.value("balance", -1) : -1;
  }

  // A text member of a reply object; empty when absent or not text.
  static QString textOf(const ApiReply& r, const char* key) {
    return r.json.is_object() && r.json.contains(key) && r.json[key].is_string()
               ? QString::fromStdString(r.json[key].get<std::string>())
               : QString();
  }
  static QString errorOf(const ApiReply& r) { return textOf(r, "error"); }

  QSqlQuery inspect(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(kInspect, false));
    if (!query.exec(sql)) qWarning() << "inspect:" << sql << query.lastError().text();
    return query;
  }

  Ledger ledger() {
    Ledger l;
    for (QSqlQuery q = inspect("SELECT userid, gold FROM characters"); q.next();)
      l.gold[q.value(0).toLongLong()] = q.value(1).toInt();
    for (QSqlQuery q = inspect("SELECT dbid, userid, itemid, indeck, equip FROM library"); q.next();)
      l.cards[q.value(0).toLongLong()] = {q.value(1).toLongLong(), q.value(2).toInt(), q.value(3).toInt() != 0,
                                          q.value(4).toString()};
    for (QSqlQuery q = inspect("SELECT dbid, seller, itemid, price FROM market"); q.next();)
      l.offers[q.value(0).toLongLong()] = {q.value(1).toLongLong(), q.value(2).toInt(), q.value(3).toInt()};
    return l;
  }

  // The rules no trade may break, whatever happened: gold neither made nor lost, the same cards
  // with the same items, and every offer a card of its seller's, outside the deck.
  static QString brokenRule(const Ledger& before, const Ledger& after) {
    if (before.totalGold() != after.totalGold())
      return QString("gold went from %1 to %2").arg(before.totalGold()).arg(after.totalGold());
    if (before.cards.size() != after.cards.size()) return "the number of cards changed";
    for (const auto& [dbid, card] : before.cards) {
      const auto it = after.cards.find(dbid);
      if (it == after.cards.end() || it->second.itemId != card.itemId) return QString("card %1 changed").arg(dbid);
    }
    for (const auto& [dbid, offer] : after.offers) {
      const auto it = after.cards.find(dbid);
      if (it == after.cards.end() || it->second.owner != offer.seller || it->second.inDeck ||
          it->second.itemId != offer.itemId)
        return QString("offer %1 is not a card of its seller's").arg(dbid);
    }
    return {};
  }

 private:
  static constexpr const char* kInspect = "collection-inspect";
  int runs_ = 0;
  QString databaseFile_;
};
