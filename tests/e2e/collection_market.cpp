// Market journeys over loopback: the real client against the real sandbox and
// its computer-played merchants, from the menu's market button and back.
#include "CollectionSteps.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "collection/Market.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "ui/DialogueBox.h"

#include <QTest>

namespace {

QStringList lit(E2EFixture& f, const QStringList& paths) {
  QStringList on;
  for (const QString& p : paths)
    if (auto* b = f.client->ctlAs<platform::Button>(p); b && b->selected()) on << p;
  return on;
}
const QStringList kFilters{"market.lvlall", "market.lvl1", "market.mlvlall", "market.mlvl1",
                           "market.mlvl2",  "market.alls", "market.espells", "market.eheads"};

QString priceOf(const cards::Item* card) { return card && card->myTextBox ? card->myTextBox->text() : QString(); }

// Opens the sell box of a card of my library and types the price.
bool offer(CollectionSteps& s, const QString& card, const QString& price) {
  if (!s.pressCard(card) || !s.waitFor([&] { return s.f.driver->topDialog() != nullptr; }, "sell-box")) return false;
  s.f.driver->topDialog()->libbx->setText(QString());
  return s.f.driver->type(price);
}

}  // namespace

class CollectionMarket : public QObject {
  Q_OBJECT

 private slots:
  void init() { platform::Timers::setTimeScale(0.2); }

  // The first opening of a run lists the level-1 offers of all types; a type chosen in an earlier
  // visit is forgotten by the opening and combined again by the next level press.
  void openingListsLevelOneOfAllTypesAndTheFiltersCombine() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    QVERIFY(s.startClient());
    QVERIFY(s.openMarket());
    QCOMPARE(s.calls("/V1/"), (QStringList{"GET /V1/libraries/?id=me&level=0", "GET /V1/markets/?id=me",
                                           "GET /V1/markets/?id=all&level=1&type="}));
    QCOMPARE(lit(f, kFilters), (QStringList{"market.lvlall", "market.mlvl1", "market.alls"}));
    QCOMPARE(f.driver->textOf("market.gold"), QString("300"));
    QCOMPARE(s.cards().myMLLib->getCount(), 5);
    // Every level-1 item once, at its cheapest price.
    cards::ListItem* offers = s.cards().myMLMarket;
    QCOMPARE(offers->getCount(), 16);
    for (cards::Item* card : offers->items) {
      int cheapest = 0;
      QCOMPARE(s.cheapestOffer(card->id.toInt(), &cheapest), card->dbid.toLongLong());
      QCOMPARE(priceOf(card), QString::number(cheapest));
    }

    QVERIFY(s.press("market.nextbag"));
    s.clearRecords();
    QVERIFY(s.press("market.espells"));
    QVERIFY(s.settled());
    QCOMPARE(s.calls("/V1/markets/"), QStringList{"GET /V1/markets/?id=all&level=1&type=spell"});
    QCOMPARE(lit(f, kFilters), (QStringList{"market.lvlall", "market.mlvl1", "market.espells"}));
    QVERIFY(s.press("market.backbag"));
    QVERIFY(s.leaveMarket());

    QVERIFY(s.openMarket());
    QCOMPARE(s.calls("/V1/markets/?id=all"), QStringList{"GET /V1/markets/?id=all&level=1&type="});
    QVERIFY(s.press("market.nextbag"));
    s.clearRecords();
    QVERIFY(s.press("market.mlvl2"));
    QVERIFY(s.settled());
    QCOMPARE(s.calls("/V1/markets/"), QStringList{"GET /V1/markets/?id=all&level=2&type=spell"});
    QCOMPARE(lit(f, kFilters), (QStringList{"market.lvlall", "market.mlvl2", "market.espells"}));
    for (cards::Item* card : offers->items)
      QVERIFY(QStringList({"7", "9", "10", "11", "13", "14", "18"}).contains(card->id));

