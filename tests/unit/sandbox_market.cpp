// The market over real HTTP: the merchants' seed, selling, withdrawing and
// buying, and purchases that never lose or duplicate a card or gold (a step
// that fails, a client that disappears, two buyers racing, a seller
// withdrawing while a buyer buys), and hostile inputs that change nothing.
#include "sandbox_collection_fixture.h"

#include "catalogue/Catalogue.h"

#include <QSet>
#include <QSignalSpy>
#include <QTcpSocket>

namespace {

// One HTTP/1.1 request on a socket of its own, written at once, its reply read later.
class RawCall {
 public:
  // Builds the whole request up front, so size() and headerSize() are known before a byte is sent.
  // The length header announces the full form even when a test later sends just part of it.
  // Connecting starts here; nothing is written until send().
  RawCall(quint16 port, const QByteArray& method, const QByteArray& path, const QString& token,
          const QByteArray& body) {
    request_ =
        method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token.toLatin1() +
        "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    socket_.connectToHost("127.0.0.1", port);
  }
  // Blocks without running the event loop. That is enough because the system completes the
  // connection for a listening port by itself.
  bool connected() { return socket_.waitForConnected(5000); }
  // Writes the first `bytes` of the request (all of it by default).
  void send(qsizetype bytes = -1) {
    socket_.write(bytes < 0 ? request_ : request_.left(bytes));
    // Hands the bytes to the system without running the event loop, so a test can write two
    // requests one right after the other before reading a reply.
    socket_.waitForBytesWritten(5000);
  }
  qsizetype size() const { return request_.size(); }
  // Tells whether a whole reply has arrived: the head up to its blank line plus as many bytes as
  // the length header says. For "content-length: 12" the number starts 15 characters after the
  // header's own start, and 12 bytes must follow the blank line. Without that header the head
  // alone is enough.
  static bool complete(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0) return false;
    const QByteArray head = bytes.left(end).toLower();
    const qsizetype at = head.indexOf("content-length:");
    if (at < 0) return true;
    const qsizetype length = head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
    return bytes.size() - end - 4 >= length;
  }
  qsizetype headerSize() const { return request_.indexOf("\r\n\r\n") + 4; }
  void hangUp() { socket_.abort(); }
  // The reply's body as JSON; the event loop runs meanwhile, so the sandbox can answer.
  Json reply() {
    QSignalSpy arrived(&socket_, &QIODevice::readyRead);
    QByteArray bytes;
    while (!complete(bytes)) {
      // Bytes may have come in before the spy existed, for instance while another call's reply was
      // awaited, and no further signal would announce them. Waiting is therefore the second
      // choice, and 20 seconds without a signal end the loop.
      if (!socket_.bytesAvailable() && !arrived.wait(20000)) break;
      bytes += socket_.readAll();
    }
    // Parsing does not throw. A reply that is missing or cut short gives a value that is not an
    // object, and callers have to check for that.
    return Json::parse(bytes.mid(bytes.indexOf("\r\n\r\n") + 4).toStdString(), nullptr, false);
  }

 private:
  QTcpSocket socket_;
  QByteArray request_;
};

// Empty unless the reply is an object whose "ok" is text. The checks keep an error reply or an
// unparsed one from throwing.
QString okOf(const Json& reply) {
  return reply.is_object() && reply.contains("ok") && reply["ok"].is_string()
             ? QString::fromStdString(reply["ok"].get<std::string>())
             : QString();
}

// The browsing test asks for each of these kinds at every level and expects to meet all of them.
const QStringList kTypes = {"head", "neck",     "body",  "gauntlet", "arm",  "finger",
                            "feet", "artefact", "spell", "shield",   "guild"};

}  // namespace

// Every test starts with a seeded market and three new players of 300 gold each. The main tool is
// the ledger, a snapshot of cards, gold and offers: a refused call must leave it equal to the one
// taken before, and a trade must give an empty brokenRule between the two. For that reason the
// snapshot is taken after the set-up and just before the step under test. Purchases name an item
// and a price, while sales and withdrawals name one copy by its dbid.
class SandboxMarketTest : public QObject {
  Q_OBJECT

