// A new player's road on the sandbox, from the sign-up form to the first fight won:
// the calls the client makes, then the lesson's own clicks on the fight connection,
// exactly as the tutorial sends them, while refreshing the way the fight board does.
#include "FightPeer.h"
#include "SandboxHarness.h"

#include <QtTest>

using Json = nlohmann::ordered_json;

namespace {

QByteArray cardName(const Json& card) { return "I" + QByteArray::number(card.value("dbid", qint64(0))); }

}  // namespace

class SandboxFirstFightTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SandboxHarness> sandbox;
  std::unique_ptr<FightPeer> peer;
  Json hand, inPlay, playable;

  // One tick of the board's refresh timer: "refreshme", then the status, the lists the
  // change flags name and the pending transactions. After the full refresh's six board
  // replies, every status also asks for the playable set. Returns the refresh message.
  Json tick() {
    const Json refresh = peer->next("refreshme", "refreshme|");
    if (refresh.empty() || refresh.contains("victory")) return refresh;
    QByteArray asks = "status|getplayable|";
    for (const char* flag : {"OP", "myready", "myinused", "yourinused"})
      if (refresh.value(flag, 0) == 1) asks += QByteArray(flag) + "|";
    asks += "ontrans|";
    const size_t ontrans = peer->of("ontrans").size();
    peer->send(asks);
    if (!peer->has("ontrans", ontrans + 1)) return Json::object();
    remember();
    return refresh;
  }
  void remember() {
    if (!peer->of("myready").empty()) hand = peer->of("myready").back()["myready"];
    if (!peer->of("myinused").empty()) inPlay = peer->of("myinused").back()["myinused"];
    if (!peer->of("getplayable").empty()) playable = peer->of("getplayable").back()["playable"];
  }
  // Refreshes until the card is playable again, as a click on a greyed card does nothing.
  bool ticksUntilPlayable(const QByteArray& card) {
    return QTest::qWaitFor(
        [&] {
          tick();
          return playable.is_object() && playable.contains(card.toStdString());
        },
        FightPeer::kWait);
  }
  QStringList moves() const {
    QStringList out;
    for (const QString& c : sandbox->server().recordedCommands())
      if (c.startsWith("trydblclk") || c.startsWith("useitem") || c.startsWith("getitem") || c == "passer" ||
          c == "next" || c == "goskipnext" || c == "waitnext" || c == "killme")
        out << c;
    return out;
  }

 private slots:
  void init() {
    sandbox = std::make_unique<SandboxHarness>(5);
    QVERIFY(sandbox->started());
  }
  void cleanup() {
    peer.reset();
    sandbox.reset();
    hand = inPlay = playable = Json();
  }

  void theLessonsClicksWinTheFirstFight() {
    // Creation, sign-in, the gallery's choice and the first fight, as the client calls them.
    QVERIFY(sandbox->signUp("uuid=261223NEWPLAYER1&pseudo=Newcomer&sex=2&race=2&align=1&lang=en")["errors"].is_null());
    const QString token = sandbox->token("261223NEWPLAYER1");
    const Json user = sandbox->api("GET", "/V1/users/?id=me", token).json;
    QCOMPARE(user.value("tuto", -1), 0);
    QVERIFY(sandbox->api("PUT", "/V1/persos/", token, "id=me&avatar=7").json.is_object());
    QCOMPARE(sandbox->api("GET", "/V1/persos/?id=me", token).json.value("pimg", ""),
             std::string("/image/portrait/7.jpg"));
    QVERIFY(sandbox->api("POST", "/V1/games/", token, "type=worldmap&release=100&id=1").json.contains("idg"));
    const Json game = sandbox->api("GET", "/V1/games/?id=me&type=worldmap", token).json["gamespending"];
    QVERIFY(game.is_object() && game.contains("pwd"));
    QCOMPARE(game.value("p", 0), 1);

    // The fight connection: password, the presentation, then the tutorial starts on exitVS.
    peer = std::make_unique<FightPeer>(quint16(game["port"].get<int>()));
    QVERIFY(peer->connected());
    sandbox->server().clearRecords();
    peer->send(QByteArray::number(user["userid"].get<qint64>()) + "/" + QByteArray::fromStdString(game["pwd"]));
    QCOMPARE(peer->next("password").value("password", ""), std::string("ok"));
    QCOMPARE(peer->next("players", "players|")["P2"].value("name", ""), std::string("Sparring Master"));
    QVERIFY(sandbox->api("PUT", "/V1/users/?tuto", token, "id=me&tutodone=1").json.contains("ok"));
    peer->send("status|OP|myready|myinused|yourinused|ontrans|");
    QVERIFY(peer->has("yourinused", 1));
    peer->send("getplayable|");
    QVERIFY(peer->has("getplayable", 1));
    remember();

    // The lesson's cards: the hand's first card a fireball, the first card in play a dagger,
    // and nothing of the opponent's in play.
    QCOMPARE(hand.size(), size_t(1));
    QCOMPARE(inPlay.size(), size_t(1));
    QCOMPARE(hand[0].value("id", 0), 1);
    QCOMPARE(inPlay[0].value("id", 0), 2);
    QVERIFY(peer->of("yourinused").back()["yourinused"].empty());
    const QByteArray fireball = cardName(hand[0]), dagger = cardName(inPlay[0]);
    QCOMPARE(playable[fireball.toStdString()]["tg"], Json::array({"P2"}));
    QCOMPARE(playable[dagger.toStdString()]["tg"], Json::array({"P2"}));

    // Tuto20: a click on the hand's first card.
    peer->send("trydblclk/" + fireball + "|");
    // Tuto26: the details of the first card in play.
    QVERIFY(ticksUntilPlayable(dagger));
    QCOMPARE(peer->next("getitem", "getitem/" + dagger.mid(1) + "|")["item"].value("id", 0), 2);
    // Tuto32 and Tuto40: two clicks on the first card in play, each once the board shows it playable.
    QCOMPARE(cardName(inPlay[0]), dagger);
    peer->send("trydblclk/" + dagger + "|");
    QVERIFY(ticksUntilPlayable(dagger));
    QCOMPARE(cardName(inPlay[0]), dagger);
    peer->send("trydblclk/" + dagger + "|");
    Json last;
    QVERIFY(QTest::qWaitFor([&] { return (last = tick()).contains("victory"); }, FightPeer::kWait));
    QCOMPARE(last.value("victory", ""), std::string("P1"));

    // Nothing but the lesson's clicks was played, and the computer never struck back.
    QCOMPARE(moves(), (QStringList{"trydblclk/" + fireball, "getitem/" + dagger.mid(1), "trydblclk/" + dagger,
                                   "trydblclk/" + dagger}));
    const std::vector<Json> counters = peer->of("OP");
    QVERIFY(counters.size() >= 2);
    for (const Json& op : counters) QCOMPARE(op["P1"]["glif"], counters.front()["P1"]["glif"]);
    for (const Json& list : peer->of("yourinused")) QVERIFY(list["yourinused"].empty());

    // The results the menu asks for, and the road's first point done.
    const Json results = sandbox->api("GET", "/V1/games/checkresults?id=me", token).json["gamesresults"];
    QCOMPARE(results.value("res", ""), std::string("win"));
    QCOMPARE(sandbox->api("GET", "/V1/worldmaps/?id=me", token).json["worldmappoint"][0].value("done", false), true);
    const Json reward =
        sandbox->api("PUT", "/V1/games/", token, "action=win&id=" + QByteArray::number(results.value("idg", 0))).json;
    QVERIFY(reward.value("gold", 0) > 0);
  }
};

QTEST_GUILESS_MAIN(SandboxFirstFightTest)
#include "sandbox_first_fight.moc"
