// Two players on two devices in one process, against one sandbox: they become
// friends, challenge each other, meet in the versus queue and share a guild.
#include "ApiRequest.h"
#include "E2EFixture.h"

#include "app/GlowPulse.h"
#include "character/MenuHeader.h"
#include "fight/Fight.h"
#include "fight/FightSession.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "social/FightProposal.h"
#include "social/Friends.h"
#include "social/Guilds.h"
#include "social/Social.h"
#include "social/VersusQueue.h"
#include "ui/DialogueBox.h"
#include "ui/LabeledCircle.h"
#include "ui/Perso.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QTest>

namespace {

// A player of the journey: the fixture's client or the second device.
struct Player {
  QString pseudo;
  qint64 id = 0;
  Gogogo* client = nullptr;
  automation::Driver* driver = nullptr;

  QString perso() const { return "perso:" + QString::number(id); }
  QString dialogText() const {
    ui::DialogueBox* box = driver->topDialog();
    return box ? box->libtxt->text() : QString();
  }
};

class TwoPlayers {
 public:
  // Alice is the fixture's device, Bruno the second one; both past the tutorial, at that experience.
  bool start(int xp = 0) {
    if (!f.startServer()) return false;
    f.knownDevice("Alice");
    const QString secondDir = f.dir.path() + "/second";
    f.registerDevice(secondDir, "Bruno", &b.id);
    for (qint64 id : {f.userId, b.id}) {
      f.server->setTutorialDone(id);
      if (xp) f.server->giveExperience(id, xp);
    }
    if (!f.startClient() || !f.acceptDownloadAndWaitForMenu()) return false;
    second = f.makeClient(secondDir);
    secondDriver = std::make_unique<automation::Driver>(*second);
    a = Player{"Alice", f.userId, f.client.get(), f.driver.get()};
    b = Player{"Bruno", b.id, second.get(), secondDriver.get()};
    if (!b.driver->waitShown("dialog.b1", true, 40000) || !b.driver->press("dialog.b1")) return false;
    return waitFor([this] { return E2EFixture::menuReady(second.get()); }, "second-menu", 40000);
  }
  ~TwoPlayers() {
    secondDriver.reset();
    second.reset();
  }

  bool waitFor(const std::function<bool()>& pred, const QString& shot, int timeoutMs = 20000) {
    if (automation::Driver::waitUntil(pred, timeoutMs)) return true;
    f.failShot("social-" + shot + "-alice");
    if (second) second->stage().shot(QDir::tempPath() + "/social-" + shot + "-bruno.png");
    return false;
  }
  bool press(const Player& p, const QString& path) {
    return waitFor([&] { return p.driver->find(path) && p.driver->find(path)->isShown(); }, "press-" + path) &&
           p.driver->press(path);
  }
  bool pressWhenAsked(const Player& p, const QString& text, const QString& button = "dialog.b1") {
    return waitFor([&] { return p.dialogText() == text; }, "box-" + p.pseudo) && p.driver->press(button);
  }

  // What the sandbox received from a player's client: method, path and body.
  QStringList sent(const Player& p, const QString& method, const QString& path) const {
    QStringList out;
    const QByteArray bearer = "Bearer " + p.client->session().bearer.toUtf8();
    for (const auto& r : f.server->recordedRequests()) {
      if (r.method != method || r.path != path) continue;
      for (const auto& [name, value] : r.headers)
        if (name.toLower() == "authorization" && value == bearer) out << QString::fromUtf8(r.body);
    }
    return out;
  }

  // Waits until the sandbox received such a request from the player.
  QStringList waitSent(const Player& p, const QString& method, const QString& path) {
    waitFor([&] { return !sent(p, method, path).isEmpty(); }, "sent-" + method);
    return sent(p, method, path);
  }

  // Friends on the sandbox, as two clients would become.
  void befriend() {
    QNetworkAccessManager net;
    const QString api = QString("http://127.0.0.1:%1/V1").arg(f.server->apiPort());
    sendApiRequest(net, "POST", QUrl(api + "/friends/requests/"), a.client->session().bearer, "pseudo=Bruno");
    sendApiRequest(net, "POST", QUrl(api + "/friends/"), b.client->session().bearer, "id=" + QByteArray::number(a.id));
  }

  // From the menu to the friend's option box on Alice's friends screen.
  bool aliceProposes() {
    return press(a, "menub.btnfriends") && press(a, b.perso()) && press(a, "option.Fight") &&
           waitFor([this] { return a.client->shown("pvp") && a.client->shown("friends"); }, "proposal-waiting");
  }

  // The presentation of the same game on both devices.
  bool bothPresented() {
    return waitFor(
        [this] {
          return a.client->shown("versus") && b.client->shown("versus") &&
                 json::integer(a.client->fight().game().idg) > 0 &&
                 json::looseEqual(a.client->fight().game().idg, b.client->fight().game().idg);
        },
        "presentation", 40000);
  }

