// The fight dispatcher: which handler each message reaches, in which order.
#include "net/FightDispatcher.h"
#include "net/FightMessageSink.h"

#include <QtTest>
#include <functional>

using net::FightDispatcher;

namespace {

// Records every call as "handler argument".
class RecordingSink : public net::FightMessageSink {
 public:
  // The log the tests compare: one entry per handler call, in the order of the calls.
  QStringList calls;
  // The answer transactionPaneEmpty() gives, set by the test to switch the repeat rule of ontrans.
  bool paneEmpty = false;
  // Lets a test act from inside a handler, for instance to stop the dispatcher while a message is
  // being handled. Empty by default.
  std::function<void(const QString& handler, const Json& argument)> react;

  // Logs the number of animations, not their content, so a list of two becomes "anim 2".
  void onAnimList(const Json& a) override { record("anim", Json(json::count(a))); }
  void onPassword(bool ok) override { record("password", Json(ok)); }
  void doVSComplete(const Json& m) override { record("VS", m); }
  void doRefreshMeComplete(const Json& m) override { record("refreshme", m); }
  void doRefreshStatusComplete(const Json& m) override { record("status", m); }
  void doOPComplete(const Json& m) override { record("OP", m); }
  void doMyReadyComplete(const Json& v) override { record("myready", v); }
  void doMyInUsedComplete(const Json& v) override { record("myinused", v); }
  void doYourInUsedComplete(const Json& v) override { record("yourinused", v); }
  void getPlayableSock() override { record("getPlayableSock", Json()); }
  void doGetPlayableComplete(const Json& v) override { record("playable", v); }
  void doOnTransComplete(const Json& m) override { record("ontrans", m); }
  // A question rather than an event, so it leaves no entry in the log.
  bool transactionPaneEmpty() const override { return paneEmpty; }
  void pitemdo(const Json& item) override { record("pitemdo", item); }
  void doPlayAnimComplete(const Json& item, const Json& d1, const Json& d2) override {
    record("playanim", Json::array({item, d1, d2}));
  }
  void doItemUseAnimComplete(const Json& item, const Json& d1, const Json& d2) override {
    record("itemuseanim", Json::array({item, d1, d2}));
  }
  void refreshTest(const Json& m) override { record("refreshTest", m); }

 private:
  // A null argument is logged as the bare handler name. A handler without argument and one given
  // null therefore look alike: "getPlayableSock" is the first case and "myready" from a message
  // without its list is the second.
  void record(const QString& handler, const Json& argument) {
    calls << (argument.is_null() ? handler : handler + " " + json::dump(argument));
    // Runs after the entry is written, so the call that triggers a stop is still in the log.
    if (react) react(handler, argument);
  }
};

}  // namespace

class NetDispatcher : public QObject {
  Q_OBJECT
 private slots:
  void handlers_data();
  void handlers();
  void ontransRepeatRule();
  void flags_data();
  void flags();
  void stopAfterVictory();
  void stopInsideYourInUsed();
  void noSinkIgnoresLines();
};

