// The fight server over real sockets: the password line, framing, commands and results.
#include "FightPeer.h"
#include "fight/FightConnection.h"
#include "fight/FightService.h"
#include "catalogue/Catalogue.h"
#include "rules/FightRules.h"
#include "FightPeer.h"

#include <QSqlDatabase>
#include <QTcpSocket>
#include <QtTest>
#include <nlohmann/json.hpp>

using namespace sandbox;
using Json = nlohmann::ordered_json;

namespace {

// Uses the peer's own time limit, so waits written here last as long as those inside FightPeer.
constexpr int kWait = FightPeer::kWait;

// Turns card records into the form used in commands and animation entries: dbid 1001 becomes
// "I1001".
std::vector<QString> names(const Json& list) {
  std::vector<QString> out;
  for (const Json& c : list) out.push_back("I" + QString::number(c.at("dbid").get<qint64>()));
  return out;
}

}  // namespace

// Each test runs a real FightService on a local port with an empty database and talks to it
// through FightPeer sockets. A test creates a game, signs in one or both seats with the pending
// password, then sends commands ended by a bar and reads JSON replies by their rettype. init and
// cleanup surround every test and every data row, so games, results and recorded commands never
// carry over. Changes are reported once per seat, so tests often read a first refreshme just to
// use up what the start of the game produced.
class FightProtocolTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void passwordLine_data();
  void passwordLine();
  void refusedConnectionIgnoresCommands();
  void severalAndSplitCommands();
  void garbageNeverBreaksTheServer_data();
  void garbageNeverBreaksTheServer();
  void hugeUnterminatedInputDropsTheConnection();
  void refreshReportsEachSeatsChangesOnce();
  void giveUpEndsTheGameForBothAndIsPaidOnce();
  void leavingForANewGameGivesTheOldOneUp();
  void tutorialAgainstTheComputerIsWonByTwoDaggerBlows();
  void computerPlaysCardsTheClientHasNotSeen();
  void usedCardReachesEachSeatOnce_data();
  void usedCardReachesEachSeatOnce();
  void cardDetailsComeInTheSeatsLanguage();

 private:
  // Returns null when there is no pending game, no connection or no ok. The pointer is borrowed:
  // peers owns the object until cleanup.
  FightPeer* signIn(qint64 user);
  std::unique_ptr<FightService> service;
  // Held by pointer so that a peer handed out earlier stays valid when the vector grows.
  std::vector<std::unique_ptr<FightPeer>> peers;
  QString connection;
};

void FightProtocolTest::init() {
  // Qt keeps database connections by name for the whole process, so the counter gives each run a
  // name of its own.
  static int counter = 0;
  connection = QString("fight_protocol_%1").arg(++counter);
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
  // An in-memory SQLite database belongs to its connection, so each test starts with no tables and
  // leaves no file behind.
  db.setDatabaseName(":memory:");
  QVERIFY(db.open());
  // Only users 1 and 2 exist. User 2 plays in French, which the language test depends on.
  auto profiles = [](qint64 userId) -> std::optional<PlayerProfile> {
    if (userId != 1 && userId != 2) return std::nullopt;
    PlayerProfile p;
    p.userId = userId;
    p.name = QString("hero %1").arg(userId);
    p.pimg = "/image/portrait/4.jpg";
    p.lang = userId == 2 ? "fr" : "en";
    int dbid = int(userId) * 1000;
    // Card numbers are raised before use: user 1 holds 1001 to 1010 and user 2 holds 2001 to 2010,
    // so a number never belongs to both decks.
    for (int item : {1, 2, 24, 28, 29, 32, 33, 38, 3, 21}) p.deck.push_back({++dbid, item});
    return p;
  };
  service = std::make_unique<FightService>(connection, profiles, 3);
  // Port 0 lets the system pick a free port; the peers read it back through port().
  QVERIFY(service->listen(QHostAddress::LocalHost, 0));
}

// The order matters: the sockets close first, then the service goes, and only then is the database
// connection removed, since Qt warns when a connection is removed while still in use.
void FightProtocolTest::cleanup() {
  peers.clear();
  service.reset();
  QSqlDatabase::removeDatabase(connection);
}

