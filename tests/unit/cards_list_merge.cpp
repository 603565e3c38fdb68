// Card lists merging server lists: copy ids compared loosely, and the rows that
// removals leave, however many cards go at once.
#include "app/Gogogo.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "platform/Device.h"
#include "platform/PushService.h"
#include "platform/ScrollPane.h"
#include "platform/Stage.h"
#include "platform/Timers.h"

#include <QTemporaryDir>
#include <QTest>

using cards::Item;
using cards::ListItem;

namespace {

Json J(const char* text) { return Json::parse(text); }

Json cardRecords(int count) {
  Json out = Json::array();
  for (int d = 1; d <= count; ++d) out.push_back({{"id", 100 + d}, {"dbid", d}});
  return out;
}

}  // namespace

// The client is built once and shared, while test bodies make their own ListItem through newList.
// They merge a first reply with loadFromJS, merge a second one into the same list, and then look
// at which Item objects and which rows are left.
class CardsListMerge : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  std::unique_ptr<Gogogo> m;
  platform::DisplayObject* screen = nullptr;

  // The caller owns the list, so it goes at the end of the test body. The pane is handed to screen
  // and stays there until cleanupTestCase.
  std::unique_ptr<ListItem> newList(const QString& name) {
    auto* pane = new platform::ScrollPane("pane");
    pane->setPaneSize(400, 300);
    screen->addChild(pane);
    return std::make_unique<ListItem>(name, m->cards().env(), new cards::SpriteItem(), screen, pane);
  }

 private slots:
  void initTestCase() {
    // Time scale and resolution are set before the client is built, so that whatever its
    // construction starts or reads already uses them.
    platform::Timers::setTimeScale(0.1);
    platform::Device::overrideResolution(QSize(1334, 750));
    Settings s;
    s.setApi("http://127.0.0.1:9/V1");  // nothing listens: pictures never arrive
    s.myhost = "127.0.0.1:9";
    s.dataDirectory = dir.path();
    m = std::make_unique<Gogogo>(s, std::make_unique<platform::DesktopPushService>());
    screen = new platform::DisplayObject("testscreen");
    m->stage().topLayer()->addChild(screen);
  }
  void cleanupTestCase() {
    // screen hangs under a layer of m's stage, so it is deleted while that stage still exists.
    delete screen;
    m.reset();
  }

  // A card made from the first reply's copy id is the card the second reply names, or not.
  void copyIdsCompareLoosely_data() {
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("same");
    QTest::newRow("number, text") << "12"
                                  << R"("12")" << true;
    QTest::newRow("number, text with a fraction") << "12"
                                                  << R"("12.0")" << true;
    QTest::newRow("number, text with a space") << "12"
                                               << R"(" 12")" << true;
    QTest::newRow("number, float") << "12"
                                   << "12.0" << true;
    QTest::newRow("text, number") << R"("12")"
                                  << "12" << true;
    // With a text on both sides the characters decide, so "12" and "12.0" differ here although the
    // number 12 matches either of them.
    QTest::newRow("texts compare as texts") << R"("12")"
                                            << R"("12.0")" << false;
    QTest::newRow("another number") << "12"
                                    << "13" << false;
    QTest::newRow("a text that is no number") << R"("a12")"
                                              << R"("a12")" << true;
  }
  void copyIdsCompareLoosely() {
    QFETCH(QString, made);
    QFETCH(QString, named);
    QFETCH(bool, same);
    for (int topme : {0, 1}) {
      auto list = newList("lib");
      // The value is spliced in as raw JSON, so its own quotes decide its type: 12 gives
      // "dbid":12, and "12" in quotes gives a text.
      list->loadFromJS(J(qPrintable(R"([{"id":5,"dbid":)" + made + "}]")), topme);
      Item* card = list->getItem(0);
      QVERIFY(card);
      const Json id = J(qPrintable(named));
      QCOMPARE(list->exists(id) == card, same);
      QCOMPARE(list->findItemByDbId(id) == card, same);
      // Both replies carry id 5, so the copy id alone decides whether the card is kept or
      // replaced. Either way one card remains.
      list->loadFromJS(J(qPrintable(R"([{"id":5,"dbid":)" + named + "}]")), topme);
      QCOMPARE(list->getCount(), 1);
      QCOMPARE(list->getItem(0) == card, same);
    }
  }

  // The rows removals leave are those of removing the cards one after another,
  // each moving every card below it up by a row and a gap.
  void manyRemovalsLeaveWhatOneByOneLeaves_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QList<int>>("kept");  // positions in the list
    QTest::addColumn<QList<qreal>>("ys");  // set before the merge; empty: as the list laid them
    // Positions count from 0. Besides the even ones up to 14, everything from 16 on goes too, so
    // 22 of the 30 cards are removed.
    QTest::newRow("hand: every other card") << "c1" << 30 << QList<int>{1, 3, 5, 7, 9, 11, 13, 15} << QList<qreal>{};
    QTest::newRow("library: a block of ten") << "lib" << 20 << QList<int>{0, 1, 12, 13, 19} << QList<qreal>{};
    QTest::newRow("hand: ninety-five in a row, rows meet")
        << "c1" << 100 << QList<int>{0, 96, 97, 99} << QList<qreal>{};
    QList<qreal> ties;
    // Integer division puts cards in pairs: 0, 0, 90, 90 and so on up to 450.
    for (int i = 0; i < 12; ++i) ties << 90.0 * (i / 2);
    QTest::newRow("rows sharing a place") << "lib" << 12 << QList<int>{0, 3, 4, 11} << ties;
    QList<qreal> shuffled;
    // 5 and 12 share no factor, so the twelve places are each used once, in the order 0, 455, 910,
    // 273 and so on.
    for (int i = 0; i < 12; ++i) shuffled << 91.0 * ((i * 5) % 12);
    QTest::newRow("rows out of list order") << "lib" << 12 << QList<int>{1, 2, 8} << shuffled;
  }
  void manyRemovalsLeaveWhatOneByOneLeaves() {
    QFETCH(QString, list);
    QFETCH(int, cards);
    QFETCH(QList<int>, kept);
    QFETCH(QList<qreal>, ys);
    auto l = newList(list);
    l->loadFromJS(cardRecords(cards), list == "c1" ? 1 : 0);
    for (int i = 0; i < ys.size(); ++i) l->getItem(i)->boxMC->setY(ys[i]);
    // One by one, as the rule goes.
    QList<qreal> y;
    // The expected rows are worked out on copied numbers, so the real cards stay as they are until
    // the merge.
    for (Item* card : l->items) y << card->boxMC->y();
    QList<bool> staying(cards, false);
    for (int k : kept) staying[k] = true;
    QList<bool> present(cards, true);
    for (int r = 0; r < cards; ++r) {
      if (staying[r]) continue;
      present[r] = false;
      // The comparison is strict, so a card level with the removed one does not move. y[r] already
      // includes the shifts from earlier removals, because card r counted as present until now.
      for (int o = 0; o < cards; ++o)
        if (present[o] && y[o] > y[r]) y[o] -= ListItem::kRowGap;
    }
    QList<qreal> expected;
    Json reply = Json::array();
    for (int k : kept) {
      expected << y[k];
      // Copy ids start at 1 and records at 0, so copy id 13 is record 12. The id is read from the
      // list itself, which must happen before the merge changes it.
      reply.push_back(cardRecords(cards)[std::size_t(l->getItem(k)->dbid.toInt() - 1)]);
    }
    // topme 0: no card is new, so nothing re-lays the rows.
    l->loadFromJS(reply, 0);
    // Heights are gathered in list order and expected in the order of kept, so a change in the
    // order of the staying cards can fail the comparison too.
    QList<qreal> after;
    for (Item* card : l->items) after << card->boxMC->y();
    QCOMPARE(after, expected);
  }
};

QTEST_MAIN(CardsListMerge)
#include "cards_list_merge.moc"