// Each line is given as it reaches the dispatcher, with a bar closing each message. The expected
// calls are the complete log, so an extra call fails as surely as a missing one.
void NetDispatcher::handlers_data() {
  QTest::addColumn<QByteArray>("line");
  QTest::addColumn<QStringList>("calls");

  // For handlers that get the whole message: the same text is expected twice, first from the
  // handler and then from refreshTest. The log holds re-serialised JSON, so the messages here are
  // written without spaces and in the key order that comes back.
  auto msgOnly = [](const char* handler, const char* m) {
    return QStringList{QString(handler) + " " + m, QString("refreshTest ") + m};
  };
  // "players" and "VS" both lead to the VS handler.
  const char* players = R"({"rettype":"players","P1":{"id":1},"P2":{"id":2}})";
  QTest::newRow("players") << QByteArray(players) + "|" << msgOnly("VS", players);
  const char* vs = R"({"rettype":"VS","P1":{"id":1}})";
  QTest::newRow("VS") << QByteArray(vs) + "|" << msgOnly("VS", vs);
  const char* refreshme = R"({"rettype":"refreshme","length":1})";
  QTest::newRow("refreshme") << QByteArray(refreshme) + "|" << msgOnly("refreshme", refreshme);
  const char* status = R"({"rettype":"status","myplay":1})";
  QTest::newRow("status") << QByteArray(status) + "|" << msgOnly("status", status);
  const char* op = R"({"rettype":"OP","P1":{},"t1play":30})";
  QTest::newRow("OP") << QByteArray(op) + "|" << msgOnly("OP", op);

  // The handler gets only the value stored under the key named like the rettype, while refreshTest
  // still gets the whole message.
  const char* myready = R"({"rettype":"myready","myready":[{"id":4,"dbid":9}]})";
  QTest::newRow("myready gets its list") << QByteArray(myready) + "|"
                                         << QStringList{R"(myready [{"id":4,"dbid":9}])",
                                                        QString("refreshTest ") + myready};
  const char* myinused = R"({"rettype":"myinused","myinused":{"a":{"id":1}}})";
  QTest::newRow("myinused gets its list")
      << QByteArray(myinused) + "|" << QStringList{R"(myinused {"a":{"id":1}})", QString("refreshTest ") + myinused};
  // The request for the playable set falls between the handler and refreshTest, so the new list is
  // already in place when it goes out.
  const char* yourinused = R"({"rettype":"yourinused","yourinused":[]})";
  QTest::newRow("yourinused, then the playable set is asked for")
      << QByteArray(yourinused) + "|"
      << QStringList{"yourinused []", "getPlayableSock", QString("refreshTest ") + yourinused};
  // Here the key is "playable", not the rettype "getplayable".
  const char* playable = R"({"rettype":"getplayable","playable":{"I12":{"tg":["I40"]}}})";
  QTest::newRow("getplayable gets the set")
      << QByteArray(playable) + "|"
      << QStringList{R"(playable {"I12":{"tg":["I40"]}})", QString("refreshTest ") + playable};
  const char* getitem = R"({"rettype":"getitem","item":{"id":7}})";
  QTest::newRow("getitem gets the item") << QByteArray(getitem) + "|"
                                         << QStringList{R"(pitemdo {"id":7})", QString("refreshTest ") + getitem};
  // Only item, d1 and d2 are handed on; d3 reaches refreshTest alone.
  const char* playanim = R"({"rettype":"getplayanim","item":{"id":7},"d1":"I1","d2":"I2","d3":"x"})";
  QTest::newRow("getplayanim gets item, d1, d2")
      << QByteArray(playanim) + "|"
      << QStringList{R"(playanim [{"id":7},"I1","I2"])", QString("refreshTest ") + playanim};
  // d1 is a number here and must arrive as one, without being turned into text.
  const char* useanim = R"({"rettype":"getitemuseanim","item":{"id":8},"d1":3,"d2":"I9"})";
  QTest::newRow("getitemuseanim gets item, d1, d2")
      << QByteArray(useanim) + "|"
      << QStringList{R"(itemuseanim [{"id":8},3,"I9"])", QString("refreshTest ") + useanim};

  QTest::newRow("password ok") << QByteArray(R"({"rettype":"password","password":"ok"}|)")
                               << QStringList{"password true", R"(refreshTest {"rettype":"password","password":"ok"})"};
  QTest::newRow("password refused") << QByteArray(R"({"rettype":"password","password":"ko"}|)")
                                    << QStringList{"password false",
                                                   R"(refreshTest {"rettype":"password","password":"ko"})"};
  // Only the text "ok" counts as accepted. A number 1 gives false, although the change flags do
  // accept 1.
  QTest::newRow("password not a text") << QByteArray(R"({"rettype":"password","password":1}|)")
                                       << QStringList{"password false",
                                                      R"(refreshTest {"rettype":"password","password":1})"};

  QTest::newRow("msglist has no handler")
      << QByteArray(R"({"rettype":"msglist","msglist":[{"dest":1,"msg":"hi"}]}|)")
      << QStringList{R"(refreshTest {"rettype":"msglist","msglist":[{"dest":1,"msg":"hi"}]})"};
  QTest::newRow("unknown rettype") << QByteArray(R"({"rettype":"nope"}|)")
                                   << QStringList{R"(refreshTest {"rettype":"nope"})"};
  QTest::newRow("rettype not a text") << QByteArray(R"({"rettype":5}|)") << QStringList{R"(refreshTest {"rettype":5})"};
  // The flag test doesn't depend on the rettype, so a message made of flags alone still has an
  // effect.
  QTest::newRow("no rettype still gets the flag test")
      << QByteArray(R"({"myready":1}|)") << QStringList{R"(refreshTest {"myready":1})"};
  QTest::newRow("missing argument key gives null")
      << QByteArray(R"({"rettype":"myready"}|)") << QStringList{"myready", R"(refreshTest {"rettype":"myready"})"};

  // Animations are handed over before the handler changes the state, and refreshTest comes last.
  const char* anims = R"({"rettype":"status","animlist":[{"id":1},{"id":2}]})";
  QTest::newRow("animlist list, before the handler")
      << QByteArray(anims) + "|" << QStringList{"anim 2", QString("status ") + anims, QString("refreshTest ") + anims};
  // An object counts by its members, so one entry gives "anim 1". No rettype is needed for it.
  const char* animObject = R"({"animlist":{"a":{"id":1}}})";
  QTest::newRow("animlist object is counted")
      << QByteArray(animObject) + "|" << QStringList{"anim 1", QString("refreshTest ") + animObject};
  QTest::newRow("empty animlist list is not played")
      << QByteArray(R"({"animlist":[]}|)") << QStringList{R"(refreshTest {"animlist":[]})"};
  QTest::newRow("empty animlist object is not played")
      << QByteArray(R"({"animlist":{}}|)") << QStringList{R"(refreshTest {"animlist":{}})"};
  QTest::newRow("animlist text is not played")
      << QByteArray(R"({"animlist":"x"}|)") << QStringList{R"(refreshTest {"animlist":"x"})"};

  // A message is finished, refreshTest included, before the next one on the line begins.
  QTest::newRow("messages of a line in order")
      << QByteArray(R"({"rettype":"status"}|{"rettype":"OP"}|)")
      << QStringList{R"(status {"rettype":"status"})", R"(refreshTest {"rettype":"status"})", R"(OP {"rettype":"OP"})",
                     R"(refreshTest {"rettype":"OP"})"};
  // What came before the unreadable piece has already taken effect and stays; the valid OP message
  // after it is not reached.
  QTest::newRow("bad piece stops the line")
      << QByteArray(R"({"rettype":"status"}|{oops|{"rettype":"OP"}|)")
      << QStringList{R"(status {"rettype":"status"})", R"(refreshTest {"rettype":"status"})"};
  QTest::newRow("empty line") << QByteArray() << QStringList{};
}