  CollectionFixture f;
  Player seller, buyer, rival;

  // A fresh copy of an item in the seller's library, put on sale.
  qint64 onSale(int itemId, int price) {
    const qint64 dbid = f.server->giveCard(seller.id, itemId);
    const ApiReply r =
        f.call(seller, "POST", "/markets/", "dbid=" + QByteArray::number(dbid) + "&price=" + QByteArray::number(price));
    return CollectionFixture::errorOf(r).isEmpty() ? dbid : 0;
  }
  // Buys by item, not by offer: the price is the most the buyer will pay, and the server picks the
  // cheapest offer not his own.
  ApiReply buy(const Player& who, int itemId, const QByteArray& price) {
    return f.call(who, "POST", "/markets/buy/", "id=" + QByteArray::number(itemId) + "&price=" + price);
  }
  // Read straight from the database in rising order, so index 0 is the cheapest offer and index 1
  // what the price becomes after one purchase.
  QList<int> pricesOf(int itemId) {
    QList<int> prices;
    for (QSqlQuery q = f.inspect(QString("SELECT price FROM market WHERE itemid = %1 ORDER BY price").arg(itemId));
         q.next();)
      prices << q.value(0).toInt();
    return prices;
  }
  qint64 ownerOf(qint64 dbid) { return f.ledger().cards.at(dbid).owner; }

 private slots:
  void init() {
    QVERIFY(f.start());
    seller = f.join("DEV-SELLER", "Seller");
    buyer = f.join("DEV-BUYER", "Buyer");
    rival = f.join("DEV-RIVAL", "Rival");
    QVERIFY(!seller.token.isEmpty() && !buyer.token.isEmpty() && !rival.token.isEmpty());
  }
  void cleanup() { f.stop(); }

  void seededMarketIsWorthBrowsing() {
    // Every item is on sale two or three times, each time at another price.
    QSet<int> seen;
    for (QSqlQuery q = f.inspect("SELECT itemid, COUNT(*), COUNT(DISTINCT price) FROM market GROUP BY itemid");
         q.next();) {
      seen.insert(q.value(0).toInt());
      QVERIFY(q.value(1).toInt() >= 2);
      // As many different prices as offers means no two offers for one item cost the same.
      QCOMPARE(q.value(2), q.value(1));
    }
    const int items = int(sandbox::catalogue().size());
    QCOMPARE(int(seen.size()), items);
    // Each kind can be browsed, every level holds offers, and an entry shows its item's cheapest price.
    QSet<QString> kinds;
    for (int level = 1; level <= 4; ++level) {
      int atLevel = 0;
      for (const QString& type : kTypes) {
        const ApiReply r = f.call(buyer, "GET", QString("/markets/?id=all&level=%1&type=%2").arg(level).arg(type));
        for (const Json& offer : r.json["sales"]) {
          QVERIFY(offer.contains("dbid"));
          // The listing has to agree with the table, whose first price is the lowest.
          QCOMPARE(offer["price"].get<int>(), pricesOf(offer["id"].get<int>()).value(0));
          kinds.insert(type);
          ++atLevel;
        }
      }
      QVERIFY2(atLevel >= 5, qPrintable(QString("level %1").arg(level)));
    }
    QCOMPARE(kinds.size(), kTypes.size());
    // Level 0 and an empty kind filter nothing, and each item appears once however many offers it
    // has.
    QCOMPARE(int(f.call(buyer, "GET", "/markets/?id=all&level=0&type=").json["sales"].size()), items);

    // The merchants play themselves: their tokens sign nobody in, and they take no player's id.
    QVERIFY(seller.id > 0);
    // A token may be handed out for this name, but using it has to fail with 401.
    const ApiReply token = f.call({}, "GET", "/gettoken/computer-merchant-1");
    Player merchant{-1, QString::fromStdString(token.json.value("bearer", ""))};
    QCOMPARE(f.call(merchant, "GET", "/users/?id=me").status, 401);
    // Opening the database file again adds no second set of merchants.
    const Ledger before = f.ledger();
    QVERIFY(f.reopen());
    QCOMPARE(f.ledger(), before);
  }

