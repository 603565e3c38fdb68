// The world map's road over real HTTP: where the points lie, which fight may be
// asked for, which points are done, and how strong each opponent is.
#include "SandboxHarness.h"
#include "catalogue/Catalogue.h"
#include "rules/FightRules.h"

#include <QtTest>
#include <cmath>

using Json = nlohmann::ordered_json;

// Plays a signed-up player's way along the world map through the game API and checks what the
// server allows, refuses and reports. askFight() requests the fight of a point, finish() ends it
// through the server object, and road() and doneFlags() read the points back with a new request
// each time. Points are numbered from 1 and have to be won in order, so tests that need a later
// point finish the earlier ones first. The server, the account and the token are made anew before
// each data row.
class SandboxWorldMapTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SandboxHarness> sandbox;
  // The id serves calls made straight on the server object, the token serves API requests; both
  // belong to the player signed up in init(). A test may replace the token to ask as someone else.
  qint64 userId = 0;
  QString token;

  Json road() { return sandbox->api("GET", "/V1/worldmaps/?id=me", token).json["worldmappoint"]; }
  // The id goes into the form as it stands, so that "", "-1" or "1.5" reach the server unchanged.
  ApiReply askFight(const QByteArray& id) {
    return sandbox->api("POST", "/V1/games/", token, "type=worldmap&release=100&id=" + id);
  }
  // Gives 0 when the reply is no object or its "idg" is no number; callers take an id above 0 as a
  // fight.
  static qint64 idgOf(const ApiReply& reply) {
    return reply.json.is_object() && reply.json["idg"].is_number() ? reply.json["idg"].get<qint64>() : 0;
  }
  // The fight of a point, ended by hand: the computer gives up (a win) or the player does.
  bool finish(int point, bool won) {
    // A refused point has no fight id, so finish() returns false without touching any rules. Seat
    // 1 is the player and seat 2 the computer.
    const qint64 idg = idgOf(askFight(QByteArray::number(point)));
    return idg > 0 && sandbox->server().arrangeFight(idg, [won](sandbox::FightRules& r) { r.giveUp(won ? 2 : 1); });
  }
  QList<bool> doneFlags() {
    QList<bool> flags;
    // A point without the flag counts as not done here.
    for (const Json& p : road()) flags << p.value("done", false);
    return flags;
  }
  Json pendingWorldMapGame() {
    return sandbox->api("GET", "/V1/games/?id=me&type=worldmap", token).json["gamespending"];
  }

 private slots:
  void init() {
    sandbox = std::make_unique<SandboxHarness>();
    QVERIFY(sandbox->started());
    // The sign-up has to come first: the account and the token are then asked for with the same
    // uuid.
    QVERIFY(
        sandbox->signUp("uuid=261223ROADRUNNER&pseudo=Roadrunner&sex=1&race=1&align=1&lang=en")["errors"].is_null());
    userId = sandbox->server().createAccount("261223ROADRUNNER", "Roadrunner");
    token = sandbox->token("261223ROADRUNNER");
    QVERIFY(userId > 0 && !token.isEmpty());
  }
  void cleanup() { sandbox.reset(); }

  // The client draws the dots 100 px wide over a picture of 2250 px on a 750 px high stage.
  void roadLiesOnThePictureWithRoomForEachDot() {
    const Json points = road();
    QVERIFY(points.is_array() && points.size() >= 12);
    std::vector<QPointF> at;
    for (const Json& p : points) {
      QVERIFY(p["x"].is_number_integer() && p["y"].is_number_integer());
      // The default is true, so a point that lacks the flag fails here, where doneFlags() would
      // take it as not done.
      QCOMPARE(p.value("done", true), false);
      at.emplace_back(p["x"].get<int>(), p["y"].get<int>());
      // Keeps each point 60 px or more from the borders of the picture: 2250 - 60 = 2190.
      QVERIFY2(at.back().x() >= 60 && at.back().x() <= 2190 && at.back().y() >= 60 && at.back().y() <= 2190,
               p.dump().c_str());
    }
    // Compares each pair once. Two dots 100 px wide whose points lie 130 px apart side by side
    // keep 30 px between them.
    for (size_t i = 0; i < at.size(); ++i)
      for (size_t j = i + 1; j < at.size(); ++j) {
        const QPointF d = at[i] - at[j];
        QVERIFY2(std::hypot(d.x(), d.y()) >= 130, qPrintable(QString("points %1 and %2").arg(i + 1).arg(j + 1)));
      }
  }

  // A point is fought once every point before it is won; a won point may be fought again.
  void onlyTheNextUndonePointOrAnEarlierOneIsFought_data() {
    QTest::addColumn<int>("wins");
    QTest::addColumn<QByteArray>("id");
    // An empty refusal means that the fight is granted.
    QTest::addColumn<QString>("refusal");
    const QString beyond = "Win the fights before this one first.";
    const QString unknown = "This fight does not exist.";
    QTest::newRow("new player, first point") << 0 << QByteArray("1") << "";
    QTest::newRow("new player, second point") << 0 << QByteArray("2") << beyond;
    QTest::newRow("new player, last point") << 0 << QByteArray("15") << beyond;
    QTest::newRow("one won, second point") << 1 << QByteArray("2") << "";
    QTest::newRow("one won, third point") << 1 << QByteArray("3") << beyond;
    QTest::newRow("two won, first again") << 2 << QByteArray("1") << "";
    QTest::newRow("all won, last again") << 15 << QByteArray("15") << "";
    QTest::newRow("point 0") << 0 << QByteArray("0") << unknown;
    QTest::newRow("negative") << 0 << QByteArray("-1") << unknown;
    // Winning the whole road does not make a further point exist, so the answer is "unknown" and
    // not "beyond".
    QTest::newRow("past the road") << 15 << QByteArray("16") << unknown;
    // Too large for a 64-bit integer; it must be refused as unknown, not cut down to some valid
    // point.
    QTest::newRow("huge") << 0 << QByteArray("99999999999999999999") << unknown;
    QTest::newRow("not whole") << 0 << QByteArray("1.5") << unknown;
    QTest::newRow("letters") << 0 << QByteArray("one") << unknown;
    QTest::newRow("empty") << 0 << QByteArray("") << unknown;
  }

  void onlyTheNextUndonePointOrAnEarlierOneIsFought() {
    QFETCH(int, wins);
    QFETCH(QByteArray, id);
    QFETCH(QString, refusal);
    // The loops and the rows below count on exactly 15 points.
    QCOMPARE(int(road().size()), 15);
    // Has to go upwards, because a point is refused while an earlier one is not won. With wins = 2
    // the expected flags are two true and thirteen false.
    for (int point = 1; point <= wins; ++point) QVERIFY(finish(point, true));
    QList<bool> expected;
    for (int point = 1; point <= 15; ++point) expected << (point <= wins);
    QCOMPARE(doneFlags(), expected);

    const ApiReply reply = askFight(id);
    if (!refusal.isEmpty()) {
      QCOMPARE(QString::fromStdString(reply.json.value("error", "")), refusal);
      // A refusal must not leave a game behind that the client would then enter.
      QVERIFY(pendingWorldMapGame().empty());
      return;
    }
    const qint64 idg = idgOf(reply);
    QVERIFY(idg > 0);
    // What the client's enterGame reads next.
    const Json game = pendingWorldMapGame();
    // The defaults are values that fail the comparison, so a missing field is caught like a wrong
    // one.
    QCOMPARE(game.value("idg", qint64(0)), idg);
    QCOMPARE(game.value("p", 0), 1);
    QCOMPARE(game.value("port", 0), int(sandbox->server().fightPort()));
    QVERIFY(!game.value("host", "").empty() && !game.value("pwd", "").empty());
  }

  // The test knob for the client's map journeys: the first points won without fighting.
  void theFirstPointsCanBeMarkedWon() {
    sandbox->server().setWorldMapWon(userId, 4);
    // Four won points leave the fifth as the next one, so its fight must be granted without any
    // fight before it.
    QCOMPARE(doneFlags().count(true), 4);
    QCOMPARE(doneFlags().mid(0, 5), (QList<bool>{true, true, true, true, false}));
    QVERIFY(idgOf(askFight("5")) > 0);
    // A number beyond the 15 points marks the whole road as won.
    sandbox->server().setWorldMapWon(userId, 99);
    QVERIFY(!doneFlags().contains(false));
  }

  void refusalsComeInThePlayersLanguage() {
    QVERIFY(sandbox->signUp("uuid=261223FRANCAIS01&pseudo=Gaston&sex=1&race=4&align=2&lang=fr")["errors"].is_null());
    // From here on askFight() speaks for the French player. A new player gets both refusals: point
    // 2 comes too early and point 0 does not exist.
    token = sandbox->token("261223FRANCAIS01");
    QCOMPARE(askFight("2").json.value("error", ""), std::string("Gagnez d'abord les combats précédents."));
    QCOMPARE(askFight("0").json.value("error", ""), std::string("Ce combat n'existe pas."));
  }

  // Done follows the fight's outcome at once, before the client asks for the results.
  void aPointIsDoneOnceItsFightIsWon() {
    // A lost fight leaves the point undone and the next one closed, but the same point can be
    // asked for again.
    QVERIFY(finish(1, false));
    QVERIFY(!doneFlags().value(0));
    QVERIFY(askFight("2").json.contains("error"));
    QVERIFY(finish(1, true));
    QCOMPARE(doneFlags().mid(0, 3), (QList<bool>{true, false, false}));
    const Json results = sandbox->api("GET", "/V1/games/checkresults?id=me", token).json["gamesresults"];
    // The loss was played before the win, so it is the one reported, although the point is already
    // done.
    QCOMPARE(results.value("res", ""), std::string("loose"));  // the oldest result first
    QVERIFY(idgOf(askFight("2")) > 0);
  }

  // The same point asked twice enters the same fight; a game against a person is not left
  // for the map, a game against the computer is.
  void aRunningGameIsEnteredOrGivesWay() {
    // The first fight is still running, so the second request must return its id and not start
    // another.
    const qint64 first = idgOf(askFight("1"));
    QVERIFY(first > 0);
    QCOMPARE(idgOf(askFight("1")), first);

    const qint64 other = sandbox->server().createAccount("261223OPPONENT01", "Opponent");
    const qint64 duel = sandbox->server().startPlayerGame(other, userId);
    QVERIFY(duel > 0);
    QCOMPARE(askFight("1").json.value("error", ""), std::string("Finish your fight first."));
    // The refused request leaves the duel as the pending game.
    QCOMPARE(pendingWorldMapGame().value("idg", qint64(0)), duel);

    // The duel has to end before the map can be used again.
    QVERIFY(sandbox->server().arrangeFight(duel, [](sandbox::FightRules& r) { r.giveUp(1); }));
    const qint64 practice = sandbox->server().startComputerGame(userId);
    const qint64 mapFight = idgOf(askFight("1"));
    // The map fight has the higher id, so it is a new game and not the practice game handed back;
    // the pending game must then be the map fight.
    QVERIFY(practice > 0 && mapFight > practice);
    QCOMPARE(pendingWorldMapGame().value("idg", qint64(0)), mapFight);
  }

  // Only a player who has not been through the lesson gets it, and only on the first point.
  void theLessonIsTheFirstPointOfANewPlayer_data() {
    QTest::addColumn<bool>("tutorialDone");
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("lesson");
    QTest::newRow("new player, first point") << false << 1 << true;
    QTest::newRow("lesson seen, first point") << true << 1 << false;
    QTest::newRow("new player, second point") << false << 2 << false;
  }

  void theLessonIsTheFirstPointOfANewPlayer() {
    QFETCH(bool, tutorialDone);
    QFETCH(int, point);
    QFETCH(bool, lesson);
    // Point 2 is open only after a win on point 1. The tutorial flag is set after these wins and
    // before the fight under test is asked for.
    for (int p = 1; p < point; ++p) QVERIFY(finish(p, true));
    if (tutorialDone) sandbox->server().setTutorialDone(userId);
    const qint64 idg = idgOf(askFight(QByteArray::number(point)));
    QVERIFY(idg > 0);
    // Starts as the opposite of what is expected, so the comparison fails if the callback does not
    // set it.
    bool scripted = !lesson;
    std::vector<int> hand, inPlay;
    QString opponent;
    QVERIFY(sandbox->server().arrangeFight(idg, [&](sandbox::FightRules& r) {
      scripted = r.tutorial();
      for (const auto& c : r.seat(1).hand) hand.push_back(c.itemId);
      for (const auto& c : r.seat(1).inPlay) inPlay.push_back(c.itemId);
      opponent = r.seat(2).profile.name;
    }));
    QCOMPARE(scripted, lesson);
    // The lesson deals fixed cards, one in hand and one in play; an ordinary fight starts with
    // five in hand and none in play.
    if (lesson) {
      QCOMPARE(hand, std::vector<int>{1});
      QCOMPARE(inPlay, std::vector<int>{2});
      QCOMPARE(opponent, QString("Sparring Master"));
    } else {
      QCOMPARE(hand.size(), size_t(5));
      QVERIFY(inPlay.empty());
    }
  }

  // Further on the road the computer is of a higher level, hits harder and carries better cards.
  void opponentsGrowStrongerAlongTheRoad() {
    // Without this the first point would be the lesson, whose opponent and cards are not those of
    // an ordinary fight on the road.
    sandbox->server().setTutorialDone(userId);
    // What is compared between points: the opponent's level, strength fields, highest card level
    // and mean card level.
    struct Opponent {
      int level = 0, str = 0, con = 0, bestItem = 0;
      double meanItem = 0;
    };
    std::vector<Opponent> seen;
    for (int point = 1; point <= 15; ++point) {
      const qint64 idg = idgOf(askFight(QByteArray::number(point)));
      QVERIFY(idg > 0);
      Opponent o;
      QVERIFY(sandbox->server().arrangeFight(idg, [&](sandbox::FightRules& r) {
        const sandbox::PlayerProfile& p = r.seat(2).profile;
        o.level = p.level;
        o.str = p.str;
        o.con = p.con;
        for (const sandbox::DeckCard& c : p.deck) {
          // The result is used without a null check, so each card of a computer's deck has to be
          // in the catalogue.
          const int level = sandbox::findItem(c.itemId)->level;
          o.bestItem = std::max(o.bestItem, level);
          // Adds up the mean card by card: levels 1, 1 and 4 give 1/3 + 1/3 + 4/3 = 2. The cast
          // keeps the division from dropping fractions.
          o.meanItem += double(level) / p.deck.size();
        }
        // Giving up for the computer wins the point, which opens the next one for the following
        // turn of the loop.
        r.giveUp(2);
      }));
      seen.push_back(o);
    }
    // Neighbours may be equal but must not fall. The message is the number of the later point:
    // index 1 is point 2.
    for (size_t i = 1; i < seen.size(); ++i) {
      const QByteArray at = QByteArray::number(int(i + 1));
      QVERIFY2(seen[i].level >= seen[i - 1].level, at.constData());
      QVERIFY2(seen[i].str >= seen[i - 1].str && seen[i].con >= seen[i - 1].con, at.constData());
      QVERIFY2(seen[i].bestItem >= seen[i - 1].bestItem, at.constData());
    }
    // Since equal neighbours pass above, a flat road would too; comparing both ends demands a real
    // rise.
    QVERIFY(seen.back().level >= seen.front().level + 5);
    QVERIFY(seen.back().str > seen.front().str && seen.back().con > seen.front().con);
    QCOMPARE(seen.front().bestItem, 1);
    QCOMPARE(seen.back().bestItem, 4);
    QVERIFY(seen.back().meanItem > seen.front().meanItem + 1.5);
  }
};

// No window is needed: a core application provides the event loop that the HTTP requests run on.
QTEST_GUILESS_MAIN(SandboxWorldMapTest)
#include "sandbox_worldmap.moc"