void NetDispatcher::handlers() {
  QFETCH(QByteArray, line);
  QFETCH(QStringList, calls);
  RecordingSink sink;
  // A new dispatcher for each row, since it remembers the last ontrans message and could otherwise
  // carry it into the next row.
  FightDispatcher dispatcher(&sink);
  dispatcher.goResponse(line);
  QCOMPARE(sink.calls, calls);
}

// The calls build on one another: one dispatcher is kept throughout, and each result depends on
// the message sent before it, so the steps can't be reordered.
void NetDispatcher::ontransRepeatRule() {
  RecordingSink sink;
  FightDispatcher dispatcher(&sink);
  auto ontransRuns = [&](const QByteArray& line) {
    sink.calls.clear();
    dispatcher.goResponse(line);
    // The space in the pattern and the anchor matter: refreshTest entries also contain the word
    // ontrans, inside the message they log.
    return sink.calls.filter(QRegularExpression("^ontrans ")).size();
  };
  const QByteArray a = R"({"rettype":"ontrans","todo":{"button":"skip"},"transac":[]}|)";
  const QByteArray aSpaced = R"({ "rettype" : "ontrans", "todo" : {"button":"skip"}, "transac" : [ ] }|)";
  const QByteArray b = R"({"rettype":"ontrans","todo":{"button":"next"},"transac":[]}|)";

  QCOMPARE(ontransRuns(a), 1);
  QCOMPARE(dispatcher.ontranss(), QString(R"({"rettype":"ontrans","todo":{"button":"skip"},"transac":[]})"));
  // After the first message there is no earlier one to remember yet.
  QCOMPARE(dispatcher.ontranssOld(), QString());
  QCOMPARE(ontransRuns(a), 0);
  // Compared as re-serialised JSON, not as received bytes.
  QCOMPARE(ontransRuns(aSpaced), 0);
  // A skipped repeat still moves the remembered text on, so both now hold the same message.
  QCOMPARE(dispatcher.ontranssOld(), dispatcher.ontranss());
  // With an empty pane, even an identical message has to run, because nothing is on show for it.
  sink.paneEmpty = true;
  QCOMPARE(ontransRuns(a), 1);
  sink.paneEmpty = false;
  QCOMPARE(ontransRuns(b), 1);
  // Only the message just before is compared. Since b came in between, a counts as new although it
  // ran earlier.
  QCOMPARE(ontransRuns(a), 1);
  // The refreshTest still runs on a skipped repeat.
  sink.calls.clear();
  dispatcher.goResponse(a);
  QCOMPARE(sink.calls.size(), 1);
  QVERIFY(sink.calls.front().startsWith("refreshTest "));

  dispatcher.resetTransCache();
  QCOMPARE(dispatcher.ontranss(), QString());
  QCOMPARE(dispatcher.ontranssOld(), QString());
  // The same message was the last one received, and it runs only because the reset forgot it.
  QCOMPARE(ontransRuns(a), 1);
}

