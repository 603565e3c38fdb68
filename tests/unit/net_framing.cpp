// The fight stream's framing: bytes -> lines -> messages.
#include "net/FightFraming.h"

#include <QtTest>

using net::FightFraming;

namespace {

// Feeds each chunk as one data event; after each event lists the messages
// taken, then a "#" marking the end of that event.
QStringList run(FightFraming& framing, const QList<QByteArray>& chunks) {
  QStringList out;
  for (const QByteArray& chunk : chunks) {
    framing.append(chunk);
    for (const QByteArray& line : framing.takeLines())
      FightFraming::forEachMessage(line, [&](Json& m) {
        out << json::dump(m);
        // True asks for the next message of the line; false would end the line there, as
        // callerCanStopALine shows.
        return true;
      });
    // Added even when the event gave no message, so an expected list also says in which event each
    // message came out.
    out << "#";
  }
  return out;
}

}  // namespace

// The rows of framing_data go through run() and check what comes out of which event; the other
// slots call the framing directly, or with a length cap, to check pending bytes, early stopping
// and large input.
class NetFraming : public QObject {
  Q_OBJECT
 private slots:
  void framing_data();
  void framing();
  void remainderStaysUntilCleared();
  void callerCanStopALine();
  void megabyteLine();
  void manyLinesInOneEvent();
  void overlongLineIsDropped();
};

void NetFraming::framing_data() {
  QTest::addColumn<QList<QByteArray>>("chunks");
  QTest::addColumn<QStringList>("expected");

  // Without its line feed the first chunk yields nothing, hence the leading "#"; the message
  // appears only after the second event joins the halves.
  QTest::newRow("half a line, then the rest")
      << QList<QByteArray>{R"({"rettype":"sta)", "tus\"}|\n"} << QStringList{"#", R"({"rettype":"status"})", "#"};
  QTest::newRow("three lines in one event") << QList<QByteArray>{"{\"a\":1}|\n{\"a\":2}|\n{\"a\":3}|\n"}
                                            << QStringList{R"({"a":1})", R"({"a":2})", R"({"a":3})", "#"};
  // An empty line gives no message and does not disturb the lines after it, unlike an empty piece
  // inside a line.
  QTest::newRow("empty lines between") << QList<QByteArray>{"{\"a\":1}|\n\n\n{\"a\":2}|\n"}
                                       << QStringList{R"({"a":1})", R"({"a":2})", "#"};
  QTest::newRow("two messages, each ended") << QList<QByteArray>{"{\"rettype\":\"status\"}|{\"rettype\":\"OP\"}|\n"}
                                            << QStringList{R"({"rettype":"status"})", R"({"rettype":"OP"})", "#"};
  // The bar is what ends a message: OP is complete JSON and its line is ended, yet it is dropped
  // because no bar follows it.
  QTest::newRow("last message without its bar") << QList<QByteArray>{"{\"rettype\":\"status\"}|{\"rettype\":\"OP\"}\n"}
                                                << QStringList{R"({"rettype":"status"})", "#"};
  QTest::newRow("line without any bar") << QList<QByteArray>{"{\"a\":1}\n"} << QStringList{"#"};
  // "nope" does not parse, so the rest of its line is lost, {"a":3} included; the next line starts
  // afresh and still gives {"a":4}.
  QTest::newRow("bad piece ends its line only")
      << QList<QByteArray>{"{\"a\":1}|nope|{\"a\":3}|\n{\"a\":4}|\n"} << QStringList{R"({"a":1})", R"({"a":4})", "#"};
  // Nothing between two bars counts as a bad piece, so {"a":2} is never reached.
  QTest::newRow("empty piece ends its line")
      << QList<QByteArray>{"{\"a\":1}||{\"a\":2}|\n"} << QStringList{R"({"a":1})", "#"};
  // The carriage return sits after the last bar and must neither become a message nor spoil the
  // next line.
  QTest::newRow("carriage return before line feed")
      << QList<QByteArray>{"{\"a\":1}|\r\n{\"a\":2}|\r\n"} << QStringList{R"({"a":1})", R"({"a":2})", "#"};
  // These pieces parse, so unlike "nope" they do not end the line: null, [1], 5 and "x" are passed
  // over and both objects come out.
  QTest::newRow("pieces that are JSON but not objects are skipped")
      << QList<QByteArray>{"null|{\"a\":2}|[1]|5|\"x\"|{\"a\":3}|\n"} << QStringList{R"({"a":2})", R"({"a":3})", "#"};
  // The second event both completes one line and begins the next, so the remainder must be kept
  // apart from the line taken.
  QTest::newRow("lines split over three events") << QList<QByteArray>{"{\"a\"", ":1}|\n{\"b\":", "2}|\n"}
                                                 << QStringList{"#", R"({"a":1})", "#", R"({"b":2})", "#"};
  // The two bytes of one character arrive in different events; they have to be joined as bytes
  // before any decoding, since neither half is valid UTF-8 alone.
  QTest::newRow("UTF-8 character split between events")
      << QList<QByteArray>{QByteArray("{\"n\":\"\xc3"), QByteArray("\xa9\"}|\n")}
      << QStringList{"#", QString::fromUtf8("{\"n\":\"\xc3\xa9\"}"), "#"};
  QByteArray tooManyKeys = "{";
  // The loop includes the limit itself, so the object gets one key more than maxKeysPerObject.
  for (std::size_t i = 0; i <= json::kMessageLimits.maxKeysPerObject; ++i)
    tooManyKeys += "\"k" + QByteArray::number(qulonglong(i)) + "\":0,";
  // Overwrites the last comma, which leaves well-formed JSON: only the key limit can make the
  // parser refuse this piece.
  tooManyKeys.back() = '}';
  QTest::newRow("piece past the parse limits ends its line")
      << QList<QByteArray>{"{\"a\":1}|" + tooManyKeys + "|{\"a\":3}|\n{\"a\":4}|\n"}
      << QStringList{R"({"a":1})", R"({"a":4})", "#"};
  // The expected text is z, a, m, so a Json type that sorted its keys would fail here.
  QTest::newRow("members keep the server's order")
      << QList<QByteArray>{"{\"z\":1,\"a\":2,\"m\":3}|\n"} << QStringList{R"({"z":1,"a":2,"m":3})", "#"};
}