  void sellWithdrawAndBuy() {
    const qint64 ring = f.server->giveCard(seller.id, 45);
    ApiReply r = f.call(seller, "POST", "/markets/", "dbid=" + QByteArray::number(ring) + "&price=1");
    QCOMPARE(r.body, QByteArray("{}"));
    QVERIFY(!f.libraryOf(seller).contains(ring));
    QCOMPARE(f.call(seller, "GET", "/markets/?id=me").json["sales"],
             Json::parse(QString(R"([{"id":45,"dbid":%1,"price":1}])").arg(ring).toStdString()));
    QVERIFY(f.offersOf(buyer).isEmpty());
    const Json listed = f.call(buyer, "GET", "/markets/?id=all&level=1&type=finger").json["sales"];
    // One entry although merchants sell this ring too: at 1 gold the seller's copy is the
    // cheapest, and so its dbid is the one shown.
    QCOMPARE(listed.size(), size_t(1));
    QCOMPARE(listed[0]["dbid"].get<qint64>(), ring);
    // The seller sees the merchants' ring, not his own.
    QVERIFY(f.call(seller, "GET", "/markets/?id=all&level=1&type=finger").json["sales"][0]["dbid"] != ring);

    const Ledger before = f.ledger();
    // Read before the purchase, while index 0 is still the seller's offer at 1. The reply must
    // announce this second price as the new cheapest.
    const int next = pricesOf(45).value(1);
    r = buy(buyer, 45, "1");
    // 300 gold less the price of 1 leaves 299, and the seller's purse below rises to 301.
    QCOMPARE(r.json, Json::parse(QString(R"({"ok":"ok","cheap":%1,"balance":299})").arg(next).toStdString()));
    QCOMPARE(ownerOf(ring), buyer.id);
    QVERIFY(f.libraryOf(buyer).contains(ring));
    QVERIFY(f.offersOf(seller).isEmpty());
    QCOMPARE(f.goldOf(seller), 301);
    QCOMPARE(CollectionFixture::brokenRule(before, f.ledger()), QString());

    // A higher price named pays the cheapest offer's price.
    r = buy(buyer, 45, "1000");
    // The named 1000 is only a ceiling: what leaves the purse is the next offer's price.
    QCOMPARE(r.json["balance"].get<int>(), 299 - next);

    // Withdrawn, a card is back in the library; a second withdrawal is refused.
    const qint64 helm = onSale(33, 50);
    QVERIFY(helm);
    const QString path = QString("/markets/%1").arg(helm);
    QCOMPARE(f.call(seller, "DELETE", path, "dbid=" + QByteArray::number(helm)).body, QByteArray("{}"));
    QVERIFY(f.libraryOf(seller).contains(helm) && !f.offersOf(seller).contains(helm));
    // A copy no longer on sale gets the same refusal as somebody else's offer.
    QCOMPARE(CollectionFixture::errorOf(f.call(seller, "DELETE", path, "dbid=" + QByteArray::number(helm))),
             QString("This offer is not yours."));
  }

  void aDeckCardLeavesTheDeckWhenSold() {
    qint64 helm = 0;
    // Looks the helm up by item, since the dbid of a starting card differs from player to player.
    for (const auto& [item, dbid] : f.list(seller, "/decks/equipment/?id=me", "equipment"))
      if (item == 32) helm = dbid;
    QVERIFY(helm);
    QVERIFY(CollectionFixture::errorOf(
                f.call(seller, "POST", "/markets/", "dbid=" + QByteArray::number(helm) + "&price=20"))
                .isEmpty());
    // Selling straight from the deck also empties the slot the card was worn in.
    QVERIFY(!f.equipmentOf(seller).contains("ehead"));
    QVERIFY(!f.deckOf(seller).contains(helm) && !f.libraryOf(seller).contains(helm));
    QVERIFY(f.offersOf(seller).contains(helm));
    f.call(seller, "DELETE", QString("/markets/%1").arg(helm), "dbid=" + QByteArray::number(helm));
    // Withdrawing brings the card back to the library and does not restore its place in the deck.
    QVERIFY(f.libraryOf(seller).contains(helm) && !f.deckOf(seller).contains(helm));

    // A deck at its minimum keeps its cards.
    for (const qint64 dbid : f.deckOf(seller))
      f.call(seller, "DELETE", QString("/decks/%1").arg(dbid), "dbid=" + QByteArray::number(dbid));
    // One of the cards still worn. Selling it would take the deck below five, so the sale is
    // refused and no offer may appear.
    const qint64 last = f.list(seller, "/decks/equipment/?id=me", "equipment").value(0).second;
    const ApiReply r = f.call(seller, "POST", "/markets/", "dbid=" + QByteArray::number(last) + "&price=20");
    QCOMPARE(CollectionFixture::errorOf(r), QString("Your deck needs at least 5 cards."));
    QVERIFY(f.offersOf(seller).isEmpty());
  }