void NetDispatcher::flags_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QStringList>("flags");
  QTest::newRow("number") << QByteArray(R"({"OP":1})") << QStringList{"OP"};
  QTest::newRow("text") << QByteArray(R"({"myready":"1"})") << QStringList{"myready"};
  // 1.0 equals one and counts as set, whether the number is written as an integer or not.
  QTest::newRow("fractional one") << QByteArray(R"({"myinused":1.0})") << QStringList{"myinused"};
  QTest::newRow("fixed order, whatever the message's order")
      << QByteArray(R"({"yourinused":1,"myinused":"1","myready":1,"OP":1})")
      << QStringList{"OP", "myready", "myinused", "yourinused"};
  // A reply carries its list under the same key as the flag. If a list counted as a flag, each
  // answer would ask for itself again.
  QTest::newRow("list is not a flag") << QByteArray(R"({"rettype":"myready","myready":[1]})") << QStringList{};
  QTest::newRow("object is not a flag") << QByteArray(R"({"OP":{"a":1}})") << QStringList{};
  // Only one, as a number or as the text "1", raises a flag: 2 and "yes" are not taken as true.
  QTest::newRow("zero and other values") << QByteArray(R"({"OP":0,"myready":"0","myinused":2,"yourinused":"yes"})")
                                         << QStringList{};
  // Keys are case-sensitive, so "op" is not "OP", and status is a message type but not a flag.
  QTest::newRow("other keys ignored") << QByteArray(R"({"op":1,"status":1})") << QStringList{};
  // A value that is no object gives an empty list and must not throw.
  QTest::newRow("not an object") << QByteArray("[1,2]") << QStringList{};
}

void NetDispatcher::flags() {
  QFETCH(QByteArray, message);
  QFETCH(QStringList, flags);
  QCOMPARE(FightDispatcher::flagsToRequest(Json::parse(message.toStdString())), flags);
}

void NetDispatcher::stopAfterVictory() {
  RecordingSink sink;
  FightDispatcher dispatcher(&sink);
  sink.react = [&](const QString& handler, const Json& m) {
    if (handler == "refreshme" && json::has(m, "victory")) dispatcher.stop();
  };
  // The stop takes effect within the message: its refreshTest is skipped, so the OP flag raises no
  // request, and the status message behind it is dropped.
  dispatcher.goResponse(R"({"rettype":"refreshme","victory":1,"OP":1}|{"rettype":"status"}|)");
  QCOMPARE(sink.calls, QStringList{R"(refreshme {"rettype":"refreshme","victory":1,"OP":1})"});

  // The next line is handled as usual.
  sink.calls.clear();
  dispatcher.goResponse(R"({"rettype":"status"}|)");
  // A stop lasts only for the current line. The two calls are the status handler and its
  // refreshTest.
  QCOMPARE(sink.calls.size(), 2);
}

void NetDispatcher::stopInsideYourInUsed() {
  RecordingSink sink;
  FightDispatcher dispatcher(&sink);
  sink.react = [&](const QString& handler, const Json&) {
    if (handler == "yourinused") dispatcher.stop();
  };
  dispatcher.goResponse(R"({"rettype":"yourinused","yourinused":[]}|)");
  // The stop is honoured even between the handler and getPlayableSock, so no request follows on a
  // connection that has just been closed.
  QCOMPARE(sink.calls, QStringList{"yourinused []"});
}

void NetDispatcher::noSinkIgnoresLines() {
  FightDispatcher dispatcher;
  dispatcher.goResponse(R"({"rettype":"ontrans"}|)");
  // Without a sink the line is ignored before the ontrans text is stored. Otherwise a sink set
  // later would miss the first message as a repeat.
  QCOMPARE(dispatcher.ontranss(), QString());
}

QTEST_GUILESS_MAIN(NetDispatcher)
#include "net_dispatcher.moc"
