// The rules of the social screens, driven through their replies and presses:
// the friend grid and its marks, the answers to fight proposals, the versus
// check, the ranking pages and rank numbers, the guild tree and its rank limits.
#include "social_fixture.h"

#include "app/GlowPulse.h"
#include "character/MenuHeader.h"
#include "layout/Durations.h"
#include "platform/Picture.h"
#include "social/FightProposal.h"
#include "social/Friends.h"
#include "social/Guilds.h"
#include "social/ProposalsToMe.h"
#include "social/Rankings.h"
#include "social/VersusQueue.h"
#include "text/Trad.h"
#include "ui/LabeledCircle.h"

#include <QTest>

namespace {

// Builds a friends list with user ids from 100 up. `tt` is pasted in as raw JSON, so a caller can
// pass a number, a quoted text, `true` or `null` and reach the parser with exactly that type.
// `arg` replaces both `%1` marks with the one id, so friend 100 is named F100.
QByteArray friendsReply(int count, const QByteArray& tt = "1", int requests = 0) {
  QByteArray list;
  for (int i = 0; i < count; ++i)
    list += (i ? "," : "") + QString(R"({"userid":%1,"pseudo":"F%1","pimg":"/p.jpg","level":2,"tt":%2})")
                                 .arg(100 + i)
                                 .arg(QString::fromUtf8(tt))
                                 .toUtf8();
  // The list goes in last: `arg` scans the whole string again on each call, so a percent mark
  // inside an inserted list would be taken for a placeholder by a later call.
  return QString(R"({"requests":%1,"friends":[%2]})").arg(requests).arg(QString::fromUtf8(list)).toUtf8();
}

// Six friend ranking rows from rank `first` on.
QByteArray rankReply(int first, int total, int rows = 6) {
  // `st` rises by one per row while each row repeats the same total in `stm`. `rankReply(14, 30)`
  // gives ranks 14 to 19 out of 30, with `xp` falling from 1000 to 995.
  QStringList out;
  for (int i = 0; i < rows; ++i)
    out << QString(R"({"userid":%1,"pseudo":"R%1","pimg":"/p.jpg","xp":%2,"st":%3,"stm":%4,"gid":0})")
               .arg(300 + i)
               .arg(1000 - i)
               .arg(first + i)
               .arg(total);
  return ("{\"friends\":[" + out.join(",") + "]}").toUtf8();
}

// One guild member as JSON. `lvl` is the rank in the guild (1 lord, 2 master, 3 apprentice) and is
// separate from `level`, which stays 3. For an apprentice `master` is the user id of the master
// above; lords and masters are given 0.
QString member(int userid, int lvl, int master, const QString& guild = "Lanterns") {
  return QString(R"({"userid":%1,"pseudo":"M%1","pimg":"/p.jpg","level":3,"lvl":%2,"master":%3,"gl":"%4"})")
      .arg(userid)
      .arg(lvl)
      .arg(master)
      .arg(guild);
}

// Expected texts are read from the English column of the table, so rewording a text there does not
// break the tests of this class.
QString en(Text t) { return Trad::english(t); }

}  // namespace

// Each test makes its own `SocialClient`, so no screen, timer or open box carries over from one
// row to the next. A test opens a screen, hands a reply straight to the handler that would receive
// it, presses controls by name, then checks what is displayed and which call was sent last. A
// function ending in `_data` supplies the rows for the test of the same name, which runs once per
// row and reads its values with `QFETCH`.
class SocialRules : public QObject {
  Q_OBJECT