  void cheapFollowsTheNextOfferUntilTheLast() {
    // Enough to buy every copy, so the loop ends for lack of offers and not for lack of gold.
    QVERIFY(f.server->setGold(buyer.id, 100000));
    const QList<int> prices = pricesOf(57);
    for (int i = 0; i < prices.size(); ++i) {
      const ApiReply r = buy(buyer, 57, "1000000");
      QCOMPARE(okOf(r.json), QString("ok"));
      // With offers at 10 and 12, say, the first reply announces 12 and the second 0, the value
      // past the end of the list, meaning that none is left.
      QCOMPARE(r.json["cheap"].get<int>(), prices.value(i + 1, 0));
    }
    QCOMPARE(CollectionFixture::errorOf(buy(buyer, 57, "1000000")), QString("This card is no longer on sale."));
    QVERIFY(f.call(buyer, "GET", "/markets/?id=all&level=4&type=guild").json["sales"].empty());
  }

  void refusedPurchasesChangeNothing_data() {
    QTest::addColumn<int>("itemId");
    QTest::addColumn<QByteArray>("price");
    QTest::addColumn<int>("gold");
    QTest::addColumn<QString>("error");
    // There is no offer from the seller in this test, and the merchants ask more than 1 for the
    // ring.
    QTest::newRow("below the cheapest") << 45 << QByteArray("1") << 300
                                        << "Nobody sells this card at that price any more.";
    // The named price covers the cheapest offer, so the purse alone decides.
    QTest::newRow("not enough gold") << 45 << QByteArray("1000") << 10 << "You do not have enough gold.";
    QTest::newRow("no gold at all") << 45 << QByteArray("1000") << 0 << "You do not have enough gold.";
    QTest::newRow("not in the catalogue") << 9999 << QByteArray("1000") << 300 << "This card is not on the market.";
  }

  void refusedPurchasesChangeNothing() {
    QFETCH(int, itemId);
    QFETCH(QByteArray, price);
    QFETCH(int, gold);
    QFETCH(QString, error);
    QVERIFY(f.server->setGold(buyer.id, gold));
    const Ledger before = f.ledger();
    const ApiReply r = buy(buyer, itemId, price);
    QCOMPARE(CollectionFixture::errorOf(r), error);
    QVERIFY(okOf(r.json) != "ok");
    QCOMPARE(f.ledger(), before);
  }

  void theSellersOwnOfferIsNotForHim() {
    QVERIFY(onSale(45, 1));
    const Ledger before = f.ledger();
    // His own ring at 1 gold is passed over, and the remaining offers cost more than he named.
    QCOMPARE(CollectionFixture::errorOf(buy(seller, 45, "1")),
             QString("Nobody sells this card at that price any more."));
    QCOMPARE(f.ledger(), before);
  }

  // A purchase whose step fails half-way leaves gold, card and offer as they were.
  void aFailingStepChangesNothing_data() {
    QTest::addColumn<QString>("trigger");
    // Each trigger stops one step of a purchase. A falling purse is the buyer's and a rising one
    // the seller's, which lets two rows tell apart updates of the same column.
    QTest::newRow("the buyer's gold") << "BEFORE UPDATE OF gold ON characters WHEN NEW.gold < OLD.gold";
    QTest::newRow("the seller's gold") << "BEFORE UPDATE OF gold ON characters WHEN NEW.gold > OLD.gold";
    QTest::newRow("the card") << "BEFORE UPDATE OF userid ON library";
    QTest::newRow("the offer") << "BEFORE DELETE ON market";
  }