FightPeer* FightProtocolTest::signIn(qint64 user) {
  auto pending = service->pendingFor(user);
  if (!pending) return nullptr;
  peers.push_back(std::make_unique<FightPeer>(service->port()));
  FightPeer* peer = peers.back().get();
  if (!peer->connected()) return nullptr;
  // The password line has no closing bar. The server must recognise its end without one, which is
  // why a command may follow directly.
  peer->send(QByteArray::number(user) + "/" + pending->pwd.toLatin1());
  const Json answer = peer->next("password");
  return answer.value("password", "") == "ok" ? peer : nullptr;
}

// Only the first three rows are accepted. They vary how the bytes arrive, while the others vary
// what the bytes say.
void FightProtocolTest::passwordLine_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("right") << "right" << true;
  QTest::newRow("split over segments") << "split" << true;
  QTest::newRow("together with the next command") << "together" << true;
  QTest::newRow("wrong") << "wrong" << false;
  QTest::newRow("earlier password") << "earlier" << false;
  QTest::newRow("other user") << "other user" << false;
  QTest::newRow("letters for a user id") << "letters" << false;
  QTest::newRow("too short, then a command") << "short" << false;
}

void FightProtocolTest::passwordLine() {
  QFETCH(QString, how);
  QFETCH(bool, accepted);
  QVERIFY(service->createGame(1, 2) > 0);
  // The two reads must stay in this order. The row with the earlier password is refused while the
  // one with the later is accepted, which can only hold if each call to pendingFor issues a new
  // password and cancels the one before.
  const QByteArray earlier = service->pendingFor(1)->pwd.toLatin1();
  const QByteArray pwd = service->pendingFor(1)->pwd.toLatin1();
  FightPeer peer(service->port());
  QVERIFY(peer.connected());
  if (how == "right")
    peer.send("1/" + pwd);
  else if (how == "split")
    peer.sendSplit({"1", "/", pwd.left(5), pwd.mid(5, 20), pwd.mid(25)});
  else if (how == "together")
    peer.send("1/" + pwd + "players|");
  else if (how == "wrong")
    peer.send("1/" + QByteArray(pwd.size(), 'z'));
  else if (how == "earlier")
    peer.send("1/" + earlier);
  else if (how == "other user")
    peer.send("2/" + pwd);
  else if (how == "letters")
    peer.send("one/" + pwd);
  else if (how == "short")
    peer.send("1/" + pwd.left(8) + "players|");
  // Also covers the short row: the server has to answer no at once instead of waiting for the rest
  // of a password.
  QVERIFY(peer.has("password", 1));
  const Json answer = peer.of("password").front();
  QCOMPARE(QString::fromStdString(answer.value("password", "")), accepted ? QString("ok") : QString("no"));
  // The command arrived in the same bytes as the password, so its answer proves that what follows
  // the password is kept and run.
  if (how == "together") {
    QVERIFY(peer.has("players", 1));
    const Json players = peer.of("players").front();
    QCOMPARE(players["P1"]["name"].get<std::string>(), std::string("hero 1"));
    QCOMPARE(players["P2"]["id"].get<int>(), 2);
    for (const char* key : {"id",  "name",   "pimg", "lev",  "race", "align", "sex",  "str",     "int",  "dex",
                            "wis", "action", "con",  "gstr", "gint", "gdex",  "gwis", "gaction", "gcon", "glif"})
      QVERIFY2(players["P1"].contains(key), key);
  }
  // The password line must not end up among the recorded commands, where the secret would be
  // readable.
  QVERIFY(!service->recordedCommands().contains("1/" + QString::fromLatin1(pwd)));
}

void FightProtocolTest::refusedConnectionIgnoresCommands() {
  QVERIFY(service->createGame(1, 2) > 0);
  FightPeer peer(service->port());
  QVERIFY(peer.connected());
  peer.send("1/" + QByteArray(32, '0'));
  // Reads the refusal before sending more, so the commands below reach a connection that has
  // already been refused.
  QCOMPARE(peer.next("password").value("password", ""), std::string("no"));
  peer.send("players|status|");
  // Waiting for the close first makes the checks below final: no reply can arrive after it.
  QVERIFY(peer.closedByServer());
  QVERIFY(peer.of("players").empty());
  QVERIFY(peer.of("status").empty());
  QVERIFY(service->recordedCommands().isEmpty());
}