void NetFraming::framing() {
  QFETCH(QList<QByteArray>, chunks);
  QFETCH(QStringList, expected);
  // A new framing for each row, so bytes left pending by one row cannot leak into the next.
  FightFraming framing;
  QCOMPARE(run(framing, chunks), expected);
}

void NetFraming::remainderStaysUntilCleared() {
  FightFraming framing;
  framing.append("{\"a\":1}|\n{\"b\"");
  // The line comes back without its line feed but with its bar, which forEachMessage needs to end
  // the message.
  QCOMPARE(framing.takeLines(), QList<QByteArray>{"{\"a\":1}|"});
  QCOMPARE(framing.pending(), QByteArray("{\"b\""));
  // Lines are handed out once, and the unfinished rest is not passed off as a line.
  QVERIFY(framing.takeLines().isEmpty());
  framing.clear();
  framing.append(":2}|\n");
  // Had the remainder survived clear(), this line would read {"b":2}|. The framing returns the
  // fragment as it stands; judging its content is left to forEachMessage.
  QCOMPARE(framing.takeLines(), QList<QByteArray>{":2}|"});
}

void NetFraming::callerCanStopALine() {
  int seen = 0;
  // The first call makes seen 1 and returns true, the second makes it 2 and returns false, so the
  // third message is not delivered.
  FightFraming::forEachMessage("{\"a\":1}|{\"a\":2}|{\"a\":3}|", [&](Json&) { return ++seen < 2; });
  QCOMPARE(seen, 2);
}

void NetFraming::megabyteLine() {
  const QByteArray big(1 << 20, 'x');
  const QByteArray line = "{\"rettype\":\"myready\",\"s\":\"" + big + "\"}|\n{\"a\":1}|\n";
  FightFraming framing;
  QStringList rettypes;
  int bigSize = 0;
  // The text is 1,048,615 bytes: 16 full chunks hold no line feed, and the 17th, of 39 bytes,
  // completes both lines at once.
  for (qsizetype at = 0; at < line.size(); at += 65536) {
    framing.append(line.mid(at, 65536));
    for (const QByteArray& l : framing.takeLines())
      FightFraming::forEachMessage(l, [&](Json& m) {
        rettypes << json::text(json::at(m, "rettype"));
        // Only the first message has "s"; without this check the second would set the size back to
        // 0.
        if (json::has(m, "s")) bigSize = int(json::text(json::at(m, "s")).size());
        return true;
      });
  }
  // The second message has no "rettype", which reads as an empty text.
  QCOMPARE(rettypes, (QStringList{"myready", ""}));
  QCOMPARE(bigSize, big.size());
  QVERIFY(framing.pending().isEmpty());
}

void NetFraming::manyLinesInOneEvent() {
  QByteArray chunk;
  const int n = 20000;
  for (int i = 0; i < n; ++i) chunk += "{\"i\":" + QByteArray::number(i) + "}|\n";
  FightFraming framing;
  // The extra start of a line must stay pending while the 20,000 finished lines before it are
  // taken in one call.
  framing.append(chunk + "{\"i\":");
  const QList<QByteArray> lines = framing.takeLines();
  QCOMPARE(lines.size(), n);
  QCOMPARE(lines.front(), QByteArray("{\"i\":0}|"));
  QCOMPARE(lines.back(), QByteArray("{\"i\":19999}|"));
  QCOMPARE(framing.pending(), QByteArray("{\"i\":"));
}

void NetFraming::overlongLineIsDropped() {
  FightFraming framing(100);
  // The second line reaches 156 bytes, then 356, past the cap of 100. Its tail in the third event
  // must go too, or "}| would come out as a line; the lines before and after it survive.
  const QStringList out = run(framing, {"{\"a\":1}|\n{\"s\":\"" + QByteArray(150, 'x'), QByteArray(200, 'y'),
                                        "\"}|\n{\"b\":2}|\n{\"c\"", ":3}|\n"});
  QCOMPARE(out, (QStringList{R"({"a":1})", "#", "#", R"({"b":2})", "#", R"({"c":3})", "#"}));

  // Whole in one event, or completed by the event that brings its line feed.
  FightFraming whole(100);
  const QByteArray longLine = "{\"s\":\"" + QByteArray(150, 'x') + "\"}|\n";
  // In the split case 60 pending bytes are under the cap, and the line passes 100 only in the
  // event that also ends it, so the cap has to hold for the completed line and not just for the
  // pending bytes.
  QCOMPARE(
      run(whole, {"{\"a\":1}|\n" + longLine + "{\"b\":2}|\n", longLine.left(60), longLine.mid(60) + "{\"c\":3}|\n"}),
      (QStringList{R"({"a":1})", R"({"b":2})", "#", "#", R"({"c":3})", "#"}));
}

QTEST_GUILESS_MAIN(NetFraming)
#include "net_framing.moc"
