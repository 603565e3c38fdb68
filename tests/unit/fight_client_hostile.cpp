// A hostile fight server against the real fight subsystem: every message kind
// with keys of the wrong type, unknown cards, missing lists, deep nesting,
// huge lines and a connection closed mid-line. Nothing crashes, nothing
// unexpected is written, and the board keeps what a bad message cannot change.
#include "FightClientFixture.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "cards/SpriteItem.h"
#include "fight/Animations.h"
#include "fight/Board.h"
#include "fight/FightClocks.h"
#include "fight/PlayerPopup.h"

#include <QtTest>

namespace {

// Hand I11, I12; own card in play I21; the opponent's I31, I32, I33; both players shown.
void dealBoard(FightClientFixture& f) {
  // Gives both clocks a starting value and both seats a player record, which the portrait popups
  // opened in pressEverything can show.
  f.line(R"({"rettype":"OP","t1play":100,"t2play":200,)"
         R"("P1":{"id":7,"name":"Me","glif":30,"gaction":3,"pimg":"/p/1.jpg"},)"
         R"("P2":{"id":8,"name":"Foe","glif":25,"gaction":2,"pimg":"/p/2.jpg"}})");
  f.line(R"({"rettype":"myready","myready":[{"id":1,"dbid":11},{"id":2,"dbid":12}]})");
  f.line(R"({"rettype":"myinused","myinused":[{"id":3,"dbid":21}]})");
  f.line(R"({"rettype":"yourinused","yourinused":[{"id":4,"dbid":31},{"id":5,"dbid":32},{"id":6,"dbid":33}]})");
  // One card may target a seat, the other two cards in play, so both kinds of target are stored
  // before the bad message arrives.
  f.line(R"({"rettype":"getplayable","playable":{"I11":{"tg":["P2"]},"I12":{"tg":["I31","I21"]}}})");
  f.channel->clearWrites();
}

// Tolerates a missing list, which reads like an empty one, and sorts so that the order of arrival
// does not matter.
QString names(const cards::ListItem* list) {
  QStringList out;
  if (list)
    for (const cards::Item* card : list->items) out << card->name;
  out.sort();
  return out.join(',');
}

// What a player sees of the board, in one line.
QString board(FightClientFixture& f) {
  cards::Cards& c = f.main->cards();
  return QString("c1:%1 c2:%2 c3:%3 rows:%4 popup:%5")
      .arg(names(c.myLReady), names(c.myLMyInused), names(c.myLYourInused))
      .arg(c.container4 ? c.container4->numChildren() : -1)
      .arg(f.main->shown("pitem") ? 1 : 0);
}

// The state after dealBoard, and the expected result for each message that must change nothing
// visible.
const QString kDealt = "c1:I11,I12 c2:I21 c3:I31,I32,I33 rows:0 popup:0";

void pressEverything(FightClientFixture& f) {
  cards::Cards& c = f.main->cards();
  // The cards are collected first, so a press that changes a list cannot upset the iteration, and
  // held by guarded pointers, so a card deleted by an earlier press reads as null and is skipped.
  QList<QPointer<cards::Item>> all;
  for (cards::ListItem* list : {c.myLReady, c.myLMyInused, c.myLYourInused})
    for (cards::Item* card : list->items) all << card;
  for (const QPointer<cards::Item>& card : all) {
    if (!card || !card->boxMC) continue;
    platform::PointerEvent e;
    e.localPos = QPointF(20, 30);
    e.target = e.currentTarget = card->boxMC;
    // The press handler is called directly with a made-up event, so no mouse event has to find its
    // way through the graphics view.
    f.main->cards().pressActions.value("mouseDownHandler")(e);
  }
  for (const char* seat : {"P1", "P2"}) {
    f.fight().pdispdo(seat);
    // A failing QVERIFY returns from this helper alone. The calling test is marked as failed but
    // runs on.
    QVERIFY(f.main->shown("pdisp"));
  }
  f.fight().popup().pdispExit();
}

// All openings come first, then all closings: depth 2 with square brackets gives [[]].
QByteArray nested(int depth, const QByteArray& open, const QByteArray& close) {
  return open.repeated(depth) + close.repeated(depth);
}

}  // namespace