void FightProtocolTest::severalAndSplitCommands() {
  QVERIFY(service->createGame(1, 2) > 0);
  FightPeer* peer = signIn(1);
  QVERIFY(peer);
  peer->send("status|OP|myready|myinused|yourinused|ontrans|");
  // ontrans was asked for last, so once it is here the earlier replies are here too and their
  // order can be compared.
  QVERIFY(peer->has("ontrans", 1));
  QStringList order;
  for (const Json& m : peer->messages) order << QString::fromStdString(m.value("rettype", ""));
  // Replies come back in the order of the commands, with the answer to the password in front.
  QCOMPARE(order, (QStringList{"password", "status", "OP", "myready", "myinused", "yourinused", "ontrans"}));
  const Json status = peer->of("status").front();
  QCOMPARE(status["myplay"].get<int>(), 1);
  QCOMPARE(status["myturn"].get<bool>(), true);
  QCOMPARE(status["hurry2"].get<int>(), 30);
  QCOMPARE(peer->of("myready").front()["myready"].size(), size_t(5));
  QCOMPARE(peer->of("ontrans").front()["todo"]["button"].get<std::string>(), std::string("next"));

  // The cuts fall inside both words, and the third piece holds the bar of one command and the
  // start of the next. Joined, they are getplayable and status.
  peer->sendSplit({"getpla", "yable", "|sta", "tus|"});
  QVERIFY(peer->has("getplayable", 1));
  const Json playable = peer->of("getplayable").front();
  QVERIFY(playable["playable"].is_object());
  QVERIFY(!playable["playable"].empty());
  // A card listed as playable has at least one target; cards without one must be left out.
  for (const auto& [card, entry] : playable["playable"].items()) QVERIFY(!entry["tg"].empty());
  QVERIFY(peer->has("status", 2));

  // The opponent, who is not to move, is offered nothing.
  FightPeer* other = signIn(2);
  QVERIFY(other);
  QVERIFY(other->next("getplayable", "getplayable|")["playable"].empty());
  QCOMPARE(other->next("status", "status|")["myplay"].get<int>(), 0);
  QVERIFY(!other->next("ontrans", "ontrans|").contains("todo"));

  const QStringList commands = service->recordedCommands();
  // The first seat sent six commands and then two more, all answered before the other seat signed
  // in, so they fill the first eight places. The pieces of the split send are recorded as whole
  // commands.
  QCOMPARE(commands.mid(0, 8),
           (QStringList{"status", "OP", "myready", "myinused", "yourinused", "ontrans", "getplayable", "status"}));
}

void FightProtocolTest::garbageNeverBreaksTheServer_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("empty commands") << QByteArray("||||");
  // The length is given because the data starts with a zero byte, at which the plain constructor
  // would stop and leave an empty array.
  QTest::newRow("nul and high bytes") << QByteArray("\0\xff\xfe\x80|\xc3(|", 8);
  QTest::newRow("missing arguments") << QByteArray("useitem|useitem/|trydblclk|getplayanim|getitem|");
  QTest::newRow("bad arguments") << QByteArray("useitem/I1/I2/I3/I4|getitem/xyz|getitem/-5|trydblclk/P2|");
  QTest::newRow("unknown commands") << QByteArray("hello|{\"rettype\":\"x\"}|\n\r\n|");
  // 40000 digits fit no integer type, so the number cannot be read, yet the connection has to stay
  // open.
  QTest::newRow("long argument") << QByteArray("getitem/" + QByteArray(40000, '9') + "|");
}

