// Replies of every bad shape to the social screens: nothing crashes, a reply that
// cannot be read leaves the screen as it was (cleared before the request), and
// records that name nobody are left out.
#include "social_fixture.h"

#include "social/FightProposal.h"
#include "social/Friends.h"
#include "social/Guilds.h"
#include "social/ProposalsToMe.h"
#include "social/Rankings.h"
#include "social/VersusQueue.h"
#include "text/Trad.h"

#include <QTest>

namespace {

// Hands made-up reply bodies straight to the handlers of the social screens and checks what the
// player then sees. deliver() brings the client to the right screen and calls the handler, and
// screenOf() names the screen whose portraits are counted. The game API of SocialClient accepts
// requests without answering, so the body given by the test is the reply that the screen gets.
// deep() builds nested arrays for the depth case: deep(2) is "[[]]". Each data row makes its own
// client, so no screen or box carries over.
QByteArray deep(int levels) { return QByteArray(levels, '[') + QByteArray(levels, ']'); }

// Hands a reply to one of the social screens, opened as a player would have.
void deliver(SocialClient& c, const QString& reply, const QByteArray& body) {
  // A new kind of reply needs a branch here, or nothing is delivered, and a look at screenOf(),
  // which falls back to "friends".
  social::Social& s = c.social();
  if (reply == "friends") {
    s.goFriends();
    s.friends().onGetFriends(body);
  } else if (reply == "requests") {
    s.goFriends();
    s.friends().onGetFriendsrequest(body);
  } else if (reply == "friend ranking") {
    s.goFriends();
    s.rankings().doFriendRank(body);
  } else if (reply == "guild ranking") {
    s.goGuilds();
    // Closes the box that opens for a player without a guild. Left open, it would be the topmost
    // box, and dialogText() would return its text in place of what the reply caused.
    c.driver->press("dialog.b1");  // no guild
    s.rankings().doGuildRank(body);
  } else if (reply == "guild tree") {
    s.goGuilds();
    c.driver->press("dialog.b1");
    s.guilds().onGetGuilds(body);
  } else if (reply == "friend request") {
    s.goFriends();
    s.friends().onAddFriends(body);
  } else if (reply == "proposal to me") {
    // Opens no screen first: this reply and the versus check arrive while the player is on the
    // menu.
    s.proposalsToMe().onCheckAskFightToMe(body);
  } else if (reply == "proposal") {
    s.goFriends();
    // The proposal is made before its check arrives, the order a player's own proposal takes.
    s.proposal().askFight();
    s.proposal().onCheckAskFight(body);
  } else if (reply == "versus check") {
    s.versus().checkVersusComplete(body);
  }
}

QString screenOf(const QString& reply) {
  // Covers both the guild ranking and the guild tree.
  if (reply.startsWith("guild")) return "guilds";
  if (reply == "proposal to me" || reply == "versus check") return "menub";
  return "friends";
}

}  // namespace

// Tests the handlers with whole bodies, from empty ones to valid JSON with wrong types inside, and
// reads portraits, texts and boxes afterwards.
class SocialReplies : public QObject {
  Q_OBJECT

 private slots:
  void badReplies_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("portraits");  // shown on the reply's screen afterwards
    QTest::addColumn<QString>("shown");  // the empty-list text or the topmost box; empty: neither

    const QString noFriend = Trad::english(Text::NoFriendYet), noRequest = Trad::english(Text::NoFriendRequest);
    // Nine replies times five shapes give 45 rows, each expecting no portrait and no text.
    for (const char* reply : {"friends", "requests", "friend ranking", "guild ranking", "guild tree", "friend request",
                              "proposal to me", "proposal", "versus check"}) {
      const QString r = reply;
      QTest::newRow(qPrintable(r + ": empty")) << r << QByteArray() << 0 << QString();
      QTest::newRow(qPrintable(r + ": not JSON")) << r << QByteArray("<html>502</html>") << 0 << QString();
      // The brackets match, so this is valid JSON and the depth of 300 is all that is wrong with
      // it.
      QTest::newRow(qPrintable(r + ": too deep")) << r << deep(300) << 0 << QString();
      QTest::newRow(qPrintable(r + ": a list")) << r << QByteArray("[1,2]") << 0 << QString();
      // Without its key a reply says nothing about the list, so even the empty-list text stays
      // away. With the key but no usable record, as in "friends: a text", that text appears.
      QTest::newRow(qPrintable(r + ": an empty object")) << r << QByteArray("{}") << 0 << QString();
    }