  void aFailingStepChangesNothing() {
    QFETCH(QString, trigger);
    // On sale before the trigger exists, so that just the purchase runs into it.
    const qint64 ring = onSale(45, 1);
    // In SQLite ABORT undoes the failing statement but not earlier ones in the same transaction.
    // The ledger stays equal only if the purchase rolls back as a whole.
    f.inspect("CREATE TRIGGER fail_step " + trigger + " BEGIN SELECT RAISE(ABORT, 'failed'); END");
    const Ledger before = f.ledger();
    const ApiReply r = buy(buyer, 45, "1");
    QCOMPARE(CollectionFixture::errorOf(r), QString("Something went wrong and nothing was changed. Please try again."));
    QCOMPARE(f.ledger(), before);
    f.inspect("DROP TRIGGER fail_step");
    // The same purchase goes through once the step works again.
    QCOMPARE(okOf(buy(buyer, 45, "1").json), QString("ok"));
    QCOMPARE(ownerOf(ring), buyer.id);
  }

  void aClientThatDisappears_data() {
    QTest::addColumn<QString>("cut");
    QTest::newRow("after the headers") << "headers";
    QTest::newRow("in the middle of the form") << "form";
    QTest::newRow("before the reply") << "reply";
  }

  void aClientThatDisappears() {
    QFETCH(QString, cut);
    const qint64 ring = onSale(45, 1);
    const Ledger before = f.ledger();
    // Emptied so that the wait below can be ended by this purchase alone.
    f.server->clearRecords();
    RawCall call(f.server->apiPort(), "POST", "/V1/markets/buy/", buyer.token, "id=45&price=1");
    QVERIFY(call.connected());
    // Five bytes past the headers is "id=45", out of the 13 announced. It reads like a whole
    // field, so the server has to go by the length and not by what it can already parse.
    call.send(cut == "headers" ? call.headerSize() : cut == "form" ? call.headerSize() + 5 : call.size());
    call.hangUp();
    if (cut == "reply") {
      // The server had the whole request: the purchase is made whole, though nobody hears of it.
      QTRY_VERIFY(!f.server->recordedRequests().isEmpty());
      QCOMPARE(ownerOf(ring), buyer.id);
      QCOMPARE(f.goldOf(buyer), 299);
      QVERIFY(f.libraryOf(buyer).contains(ring));
    } else {
      QCOMPARE(f.goldOf(buyer), 300);  // a round trip later, still nothing happened
      QCOMPARE(f.ledger(), before);
    }
    // Applies to all three cuts, whether the purchase went through or never began.
    QCOMPARE(CollectionFixture::brokenRule(before, f.ledger()), QString());
  }

  void twoBuyersRaceForTheLastOffer_data() {
    QTest::addColumn<bool>("rivalFirst");
    QTest::newRow("buyer's request first") << false;
    QTest::newRow("rival's request first") << true;
  }

  void twoBuyersRaceForTheLastOffer() {
    QFETCH(bool, rivalFirst);
    const qint64 ring = onSale(45, 1);  // the only ring at 1 gold
    const Ledger before = f.ledger();
    RawCall first(f.server->apiPort(), "POST", "/V1/markets/buy/", (rivalFirst ? rival : buyer).token, "id=45&price=1");
    RawCall second(f.server->apiPort(), "POST", "/V1/markets/buy/", (rivalFirst ? buyer : rival).token,
                   "id=45&price=1");
    // Both connections stand before either request is written, so the order of the two writes is
    // what varies between the rows.
    QVERIFY(first.connected() && second.connected());
    first.send();
    second.send();
    const Json a = first.reply(), b = second.reply();
    // Which of the two wins is left open; what matters is that one does and the other does not.
    QCOMPARE(int(okOf(a) == "ok") + int(okOf(b) == "ok"), 1);
    // A reference to the member itself and not a copy, because the next line finds the loser by
    // comparing addresses. If the first reply is ok in the row where the rival goes first, the
    // winner is the rival.
    const Player& winner = okOf(a) == "ok" ? (rivalFirst ? rival : buyer) : (rivalFirst ? buyer : rival);
    const Player& loser = &winner == &buyer ? rival : buyer;
    // The late buyer finds only dearer offers, so he gets the ordinary refusal for a price too
    // low.
    QCOMPARE(QString::fromStdString((okOf(a) == "ok" ? b : a).value("error", "")),
             QString("Nobody sells this card at that price any more."));
    const Ledger after = f.ledger();
    QCOMPARE(CollectionFixture::brokenRule(before, after), QString());
    QCOMPARE(after.cards.at(ring).owner, winner.id);
    // One gold moves once: 299 for the winner, 301 for the seller, and the loser keeps his 300.
    QCOMPARE(after.gold.at(winner.id), 299);
    QCOMPARE(after.gold.at(loser.id), 300);
    QCOMPARE(after.gold.at(seller.id), 301);
    QVERIFY(!after.offers.count(ring));
  }