void FightProtocolTest::garbageNeverBreaksTheServer() {
  QFETCH(QByteArray, bytes);
  QVERIFY(service->createGame(1, 2) > 0);
  FightPeer* peer = signIn(1);
  QVERIFY(peer);
  peer->send(bytes);
  // A right answer on the same connection shows that it survived, and myplay still being 1 shows
  // that the garbage did not pass the turn.
  const Json status = peer->next("status", "status|");
  QCOMPARE(status["myplay"].get<int>(), 1);
  // No deck holds card 999999. The server still replies, but without an item.
  const Json item = peer->next("getitem", "getitem/999999|");
  QVERIFY(!item.contains("item"));
}

void FightProtocolTest::hugeUnterminatedInputDropsTheConnection() {
  QVERIFY(service->createGame(1, 2) > 0);
  FightPeer* peer = signIn(1);
  QVERIFY(peer);
  // Without a bar the server can only keep collecting, so going past kMaxPending must end the
  // connection.
  peer->send(QByteArray(FightConnection::kMaxPending + 4096, 'a'));
  QVERIFY(peer->closedByServer());
  // Only the connection is lost, not the game: the same user signs in again and is still to move.
  FightPeer* again = signIn(1);
  QVERIFY(again);
  QCOMPARE(again->next("status", "status|")["myplay"].get<int>(), 1);
}

void FightProtocolTest::refreshReportsEachSeatsChangesOnce() {
  QVERIFY(service->createGame(1, 2) > 0);
  FightPeer* one = signIn(1);
  FightPeer* two = signIn(2);
  QVERIFY(one && two);
  // Both seats are drained, because changes are kept per seat and one seat's refresh does not use
  // up the other's.
  for (FightPeer* p : {one, two}) p->next("refreshme", "refreshme|");  // the start of the game
  const Json quiet = one->next("refreshme", "refreshme|");
  QCOMPARE(quiet["length"].get<int>(), 0);
  QVERIFY(quiet["animlist"].empty());

  // Seat 1 puts a piece of equipment of its hand into play (one target: its own side).
  std::string equipment;
  const Json hand = one->next("myready", "myready|");
  // Takes the first card in the hand that is not a spell, since a spell would be used up instead
  // of staying in play.
  for (const Json& c : hand["myready"])
    if (findItem(c["id"].get<int>())->type != "spell" && equipment.empty())
      equipment = "I" + std::to_string(c["dbid"].get<qint64>());
  QVERIFY(!equipment.empty());
  one->send(QByteArray::fromStdString("trydblclk/" + equipment + "|"));
  // The flags each seat should see after the move, from its own point of view.
  struct Row {
    FightPeer* peer;
    int myready, myinused, yourinused;
  };
  // One move looks different from each side: the player's hand and cards in play changed, while
  // the opponent only sees yourinused. The animation entry is the same for both, with P1 naming
  // the seat itself and not "me".
  for (const Row& row : {Row{one, 1, 1, 0}, Row{two, 0, 0, 1}}) {
    const Json r = row.peer->next("refreshme", "refreshme|");
    QCOMPARE(r["length"].get<int>(), 1);
    QCOMPARE(r["OP"].get<int>(), 1);
    QCOMPARE(r["myready"].get<int>(), row.myready);
    QCOMPARE(r["myinused"].get<int>(), row.myinused);
    QCOMPARE(r["yourinused"].get<int>(), row.yourinused);
    QCOMPARE(r["animlist"].size(), size_t(1));
    QCOMPARE(r["animlist"][0]["t"].get<std::string>(), std::string("P"));
    QCOMPARE(r["animlist"][0]["d1"].get<std::string>(), equipment);
    QCOMPARE(r["animlist"][0]["d2"].get<std::string>(), std::string("P1"));
    // The first refresh used the change up, so a second one straight after it is empty.
    const Json again = row.peer->next("refreshme", "refreshme|");
    QCOMPARE(again["length"].get<int>(), 0);
    QVERIFY(again["animlist"].empty());
  }
  // The equality also proves that no other card was in play.
  QCOMPARE(names(one->next("myinused", "myinused|")["myinused"]),
           std::vector<QString>{QString::fromStdString(equipment)});
  QCOMPARE(names(two->next("yourinused", "yourinused|")["yourinused"]),
           std::vector<QString>{QString::fromStdString(equipment)});
}