 private slots:
  // Seven portraits to a row, 200 apart both ways, starting at (100, 100). Friend k stands at x =
  // 100 + 200 * (k % 7) and y = 100 + 200 * (k / 7): k = 8 gives column 1 of row 1, so (300, 300).
  void friendGrid_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("first") << 0 << QPointF(100, 100);
    QTest::newRow("seventh ends the row") << 6 << QPointF(1300, 100);
    QTest::newRow("eighth starts the second row") << 7 << QPointF(100, 300);
    QTest::newRow("ninth") << 8 << QPointF(300, 300);
    QTest::newRow("third row") << 14 << QPointF(100, 500);
  }
  // Fifteen friends fill two rows and begin a third. The check on the user id ties each place to
  // the order of the reply, so a sorted or reversed grid would fail even with the right positions.
  void friendGrid() {
    QFETCH(int, k);
    QFETCH(QPointF, at);
    SocialClient c;
    c.social().goFriends();
    c.social().friends().onGetFriends(friendsReply(15));
    const QList<ui::Perso*> shown = c.portraits("friends");
    QCOMPARE(shown.size(), 15);
    QCOMPARE(shown[k]->pos(), at);
    QCOMPARE(shown[k]->scaleX(), 0.5);
    QCOMPARE(json::integer(shown[k]->userid), 100 + k);
    // The page buttons belong to the ranking.
    QVERIFY(!c.main->shown("friends.rankdown"));
  }

  // The mark means that `tt` reads as the number 1. Text is accepted when it holds that number,
  // blanks included, but being merely true is not enough: 2, `true` and "yes" all leave the friend
  // offline.
  void onlineMark_data() {
    QTest::addColumn<QByteArray>("tt");
    QTest::addColumn<bool>("online");
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("text 1") << QByteArray(R"("1")") << true;
    QTest::newRow("text 1 with blanks") << QByteArray(R"(" 1 ")") << true;
    QTest::newRow("1.0") << QByteArray("1.0") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("text 0") << QByteArray(R"("0")") << false;
    QTest::newRow("2") << QByteArray("2") << false;
    QTest::newRow("true") << QByteArray("true") << false;
    QTest::newRow("null") << QByteArray("null") << false;
    QTest::newRow("a word") << QByteArray(R"("yes")") << false;
  }
  void onlineMark() {
    QFETCH(QByteArray, tt);
    QFETCH(bool, online);
    SocialClient c;
    c.social().goFriends();
    c.social().friends().onGetFriends(friendsReply(1, tt));
    const QList<ui::Perso*> shown = c.portraits("friends");
    QCOMPARE(shown.size(), 1);
    // `QCOMPARE` wants the same type on both sides, hence the conversion to `bool`.
    QCOMPARE(bool(shown[0]->circleOn), online);
  }

  // Zero and negative counts both mean no badge at all, not a badge reading 0. A count too long
  // for the disc is shortened to "99+".
  void requestBadge_data() {
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("label");  // empty: no badge
    QTest::newRow("none") << 0 << "";
    QTest::newRow("three") << 3 << "3";
    QTest::newRow("negative") << -4 << "";
    QTest::newRow("more than the badge holds") << 5000 << "99+";
  }
  void requestBadge() {
    QFETCH(int, requests);
    QFETCH(QString, label);
    SocialClient c;
    c.social().goFriends();
    c.social().friends().onGetFriends(friendsReply(2, "0", requests));
    // The badge has no control name, so it is found by type among the direct children of the
    // screen. Circles nested inside a portrait or a button are not counted.
    QList<ui::LabeledCircle*> badges;
    for (platform::DisplayObject* o : c.main->screen("friends")->children())
      if (auto* b = dynamic_cast<ui::LabeledCircle*>(o)) badges << b;
    QCOMPARE(badges.size(), label.isEmpty() ? 0 : 1);
    // Without a badge the list is empty, and the checks below would index past its end.
    if (label.isEmpty()) return;
    QCOMPARE(badges[0]->label(), label);
    QCOMPARE(badges[0]->discColour(), QColor::fromRgb(ui::LabeledCircle::kRed));
    // On the request button's top right corner.
    platform::DisplayObject* button = c.main->ctl("friends.btnfrequest");
    QCOMPARE(badges[0]->pos(), QPointF(button->x() + button->width() - 20, button->y() + 20));
    // Answering a request takes it away until the next friends list.
    c.social().friends().deleteFriendsRequest(Json(100));
    QVERIFY(!c.social().friends().LabeledCircleFrreq);
  }

  // The player's own proposal: the friend refused (1), accepted (10), or has not answered.
  void proposalAnswer_data() {
    // Codes sent as numbers or as numeric text are read alike. Whatever is neither 1 nor 10,
    // including a missing code or a body that is not JSON, leaves the proposal open, so one broken
    // reply cannot cancel it.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("outcome");  // "refused", "accepted", "waiting"
    QTest::newRow("1") << QByteArray(R"({"code":1})") << "refused";
    QTest::newRow("text 1") << QByteArray(R"({"code":"1"})") << "refused";
    QTest::newRow("10") << QByteArray(R"({"code":10})") << "accepted";
    QTest::newRow("text 10") << QByteArray(R"({"code":"10"})") << "accepted";
    QTest::newRow("0") << QByteArray(R"({"code":0})") << "waiting";
    QTest::newRow("no code") << QByteArray(R"({"id":4})") << "waiting";
    QTest::newRow("a word") << QByteArray(R"({"code":"ten"})") << "waiting";
    QTest::newRow("not JSON") << QByteArray("<html>") << "waiting";
  }
  // Goes through the whole path of a proposal: the portrait opens the option box, Fight closes
  // that box, shows the waiting screen and sends `askFight`. Only then is an answer handed in.
  void proposalAnswer() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, outcome);
    SocialClient c;
    c.social().goFriends();
    c.social().friends().onGetFriends(friendsReply(1));
    // 100 is the user id `friendsReply` gives to its first friend.
    QVERIFY(c.driver->press("perso:100"));
    QVERIFY(c.driver->press("option.Fight"));
    QVERIFY(c.main->shown("pvp"));
    QVERIFY(!c.driver->topOptionBox());
    QCOMPARE(c.lastCall(), QString("askFight"));
    social::FightProposal& proposal = c.social().proposal();
    QVERIFY(proposal.asking());

    proposal.onCheckAskFight(reply);
    // `asking()` and the waiting screen have to end together: a screen left up after an answer
    // would wait for nothing, and a flag left set would let a later reply be handled again.
    QCOMPARE(proposal.asking(), outcome == "waiting");
    QCOMPARE(c.main->shown("pvp"), outcome == "waiting");
    if (outcome == "refused") {
      QCOMPARE(c.dialogText(), en(Text::ProposalRefused));
      QVERIFY(c.main->shown("friends"));
      // A refusal is also reported back with `exitAskFight`, and the player returns to the friends
      // screen with the message over it.
      QCOMPARE(c.lastCall(), QString("exitAskFight"));
    } else if (outcome == "accepted") {
      // The friends screen closes and the one pending-game check enters the game.
      QVERIFY(!c.main->shown("friends"));
      QVERIFY(c.main->shown("menub"));
      // The game is not entered from this reply. Acceptance only sends `checkExistGame`, whose
      // answer is what leads into the game.
      QCOMPARE(c.lastCall(), QString("checkExistGame"));
      // A late reply of a tick sent before the answer changes nothing.
      proposal.onCheckAskFight(reply);
      QVERIFY(c.main->shown("menub"));
      QVERIFY(!c.main->shown("pvp"));
    }
  }

  void proposalToMe_data() {
    // Code 1 here means that somebody is asking, while in the answers to the player's own proposal
    // it means refused. Code 10 opens no box, even when the reply carries an id and a name.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("asked");
    QTest::newRow("1") << QByteArray(R"({"code":1,"id":5,"mem2":9,"pseudo":"Bruno"})") << true;
    QTest::newRow("text 1") << QByteArray(R"({"code":"1","id":5,"mem2":9,"pseudo":"Bruno"})") << true;
    QTest::newRow("0") << QByteArray(R"({"code":0})") << false;
    QTest::newRow("10") << QByteArray(R"({"code":10,"id":5,"mem2":9,"pseudo":"Bruno"})") << false;
    QTest::newRow("not JSON") << QByteArray("oops") << false;
  }
  void proposalToMe() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, asked);
    SocialClient c;
    c.social().proposalsToMe().onCheckAskFightToMe(reply);
    // With no box open the dialog text is empty, so the one comparison covers both outcomes. The
    // box text is the table's sentence with the name and question mark joined on.
    QCOMPARE(c.dialogText(), asked ? en(Text::FightWith) + " Bruno ?" : QString());
    if (!asked) return;
    // The ids are kept from the reply because the later press on a button brings none of its own.
    QCOMPARE(json::integer(c.social().proposalsToMe().aid), 5);
    QCOMPARE(json::integer(c.social().proposalsToMe().mem2), 9);
    QCOMPARE(c.driver->textOf("dialog.b1"), en(Text::Ok));
    QCOMPARE(c.driver->textOf("dialog.b2"), en(Text::No));
  }

  // The poll goes on while its question is open.
  void proposalToMeAskedOnce() {
    SocialClient c;
    social::ProposalsToMe& toMe = c.social().proposalsToMe();
    const QByteArray first = R"({"code":1,"id":5,"mem2":9,"pseudo":"Bruno"})";
    // Counts every dialogue box on the menu, where `topDialog` would show only the uppermost and
    // hide a second one stacked below. The comparison adds 1 or 0.
    auto boxes = [&c] {
      int n = 0;
      for (platform::DisplayObject* o : c.main->screen("menub")->children())
        n += dynamic_cast<ui::DialogueBox*>(o) != nullptr;
      return n;
    };
    toMe.onCheckAskFightToMe(first);
    toMe.onCheckAskFightToMe(first);
    QCOMPARE(boxes(), 1);
    // Another proposal replaces the question.
    toMe.onCheckAskFightToMe(R"({"code":1,"id":6,"mem2":11,"pseudo":"Carla"})");
    QCOMPARE(boxes(), 1);
    QCOMPARE(c.dialogText(), en(Text::FightWith) + " Carla ?");
    // Withdrawn while its box is open: the box gives way to a short message.
    toMe.onCheckAskFightToMe(R"({"code":0})");
    QCOMPARE(c.dialogText(), en(Text::ProposalWithdrawn));
    QVERIFY(c.driver->press("dialog.b1"));
    QVERIFY(!c.driver->topDialog());

    // Answered: a report of the same proposal still in flight asks nothing.
    toMe.onCheckAskFightToMe(first);
    QVERIFY(c.driver->press("dialog.b2"));
    QCOMPARE(c.lastCall(), QString("noAskFight"));
    toMe.onCheckAskFightToMe(first);
    QVERIFY(!c.driver->topDialog());
    // A code 0 with no question open gives no withdrawal message: that message belongs only to a
    // box that was still waiting for the player.
    toMe.onCheckAskFightToMe(R"({"code":0})");
    QVERIFY(!c.driver->topDialog());
  }

  // The level is taken from the text shown in the menu, so an empty or unreadable text counts as
  // too low. The row with 12 shows that levels compare as numbers: as text, "12" would sort before
  // "2" and be turned away.
  void versusLevel_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("queued");
    QTest::newRow("1") << "1" << false;
    QTest::newRow("before the first summary") << "" << false;
    QTest::newRow("not a number") << "x" << false;
    QTest::newRow("2") << "2" << true;
    QTest::newRow("12") << "12" << true;
  }
  void versusLevel() {
    QFETCH(QString, level);
    QFETCH(bool, queued);
    SocialClient c;
    c.main->setText("menub.level", level);
    // Remembered so that a press that is turned away can be shown to have sent nothing.
    const QString before = c.lastCall();
    QVERIFY(c.driver->press("menub.btnversus"));
    QCOMPARE(c.main->shown("pvp"), queued);
    QCOMPARE(c.main->shown("menub"), !queued);
    QCOMPARE(c.dialogText(), queued ? QString() : en(Text::LevelTwoForVersus));
    QCOMPARE(c.lastCall(), queued ? QString("checkVersus") : before);
  }

  // `gamespending` is judged by truth as JavaScript would: an empty list, an empty object and the
  // text "0" count as true, while 0, `false`, `null`, empty text and a missing key count as false.
  // True makes the client register with `createVersus`. Polling starts on any reply that parses,
  // whatever the value, and on none that does not.
  void versusCheck_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("registers");
    QTest::addColumn<bool>("polls");
    QTest::newRow("empty list") << QByteArray(R"({"gamespending":[]})") << true << true;
    QTest::newRow("a game") << QByteArray(R"({"gamespending":{"idg":3}})") << true << true;
    QTest::newRow("empty object") << QByteArray(R"({"gamespending":{}})") << true << true;
    QTest::newRow("text") << QByteArray(R"({"gamespending":"0"})") << true << true;
    QTest::newRow("number") << QByteArray(R"({"gamespending":4})") << true << true;
    QTest::newRow("empty text") << QByteArray(R"({"gamespending":""})") << false << true;
    QTest::newRow("0") << QByteArray(R"({"gamespending":0})") << false << true;
    QTest::newRow("false") << QByteArray(R"({"gamespending":false})") << false << true;
    QTest::newRow("null") << QByteArray(R"({"gamespending":null})") << false << true;
    QTest::newRow("missing") << QByteArray(R"({})") << false << true;
    QTest::newRow("empty body") << QByteArray() << false << false;
    QTest::newRow("not JSON") << QByteArray("{gamespending") << false << false;
  }
  void versusCheck() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, registers);
    QFETCH(bool, polls);
    SocialClient c;
    c.main->setText("menub.level", "3");
    c.social().goVersus();
    social::VersusQueue& queue = c.social().versus();
    queue.checkVersusComplete(reply);
    // When nothing is registered, the last call is still the `checkVersus` sent by `goVersus`.
    QCOMPARE(c.lastCall(), registers ? QString("createVersus") : QString("checkVersus"));
    // A value of 0 in `my_timedCProcess` means that no poll is running.
    QCOMPARE(queue.my_timedCProcess != 0, polls);
    // The waiting screen stays either way, and its exit still works.
    QVERIFY(c.main->shown("pvp"));
    QVERIFY(c.driver->press("pvp.pvpexit"));
    // The press only sends the request. Closing the screen and stopping the poll are left to
    // `exitVersusComplete`, so a lost answer leaves the player waiting with the poll unchanged.
    QCOMPARE(c.lastCall(), QString("exitVersus"));
    QVERIFY(c.lastUrl().endsWith("/V1/games/"));
    // The screen closes only on a reply with a body.
    queue.exitVersusComplete(QByteArray());
    QVERIFY(c.main->shown("pvp"));
    QCOMPARE(queue.my_timedCProcess != 0, polls);
    queue.exitVersusComplete(R"({"ok":1})");
    QVERIFY(!c.main->shown("pvp"));
    QVERIFY(c.main->shown("menub"));
    QCOMPARE(queue.my_timedCProcess, 0);
  }

  // A pending-game check of the queue waits for its answer before the next one goes out:
  // each answer holding the game carries a new password for it.
  void versusChecksOneAtATime() {
    SocialClient c;
    c.main->setText("menub.level", "3");
    c.social().goVersus();
    // An empty `gamespending` starts the poll without registering, which leaves the pending-game
    // check as the next call to appear.
    c.social().versus().checkVersusComplete(R"({"gamespending":""})");
    QVERIFY(c.driver->waitUntil([&c] { return c.lastCall() == "checkExistGame"; }, 20000));
    // The marker becomes the last call. Any further check sent during the four periods that follow
    // would take its place, so finding the marker still there proves that none went out.
    c.main->api().call("/marker", "GET", nullptr, nullptr, "marker");
    SocialClient::elapse(4 * durations::kPendingGamePeriod);
    QCOMPARE(c.lastCall(), QString("marker"));
  }

  // Pages hold six rows. Next is the smaller of start + 6 and total - 6, previous is start - 6 but
  // not below 0, and last is total - 6. From 13 of 30, next gives 19 and previous 7; from 12 of
  // 20, next would be 18 but stops at 14. With four rows in all, 4 - 6 gives -2, which is not
  // raised to 0.
  void rankingPages_data() {
    QTest::addColumn<int>("first");  // `st` of the first row the server gives for start=-2
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("start");
    QTest::newRow("next after opening") << 14 << 30 << "rankdown" << 19;
    QTest::newRow("previous after opening") << 14 << 30 << "rankup" << 7;
    QTest::newRow("first") << 14 << 30 << "ranktop" << 0;
    QTest::newRow("previous from 3") << 4 << 30 << "rankup" << 0;
    QTest::newRow("next near the end") << 13 << 20 << "rankdown" << 14;
    QTest::newRow("last") << 13 << 20 << "rankbottom" << 14;
    QTest::newRow("last of four") << 1 << 4 << "rankbottom" << -2;
    QTest::newRow("next of four") << 1 << 4 << "rankdown" << -2;
  }
  void rankingPages() {
    QFETCH(int, first);
    QFETCH(int, total);
    QFETCH(QString, button);
    QFETCH(int, start);
    SocialClient c;
    c.social().goFriends();
    QVERIFY(c.driver->press("friends.btnrank"));
    QVERIFY(c.lastUrl().endsWith("/friends/rank/?start=-2"));
    social::Rankings& ranks = c.social().rankings();
    // Gives no more rows than the ranking has left: from rank 1 of 4 that is four, from rank 13 of
    // 20 it is six.
    ranks.doFriendRank(rankReply(first, total, std::min(6, total - first + 1)));
    // `st` counts from 1 and `rankstart` from 0, hence the difference of one.
    QCOMPARE(ranks.rankstart, first - 1);
    QCOMPARE(ranks.rankmax, total);
    QVERIFY(c.main->shown("friends." + button));
    QVERIFY(c.driver->press("friends." + button));
    // The start moves at the press, before any reply, so a second press would count from the new
    // page.
    QCOMPARE(ranks.rankstart, start);
    QVERIFY(c.lastUrl().endsWith("/friends/rank/?start=" + QString::number(start)));
    // The page was cleared for the new rows.
    QVERIFY(ranks.rankfriendlst.isEmpty());
    QVERIFY(c.portraits("friends").isEmpty());
  }

  // A reply without rows keeps the start and the count of the last ranking.
  void rankingWithoutRows() {
    SocialClient c;
    c.social().goFriends();
    social::Rankings& ranks = c.social().rankings();
    ranks.doFriendRank(rankReply(14, 30));
    // An empty list has no first row to read `st` or `stm` from. The start stays at 13, which is
    // 14 - 1.
    ranks.doFriendRank(R"({"friends":[]})");
    QCOMPARE(ranks.rankstart, 13);
    QCOMPARE(ranks.rankmax, 30);
  }

  // The size follows the number of digits: one digit 55, two digits 30, three digits 25. The rows
  // sit on both sides of each change.
  void rankNumbers_data() {
    QTest::addColumn<int>("st");
    QTest::addColumn<int>("size");
    QTest::newRow("5") << 5 << 55;
    QTest::newRow("9") << 9 << 55;
    QTest::newRow("10") << 10 << 30;
    QTest::newRow("99") << 99 << 30;
    QTest::newRow("100") << 100 << 25;
  }
  void rankNumbers() {
    QFETCH(int, st);
    QFETCH(int, size);
    SocialClient c;
    c.social().goFriends();
    social::Rankings& ranks = c.social().rankings();
    ranks.doFriendRank(rankReply(st, 200, 1));
    // Each ranked friend adds three objects to the list, in the order portrait, name, number. A
    // change in that order makes one of the casts below null, and the check stops the test before
    // it is used.
    QCOMPARE(ranks.rankfriendlst.size(), 3);
    auto* portrait = qobject_cast<ui::Perso*>(ranks.rankfriendlst[0].data());
    auto* name = qobject_cast<platform::TextField*>(ranks.rankfriendlst[1].data());
    auto* number = qobject_cast<platform::TextField*>(ranks.rankfriendlst[2].data());
    QVERIFY(portrait && name && number);
    QCOMPARE(number->text(), QString::number(st));
    QCOMPARE(number->format().size, size);
    // The name field holds the pseudonym and, on a second line, the `xp` value.
    QCOMPARE(name->text(), QString("R300\n1000"));
    // Beside the ranking button, with no level on the portrait.
    platform::DisplayObject* btnrank = c.main->ctl("friends.btnrank");
    QCOMPARE(portrait->pos(), QPointF(btnrank->x() + btnrank->width() + 100, 10));
    QCOMPARE(number->x(), btnrank->x() + btnrank->width() + 20);
    QCOMPARE(portrait->scaleX(), 0.45);
    QVERIFY(portrait->liblvl->text().isEmpty());
  }

  // Apprentices follow their master in the reply and are drawn in its column.
  void guildTree() {
    SocialClient c;
    c.social().goGuilds();
    const QString reply = "{\"guilds\":[[" + member(1, 1, 0) + "],[" + member(10, 2, 0) + "," + member(20, 3, 10) +
                          "," + member(7, 3, 10) + "],[" + member(11, 2, 0) + "," + member(21, 3, 11) + "]]}";
    c.social().guilds().onGetGuilds(reply.toUtf8());
    platform::DisplayObject* leave = c.main->ctl("guilds.btnleave");
    // The lord is placed from the right edge of the leave button, so moving or widening that
    // button moves the lord too.
    const qreal x = leave->x() + leave->width() + 80;
    const QList<ui::Perso*> shown = c.portraits("guilds");
    const QList<std::pair<QPointF, qreal>> expected = {{QPointF(x, 10), 0.7},     {QPointF(230, 170), 0.7},
                                                       {QPointF(265, 330), 0.45}, {QPointF(265, 429), 0.45},
                                                       {QPointF(410, 170), 0.7},  {QPointF(445, 330), 0.45}};
    QCOMPARE(shown.size(), expected.size());
    for (int i = 0; i < shown.size(); ++i) {
      QCOMPARE(shown[i]->pos(), expected[i].first);
      QCOMPARE(shown[i]->scaleX(), expected[i].second);
    }
    QCOMPARE(c.main->text("guilds.glname"), QString("Lanterns"));
    // The player is user 7, the second apprentice of master 10, which is why the rank is 3 and the
    // glow is on the fourth portrait.
    QCOMPARE(c.social().guilds().guildlvl, 3);
    // The player's own portrait carries the glow until the screen closes.
    QCOMPARE(c.main->glow().glowtarget.data(), shown[3]);
    QVERIFY(c.driver->press("guilds.btnexitguilds"));
    // Closing passes the glow to the menu's guild button and forgets the rank, so neither refers
    // to a tree no longer on screen.
    QCOMPARE(c.main->glow().glowtarget.data(), c.main->ctl("menub.btnguilds"));
    QCOMPARE(c.social().guilds().guildlvl, 0);
  }

  // Both limits are four, and reaching four already blocks. A lord is measured by masters alone:
  // three masters with four apprentices below them may still invite.
  void inviteLimits_data() {
    QTest::addColumn<int>("rank");  // the player's: 1 lord, 2 master, 3 apprentice, 0 not a member
    QTest::addColumn<int>("masters");
    QTest::addColumn<int>("mine");     // apprentices under the player
    QTest::addColumn<int>("others");   // apprentices under another master
    QTest::addColumn<QString>("box");  // empty: the pseudonym's input box
    QTest::newRow("apprentice") << 3 << 1 << 0 << 2 << en(Text::ApprenticeCannotAdd);
    QTest::newRow("master with four") << 2 << 2 << 4 << 0 << en(Text::MasterHasFourApprentices);
    QTest::newRow("master with three") << 2 << 2 << 3 << 4 << QString();
    QTest::newRow("lord with four masters") << 1 << 4 << 0 << 0 << en(Text::LordHasFourMasters);
    QTest::newRow("lord with three masters") << 1 << 3 << 0 << 4 << QString();
    QTest::newRow("no rank") << 0 << 2 << 0 << 0 << en(Text::GuildBeforeInviting);
  }
  void inviteLimits() {
    QFETCH(int, rank);
    QFETCH(int, masters);
    QFETCH(int, mine);
    QFETCH(int, others);
    QFETCH(QString, box);
    SocialClient c;
    c.social().goGuilds();
    // Builds a tree around user 7, the player, who takes the place that `rank` asks for. With rank
    // 0 nobody has that id.
    QStringList groups{"[" + member(rank == 1 ? 7 : 1, 1, 0) + "]"};
    for (int m = 0; m < masters; ++m) {
      // At rank 2 the player is the first master. The other masters are numbered from 10, so a
      // lord with three masters has 10, 11 and 12.
      const int id = m == 0 && rank == 2 ? 7 : 10 + m;
      QStringList group{member(id, 2, 0)};
      const int under = id == 7 ? mine : m == 0 ? others : 0;
      for (int a = 0; a < under; ++a) group << member(100 + 10 * m + a, 3, id);
      if (m == 0 && rank == 3) group << member(7, 3, id);
      groups << "[" + group.join(",") + "]";
    }
    c.social().guilds().onGetGuilds(("{\"guilds\":[" + groups.join(",") + "]}").toUtf8());
    // Makes sure the built tree gives the intended rank before the limits are tried.
    QCOMPARE(c.social().guilds().guildlvl, rank);
    const QString before = c.lastCall();
    QVERIFY(c.driver->press("guilds.btnadd"));
    // The limits are decided from the tree already held: the press itself sends nothing, whether
    // or not inviting is allowed.
    QCOMPARE(c.lastCall(), before);
    if (box.isEmpty()) {
      QCOMPARE(c.dialogText(), en(Text::EnterFriendPseudo));
      QVERIFY(c.dialogHasInput());
      QVERIFY(c.driver->type("Bruno"));
      QVERIFY(c.driver->press("dialog.b1"));
      QCOMPARE(c.lastCall(), QString("doAddToGuild"));
      // The input box stays for another name.
      QVERIFY(c.dialogHasInput());
    } else {
      QCOMPARE(c.dialogText(), box);
      QVERIFY(!c.dialogHasInput());
      QCOMPARE(c.driver->textOf("dialog.b1"), en(Text::OK));
    }
  }

  // The warning depends on who else is affected: a lord dissolves the guild, a master takes the
  // apprentices along, an apprentice leaves alone. A lord who wants to create a guild is first
  // asked to leave the present one.
  void leaveAndCreateQuestions_data() {
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");  // null: no box
    QTest::newRow("lord leaves") << 1 << "btnleave" << en(Text::DissolveGuild);
    QTest::newRow("master leaves") << 2 << "btnleave" << en(Text::LeaveGuild) + " " + en(Text::ApprenticesLeaveToo);
    QTest::newRow("apprentice leaves") << 3 << "btnleave" << en(Text::LeaveGuild);
    QTest::newRow("no guild, leave") << 0 << "btnleave" << QString();
    QTest::newRow("lord creates") << 1 << "btncreate" << en(Text::LeaveBeforeCreating) + " " + en(Text::DissolveGuild);
    QTest::newRow("no guild, create") << 0 << "btncreate" << en(Text::GuildNameInput);
  }
  void leaveAndCreateQuestions() {
    QFETCH(int, rank);
    QFETCH(QString, button);
    QFETCH(QString, question);
    SocialClient c;
    c.social().goGuilds();
    // Left open, this box would be found by the question checks below, and the row expecting no
    // box would fail.
    c.driver->press("dialog.b1");  // the box of a player without a guild
    // The player's own rank in a guild of a lord (1), a master (8) and an apprentice (9) under it.
    if (rank) {
      // User 7 replaces the member of the wanted rank. For rank 2 the tree is lord 1, master 7 and
      // apprentice 9, with the apprentice's `master` set to 7 as well.
      const int lord = rank == 1 ? 7 : 1, master = rank == 2 ? 7 : 8, apprentice = rank == 3 ? 7 : 9;
      const QString tree = "{\"guilds\":[[" + member(lord, 1, 0) + "],[" + member(master, 2, 0) + "," +
                           member(apprentice, 3, master) + "]]}";
      c.social().guilds().onGetGuilds(tree.toUtf8());
      QCOMPARE(c.social().guilds().guildlvl, rank);
    }
    QVERIFY(c.driver->press("guilds." + button));
    QCOMPARE(c.dialogText(), question);
    if (question.isNull()) return;
    // The only row with rank 0 that gets here is the one creating a guild, which needs a name
    // typed in.
    QCOMPARE(c.dialogHasInput(), rank == 0);
    QVERIFY(c.driver->press("dialog.b1"));
    // A member confirms leaving even when the create button was pressed, so no guild is created by
    // that press.
    QCOMPARE(c.lastCall(), QString(rank ? "doLeaveGuilds" : "doAddGuilds"));
  }

  // No guild: without an invitation a box says so and nothing is asked; with one, its box only.
  void noGuild_data() {
    // A `gl` of 0, an empty text or no key at all each mean no guild. The same goes for `glreq`
    // and invitations: 0 or missing means there is none.
    QTest::addColumn<QByteArray>("summary");
    QTest::addColumn<QString>("box");
    QTest::newRow("no invitation") << QByteArray(R"({"name":"Orla","gl":0,"glreq":0})") << en(Text::NoGuild);
    QTest::newRow("missing values") << QByteArray(R"({"name":"Orla"})") << en(Text::NoGuild);
    QTest::newRow("an invitation") << QByteArray(R"({"name":"Orla","gl":"","glreq":"Morwenna","glreqid":41})")
                                   << "Morwenna" + en(Text::GuildInvitation);
  }
  void noGuild() {
    QFETCH(QByteArray, summary);
    QFETCH(QString, box);
    SocialClient c;
    // The summary must come first: opening the screen reads the guild and the invitation from it.
    c.main->header().getMyPersoComplete(summary);
    const QString before = c.lastCall();
    c.social().goGuilds();
    QCOMPARE(c.lastCall(), before);
    QCOMPARE(c.dialogText(), box);
    int boxes = 0;
    for (platform::DisplayObject* o : c.main->screen("guilds")->children())
      boxes += dynamic_cast<ui::DialogueBox*>(o) != nullptr;
    // `dialogText` sees a single box, so the count is what shows that the "no guild" box is not
    // also present behind an invitation.
    QCOMPARE(boxes, 1);
  }

  // Accepting: the invitation goes out at once, the screen opens again 1000 ms after
  // the answer with the values known then, and the answered invitation is not asked again.
  void acceptingAnInvitationReloads() {
    SocialClient c;
    c.main->header().getMyPersoComplete(R"({"name":"Orla","gl":0,"glreq":"Morwenna","glreqid":41})");
    c.social().goGuilds();
    QVERIFY(c.driver->press("dialog.b1"));
    QCOMPARE(c.lastCall(), QString("joinGuild"));
    QVERIFY(!c.driver->topDialog());
    // The answer arrives: the screen closes and shows again at once.
    c.social().guilds().reload();
    QVERIFY(c.main->shown("guilds"));
    QVERIFY(!c.main->shown("menub"));
    QCOMPARE(c.lastCall(), QString("checkExistGame"));
    // 1200 ms is enough to pass the delay of 1000 ms.
    SocialClient::elapse(1200);
    // The summary asked for on leaving never came: the values known before, the invitation answered.
    QVERIFY(c.main->shown("guilds"));
    // The stored summary still names Morwenna. Seeing the "no guild" box instead of the invitation
    // shows that the answered one is remembered separately.
    QCOMPARE(c.dialogText(), en(Text::NoGuild));
  }

  // A guild row opens that guild; leaving the screen brings the player's own back.
  void guildRowOpensItsGuild() {
    SocialClient c;
    // `gl` is the id of the player's guild, and it goes into both the member request and the
    // ranking request.
    c.main->header().getMyPersoComplete(R"({"name":"Orla","gl":3})");
    c.social().goGuilds();
    QVERIFY(c.lastUrl().endsWith("/guilds/?id=3"));
    QVERIFY(c.driver->press("guilds.btnrank"));
    QVERIFY(c.lastUrl().endsWith("/guilds/rank/?id=3&start=-2"));
    c.social().rankings().doGuildRank(
        R"({"guilds":[{"gid":12,"gname":"Red Quill","userid":40,"pseudo":"Liora","pimg":"/p.jpg","st":1,"stm":7}]})");
    // `value(0)` gives an empty entry when the list has no rows, so the check fails cleanly where
    // an index would run past the end.
    auto* row = qobject_cast<ui::Perso*>(c.social().rankings().rankguildlst.value(0).data());
    QVERIFY(row);
    // Pressed through the stage at the row's centre, so the row has to be reachable there and not
    // covered by another object.
    c.main->stage().pressAt(row->stageCentre());
    QVERIFY(c.lastUrl().endsWith("/guilds/?id=12"));
    QVERIFY(c.social().rankings().rankguildlst.isEmpty());
    // The page buttons stay over the members: a press on one returns to the ranking.
    QVERIFY(c.main->shown("guilds.ranktop"));
    QVERIFY(c.driver->press("guilds.btnexitguilds"));
    c.social().goGuilds();
    // Guild 12 was only looked at: opening the screen again goes back to the id from the summary.
    QVERIFY(c.lastUrl().endsWith("/guilds/?id=3"));
  }
};

// The screens need a GUI application object, which `QTEST_MAIN` creates. The include after it is
// required because a class with `Q_OBJECT` is defined in this source file.
QTEST_MAIN(SocialRules)
#include "social_rules.moc"