  void aSellerWithdrawsWhileABuyerBuys_data() {
    QTest::addColumn<bool>("withdrawFirst");
    QTest::newRow("purchase first") << false;
    QTest::newRow("withdrawal first") << true;
  }

  void aSellerWithdrawsWhileABuyerBuys() {
    QFETCH(bool, withdrawFirst);
    const qint64 ring = onSale(45, 1);
    const Ledger before = f.ledger();
    const QByteArray dbid = QByteArray::number(ring);
    RawCall purchase(f.server->apiPort(), "POST", "/V1/markets/buy/", buyer.token, "id=45&price=1");
    // The dbid goes into both the path and the form, as a withdrawal expects.
    RawCall withdrawal(f.server->apiPort(), "DELETE", "/V1/markets/" + dbid, seller.token, "dbid=" + dbid);
    QVERIFY(purchase.connected() && withdrawal.connected());
    (withdrawFirst ? withdrawal : purchase).send();
    (withdrawFirst ? purchase : withdrawal).send();
    const Json bought = purchase.reply(), withdrawn = withdrawal.reply();
    const bool sold = okOf(bought) == "ok";
    // A withdrawal succeeds with an empty object, so success is the absence of an error. The
    // object check keeps a reply that never came from counting as one.
    QCOMPARE(withdrawn.is_object() && !withdrawn.contains("error"), !sold);  // exactly one of the two
    const Ledger after = f.ledger();
    QCOMPARE(CollectionFixture::brokenRule(before, after), QString());
    // Sold or withdrawn, the offer is gone; the owner and the purses below show which of the two
    // happened.
    QVERIFY(!after.offers.count(ring));
    QCOMPARE(after.cards.at(ring).owner, sold ? buyer.id : seller.id);
    QCOMPARE(after.gold.at(buyer.id), sold ? 299 : 300);
    QCOMPARE(after.gold.at(seller.id), sold ? 301 : 300);
    QCOMPARE(f.libraryOf(sold ? buyer : seller).contains(ring), true);
  }