    QVERIFY(s.press("market.backbag"));
    s.clearRecords();
    QVERIFY(s.press("market.lvl1"));
    QVERIFY(s.settled());
    QCOMPARE(s.calls("/V1/"), QStringList{"GET /V1/libraries/?id=me&level=1"});
  }

  // A price that is not a number above 0 is refused in a box of its own; nothing is sent and the
  // sell box stays open with its text.
  void aPriceMustBeANumberAboveZero_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << "0";
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
  }
  void aPriceMustBeANumberAboveZero() {
    QFETCH(QString, typed);
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    QVERIFY(s.startClient());
    QVERIFY(s.openMarket());
    const QString card = s.cards().myMLLib->items.first()->name;
    QVERIFY(offer(s, card, typed));
    ui::DialogueBox* sellBox = f.driver->topDialog();
    s.clearRecords();
    QVERIFY(s.press("dialog.b1"));
    QCOMPARE(f.driver->textOf("dialog.text"), QString("Your price must be greater than 0"));
    QVERIFY(f.driver->topDialog() != sellBox);
    QVERIFY(s.press("dialog.b1"));
    QCOMPARE(f.driver->topDialog(), sellBox);
    QCOMPARE(sellBox->libbx->text(), typed);
    QVERIFY(s.press("dialog.b2"));
    QVERIFY(s.settled());
    QVERIFY(s.calls("/V1/markets").isEmpty());
    QVERIFY(s.cards().myMLLib->findItem(card));
  }

  // A sale sends the typed price and the card lands on top of my offers, without a price until the
  // list comes again; the next sell box starts with that price. A withdrawn card lands on top of
  // my library and still shows its price there.
  void sellingAndWithdrawing() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    QVERIFY(s.startClient());
    QVERIFY(s.openMarket());
    cards::ListItem* mine = s.cards().myMLLib;
    cards::ListItem* sales = s.cards().myMLSold;
    const QString card = mine->items.value(2)->name;
    const qint64 dbid = card.mid(1).toLongLong();
    QVERIFY(offer(s, card, "25"));
    s.clearRecords();
    QVERIFY(s.press("dialog.b1"));
    QVERIFY(s.waitFor([&] { return sales->findItem(card) != nullptr; }, "sold"));
    QVERIFY(s.settled());
    QCOMPARE(s.lastForm("/V1/markets/"), QString("dbid=%1&price=25").arg(dbid));
    QCOMPARE(sales->items.first()->name, card);
    QCOMPARE(priceOf(sales->items.first()), QString());
    QVERIFY(!mine->findItem(card));
    QCOMPARE(s.offerPrice(dbid), 25);

    QVERIFY(s.pressCard(mine->items.first()->name));
    QVERIFY(s.waitFor([&] { return f.driver->topDialog() != nullptr; }, "second-box"));
    QCOMPARE(f.driver->topDialog()->libbx->text(), QString("25"));
    QVERIFY(s.press("dialog.b2"));
    QVERIFY(s.leaveMarket());

    QVERIFY(s.openMarket());
    QCOMPARE(priceOf(sales->findItem(card)), QString("25"));
    s.clearRecords();
    QVERIFY(s.pressCard(card));
    QVERIFY(s.waitFor([&] { return mine->findItem(card) != nullptr; }, "withdrawn"));
    QVERIFY(s.settled());
    QCOMPARE(s.calls("/V1/markets/"), QStringList{QString("DELETE /V1/markets/%1").arg(dbid)});
    QCOMPARE(mine->items.first()->name, card);
    QCOMPARE(priceOf(mine->items.first()), QString("25"));
    QCOMPARE(s.offerPrice(dbid), 0);
  }

  // Buying names the item and the price shown. While the item stays on offer the card stays with
  // the next price; the gold shows the balance, also 0. A purchase refused for lack of gold shows
  // the server's reason and loads the market again; the last copy lands on top of my library,
  // where a tap offers it for sale.
  void buyingUntilTheLastCopy() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    const int item = 2;  // the dagger, second in the list
    int price = 0;
    QVERIFY(s.cheapestOffer(item, &price));
    QVERIFY(f.server->setGold(f.userId, price));
    QVERIFY(s.startClient());
    QVERIFY(s.openMarket());
    QVERIFY(s.press("market.nextbag"));
    cards::ListItem* offers = s.cards().myMLMarket;
    // The market card of the item: the cheapest offer's copy.
    auto offered = [&]() -> cards::Item* {
      for (cards::Item* card : offers->items)
        if (card->id == QString::number(item)) return card;
      return nullptr;
    };
    QVERIFY(offered());
    QString daggerName = offered()->name;
    auto buy = [&] {
      s.clearRecords();
      if (!s.pressCard(daggerName) || !s.waitFor([&] { return f.driver->topDialog() != nullptr; }, "confirm"))
        return false;
      if (f.driver->textOf("dialog.text") != "Buy this ?") return false;
      return s.press("dialog.b1") && s.waitFor([&] { return !s.calls("/V1/markets/buy/").isEmpty(); }, "bought") &&
             s.settled();
    };

    QVERIFY(buy());
    QCOMPARE(s.lastForm("/V1/markets/buy/"), QString("id=%1&price=%2").arg(item).arg(price));
    int next = 0;
    QVERIFY(s.cheapestOffer(item, &next));
    QVERIFY(next > price);
    QCOMPARE(priceOf(offers->findItem(daggerName)), QString::number(next));
    QCOMPARE(offers->findItem(daggerName)->balance, next);
    QCOMPARE(f.driver->textOf("market.gold"), QString("0"));
    QCOMPARE(s.gold(), 0);

    QVERIFY(buy());
    QCOMPARE(f.driver->textOf("dialog.text"), QString("You do not have enough gold."));
    QVERIFY(s.press("dialog.b1"));
    QVERIFY(s.calls("/V1/markets/").contains("GET /V1/markets/?id=all&level=1&type="));
    // Loaded again, the market shows the offer that is now the cheapest.
    QVERIFY(offered());
    QCOMPARE(offered()->dbid.toLongLong(), s.cheapestOffer(item, nullptr));
    QCOMPARE(offered()->balance, next);
    daggerName = offered()->name;

    QVERIFY(f.server->setGold(f.userId, 100000));
    const int before = s.cards().myMLLib->getCount();
    for (int copy = 0; copy < 3 && offers->findItem(daggerName); ++copy) QVERIFY(buy());
    QVERIFY(!offers->findItem(daggerName));
    QVERIFY(!s.cheapestOffer(item, nullptr));
    QCOMPARE(s.cards().myMLLib->items.first()->name, daggerName);
    QCOMPARE(s.cards().myMLLib->getCount(), before + 1);
    QCOMPARE(f.driver->textOf("market.gold"), QString::number(s.gold()));

    QVERIFY(s.press("market.backbag"));
    QVERIFY(s.settled());
    QVERIFY(s.pressCard(daggerName));
    QVERIFY(s.waitFor([&] { return f.driver->topDialog() != nullptr; }, "sell-bought"));
    QCOMPARE(f.driver->textOf("dialog.text"), QString("Enter a sell price"));
  }

  // While a sale waits in its box, a tap on a market card opens nothing and a tap on another of my
  // cards neither.
  void aTapWhileASaleIsUnderWayDoesNothing() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    QVERIFY(s.startClient());
    QVERIFY(s.openMarket());
    QVERIFY(offer(s, s.cards().myMLLib->items.first()->name, "30"));
    ui::DialogueBox* sellBox = f.driver->topDialog();
    // A tap opens its box at once: nothing that does not open now will later.
    QVERIFY(s.pressCard(s.cards().myMLLib->items.last()->name));
    QCOMPARE(f.driver->topDialog(), sellBox);
    QVERIFY(s.press("market.nextbag"));
    QVERIFY(s.pressCard(s.cards().myMLMarket->items.first()->name));
    QCOMPARE(f.driver->topDialog(), sellBox);
  }
};

QTEST_MAIN(CollectionMarket)
#include "collection_market.moc"
