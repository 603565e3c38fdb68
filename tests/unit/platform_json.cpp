// The loose JSON helpers at the edges of what a server may send: numbers beyond
// any integer, nesting deep enough to exhaust the stack when copied, and texts
// shaped to make the parse itself slow.
#include "catalogue/Catalogue.h"
#include "catalogue/ItemRecord.h"
#include "platform/Json.h"

#include <QtTest>
#include <climits>

// Lets the limits travel in a QVariant, which test data columns are stored in.
Q_DECLARE_METATYPE(json::ParseLimits)

namespace {

// An object of n members "k0".."k<n-1>", each holding 0.
QByteArray objectOfKeys(std::size_t n) {
  QByteArray text = "{";
  // The comma goes before every key but the first: n = 2 gives {"k0":0,"k1":0}, and n = 0 gives
  // {}.
  for (std::size_t i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + QByteArray::number(qulonglong(i)) + "\":0";
  return text + "}";
}

// A list of n zeros: n + 1 values.
QByteArray listOfZeros(std::size_t n) { return "[" + QByteArray("0,").repeated(qsizetype(n)).chopped(n ? 1 : 0) + "]"; }

}  // namespace

// Pairs of data and test slots check conversion to integers and texts, then the parse limits at
// and just past each bound; the last slot parses a large catalogue in full.
class PlatformJson : public QObject {
  Q_OBJECT
 private slots:
  // The test passes -1 as the fallback, so -1 is expected where the value is not a number at all,
  // while numbers out of range go to the nearest end of long long.
  void integer_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("plain") << QByteArray("42") << 42LL;
    // Cut toward zero, not rounded down, which would give -8.
    QTest::newRow("fraction cut") << QByteArray("-7.9") << -7LL;
    // Converting such a double to an integer is undefined in C++, so the range has to be checked
    // before the cast.
    QTest::newRow("float far above") << QByteArray("1e300") << LLONG_MAX;
    QTest::newRow("float far below") << QByteArray("-1e300") << LLONG_MIN;
    // The largest 64-bit unsigned value; a plain cast would turn it into -1, which here looks like
    // the fallback.
    QTest::newRow("unsigned above") << QByteArray("18446744073709551615") << LLONG_MAX;
    // Numbers inside a text are read too; this one is LLONG_MAX plus one.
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

  // A whole float loses its fraction, but one too large for an integer keeps the exponent form,
  // and an unsigned value is printed in full instead of turning negative.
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
    // The parse result is used unchecked, so every row must hold valid JSON within the default
    // limits.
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
    // 2,000 opening brackets lie inside a string and add no depth. The escaped quote must not end
    // the string, or the bracket after it would be counted.
    QTest::newRow("brackets inside a text do not count")
        << "{\"a\":\"" + QByteArray("[{").repeated(1000) + "\\\"[\"}" << true;
  }
  void depth() {
    QFETCH(QByteArray, text);
    QFETCH(bool, parsed);
    QCOMPARE(json::parse(text).has_value(), parsed);
  }

  // Refused texts give nullopt; accepted ones the very value nlohmann's own parser builds.
  void limits_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<json::ParseLimits>("limits");
    QTest::addColumn<bool>("parsed");
    // At most 3 keys in one object, 10 values in the whole text and 3 levels of nesting.
    const json::ParseLimits small{3, 10, 3};
    QTest::newRow("keys at the limit") << QByteArray(R"({"a":1,"b":2,"c":3})") << small << true;
    QTest::newRow("keys past the limit") << QByteArray(R"({"a":1,"b":2,"c":3,"d":4})") << small << false;
    // Four members are counted though the built object would hold one, so the limit bounds the
    // work of parsing and not the size of the result.
    QTest::newRow("repeated keys count") << QByteArray(R"({"a":1,"a":2,"a":3,"a":4})") << small << false;
    // Six keys in all, but three in each object; with the list and the two objects that makes 9
    // values, under the limit of 10.
    QTest::newRow("keys count per object")
        << QByteArray(R"([{"a":1,"b":2,"c":3},{"a":1,"b":2,"c":3}])") << small << true;
    // Nine zeros and the list around them make exactly 10 values.
    QTest::newRow("values at the limit") << listOfZeros(9) << small << true;
    QTest::newRow("values past the limit") << listOfZeros(10) << small << false;
    // Nine empty lists and the outer one also make 10, so empty containers cannot slip past the
    // count.
    QTest::newRow("containers are values") << QByteArray("[[],[],[],[],[],[],[],[],[]]") << small << true;
    QTest::newRow("containers past the limit") << QByteArray("[[],[],[],[],[],[],[],[],[],[]]") << small << false;
    // Object, list, object: three levels. The next row puts a list inside the inner object, which
    // is the fourth.
    QTest::newRow("depth at the limit") << QByteArray(R"({"a":[{}]})") << small << true;
    QTest::newRow("depth past the limit") << QByteArray(R"({"a":[{"b":[]}]})") << small << false;
    QTest::newRow("depth past the limit, text unfinished") << QByteArray("[[[[") << small << false;

