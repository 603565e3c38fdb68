// The loose JSON helpers at the edges of what a server may send: numbers beyond
// any integer, and nesting deep enough to exhaust the stack when copied.
#include "platform/Json.h"

#include <QtTest>
#include <climits>

class PlatformJson : public QObject {
  Q_OBJECT
 private slots:
  void integer_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("plain") << QByteArray("42") << 42LL;
    QTest::newRow("fraction cut") << QByteArray("-7.9") << -7LL;
    QTest::newRow("float far above") << QByteArray("1e300") << LLONG_MAX;
    QTest::newRow("float far below") << QByteArray("-1e300") << LLONG_MIN;
    QTest::newRow("unsigned above") << QByteArray("18446744073709551615") << LLONG_MAX;
    QTest::newRow("text above") << QByteArray(R"("9223372036854775808")") << LLONG_MAX;
    QTest::newRow("text far below") << QByteArray(R"("-1e40")") << LLONG_MIN;
    QTest::newRow("text not a number") << QByteArray(R"("nan")") << -1LL;
    QTest::newRow("list") << QByteArray("[1]") << -1LL;
  }
  void integer() {
    QFETCH(QByteArray, value);
    QFETCH(qlonglong, expected);
    const auto parsed = json::parse(value);
    QVERIFY(parsed);
    QCOMPARE(json::integer(*parsed, -1), expected);
  }

  void text_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole float") << QByteArray("12.0") << "12";
    QTest::newRow("huge float") << QByteArray("1e300") << "1e+300";
    QTest::newRow("negative huge float") << QByteArray("-1e20") << "-1e+20";
    QTest::newRow("unsigned beyond long long") << QByteArray("18446744073709551615") << "18446744073709551615";
  }
  void text() {
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    QCOMPARE(json::text(*json::parse(value)), expected);
  }

  void depth_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("parsed");
    const int limit = json::kMaxDepth;
    QTest::newRow("at the limit") << QByteArray("[").repeated(limit) + QByteArray("]").repeated(limit) << true;
    QTest::newRow("one beyond") << QByteArray("[").repeated(limit + 1) + QByteArray("]").repeated(limit + 1) << false;
    QTest::newRow("objects beyond") << QByteArray(R"({"a":)").repeated(100000) + QByteArray("}").repeated(100000)
                                    << false;
    QTest::newRow("brackets inside a text do not count")
        << "{\"a\":\"" + QByteArray("[{").repeated(1000) + "\\\"[\"}" << true;
  }
  void depth() {
    QFETCH(QByteArray, text);
    QFETCH(bool, parsed);
    QCOMPARE(json::parse(text).has_value(), parsed);
  }
};

QTEST_MAIN(PlatformJson)
#include "platform_json.moc"