void FightProtocolTest::giveUpEndsTheGameForBothAndIsPaidOnce() {
  const qint64 idg = service->createGame(1, 2);
  FightPeer* one = signIn(1);
  FightPeer* two = signIn(2);
  QVERIFY(one && two);
  QVERIFY(!one->next("refreshme", "refreshme|").contains("victory"));
  QVERIFY(!service->unpaidResultFor(1));
  two->send("killme|");
  for (FightPeer* p : {two, one}) {  // two's own connection has surely handled its give-up first
    const Json refresh = p->next("refreshme", "refreshme|");
    // victory names the winning seat, so winner and loser both read P1.
    QCOMPARE(refresh.value("victory", ""), std::string("P1"));
    QCOMPARE(refresh["length"].get<int>(), 1);
  }
  QCOMPARE(service->unpaidResultFor(1)->res, QString("win"));
  QCOMPARE(service->unpaidResultFor(2)->res, QString("loose"));
  QCOMPARE(service->unpaidResultFor(2)->idg, idg);
  QVERIFY(!service->pendingFor(1));
  QString outcome;
  // User 3 did not play in this game, so nothing may be paid. The next calls show that a real
  // player is paid once and refused the second time, and that paying one player leaves the other's
  // result open.
  QVERIFY(!service->markPaid(idg, 3, &outcome));
  QVERIFY(service->markPaid(idg, 2, &outcome));
  QCOMPARE(outcome, QString("loose"));
  QVERIFY(!service->markPaid(idg, 2, &outcome));
  QVERIFY(!service->unpaidResultFor(2));
  QCOMPARE(service->unpaidResultFor(1)->idg, idg);
  QVERIFY(service->markPaid(idg, 1, &outcome));
  QCOMPARE(outcome, QString("win"));
  QVERIFY(!service->unpaidResultFor(1));
}

// A player who starts another game leaves the running one: the other player is told at the
// next refresh and wins it; a game against the computer is only dropped.
void FightProtocolTest::leavingForANewGameGivesTheOldOneUp() {
  const qint64 idg = service->createGame(1, 2);
  FightPeer* one = signIn(1);
  QVERIFY(one);
  QVERIFY(!one->next("refreshme", "refreshme|").contains("victory"));
  // An opponent number of 0 means the computer.
  const qint64 next = service->createGame(2, 0);
  QVERIFY(next > idg);
  QCOMPARE(one->next("refreshme", "refreshme|").value("victory", ""), std::string("P1"));
  QCOMPARE(service->unpaidResultFor(1)->res, QString("win"));
  QCOMPARE(service->unpaidResultFor(2)->res, QString("loose"));
  QCOMPARE(service->pendingFor(2)->idg, next);

  // User 2 leaves again, this time a game against the computer, and takes the first seat of the
  // new one.
  QVERIFY(service->createGame(2, 1) > next);
  // The computer game left no result to pay.
  QVERIFY(service->markPaid(idg, 2, nullptr));
  // Once the first game is paid nothing else is waiting, so the dropped computer game cannot have
  // added a second result.
  QVERIFY(!service->unpaidResultFor(2));
}