    const json::ParseLimits message = json::kMessageLimits;
    QTest::newRow("message keys at the limit") << objectOfKeys(message.maxKeysPerObject) << message << true;
    QTest::newRow("message keys past the limit") << objectOfKeys(message.maxKeysPerObject + 1) << message << false;
    // One less than the limit, because the list itself is a value.
    QTest::newRow("message values at the limit") << listOfZeros(message.maxValues - 1) << message << true;
    QTest::newRow("message values past the limit") << listOfZeros(message.maxValues) << message << false;
    // The key count has to work for any object in the text, also for one that comes after a
    // hundred small ones.
    QTest::newRow("one object past the key limit among small ones")
        << "[" + QByteArray("{},").repeated(100) + objectOfKeys(message.maxKeysPerObject + 1) + "]" << message << false;
    QTest::newRow("reply keys past the limit")
        << objectOfKeys(json::kReplyLimits.maxKeysPerObject + 1) << json::kReplyLimits << false;

    // The built value must be the one the plain parser gives, whatever the shape.
    QTest::newRow("repeated key keeps its place, takes the last value")
        << QByteArray(R"({"a":1,"b":2,"a":3})") << message << true;
    // Cutting the closing brace allows more members to be added. k3 and k39 keep their places with
    // new values, and the nested object has its own repeated key, which ends as 2.
    QTest::newRow("repeated key in a large object")
        << objectOfKeys(40).chopped(1) + R"(,"k3":"again","k39":[1],"z":{"k":1,"k":2}})" << message << true;
    QTest::newRow("scalars of every kind")
        << QByteArray(R"([null,true,false,-7,18446744073709551615,1.5e300,"\u00e9\n",{},[]])") << message << true;
    QTest::newRow("members keep their order")
        << QByteArray(R"({"z":1,"a":{"y":2,"b":3},"m":[{"q":1,"c":2}]})") << message << true;
    QTest::newRow("not JSON") << QByteArray(R"({"a":1,})") << message << false;
    // A complete object is not enough: anything but white space after it refuses the whole text.
    QTest::newRow("trailing text") << QByteArray(R"({"a":1} x)") << message << false;
    QTest::newRow("empty") << QByteArray() << message << false;
  }
  void limits() {
    QFETCH(QByteArray, text);
    QFETCH(json::ParseLimits, limits);
    QFETCH(bool, parsed);
    const std::optional<Json> value = json::parse(text, limits);
    QCOMPARE(value.has_value(), parsed);
    // Comparing the dumps checks the order of members as well as their values, which refused rows
    // have no value for.
    if (parsed) QCOMPARE(value->dump(), Json::parse(text.constBegin(), text.constEnd()).dump());
  }

  // The largest real reply, the catalogue of a big release, is far inside the reply limits.
  void largeCatalogueParses() {
    const auto& items = sandbox::catalogue();
    Json list = Json::array();
    for (int i = 0; i < 20000; ++i) {
      // Goes round the catalogue again when it is shorter than 20,000 items; the copy then gets
      // its own id, so no two records share one.
      sandbox::CatalogueItem item = items[std::size_t(i) % items.size()];
      item.id = i + 1;
      list.push_back(sandbox::itemRecord(item, "fr"));
    }
    const QByteArray text = QByteArray::fromStdString(Json{{"items", list}}.dump());
    const std::optional<Json> reply = json::parse(text);
    QVERIFY(reply);
    // Counts the parsed items, so a list cut short would fail even though the parse gave a value.
    QCOMPARE(json::count(json::at(*reply, "items")), std::size_t(20000));
  }
};

QTEST_MAIN(PlatformJson)
#include "platform_json.moc"
