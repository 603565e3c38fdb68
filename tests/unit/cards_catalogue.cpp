// The stored catalogue taken as its text: whatever the text, look-ups and the
// whole list must be those of the same text parsed in full.
#include "cards/Catalogue.h"

#include <QTest>

using cards::Catalogue;

namespace {

// What a look-up found, comparable across catalogues.
QString found(const Catalogue& c, const Json& id) {
  const Json* r = c.findBigDb(id);
  return r ? json::dump(*r) : QStringLiteral("none");
}

// The catalogue as the start-up took it before it kept the text: a list parsed whole, or empty.
Catalogue parsedWhole(const QByteArray& text) {
  Catalogue c;
  auto parsed = json::parse(text);
  c.setBigdb(parsed && parsed->is_array() ? std::move(*parsed) : Json::array());
  return c;
}

}  // namespace

class CardsCatalogue : public QObject {
  Q_OBJECT

 private slots:
  void textGivesWhatTheParsedListGives_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("numbers and texts") << QByteArray(
        R"([{"id":1,"name":"a"},{"id":"7","name":"b"},{"id":7,"name":"c"}])");
    QTest::newRow("spaces and new lines") << QByteArray(" \n [ {\"id\" : 12 , \"name\":\"x\"} ,\n{\"id\":13} ] \n");
    QTest::newRow("brackets, commas and quotes in texts")
        << QByteArray("[{\"id\":1,\"desc\":\"a ] b, } c [ \\\" ] {\"},{\"id\":2,\"desc\":\"\\\\\"},{\"id\":3}]");
    QTest::newRow("nested lists and objects")
        << QByteArray(R"([{"id":1,"lstCarac":{"items":[{"name":"fire"},[1,[2,{"id":9}]]]}},{"id":2}])");
    QTest::newRow("repeated id: the last counts") << QByteArray(R"([{"id":1,"name":"a","id":5},{"id":1}])");
    QTest::newRow("an id at depth two is no id") << QByteArray(R"([{"x":{"id":4}},{"id":4}])");
    QTest::newRow("records that are not objects") << QByteArray(R"([4,"4",null,[{"id":4}],{"id":4}])");
    QTest::newRow("ids of every kind") << QByteArray(
        R"([{"id":12.0},{"id":" 13"},{"id":true},{"id":null},{"id":"x1"},{"id":1e300}])");
    QTest::newRow("an id that is an object") << QByteArray(R"([{"id":{"n":1}},{"id":1}])");
    QTest::newRow("an empty list") << QByteArray("[]");
    QTest::newRow("an object") << QByteArray(R"({"a":{"id":1}})");
    QTest::newRow("a number") << QByteArray("7");
    QTest::newRow("a text holding a list") << QByteArray("\"[{\\\"id\\\":1}]\"");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << QByteArray(R"([{"id":1},{"id":2)");
    QTest::newRow("a trailing comma") << QByteArray(R"([{"id":1},])");
    QTest::newRow("two values") << QByteArray(R"([{"id":1}] [{"id":2}])");
    QTest::newRow("too deep") << QByteArray("[" + QByteArray(200, '[') + QByteArray(200, ']') + "]");
  }
  void textGivesWhatTheParsedListGives() {
    QFETCH(QByteArray, text);
    Catalogue lazy;
    lazy.setBigdbText(text);
    const Catalogue whole = parsedWhole(text);
    const Json probes[] = {1, "1", 2, 3, 4, "4", 5, 7, "7", 12, " 12", "12.0", 13, "13.0", "x1", true, Json(1e300), 9};
    for (const Json& id : probes) QCOMPARE(found(lazy, id), found(whole, id));
    QCOMPARE(json::dump(lazy.bigdb()), json::dump(whole.bigdb()));
  }

  // Cards keep the record they found: a look-up parses a record once.
  void aRecordIsParsedOnce() {
    Catalogue c;
    c.setBigdbText(R"([{"id":1,"pimg":"/a.jpg"},{"id":2,"pimg":"/b.jpg"}])");
    const Json* first = c.findBigDb(2);
    QVERIFY(first);
    QCOMPARE(c.findBigDb("2"), first);
    QCOMPARE(json::text(json::at(*first, "pimg")), QString("/b.jpg"));
    // A new catalogue replaces the old one whole.
    c.setBigdbText(R"([{"id":3}])");
    QVERIFY(!c.findBigDb(2));
    QVERIFY(c.findBigDb(3));
  }
};

QTEST_MAIN(CardsCatalogue)
#include "cards_catalogue.moc"
