// One player against the sandbox: the poll for proposals runs only while the
// menu is shown and the application is in the foreground, leaving a social
// screen checks once for a pending game, a friend is removed, and the details
// popup asks for the player it shows.
#include "FightSteps.h"

#include "layout/Durations.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "social/FightRequestPoll.h"
#include "social/Friends.h"
#include "social/Social.h"
#include "ui/Perso.h"

#include <QTest>

namespace {

const QString kPoll = "/V1/games/requests/?id=me&type=to";

// Runs the event loop for that many milliseconds of application time.
void elapse(int ms) {
  bool done = false;
  platform::Timers::setTimeout(ms, [&done] { done = true; });
  automation::Driver::waitUntil([&done] { return done; }, 60000);
}

// The bodies of the requests the sandbox received for that method and path.
QStringList bodies(const E2EFixture& f, const QString& method, const QString& path) {
  QStringList out;
  for (const auto& r : f.server->recordedRequests())
    if (r.method == method && r.path == path) out << QString::fromUtf8(r.body);
  return out;
}

bool signedIn(E2EFixture& f, bool welcome = false) {
  f.options.welcomeNewPlayers = welcome;
  if (!f.startServer()) return false;
  f.knownDevice("Alice");
  f.server->setTutorialDone(f.userId);
  return f.startClient() && f.acceptDownloadAndWaitForMenu();
}

// Hesper, the friend of a new character's welcome, once the friends screen shows her.
Json welcomeFriend(E2EFixture& f) {
  if (!f.driver->press("menub.btnfriends")) return Json();
  const auto& plf = f.client->social().friends().plf;
  if (!automation::Driver::waitUntil([&] { return !plf.isEmpty() && plf.front(); }, 20000)) return Json();
  return plf.front()->userid;
}

}  // namespace

class SocialScreens : public QObject {
  Q_OBJECT

 private slots:
  void proposalPollOnlyOnTheMenuInTheForeground() {
    E2EFixture f;
    QVERIFY(signedIn(f));
    social::FightRequestPoll& poll = f.client->fightRequests();
    const int period = durations::kAskFightToMePeriod;
    QVERIFY(f.driver->waitUntil([&] { return f.countRequests("api", kPoll) >= 2; }, 20000));

    // Another screen: the ticks go on and send nothing.
    QVERIFY(f.driver->press("menub.btnfriends"));
    elapse(period);  // a request sent just before lands
    int sent = f.countRequests("api", kPoll);
    elapse(4 * period);
    QCOMPARE(f.countRequests("api", kPoll), sent);
    QVERIFY(poll.running());
    QVERIFY(f.driver->press("friends.exitfriend"));
    QVERIFY(f.driver->waitUntil([&] { return f.countRequests("api", kPoll) > sent; }, 20000));

    // The background stops the poll; the foreground with the menu shown starts it again.
    f.client->stage().deactivated();
    QVERIFY(!poll.running());
    elapse(period);
    sent = f.countRequests("api", kPoll);
    elapse(4 * period);
    QCOMPARE(f.countRequests("api", kPoll), sent);
    f.client->stage().activated();
    QVERIFY(poll.running());
    QVERIFY(f.driver->waitUntil([&] { return f.countRequests("api", kPoll) > sent; }, 20000));

    // Back in the foreground on another screen: nothing starts.
    f.client->stage().deactivated();
    QVERIFY(f.driver->press("menub.btnguilds"));
    f.client->stage().activated();
    QVERIFY(!poll.running());
  }

  void leavingChecksOnceForAPendingGame_data() {
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<int>("summaries");  // character summaries asked for on leaving
    QTest::newRow("friends") << "menub.btnfriends"
                             << "friends.exitfriend" << 0;
    QTest::newRow("guilds") << "menub.btnguilds"
                            << "guilds.btnexitguilds" << 1;
  }
  void leavingChecksOnceForAPendingGame() {
    QFETCH(QString, open);
    QFETCH(QString, leave);
    QFETCH(int, summaries);
    E2EFixture f;
    QVERIFY(signedIn(f));
    QVERIFY(f.driver->press(open));
    f.clearRecords();
    QVERIFY(f.driver->press(leave));
    QVERIFY(f.client->shown("menub"));
    QVERIFY(f.driver->waitUntil([&] { return bodies(f, "GET", "/V1/games/?id=me").size() == 1; }, 20000));
    elapse(2 * durations::kPendingGamePeriod);
    QCOMPARE(bodies(f, "GET", "/V1/games/?id=me").size(), 1);
    QCOMPARE(bodies(f, "GET", "/V1/persos/?id=me").size(), summaries);
  }