// Most tests deal the same board, feed something malformed, oversized or cut short, and compare
// two things: the exact text written to the server and the one-line summary from board(). The big
// table does this once per message and then ticks the clocks, presses every card and both
// portraits and sends a good message, so damage that the summary does not show has a chance to
// surface. The remaining tests cover the pending game reply, line framing, list limits and the
// loss of the connection.
class FightClientHostile : public QObject {
  Q_OBJECT
 private slots:
  // Columns: the line without its closing bar and newline, which the fixture adds, then the exact
  // text the client may write, then the board summary afterwards.
  void hostileMessages_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("after");

    const QString c1Empty = "c1: c2:I21 c3:I31,I32,I33 rows:0 popup:0";
    const QString c3Empty = "c1:I11,I12 c2:I21 c3: rows:0 popup:0";
    auto row = [](const char* name, const QByteArray& line, const QString& written, const QString& after) {
      QTest::newRow(name) << line << written << after;
    };

    // Pieces that are JSON but no object, and no message at all.
    row("null piece", "null", "", kDealt);
    row("list piece", R"([{"rettype":"myready","myready":[]}])", "", kDealt);
    row("text piece", R"("myready")", "", kDealt);
    row("number piece", "1e999", "", kDealt);
    // The myready list beside the bad rettype is empty. If the kind were guessed from the list's
    // content or from the other key, the hand would be cleared.
    row("rettype a list", R"({"rettype":["myready"],"myready":[]})", "", kDealt);
    row("rettype null", R"({"rettype":null,"myready":[]})", "", kDealt);
    row("flags of odd types", R"({"OP":[1],"myready":{"a":1},"myinused":null,"yourinused":2})", "", kDealt);

    // players and VS
    row("players seats as text", R"({"rettype":"players","P1":"me","P2":7})", "", kDealt);
    row("players records of odd types",
        R"({"rettype":"VS","P1":{"id":{"a":1},"name":[1],"pimg":5,"lev":null},"P2":[]})", "", kDealt);

    // refreshme
    row("refreshme length of odd types", R"({"rettype":"refreshme","length":"abc"})", "status|ontrans|", kDealt);
    // A refreshme with no flags asks for status and ontrans, whatever its length says.
    row("refreshme length huge", R"({"rettype":"refreshme","length":1e308})", "status|ontrans|", kDealt);

    // status
    row("status of odd types", R"({"rettype":"status","myplay":{"a":1},"myturn":[1],"hurry1":"lots","hurry2":null})",
        "", kDealt);
    // Converting a double beyond an integer's range is undefined in C++, so such values need a
    // bound before the conversion. The clock ticks after the message then work on the result.
    row("status hurry beyond any integer", R"({"rettype":"status","myplay":1,"hurry1":-1e300,"hurry2":1e300})", "",
        kDealt);

    // OP
    row("OP seats as text and list", R"({"rettype":"OP","P1":"x","P2":[1,2],"t1play":"y","t2play":{}})", "", kDealt);
    row("OP clocks beyond any integer", R"({"rettype":"OP","t1play":-1e300,"t2play":1e300})", "", kDealt);
    row("OP values of odd types", R"({"rettype":"OP","P1":{"glif":{"a":1},"gaction":[3],"name":null,"pimg":{}}})", "",
        kDealt);