  E2EFixture f;
  std::unique_ptr<Gogogo> second;
  std::unique_ptr<automation::Driver> secondDriver;
  Player a, b;
};

QString pendingBadge(Gogogo* c) {
  const auto& badge = c->social().friends().LabeledCircleFrreq;
  return badge ? badge->label() : QString();
}

}  // namespace

class SocialTwoPlayers : public QObject {
  Q_OBJECT

 private slots:
  void friendRequestAccepted() {
    TwoPlayers t;
    QVERIFY(t.start());
    Player &a = t.a, &b = t.b;
    QVERIFY(t.press(a, "menub.btnfriends"));
    QVERIFY(t.press(a, "friends.btnaddfriend"));
    QVERIFY(a.driver->type("Bruno"));
    QVERIFY(a.driver->press("dialog.b1"));
    QVERIFY(t.pressWhenAsked(a, "Your friend request was sent to Bruno."));
    QCOMPARE(t.waitSent(a, "POST", "/V1/friends/requests/"), QStringList{"pseudo=Bruno"});
    // The input box and the result box are gone; the list, still without a friend, is shown again.
    QVERIFY(t.waitFor([&] { return a.client->social().friends().friendsTM && !a.driver->topDialog(); }, "no-friend"));

    QVERIFY(t.press(b, "menub.btnfriends"));
    QVERIFY(t.waitFor([&] { return pendingBadge(b.client) == "1"; }, "request-badge"));
    QVERIFY(t.press(b, "friends.btnfrequest"));
    QVERIFY(t.press(b, a.perso()));
    QVERIFY(t.pressWhenAsked(b, "Accept or refused ?"));
    QCOMPARE(t.waitSent(b, "POST", "/V1/friends/"), QStringList{"id=" + QString::number(a.id)});
    // Accepted: the friends list, Alice online in it, and no badge left.
    QVERIFY(t.waitFor([&] { return b.driver->find(a.perso()); }, "bruno-grid"));
    auto* alice = dynamic_cast<ui::Perso*>(b.driver->find(a.perso()));
    QVERIFY(alice->circleOn);
    QCOMPARE(alice->libtxt->text(), QString("Alice"));
    QVERIFY(pendingBadge(b.client).isEmpty());

    // Stored on both sides.
    QVERIFY(t.press(a, "friends.btnfriend"));
    QVERIFY(t.waitFor([&] { return a.driver->find(b.perso()); }, "alice-grid"));
  }

  // Accepted: both devices enter the same game, Alice in the first seat, and it ends for both.
  void proposalAcceptedIsPlayedToTheEnd() {
    TwoPlayers t;
    QVERIFY(t.start());
    Player &a = t.a, &b = t.b;
    t.befriend();
    QVERIFY(t.aliceProposes());
    QCOMPARE(t.waitSent(a, "POST", "/V1/games/requests/"), QStringList{"id=" + QString::number(b.id)});
    QVERIFY(t.pressWhenAsked(b, "Do you want to fight with Alice ?"));
    QVERIFY(t.bothPresented());
    QCOMPARE(a.client->fight().game().pp, QString("P1"));
    QCOMPARE(b.client->fight().game().pp, QString("P2"));
    const QStringList accepted = t.waitSent(b, "PUT", "/V1/games/requests/");
    QCOMPARE(accepted.size(), 1);
    QVERIFY(accepted[0].endsWith("&userid=" + QString::number(a.id)));
    // The proposal's poll and the waiting screen are gone; the finished proposal was withdrawn.
    QVERIFY(!a.client->shown("pvp"));
    QVERIFY(!a.client->shown("friends"));
    QVERIFY(!a.client->social().proposal().asking());
    QCOMPARE(t.waitSent(a, "DELETE", "/V1/games/requests/"), QStringList{"id=me"});

    for (const Player* p : {&a, &b}) QVERIFY(t.press(*p, "versus"));
    QVERIFY(t.waitFor([&] { return a.client->fight().session().fighting() && b.client->fight().session().fighting(); },
                      "boards"));
    QVERIFY(t.press(a, "onfight.killme"));
    QVERIFY(t.waitFor([&] { return a.client->shown("loose") && b.client->shown("victory"); }, "results", 40000));
  }

  void proposalRefused() {
    TwoPlayers t;
    QVERIFY(t.start());
    Player &a = t.a, &b = t.b;
    t.befriend();
    QVERIFY(t.aliceProposes());
    QVERIFY(t.pressWhenAsked(b, "Do you want to fight with Alice ?", "dialog.b2"));
    QVERIFY(t.waitFor([&] { return a.dialogText() == "Fight proposal have been refused"; }, "refused"));
    QVERIFY(!a.client->shown("pvp"));
    QVERIFY(a.client->shown("friends"));
    QCOMPARE(t.waitSent(a, "DELETE", "/V1/games/requests/"), QStringList{"id=me"});
    QCOMPARE(t.waitSent(b, "DELETE", "/V1/games/requests/").size(), 1);
    QVERIFY(a.driver->press("dialog.b1"));
    QVERIFY(!a.driver->topDialog());
    // Neither device found a game; Bruno is still on the menu without a question.
    QVERIFY(b.client->shown("menub"));
    QVERIFY(!b.driver->topDialog());
    QVERIFY(!b.client->shown("versus"));
  }