  // "Remove" asks first; the friendship then ends on the sandbox and the friend leaves the grid.
  void removingAFriend() {
    E2EFixture f;
    QVERIFY(signedIn(f, true));
    const Json hesper = welcomeFriend(f);
    const QString perso = "perso:" + json::text(hesper);
    QVERIFY(f.driver->press(perso));
    QVERIFY(f.driver->press("option.Remove"));
    QVERIFY(!f.driver->topOptionBox());
    QCOMPARE(f.driver->textOf("dialog.text"), QString("Remove Hesper from your friends ?"));
    // Cancel keeps the friend.
    QVERIFY(f.driver->press("dialog.b2"));
    QVERIFY(f.driver->find(perso));
    QVERIFY(f.driver->press(perso));
    QVERIFY(f.driver->press("option.Remove"));
    QVERIFY(f.driver->press("dialog.b1"));
    QVERIFY(f.driver->waitUntil([&] { return f.client->social().friends().friendsTM; }, 20000));
    QVERIFY(!f.driver->find(perso));
    QCOMPARE(bodies(f, "DELETE", "/V1/friends/"), QStringList{"id=" + json::text(hesper)});
    // Gone on the sandbox too: a new list does not bring her back.
    QVERIFY(f.driver->press("friends.btnfriend"));
    elapse(durations::kPendingGamePeriod);
    QVERIFY(f.driver->waitUntil([&] { return f.client->social().friends().friendsTM; }, 20000));
    QVERIFY(!f.driver->find(perso));
  }

  // From a list, the popup's add-friend button asks by the id of the player picked, without a pseudonym.
  void friendRequestFromTheDetailsPopup() {
    E2EFixture f;
    QVERIFY(signedIn(f, true));
    const Json hesper = welcomeFriend(f);
    QVERIFY(f.driver->press("perso:" + json::text(hesper)));
    QVERIFY(f.driver->press("option.Show"));
    QVERIFY(f.driver->waitUntil([&] { return f.client->text("pdisp.nameg") == "Hesper"; }, 20000));
    // The option box stays while the popup is up.
    QVERIFY(f.driver->topOptionBox());
    QVERIFY(f.driver->press("pdisp.btnaddfriend"));
    QVERIFY(f.driver->waitShown("dialog.b1", true, 20000));
    QCOMPARE(f.driver->textOf("dialog.text"), QString("Hesper is already your friend."));
    QCOMPARE(bodies(f, "POST", "/V1/friends/requests/"), QStringList{"id=" + json::text(hesper)});
    QVERIFY(f.driver->find("dialog.b1")->parentObject()->parentObject()->parentObject() == f.client->ctl("pdisp"));
    QVERIFY(f.driver->press("dialog.b1"));
    QVERIFY(!f.driver->topDialog());
  }

  // On the fight board the popup shows the opponent: its add-friend button asks for the opponent.
  void friendRequestFromTheFightPopupAsksTheOpponent() {
    E2EFixture f;
    FightSteps s(f);
    QVERIFY(s.prepare("Alice"));
    const qint64 rival = f.server->createAccount("rival-device", "Rival");
    s.idg = f.server->startPlayerGame(f.userId, rival);
    QVERIFY(s.startClient());
    QVERIFY(s.throughPresentation());
    QVERIFY(s.waitFor([&] { return f.client->text("onfight.name2") == "Rival"; }, "rival"));
    QVERIFY(s.press("onfight.name2"));
    QVERIFY(s.waitFor([&] { return f.client->shown("pdisp"); }, "rival-popup"));
    QVERIFY(s.press("pdisp.btnaddfriend"));
    QVERIFY(s.waitFor([&] { return !bodies(f, "POST", "/V1/friends/requests/").isEmpty(); }, "rival-asked"));
    QCOMPARE(bodies(f, "POST", "/V1/friends/requests/"), QStringList{"id=" + QString::number(rival)});
    QVERIFY(f.driver->waitShown("dialog.b1", true, 20000));
    QCOMPARE(f.driver->textOf("dialog.text"), QString("Your friend request was sent to Rival."));
  }
};

QTEST_MAIN(SocialScreens)
#include "social_screens.moc"
