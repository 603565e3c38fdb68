// The deck editor's and the world map's calls: lists, moves between library
// and deck, equipment slots, and the road of computer fights.
#include "Sandbox.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// Plays one starter account through the calls a client makes, and checks that the lists, the moves
// and the equipment agree with one another. The tests read ids from a list reply, use them in a
// change, then read the lists again, so the API is both the tool and the witness. A successful
// move answers with an empty body, while refusals and the other calls answer with JSON. Server and
// token are renewed before each test, and every helper needs both the running server and, unless
// told otherwise, that token.
class SandboxDecksTest : public QObject {
  Q_OBJECT

 private:
  // Replaced by init() and destroyed by cleanup(), so helpers may be called only between the two.
  std::unique_ptr<sandbox::Sandbox> server;
  QNetworkAccessManager net;
  QString token;

  struct Reply {
    QByteArray body;
    Json json;
  };

  // Sends one request and blocks until it is answered or 20 seconds have passed. The body is kept
  // beside the parsed JSON because some successes are recognised by an empty body.
  Reply call(const QByteArray& method, const QString& path, const QByteArray& body = {}, QString bearer = {}) {
    // Null and empty differ here: an omitted bearer is null and becomes the test's own token,
    // while "" is empty but not null and sends no Authorization header.
    if (bearer.isNull()) bearer = token;
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/V1%2").arg(server->apiPort()).arg(path)));
    if (!bearer.isEmpty()) request.setRawHeader("Authorization", "Bearer " + bearer.toLatin1());
    if (method != "GET") request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = net.sendCustomRequest(request, method, body);
    // The spy is attached before the finished check, so the signal cannot slip between them. Its
    // wait() runs an event loop, without which the request would make no progress.
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished()) done.wait(20000);
    Reply r;
    r.body = reply->readAll();
    // With exceptions off, an empty or malformed body gives a discarded value instead of throwing,
    // and contains("error") on that is simply false.
    r.json = Json::parse(r.body.toStdString(), nullptr, false);
    reply->deleteLater();
    return r;
  }

  // Passes "" as bearer because this call is the one that obtains a token.
  QString tokenFor(const QString& identity) {
    return QString::fromStdString(call("GET", "/gettoken/" + identity, {}, "").json.value("bearer", ""));
  }

  // item id -> dbids in a list reply
  static QMultiMap<int, qint64> cards(const Json& list) {
    // A multimap, since a player can own several copies of one item. value(id) then returns the
    // copy inserted last, or 0 when there is none.
    QMultiMap<int, qint64> result;
    if (list.is_array())
      for (const Json& card : list) result.insert(card["id"].get<int>(), card["dbid"].get<qint64>());
    return result;
  }
  // The filter is appended to the query as it is, so it must start with "&".
  QMultiMap<int, qint64> library(const QString& filter = {}) {
    return cards(call("GET", "/libraries/?id=me" + filter).json["library"]);
  }
  QMultiMap<int, qint64> deck() { return cards(call("GET", "/decks/?id=me").json["deck"]); }
  QMap<QString, int> equipment() {
    QMap<QString, int> held;
    const Reply reply = call("GET", "/decks/equipment/?id=me");
    for (const Json& card : reply.json["equipment"])
      held.insert(QString::fromStdString(card["equip"].get<std::string>()), card["id"].get<int>());
    return held;
  }
  Json equip(qint64 dbid, const QString& target = {}) {
    QByteArray form = "dbid=" + QByteArray::number(dbid);
    if (!target.isEmpty()) form += "&target=" + target.toLatin1();
    return call("POST", "/decks/equipment/", form).json;
  }
  // True when the body is empty, the sign of success; a refusal brings a JSON error.
  bool toDeck(qint64 dbid) {
    const Reply r = call("POST", "/decks/", "dbid=" + QByteArray::number(dbid));
    return r.body.isEmpty();
  }

 private slots:
  void init() {
    sandbox::Options options;
    // Port 0 lets the system pick free ports, so call() has to ask the server for the real one.
    options.apiPort = options.webPort = options.fightPort = 0;
    server = std::make_unique<sandbox::Sandbox>(options);
    QVERIFY(server->createAccount("DEV-DECK", "Decker") > 0);
    QVERIFY(server->createAccount("DEV-OTHER", "Other") > 0);
    QVERIFY2(server->start(), qPrintable(server->errorText()));
    // Must follow start(), because the token is fetched over HTTP.
    token = tokenFor("DEV-DECK");
    QVERIFY(!token.isEmpty());
  }

  void cleanup() { server.reset(); }

  void listsSplitTheCollection() {
    const auto lib = library(), inDeck = deck();
    const auto held = equipment();
    QVERIFY(!lib.isEmpty() && !inDeck.isEmpty() && !held.isEmpty());
    // Compared by dbid, not by item id: copies of the same item may lie in both the library and
    // the deck.
    for (qint64 dbid : lib.values()) QVERIFY(!inDeck.values().contains(dbid));
    QVERIFY(inDeck.contains(1) && inDeck.contains(2));
    QCOMPARE(held.value("ehead"), 32);
    // Equipped cards are shown in their slots, not in the deck list.
    for (int itemId : held.values()) QVERIFY(!inDeck.contains(itemId));
  }

  // Level 0 and an empty type each mean no restriction, and a level that is not a number behaves
  // like 0. The expected lists are sorted and describe the starter library.
  void libraryFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<int>>("items");
    QTest::newRow("everything") << "&level=0&type=" << QList<int>{6, 8, 35, 42, 45};
    QTest::newRow("spells") << "&level=0&type=spell" << QList<int>{6, 8};
    QTest::newRow("level 1 rings") << "&level=1&type=finger" << QList<int>{45};
    QTest::newRow("level 2") << "&level=2&type=" << QList<int>{};
    QTest::newRow("garbage level") << "&level=abc&type=" << QList<int>{6, 8, 35, 42, 45};
  }

  void libraryFilters() {
    QFETCH(QString, filter);
    QFETCH(QList<int>, items);
    // keys() repeats an id for each copy, so an unexpected second copy would fail the comparison
    // as well.
    QList<int> got = library(filter).keys();
    std::sort(got.begin(), got.end());
    QCOMPARE(got, items);
  }

  // Follows one ring into the deck and back. Repeating either move must be refused, as the card is
  // no longer where that move starts.
  void cardsMoveBetweenLibraryAndDeck() {
    const qint64 ring = library().value(45);
    QVERIFY(ring > 0);
    QVERIFY(toDeck(ring));
    QVERIFY(deck().values().contains(ring));
    QVERIFY(!library().values().contains(ring));
    QVERIFY(call("POST", "/decks/", "dbid=" + QByteArray::number(ring)).json.contains("error"));

    QVERIFY(call("DELETE", QString("/decks/%1").arg(ring), "dbid=" + QByteArray::number(ring)).body.isEmpty());
    QVERIFY(library().values().contains(ring));
    QVERIFY(call("DELETE", QString("/decks/%1").arg(ring), "dbid=" + QByteArray::number(ring)).json.contains("error"));

    // Another player's copies cannot be moved.
    const QString other = tokenFor("DEV-OTHER");
    // The ring is back in the library by now, so being in the deck already cannot be the reason
    // for this refusal.
    QVERIFY(call("POST", "/decks/", "dbid=" + QByteArray::number(ring), other).json.contains("error"));
    const qint64 theirs = cards(call("GET", "/libraries/?id=me", {}, other).json["library"]).value(45);
    QVERIFY(call("POST", "/decks/", "dbid=" + QByteArray::number(theirs)).json.contains("error"));
    QVERIFY(call("POST", "/decks/", "dbid=garbage").json.contains("error"));
  }

  // The steps build on each other: the dagger fills the free hand, and only then does the sword
  // meet two full hands.
  void equippingFillsSlotsAndAsksForAChoice() {
    const qint64 gloves = library().value(42);
    // Equipping works from the deck only, so the gloves must leave the library first.
    QVERIFY(toDeck(gloves));
    QVERIFY(cards(call("GET", "/decks/equipable/?id=me").json["equipable"]).values().contains(gloves));
    Json r = equip(gloves);
    QCOMPARE(r["ok"].get<std::string>(), std::string("ok"));
    // The reply names the slot without the leading "e" that the equipment list puts before it.
    QCOMPARE(r["col"].get<std::string>(), std::string("gauntlet"));
    QCOMPARE(equipment().value("egauntlet"), 42);
    QVERIFY(!cards(call("GET", "/decks/equipable/?id=me").json["equipable"]).values().contains(gloves));

    // The right hand is free (the shield is in the left): the dagger goes there.
    const qint64 dagger = deck().value(2);
    r = equip(dagger);
    QCOMPARE(r["col"].get<std::string>(), std::string("rarm"));
    // Both hands full: the player must choose.
    const qint64 sword = deck().value(24);
    r = equip(sword);
    QCOMPARE(r["ok"].get<std::string>(), std::string("choose"));
    QCOMPARE(r["col"].get<std::string>(), std::string("arm"));
    // The same call with a hand named succeeds, so the "choose" reply left the sword in the deck.
    r = equip(sword, "larm");
    QCOMPARE(r["ok"].get<std::string>(), std::string("ok"));
    QCOMPARE(r["col"].get<std::string>(), std::string("larm"));
    QCOMPARE(equipment().value("elarm"), 24);
    QVERIFY(deck().contains(28));  // the shield went back to the deck list

    QVERIFY(equip(sword, "head").contains("error"));
    QVERIFY(equip(deck().value(1)).contains("error"));      // a spell has no slot
    QVERIFY(equip(library().value(45)).contains("error"));  // not in the deck
  }

  // Checks the points of a new player's map, then that starting a fight twice yields one game.
  void worldMapLeadsFromPointToPoint() {
    const Json map = call("GET", "/worldmaps/?id=me").json;
    QVERIFY(map["worldmappoint"].is_array() && map["worldmappoint"].size() >= 5);
    for (const Json& point : map["worldmappoint"]) {
      QVERIFY(point["x"].get<int>() >= 0 && point["x"].get<int>() <= 3000);
      QVERIFY(point["y"].get<int>() >= 0 && point["y"].get<int>() <= 3000);
      QCOMPARE(point["done"].get<bool>(), false);
    }
    // With no fight won, only point 1 can be started: point 2 lies further along the road, 0 is no
    // point, and "dance" is not a kind of game.
    QVERIFY(call("POST", "/games/", "type=worldmap&release=100&id=2").json.contains("error"));
    QVERIFY(call("POST", "/games/", "type=worldmap&release=100&id=0").json.contains("error"));
    QVERIFY(call("POST", "/games/", "type=dance&id=1").json.contains("error"));
    const Json created = call("POST", "/games/", "type=worldmap&release=100&id=1").json;
    QVERIFY(created.contains("idg"));
    // The pending entry is a single object, not a list, and must carry the id returned on
    // creation.
    const Json pending = call("GET", "/games/?id=me&type=worldmap").json["gamespending"];
    QCOMPARE(pending["idg"], created["idg"]);
    // Asking again while the game runs gives the same game.
    QCOMPARE(call("POST", "/games/", "type=worldmap&release=100&id=1").json["idg"], created["idg"]);
  }
};

// The test class lives in this source file, so the .moc include after this line is needed to build
// its meta-object.
QTEST_MAIN(SandboxDecksTest)
#include "sandbox_decks.moc"