  // The one who waited longer takes the first seat; both queues stop.
  void versusMatch() {
    TwoPlayers t;
    QVERIFY(t.start(150));
    Player &a = t.a, &b = t.b;
    QVERIFY(t.press(a, "menub.btnversus"));
    QVERIFY(t.waitFor([&] { return t.sent(a, "POST", "/V1/games/").contains("type=versus&release=101"); }, "queued"));
    QVERIFY(a.client->shown("pvp"));
    QVERIFY(t.press(b, "menub.btnversus"));
    QVERIFY(t.bothPresented());
    QCOMPARE(a.client->fight().game().pp, QString("P1"));
    QCOMPARE(b.client->fight().game().pp, QString("P2"));
    for (const Player* p : {&a, &b}) {
      QCOMPARE(p->client->social().versus().my_timedCProcess, 0);
      QVERIFY(!p->client->shown("pvp"));
    }
  }

  void guildInvitationAccepted() {
    TwoPlayers t;
    QVERIFY(t.start());
    // The guild screen opens again 1000 ms after a change with the summary known by then:
    // at the test's time scale a busy machine could answer the summary later than that.
    platform::Timers::setTimeScale(1);
    Player &a = t.a, &b = t.b;
    // Alice founds a guild; its message comes once the screen has opened again.
    QVERIFY(t.press(a, "menub.btnguilds"));
    QVERIFY(t.pressWhenAsked(a, "No guild. Join or create a guild. To join you need to be invited."));
    QVERIFY(t.press(a, "guilds.btncreate"));
    QVERIFY(a.driver->type("Lanterns"));
    QVERIFY(a.driver->press("dialog.b1"));
    QVERIFY(t.pressWhenAsked(a, "Your guild Lanterns is founded."));
    QVERIFY(t.waitFor([&] { return a.driver->find(a.perso()) && a.client->social().guilds().guildlvl == 1; }, "lord"));
    QCOMPARE(a.client->text("guilds.glname"), QString("Lanterns"));
    // And invites Bruno by his pseudonym.
    QVERIFY(t.press(a, "guilds.btnadd"));
    QVERIFY(a.driver->type("Bruno"));
    QVERIFY(a.driver->press("dialog.b1"));
    QVERIFY(t.pressWhenAsked(a, "Your invitation was sent to Bruno."));
    QVERIFY(a.driver->press("dialog.b2"));

    // Bruno's summary names the invitation the next time it comes: after leaving a screen of his.
    QVERIFY(t.press(b, "menub.btnguilds"));
    QVERIFY(t.press(b, "guilds.btnexitguilds"));
    QVERIFY(t.waitFor([&] { return b.client->header().LabeledCircleGlreq; }, "invitation-badge"));
    QVERIFY(t.press(b, "menub.btnguilds"));
    QVERIFY(!b.client->header().LabeledCircleGlreq);
    QVERIFY(t.pressWhenAsked(b, "Alice invit you to join a guild. If you accept you will leave your actual guild..."));
    const QStringList joined = t.waitSent(b, "PUT", "/V1/guilds/requests/");
    QCOMPARE(joined.size(), 1);
    QVERIFY(joined[0].startsWith("id=") && joined[0].endsWith("&action=accept"));
    // The tree shows both, Bruno a master under Alice, his own portrait glowing.
    QVERIFY(t.waitFor([&] { return b.driver->find(a.perso()) && b.driver->find(b.perso()); }, "bruno-tree"));
    auto* lord = dynamic_cast<ui::Perso*>(b.driver->find(a.perso()));
    auto* bruno = dynamic_cast<ui::Perso*>(b.driver->find(b.perso()));
    QCOMPARE(lord->lvl, 1);
    QCOMPARE(bruno->lvl, 2);
    QCOMPARE(b.client->glow().glowtarget.data(), bruno);
    QCOMPARE(b.client->social().guilds().guildlvl, 2);
    QVERIFY(!b.driver->topDialog());

    QVERIFY(t.press(a, "guilds.btnexitguilds"));
    QVERIFY(t.press(a, "menub.btnguilds"));
    QVERIFY(t.waitFor([&] { return a.driver->find(b.perso()) && a.driver->find(a.perso()); }, "alice-tree"));
  }
};

QTEST_MAIN(SocialTwoPlayers)
#include "social_two_players.moc"