    // The three lists: a list missing or not a list empties it, as an empty one does.
    row("myready missing", R"({"rettype":"myready"})", "", c1Empty);
    row("myready a text", R"({"rettype":"myready","myready":"I11"})", "", c1Empty);
    row("myready a number", R"({"rettype":"myready","myready":11})", "", c1Empty);
    // None of these has a usable dbid: it is absent, empty, null, a list, an object or a boolean.
    // Each entry is skipped, which leaves an empty hand.
    row("myready entries that are no card records",
        R"({"rettype":"myready","myready":[5,"I11",null,[11],{"id":1},{"dbid":""},{"dbid":null},)"
        R"({"dbid":[11]},{"dbid":{"a":11}},{"dbid":true}]})",
        "", c1Empty);
    // An object's values count as the list. The second record has no id and is still dealt, since
    // the dbid alone makes the card.
    row("myready as an object of records",
        R"({"rettype":"myready","myready":{"a":{"id":1,"dbid":11},"b":{"dbid":12}}})", "", kDealt);
    // The dbid may be text: "13" gives I13 just as the number 13 would. An unknown or odd id does
    // not keep a card out.
    row("myready unknown cards", R"({"rettype":"myready","myready":[{"id":999999,"dbid":11},{"id":"zz","dbid":"13"}]})",
        "", "c1:I11,I13 c2:I21 c3:I31,I32,I33 rows:0 popup:0");
    // A card appears once in a list, and dbid 12 as number and as text is the same card.
    row("myready the same card three times",
        R"({"rettype":"myready","myready":[{"id":1,"dbid":12},{"id":1,"dbid":12},{"id":1,"dbid":"12"}]})", "",
        "c1:I12 c2:I21 c3:I31,I32,I33 rows:0 popup:0");
    row("myinused a text", R"({"rettype":"myinused","myinused":"x"})", "",
        "c1:I11,I12 c2: c3:I31,I32,I33 rows:0 popup:0");
    // This list is followed by a request for the playable set even when it is null, unlike the
    // other two lists.
    row("yourinused null still asks for the playable set", R"({"rettype":"yourinused","yourinused":null})",
        "getplayable|", c3Empty);
    row("yourinused odd records", R"({"rettype":"yourinused","yourinused":[{"id":[],"dbid":31,"price":"lots"}]})",
        "getplayable|", "c1:I11,I12 c2:I21 c3:I31 rows:0 popup:0");

    // getplayable
    row("playable a list", R"({"rettype":"getplayable","playable":["I11"]})", "", kDealt);
    row("playable a text", R"({"rettype":"getplayable","playable":"I11"})", "", kDealt);
    row("playable missing", R"({"rettype":"getplayable"})", "", kDealt);
    // The summary does not show the playable set, so whatever these targets leave behind is
    // exercised by the presses later in the test.
    row("playable unknown cards and odd targets",
        R"({"rettype":"getplayable","playable":{"I999":{"tg":["P2"]},"":{"tg":5},"I11":{"tg":{"a":"I31"}},"I12":7}})",
        "", kDealt);

    // ontrans
    row("ontrans of odd types", R"({"rettype":"ontrans","todo":"skip","transac":"rows"})", "", kDealt);
    row("ontrans button a list", R"({"rettype":"ontrans","todo":{"button":["skip"]},"transac":[]})", "", kDealt);
    row("ontrans rows that are no records", R"({"rettype":"ontrans","transac":[5,null,"x",[1]]})", "", kDealt);
    // A record gets its row even if none of its fields can be used, while the entries of the row
    // above, which are no records, get none.
    row("ontrans rows of odd types",
        R"({"rettype":"ontrans","transac":{"a":{"id":[1],"dbid":{},"img1":5,"img3":null}}})", "",
        "c1:I11,I12 c2:I21 c3:I31,I32,I33 rows:1 popup:0");

    // getitem: only a record opens the details.
    row("getitem without item", R"({"rettype":"getitem","error":"unknown card"})", "", kDealt);
    row("getitem item a text", R"({"rettype":"getitem","item":"sword"})", "", kDealt);
    row("getitem item a list", R"({"rettype":"getitem","item":[1,2]})", "", kDealt);
    // Being an object is enough to open the details, so the popup is up although hardly a field
    // has the expected type.
    row("getitem record of odd types",
        R"({"rettype":"getitem","item":{"name":[1],"level":{},"lstType":"x","lstItemEffect":{"items":5},)"
        R"("lstCarac":[null,3],"lstItemBound":{"items":[{"name":{}}]},"pimg":7}})",
        "", "c1:I11,I12 c2:I21 c3:I31,I32,I33 rows:0 popup:1");