    QTest::newRow("friends: a text") << "friends" << QByteArray(R"({"friends":"none"})") << 0 << noFriend;
    QTest::newRow("friends: not records")
        << "friends" << QByteArray(R"({"friends":[1,"a",null,[],{}]})") << 0 << noFriend;
    // A missing id and an empty one both name nobody; the record with id 5 is left.
    QTest::newRow("friends: without ids")
        << "friends" << QByteArray(R"({"friends":[{"pseudo":"NoId"},{"userid":""},{"userid":5}]})") << 1 << QString();
    // An object is read like a list: its values are the records and its keys are not used.
    QTest::newRow("friends: an object of records")
        << "friends" << QByteArray(R"({"friends":{"a":{"userid":5},"b":{"userid":6}}})") << 2 << QString();
    // The id is above the largest signed 64-bit integer, 9223372036854775807, and 1e300 fits no
    // integer type. The record still counts.
    QTest::newRow("friends: huge numbers")
        << "friends"
        << QByteArray(R"({"requests":1e300,"friends":[{"userid":12345678901234567890,"level":1e300,"tt":1e300}]})") << 1
        << QString();
    // An id of the wrong type is not a missing id: the record keeps its place, unlike one with an
    // empty text.
    QTest::newRow("friends: wrong types")
        << "friends" << QByteArray(R"({"requests":"x","friends":[{"userid":[1],"pseudo":{},"pimg":7}]})") << 1
        << QString();
    QTest::newRow("requests: a count") << "requests" << QByteArray(R"({"requests":3})") << 0 << noRequest;
    QTest::newRow("requests: id as text")
        << "requests" << QByteArray(R"({"requests":[{"userid":"9"},7]})") << 1 << QString();
    QTest::newRow("friend ranking: a text") << "friend ranking" << QByteArray(R"({"friends":"x"})") << 0 << QString();
    // Rankings keep rows without an id: both objects get a portrait and only the null is dropped.
    QTest::newRow("friend ranking: odd rows")
        << "friend ranking" << QByteArray(R"({"friends":[{"st":"x","stm":1e300},null,{"st":-5,"userid":{}}]})") << 2
        << QString();
    QTest::newRow("guild ranking: odd rows")
        << "guild ranking" << QByteArray(R"({"guilds":[{"gid":"x","st":1e300,"gname":[1]},"row"]})") << 1 << QString();
    QTest::newRow("guild tree: a text") << "guild tree" << QByteArray(R"({"guilds":"x"})") << 0 << QString();
    // Of the three groups, the text is skipped, and the last one holds a null and a member without
    // an id. One member is left.
    QTest::newRow("guild tree: odd groups")
        << "guild tree" << QByteArray(R"({"guilds":[[{"userid":1,"lvl":1}],"x",[null,{"lvl":2}]]})") << 1 << QString();
    QTest::newRow("guild tree: objects of records")
        << "guild tree" << QByteArray(R"({"guilds":{"g":{"m":{"userid":3,"lvl":"1"}}}})") << 1 << QString();
    // Both members have an id, but neither rank, 1e300 or 0, has a place in the tree, so no
    // portrait is shown.
    QTest::newRow("guild tree: unknown and huge ranks")
        << "guild tree" << QByteArray(R"({"guilds":[[{"userid":1,"lvl":1e300,"master":-1e300},{"userid":2,"lvl":0}]]})")
        << 0 << QString();
    // A number as the message is shown as its text.
    QTest::newRow("friend request: a number") << "friend request" << QByteArray(R"({"msg":42})") << 0 << "42";
    QTest::newRow("proposal to me: names nobody") << "proposal to me" << QByteArray(R"({"code":1})") << 0 << QString();
    QTest::newRow("proposal: a list of codes") << "proposal" << QByteArray(R"({"code":[10]})") << 0 << QString();
  }
  void badReplies() {
    QFETCH(QString, reply);
    QFETCH(QByteArray, body);
    QFETCH(int, portraits);
    QFETCH(QString, shown);
    SocialClient c;
    deliver(c, reply, body);
    QCOMPARE(c.portraits(screenOf(reply)).size(), portraits);
    const social::Friends& friends = c.social().friends();
    // An empty-list text on the friends screen goes before any box. When there is neither, the
    // null string equals the empty one expected by the table.
    const QString text = friends.friendsTM ? friends.friendsTM->text() : c.dialogText();
    QCOMPARE(text, shown);
    QVERIFY(!c.main->shown("reco"));
  }

  // After a guild is created or left, only a JSON reply opens the screen again; a creation's
  // message, or its refusal, is shown once it has.
  void guildChanges_data() {
    // A null message, made by QString(), marks the rows in which the screen must not open again.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");  // null: no reload
    QTest::newRow("created") << "create" << QByteArray(R"({"msg":"Your guild Lanterns is founded."})")
                             << "Your guild Lanterns is founded.";
    QTest::newRow("refused") << "create" << QByteArray(R"({"msg":"Taken.","error":"Taken."})") << "Taken.";
    // Without a message nothing covers the box for a player without a guild, which comes up when
    // the screen opens again.
    QTest::newRow("created, no message") << "create" << QByteArray("{}") << Trad::english(Text::NoGuild);
    QTest::newRow("created, not JSON") << "create" << QByteArray("Internal error") << QString();
    QTest::newRow("created, empty") << "create" << QByteArray() << QString();
    QTest::newRow("left") << "leave" << QByteArray(R"({"ok":1})") << Trad::english(Text::NoGuild);
    QTest::newRow("left, not JSON") << "leave" << QByteArray("<html>") << QString();
  }
  void guildChanges() {
    QFETCH(QString, change);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    SocialClient c;
    social::Guilds& guilds = c.social().guilds();
    c.social().goGuilds();
    // The box from the first opening has to go, so that the text read at the end comes from the
    // second.
    QVERIFY(c.driver->press("dialog.b1"));
    // Opening the screen again makes new API calls, so an unchanged label shows that the handler
    // did nothing further.
    const QString before = c.lastCall();
    if (change == "create")
      guilds.onAddGuilds(body);
    else
      guilds.onLeaveGuilds(body);
    if (message.isNull()) {
      QCOMPARE(c.lastCall(), before);
      return;
    }
    // The screen closed (asking for the summary and a pending game) and opens again 1000 ms later.
    QCOMPARE(c.lastCall(), QString("checkExistGame"));
    QVERIFY(c.main->shown("guilds"));
    // Waits 200 ms of application time beyond the delay, so that the screen and its box are there
    // to read.
    SocialClient::elapse(1200);
    QCOMPARE(c.dialogText(), message);
  }

  void invitationAnswer_data() {
    QTest::addColumn<QByteArray>("body");
    // A reply without "msg" opens no box, even when it is valid JSON.
    QTest::addColumn<QString>("message");  // null: no box
    QTest::newRow("sent") << QByteArray(R"({"msg":"Your invitation was sent to Bruno."})")
                          << "Your invitation was sent to Bruno.";
    QTest::newRow("no message") << QByteArray(R"({"ok":1})") << QString();
    QTest::newRow("not JSON") << QByteArray("nope") << QString();
  }
  void invitationAnswer() {
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    SocialClient c;
    c.social().goGuilds();
    // With the box for having no guild closed, any text found afterwards comes from the
    // invitation's answer.
    QVERIFY(c.driver->press("dialog.b1"));
    c.social().guilds().onAddToGuild(body);
    QCOMPARE(c.dialogText(), message);
  }
};

// The screens are drawn in a graphics view, which is a widget, so this test needs the full
// application object.
QTEST_MAIN(SocialReplies)
#include "social_replies.moc"