void FightProtocolTest::tutorialAgainstTheComputerIsWonByTwoDaggerBlows() {
  const qint64 idg = service->createGame(1, 0);
  FightPeer* peer = signIn(1);
  QVERIFY(peer);
  const auto hand = names(peer->next("myready", "myready|")["myready"]);
  const auto inPlay = names(peer->next("myinused", "myinused|")["myinused"]);
  QCOMPARE(hand.size(), size_t(1));
  QCOMPARE(peer->of("myready").back()["myready"][0]["id"].get<int>(), 1);
  QCOMPARE(peer->of("myinused").back()["myinused"][0]["id"].get<int>(), 2);
  QCOMPARE(peer->next("getitem", "getitem/" + hand[0].mid(1).toLatin1() + "|")["item"]["id"].get<int>(), 1);
  // The card from the hand is used first, then the one in play twice. Each round checks that the
  // opponent is the card's only target, which lets trydblclk work without naming one.
  for (const QString& card : {hand[0], inPlay[0], inPlay[0]}) {
    const Json playable = peer->next("getplayable", "getplayable|")["playable"];
    QCOMPARE(playable[card.toStdString()]["tg"], Json::array({"P2"}));
    peer->send("trydblclk/" + card.toLatin1() + "|");
    // The computer answers the attack on its own.
    QVERIFY(QTest::qWaitFor(
        [&] {
          // Ends when the turn is back with the player or the game is over, because no further
          // turn comes after the last blow.
          const Json r = peer->next("refreshme", "refreshme|");
          return r.contains("victory") || peer->next("status", "status|")["myplay"] == 1;
        },
        kWait));
  }
  Json victory;
  // The loop may already have read a refresh carrying the victory, so this relies on later
  // refreshes still reporting it.
  QVERIFY(
      QTest::qWaitFor([&] { return (victory = peer->next("refreshme", "refreshme|")).contains("victory"); }, kWait));
  QCOMPARE(victory["victory"].get<std::string>(), std::string("P1"));
  QCOMPARE(service->unpaidResultFor(1)->idg, idg);
  QCOMPARE(service->unpaidResultFor(1)->res, QString("win"));
  // Joins the kind of an entry and its first field, such as E and DMG into EDMG. All refreshes are
  // searched, because each entry appears in only one of them.
  QSet<QString> kinds;
  for (const Json& r : peer->of("refreshme"))
    for (const Json& a : r.at("animlist"))
      kinds << QString::fromStdString(a["t"].get<std::string>() + a["d1"].get<std::string>());
  QVERIFY(kinds.contains("U" + hand[0]));
  QVERIFY(kinds.contains("EDMG"));
}

void FightProtocolTest::computerPlaysCardsTheClientHasNotSeen() {
  QVERIFY(service->createGame(1, 0) > 0);  // the first game is the lesson
  QVERIFY(service->createGame(1, 0) > 0);
  FightPeer* peer = signIn(1);
  QVERIFY(peer);
  peer->next("refreshme", "refreshme|");
  Json unseen;
  // Hand the turn over until the computer has put a card into play.
  QVERIFY(QTest::qWaitFor(
      [&] {
        const Json status = peer->next("status", "status|");
        const Json trans = peer->next("ontrans", "ontrans|");
        const std::string button = trans.contains("todo") ? trans["todo"]["button"].get<std::string>() : "";
        if (button == "skip")
          peer->send("passer|");
        else if (button == "next" || button == "goskipnext")
          peer->send(QByteArray::fromStdString(button + "|"));
        const Json refresh = peer->next("refreshme", "refreshme|");
        for (const Json& a : refresh["animlist"])
          if (a["t"] == "P" && a["d2"] == "P2") unseen = a;
        // An empty status means no answer came, so the wait stops at once and the check below
        // fails without using up the full minute.
        return !unseen.is_null() || status.empty();
      },
      60000));
  QVERIFY(!unseen.is_null());
  const std::string d1 = unseen["d1"], d3 = unseen["d3"];
  // The fields move in the reply: the card becomes the item, P2 becomes d1 and the entry's d3
  // becomes d2.
  const Json answer = peer->next("getplayanim", QByteArray::fromStdString("getplayanim/" + d1 + "/P2/" + d3 + "|"));
  QCOMPARE("I" + std::to_string(answer["item"]["dbid"].get<qint64>()), d1);
  QVERIFY(answer["item"].contains("id"));
  QCOMPARE(answer["d1"].get<std::string>(), std::string("P2"));
  QCOMPARE(answer["d2"].get<std::string>(), d3);
}

void FightProtocolTest::usedCardReachesEachSeatOnce_data() {
  QTest::addColumn<int>("itemId");
  QTest::addColumn<bool>("fromHand");
  QTest::newRow("spell from the hand: the opponent never held it") << 1 << true;
  QTest::newRow("dagger in play: both seats see it") << 2 << false;
}