  void hostileInputsAreRefusedAndChangeNothing_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("form");  // {mine}, {theirs}, {merchant}, {offer} are filled in
    QTest::addColumn<QString>("error");
    const QString badPrice = "Your price must be a whole number from 1 to 1000000 gold.";
    const QString notYours = "This card is not yours.";
    const QString notOnMarket = "This card is not on the market.";
    // Once decoded, "%2B7" is "+7" and "5%00" is a 5 followed by a zero byte. 1000001 is one above
    // the limit, and the twenty nines do not fit in 64 bits. Signs, fractions, exponents and hex
    // are refused along with them.
    for (const char* price :
         {"0", "-5", "abc", "", " ", "12.5", "1e3", "0x10", "%2B7", "1000001", "99999999999999999999", "5%00"}) {
      QTest::addRow("sell at \"%s\"", price) << QByteArray("POST") << "/markets/"
                                             << "dbid={mine}&price=" + QByteArray(price) << badPrice;
      // The price is checked the same way for buying, and gives this error instead of one about
      // the offers.
      QTest::addRow("buy at \"%s\"", price) << QByteArray("POST") << "/markets/buy/"
                                            << "id=45&price=" + QByteArray(price) << badPrice;
    }
    QTest::newRow("sell without a price") << QByteArray("POST") << "/markets/" << QByteArray("dbid={mine}") << badPrice;
    // Malformed ids get the same answer as another player's card. "1 OR 1=1" must be refused as a
    // whole and not read as the 1 it starts with.
    for (const char* dbid : {"{theirs}", "{merchant}", "abc", "-1", "0", "99999999999999999999", "1 OR 1=1"})
      QTest::addRow("sell %s", dbid) << QByteArray("POST") << "/markets/"
                                     << "dbid=" + QByteArray(dbid) + "&price=10" << notYours;
    QTest::newRow("sell an offer again") << QByteArray("POST") << "/markets/" << QByteArray("dbid={offer}&price=10")
                                         << "This card is already on sale.";
    // "45.0" and "-45" are refused although item 45 is on sale: an id has to be written as a plain
    // whole number.
    for (const char* id : {"abc", "-45", "0", "9999", "", "45.0", "99999999999999999999"})
      QTest::addRow("buy item \"%s\"", id) << QByteArray("POST") << "/markets/buy/"
                                           << "id=" + QByteArray(id) + "&price=100" << notOnMarket;
    QTest::newRow("withdraw a merchant's offer")
        << QByteArray("DELETE") << "/markets/{merchant}" << QByteArray("dbid={merchant}") << "This offer is not yours.";
    // The path names the seller's own offer and the form another's. The mismatch is refused and
    // his offer stays on sale.
    QTest::newRow("withdraw with two dbids")
        << QByteArray("DELETE") << "/markets/{offer}" << QByteArray("dbid={merchant}") << "This offer is not yours.";
    QTest::newRow("withdraw garbage") << QByteArray("DELETE") << "/markets/abc" << QByteArray("dbid=abc")
                                      << "This offer is not yours.";
    QTest::newRow("deck: their card") << QByteArray("POST") << "/decks/" << QByteArray("dbid={theirs}") << notYours;
    QTest::newRow("deck: a merchant's offer")
        << QByteArray("POST") << "/decks/" << QByteArray("dbid={merchant}") << notYours;
    // The card is the seller's, so the answer tells him what to do instead of saying that it is
    // not his.
    QTest::newRow("deck: my offer") << QByteArray("POST") << "/decks/" << QByteArray("dbid={offer}")
                                    << "This card is on sale: withdraw it from the market first.";
    QTest::newRow("deck: remove theirs") << QByteArray("DELETE") << "/decks/{theirs}" << QByteArray("dbid={theirs}")
                                         << "This card is not in your deck.";
    QTest::newRow("equip: theirs") << QByteArray("POST") << "/decks/equipment/" << QByteArray("dbid={theirs}")
                                   << "This card is not in your deck.";
  }

  void hostileInputsAreRefusedAndChangeNothing() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, form);
    QFETCH(QString, error);
    const qint64 offer = onSale(33, 77);
    const QByteArray mine = QByteArray::number(f.server->giveCard(seller.id, 45));
    const QByteArray theirs = QByteArray::number(f.server->giveCard(buyer.id, 45, true));
    // Takes the ledger's first offer as a merchant's, which relies on the seed being there before
    // the seller's own offer was added.
    const QByteArray merchant = QByteArray::number(f.ledger().offers.begin()->first);
    // Takes the text by value because replace() changes it in place, and the same function fills
    // both the path and the form. The ids exist only at run time, so the rows can hold no more
    // than placeholders.
    auto fill = [&](QByteArray text) {
      return text.replace("{mine}", mine)
          .replace("{theirs}", theirs)
          .replace("{merchant}", merchant)
          .replace("{offer}", QByteArray::number(offer));
    };
    path = QString::fromLatin1(fill(path.toLatin1()));
    // Taken after the cards were handed out and the offer made, so any difference at the end comes
    // from the one refused call.
    const Ledger before = f.ledger();
    const ApiReply r = f.call(seller, method, path, fill(form));
    QCOMPARE(CollectionFixture::errorOf(r), error);
    QCOMPARE(f.ledger(), before);
  }
};

QTEST_MAIN(SandboxMarketTest)
#include "sandbox_market.moc"