    // getplayanim and getitemuseanim
    row("playanim item a text", R"({"rettype":"getplayanim","item":"I40","d1":"P2","d2":"P1"})", "", kDealt);
    row("playanim card of no copy", R"({"rettype":"getplayanim","item":{"id":1},"d1":"P2","d2":"P1"})", "", kDealt);
    // The dbid 31 is already among the opponent's cards in play, so it is not added a second time.
    row("playanim card already in play", R"({"rettype":"getplayanim","item":{"id":4,"dbid":31},"d1":"P2"})", "",
        kDealt);
    // With d1 an object there is no seat, so I40 joins neither side.
    row("playanim seat of odd type", R"({"rettype":"getplayanim","item":{"id":9,"dbid":40},"d1":{"a":1},"d2":[]})", "",
        kDealt);
    row("playanim unknown card joins the opponent's",
        R"({"rettype":"getplayanim","item":{"id":999,"dbid":40},"d1":"P2"})", "",
        "c1:I11,I12 c2:I21 c3:I31,I32,I33,I40 rows:0 popup:0");
    row("useanim item a number", R"({"rettype":"getitemuseanim","item":-1,"d1":"P1","d2":"I31"})", "", kDealt);
    // The item is a valid record, yet I50 appears in no list: a use animation does not put a card
    // in play.
    row("useanim odd seats", R"({"rettype":"getitemuseanim","item":{"id":2,"dbid":50},"d1":null,"d2":{}})", "", kDealt);

    // animlist entries
    row("animlist a text", R"({"animlist":"P"})", "", kDealt);
    row("animlist entries that are no objects", R"({"animlist":[1,"x",null,[]]})", "", kDealt);
    // A played card that is not on the board is asked for. It joins a list when the server
    // replies, so the board is unchanged here.
    row("animlist unknown card asks the server", R"({"animlist":[{"id":1,"t":"P","d1":"I999","d2":"P2","d3":"x"}]})",
        "getplayanim/I999/P2/x|", kDealt);
    // The ids 5 and "5" count as one, so there is one request. The entry has no d3, which leaves
    // the last field of the request empty.
    row("animlist the same entry twice asks once",
        R"({"animlist":{"a":{"id":5,"t":"P","d1":"I9","d2":"P2"},"b":{"id":"5","t":"P","d1":"I9","d2":"P2"}}})",
        "getplayanim/I9/P2/|", kDealt);
    // The text amount is 2 to the power of 63, one more than the largest signed 64-bit integer, so
    // parsing it as such an integer overflows.
    row("animlist stat amounts beyond any integer",
        R"({"animlist":[{"id":1,"t":"E","d1":"DMG","d2":"P1","d3":-1e300},)"
        R"({"id":2,"t":"E","d1":"LIF","d2":"P2","d3":"9223372036854775808"},)"
        R"({"id":3,"t":"E","d1":"TIME","d2":{},"d3":[1]}]})",
        "", kDealt);
    row("animlist removals of unknown cards",
        R"({"animlist":[{"id":1,"t":"E","d1":"BURST","d2":"I999"},{"id":2,"t":"E","d1":"STEAL","d3":null},)"
        R"({"id":3,"t":"U","d1":"I999","iditem":{"a":1}},{"id":4,"t":"Z"}]})",
        "", kDealt);
    row("animlist flights of odd fields",
        R"({"animlist":[{"id":1,"t":"P","d1":"I31","d2":[]},{"id":2,"t":"U","d1":"I21","d3":{"x":1}}]})", "", kDealt);