// Places a chosen card directly with seat 1 and plays it, then counts how each seat hears of it.
// Either a U entry in the refresh or a separate getitemuseanim message may tell a seat, never
// both.
void FightProtocolTest::usedCardReachesEachSeatOnce() {
  QFETCH(int, itemId);
  QFETCH(bool, fromHand);
  const qint64 idg = service->createGame(1, 2);
  FightPeer* one = signIn(1);
  FightPeer* two = signIn(2);
  QVERIFY(one && two);
  FightCard card;
  // usesLeft is set before the card is copied into the seat, so the copy in play has a single use
  // left. The outer card is kept for its dbid.
  QVERIFY(service->arrange(idg, [&](FightRules& r) {
    card = r.mint(1, itemId);
    card.usesLeft = 1;
    FightSeat& me = r.arrange(1);
    (fromHand ? me.hand : me.inPlay).push_back(card);
    me.actionPoints = 10;
  }));
  // Uses up the changes from the start of the game, so the refreshes below hold only this move.
  for (FightPeer* p : {one, two}) p->next("refreshme", "refreshme|");
  const std::string name = "I" + std::to_string(card.dbid);
  const Json targets = one->next("getplayable", "getplayable|")["playable"][name]["tg"];
  QVERIFY(!targets.empty());
  const std::string target = targets[0];
  one->send(QByteArray::fromStdString("useitem/" + name + "/" + target + "|"));

  // Counts the use entries for this card alone; other entries in the same refresh do not disturb
  // the result.
  auto useEntries = [&](const Json& refresh) {
    int n = 0;
    for (const Json& a : refresh["animlist"]) n += a["t"] == "U" && a["d1"] == name;
    return n;
  };
  // The user always finds its card and keeps the entry.
  QCOMPARE(useEntries(one->next("refreshme", "refreshme|")), 1);
  const Json refresh = two->next("refreshme", "refreshme|");
  // A spell from the hand was never visible to the opponent, so its entry is left out and the
  // whole card is sent separately. The dagger was already in view, so its entry stays and no extra
  // message comes.
  QCOMPARE(useEntries(refresh), fromHand ? 0 : 1);
  QVERIFY(one->of("getitemuseanim").empty());
  const auto flights = two->of("getitemuseanim");
  QCOMPARE(flights.size(), size_t(fromHand ? 1 : 0));
  if (fromHand) {
    const Json& f = flights.front();
    QCOMPARE(f["item"]["id"].get<int>(), itemId);
    QCOMPARE(f["item"]["dbid"].get<qint64>(), card.dbid);
    QCOMPARE(f["d1"].get<std::string>(), std::string("P2"));  // from the opponent's portrait
    QCOMPARE(f["d2"].get<std::string>(), target);
    // Sent with the refresh that would have carried the entry.
    QCOMPARE(two->messages.end()[-2], f);
  }
  // Asking again repeats neither form: there is no new entry and the number of separate messages
  // stays the same.
  QVERIFY(useEntries(two->next("refreshme", "refreshme|")) == 0);
  QCOMPARE(two->of("getitemuseanim").size(), flights.size());
}

// Both seats ask for the same card by number, although it lies in the first seat's hand, and each
// gets the name in the language of its own profile.
void FightProtocolTest::cardDetailsComeInTheSeatsLanguage() {
  QVERIFY(service->createGame(1, 2) > 0);
  FightPeer* one = signIn(1);
  FightPeer* two = signIn(2);
  QVERIFY(one && two);
  const Json card = one->next("myready", "myready|")["myready"].at(0);
  const QByteArray ask = "getitem/" + QByteArray::number(card["dbid"].get<qint64>()) + "|";
  const CatalogueItem* item = findItem(card["id"].get<int>());
  // The two names have to differ, or the comparisons below would pass with the wrong language.
  QVERIFY(item && item->nameEn != item->nameFr);
  QCOMPARE(QString::fromStdString(one->next("getitem", ask)["item"]["name"].get<std::string>()), item->nameEn);
  QCOMPARE(QString::fromStdString(two->next("getitem", ask)["item"]["name"].get<std::string>()), item->nameFr);
}

// The guiless form starts an event loop for the sockets without needing a display.
QTEST_GUILESS_MAIN(FightProtocolTest)
#include "fight_protocol.moc"
