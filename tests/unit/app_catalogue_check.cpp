// The check a cached catalogue reply passes at every start reads it as the
// catalogue download does, without building it.
#include "app/Startup.h"

#include <QtTest>

// A row holds only a body, with no expected answer. The test runs both readers on it and fails
// when their verdicts differ, so a new odd body can be added without deciding who is right.
class AppCatalogueCheck : public QObject {
  Q_OBJECT
 private slots:
  void readsAsTheDownloadDoes_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("number id") << QByteArray(R"({"items":[{"id":1,"name":"a"},{"id":2}]})");
    QTest::newRow("text id") << QByteArray(R"({"v":1,"items":[{"name":"a","id":"7"}]})");
    QTest::newRow("float id") << QByteArray(R"({"items":[{"id":1.5}]})");
    QTest::newRow("first without id") << QByteArray(R"({"items":[{"name":"a"},{"id":2}]})");
    QTest::newRow("null id") << QByteArray(R"({"items":[{"id":null}]})");
    QTest::newRow("list id") << QByteArray(R"({"items":[{"id":[1]}]})");
    QTest::newRow("object id") << QByteArray(R"({"items":[{"id":{"id":1}}]})");
    QTest::newRow("id in a nested object only") << QByteArray(R"({"items":[{"x":{"id":1}}]})");
    // A repeated key is hard for a reader that builds no object: the id it saw first may be
    // overruled by a later one. Both orders are listed for that reason.
    QTest::newRow("repeated id, last a list") << QByteArray(R"({"items":[{"id":1,"id":[2]}]})");
    QTest::newRow("repeated id, last a number") << QByteArray(R"({"items":[{"id":[1],"id":2}]})");
    QTest::newRow("first a number") << QByteArray(R"({"items":[5,{"id":2}]})");
    QTest::newRow("first a list") << QByteArray(R"({"items":[[{"id":1}]]})");
    QTest::newRow("empty list") << QByteArray(R"({"items":[]})");
    QTest::newRow("items an object") << QByteArray(R"({"items":{"id":1}})");
    QTest::newRow("repeated items, last empty") << QByteArray(R"({"items":[{"id":1}],"items":[]})");
    QTest::newRow("repeated items, last good") << QByteArray(R"({"items":3,"items":[{"id":1}]})");
    // Here and in the next row the key sits at the wrong depth, which catches a reader that
    // matches names without tracking nesting.
    QTest::newRow("items deeper") << QByteArray(R"({"x":{"items":[{"id":1}]}})");
    QTest::newRow("a list at the top") << QByteArray(R"([{"items":[{"id":1}]}])");
    QTest::newRow("not JSON") << QByteArray("<html>");
    // The first id is already complete here, so a check that stopped at it would accept a body
    // that a full parse rejects. The trailing text below tests the same at the other end.
    QTest::newRow("cut short") << QByteArray(R"({"items":[{"id":1})");
    QTest::newRow("trailing text") << QByteArray(R"({"items":[{"id":1}]} x)");
    QTest::newRow("empty") << QByteArray();
    // Balanced JSON with 200 nested lists after a good first item: only a limit on depth can turn
    // it down.
    QTest::newRow("too deep") << QByteArray(R"({"items":[{"id":1},)") + QByteArray(200, '[') + QByteArray(200, ']') +
                                     "]}";
    QByteArray wide = R"({"items":[{"id":1,)";
    // Adds k0 to k10000; with id and z the first item has 10003 keys. The z also takes up the last
    // comma.
    for (int i = 0; i < 10001; ++i) wide += "\"k" + QByteArray::number(i) + "\":0,";
    wide += R"("z":0}]})";
    QTest::newRow("too many keys") << wide;
  }
  void readsAsTheDownloadDoes() {
    QFETCH(QByteArray, body);
    QCOMPARE(Startup::catalogueReadable(body), !Startup::catalogueItems(body).is_null());
  }
};

QTEST_MAIN(AppCatalogueCheck)
#include "app_catalogue_check.moc"