    // Nesting deeper than any message: refused like a piece that is not JSON.
    row("deeply nested OP", R"({"rettype":"OP","P1":)" + nested(200000, "[", "]") + "}", "", kDealt);
    // Two hundred thousand levels: a reader that calls itself for each level would risk running
    // out of stack, so depth has to be bounded before any handler sees the message.
    row("deeply nested ontrans", R"({"rettype":"ontrans","transac":)" + nested(200000, R"({"a":)", "}") + "}", "",
        kDealt);
    row("deeply nested animlist", R"({"animlist":)" + nested(200000, "[", "]") + R"(,"OP":1})", "", kDealt);
  }

  void hostileMessages() {
    QFETCH(QByteArray, line);
    QFETCH(QString, written);
    QFETCH(QString, after);
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    // Checks the starting point, so that a row expecting no change cannot pass because the deal
    // itself failed.
    QCOMPARE(board(f), kDealt);
    f.line(line);
    // The clocks tick on whatever the messages left in them.
    f.fight().clocks().refreshTimer();
    f.fight().clocks().refreshTimer();
    // Compared after the clock ticks, so these must not write anything on account of the bad
    // values either.
    QCOMPARE(f.written(), written);
    QCOMPARE(board(f), after);
    QVERIFY(!f.main->shown("reco"));
    // Whatever the messages left behind, the player may still press every card and portrait.
    pressEverything(f);
    QVERIFY(!f.main->shown("reco"));
    // The fight goes on: a good message after the bad one is handled.
    f.channel->clearWrites();
    // The presses may have written requests of their own, hence the clear before it. The exact
    // answer shows that line splitting and dispatch still work after the bad message.
    f.line(R"({"rettype":"refreshme","myready":1})");
    QCOMPARE(f.written(), QString("status|myready|ontrans|myready|"));
  }

  // Columns: how often a connection is tried, to which port, and whether the reconnect screen
  // appears. A body with no game record does nothing at all; a game record with an impossible port
  // shows the screen without connecting.
  void pendingGameReplies_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("connects");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("reco");
    QTest::newRow("empty") << QByteArray() << 0 << 0 << false;
    QTest::newRow("not JSON") << QByteArray("<html>") << 0 << 0 << false;
    QTest::newRow("nested beyond any reply") << QByteArray("[").repeated(300000) << 0 << 0 << false;
    QTest::newRow("no game") << QByteArray(R"({"gamespending":[]})") << 0 << 0 << false;
    QTest::newRow("game a text") << QByteArray(R"({"gamespending":"game"})") << 0 << 0 << false;
    QTest::newRow("game a number in a list") << QByteArray(R"({"gamespending":[5]})") << 0 << 0 << false;
    QTest::newRow("port beyond any port")
        << QByteArray(R"({"gamespending":{"idg":1,"p":"x","host":[1],"port":"99999999999","pwd":{}}})") << 0 << 0
        << true;
    // 4294971296 is 4294967296 + 4000, so cutting it to 32 or 16 bits would give the valid port
    // 4000. The range must be checked before the value is narrowed.
    QTest::newRow("port that would wrap to a real one")
        << QByteArray(R"({"gamespending":{"idg":1,"port":4294971296,"pwd":"pw"}})") << 0 << 0 << true;
    QTest::newRow("port negative") << QByteArray(R"({"gamespending":{"idg":1,"port":-4000,"pwd":"pw"}})") << 0 << 0
                                   << true;
    // The game may be the element of a list, and its port may be text.
    QTest::newRow("game in a list")
        << QByteArray(R"({"gamespending":[{"idg":1,"p":2,"host":"127.0.0.1","port":"4000","pwd":"pw"}]})") << 1 << 4000
        << false;
  }

  void pendingGameReplies() {
    QFETCH(QByteArray, body);
    QFETCH(int, connects);
    QFETCH(int, port);
    QFETCH(bool, reco);
    FightClientFixture f;
    f.fight().session().checkExistGameComplete(body);
    QCOMPARE(f.channel->connectCalls, connects);
    QCOMPARE(int(f.channel->port), port);
    // Polls for up to two seconds, as the screen need not be up when the call returns. Rows
    // expecting no screen pass at the first look.
    QTRY_COMPARE_WITH_TIMEOUT(f.main->shown("reco"), reco, 2000);
    // Even the row that connects writes nothing, because the password is sent once the connection
    // is accepted, and that does not happen here.
    QCOMPARE(f.written(), QString());
  }

  void hugeLineArrivingInPiecesIsOneMessage() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    const QByteArray pad(8 << 20, 'x');
    const QByteArray message =
        "{\"rettype\":\"myready\",\"pad\":\"" + pad + "\",\"myready\":[{\"id\":1,\"dbid\":11}]}|";
    // Pieces of 64 KiB make the 8 MiB line arrive in well over a hundred reads; mid() shortens the
    // last one to what is left.
    for (qsizetype at = 0; at < message.size(); at += 64 * 1024) f.channel->feed(message.mid(at, 64 * 1024));
    // The message is complete up to its closing bar, but the newline is still to come, and nothing
    // is handled before it.
    QCOMPARE(board(f), kDealt);
    f.channel->feed("\n");
    QCOMPARE(board(f), "c1:I11 c2:I21 c3:I31,I32,I33 rows:0 popup:0");
    QCOMPARE(f.written(), QString());
    // Once handled, the line must be gone from the buffer, or the next line would be joined to it.
    QCOMPARE(f.connection->framing().pending().size(), 0);
  }

  void lineBeyondTheLimitIsDroppedWhole() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    const QByteArray head = "{\"rettype\":\"myready\",\"myready\":[],\"pad\":\"";
    f.channel->feed(head);
    const QByteArray chunk(1 << 20, 'x');
    // Stops once more than the limit has been sent, so the last chunk is the one that crosses it,
    // still without a newline.
    for (qsizetype sent = head.size(); sent <= net::FightFraming::kMaxLineBytes; sent += chunk.size())
      f.channel->feed(chunk);
    // The buffer holds less than one chunk, so the text was thrown away at the limit and is not
    // kept until the newline.
    QVERIFY(f.connection->framing().pending().size() < chunk.size());
    // The rest of the dropped line, then a good line in the same event.
    f.channel->feed(chunk + "\"}|\n" + R"({"rettype":"myinused","myinused":[]}|)" + "\n");
    // The dropped line carried an empty myready, so a hand that is still complete shows that none
    // of it was handled. The empty c2 shows that the line after it was.
    QCOMPARE(board(f), "c1:I11,I12 c2: c3:I31,I32,I33 rows:0 popup:0");
  }

  void hugeLineOfMessagesIsHandledInOrder() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    // Several megabytes of one small message, then a list change.
    f.channel->feed(QByteArray(R"({"rettype":"status","myplay":0,"hurry1":1e300}|)").repeated(100000) +
                    R"({"rettype":"myinused","myinused":[]}|)" + "\n");
    QCOMPARE(board(f), "c1:I11,I12 c2: c3:I31,I32,I33 rows:0 popup:0");
    // The last status had myplay 0, which leaves this turn sign showing.
    QVERIFY(f.main->shown("onfight.turn2"));
    // One playable set asked for, however many board replies came.
    QCOMPARE(f.written(), QString("getplayable|"));
  }

  void oversizedListsAreCut() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    QByteArray cards, anims;
    for (int i = 0; i < 300; ++i) {
      const QByteArray n = QByteArray::number(100 + i);
      cards += (i ? "," : "") + QByteArray(R"({"id":1,"dbid":)") + n + "}";
      // The distinct ids keep the duplicate test out of play, and names such as I9100 are on no
      // list, so each entry that is handled writes one request.
      anims += (i ? "," : "") + QByteArray("{\"t\":\"P\",\"d1\":\"I9") + n + "\",\"id\":" + n + "}";
    }
    f.line(R"({"rettype":"myready","myready":[)" + cards + "]}");
    QCOMPARE(qsizetype(f.main->cards().myLReady->getCount()), qsizetype(fight::Board::kMaxListCards));
    // The first entry survived, so the excess is cut from the end. Here the card is looked up by
    // dbid, without the "I".
    QVERIFY(f.main->cards().myLReady->exists("100"));
    f.line(R"({"rettype":"ontrans","transac":[)" + cards + "]}");
    QCOMPARE(f.main->cards().container4->numChildren(), 100);
    f.channel->clearWrites();
    f.line(R"({"animlist":[)" + anims + "]}");
    // Counting the requests counts the queued entries, since each of them asks for its unknown
    // card once.
    QCOMPARE(qsizetype(f.written().count("getplayanim/")), qsizetype(fight::Animations::kMaxQueued));
    // Cards played from nowhere join the opponent's within the same limit.
    QByteArray played;
    for (int i = 0; i < 300; ++i)
      played += R"({"rettype":"getplayanim","d1":"P2","item":{"id":1,"dbid":)" + QByteArray::number(500 + i) + "}}|";
    f.channel->feed(played + "\n");
    // The three cards dealt at the start count towards the limit too.
    QCOMPARE(qsizetype(f.main->cards().myLYourInused->getCount()), qsizetype(fight::Board::kMaxListCards));
  }

  void repeatedPlayersKeepOnePortraitASide() {
    FightClientFixture f;
    f.present();
    // All copies travel in one line. If each message added a portrait without removing the one
    // before, an area would end up with 2000 children.
    const QByteArray players = R"({"rettype":"players","P1":{"id":7,"name":"Me"},"P2":{"id":8,"name":"Foe"}}|)";
    f.channel->feed(players.repeated(2000) + "\n");
    for (const char* area : {"versus.pimg1", "versus.pimg2"}) QCOMPARE(f.main->ctl(area)->numChildren(), 1);
    // The sign-in text, user id and password, has no closing bar, so the request that follows runs
    // straight on. The repeated messages add nothing to it.
    QCOMPARE(f.written(), QString("7/secretplayers|"));
  }

  void closedMidLineHandlesNothingOfIt() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    // The first message is complete and would cause requests, but it shares its line with the
    // unfinished one. A line is handled whole or not at all.
    f.channel->feed(R"({"rettype":"refreshme","myready":1}|{"rettype":"myready","myready":[)");
    f.channel->closeByPeer();
    QCOMPARE(f.written(), QString());
    QCOMPARE(board(f), kDealt);
    // The board stays up until the next write finds the connection gone.
    QVERIFY(!f.main->shown("reco"));
    QVERIFY(f.main->shown("onfight"));
    // The next game's connection starts clean: the old half line joins nothing.
    f.fight().session().DoEnterGame();
    f.channel->accept();
    QCOMPARE(f.written(), QString("7/secret"));
    f.channel->clearWrites();
    // These first bytes would complete the old half line. Had it been kept, the result would be an
    // empty myready and the hand would be cleared.
    f.channel->feed(
        "]}|\n"
        R"({"rettype":"password","password":"ok"}|)"
        "\n");
    // The password reply in the same read is still handled, so the stray line before it does not
    // block the sign-in.
    QCOMPARE(f.written(), QString("players|"));
    QCOMPARE(board(f), kDealt);
  }

  void errorMidLineShowsTheReconnectScreen() {
    FightClientFixture f;
    f.enterFight();
    dealBoard(f);
    f.channel->feed(R"({"rettype":"status","myplay":1}|{"rettype":"OP")");
    f.channel->fail("reset by peer");
    // An error brings the screen up at once, whereas after an orderly close by the server the
    // board stays until something is written.
    QVERIFY(f.main->shown("reco"));
    QCOMPARE(f.written(), QString());
  }
};

// The fixture shows a stage in a graphics view, which needs the full application object this main
// creates.
QTEST_MAIN(FightClientHostile)
#include "fight_client_hostile.moc"
