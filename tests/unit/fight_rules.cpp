// The fight rules driven directly, without the network.
#include "rules/ComputerPlayer.h"
#include "rules/FightRules.h"

#include <QSet>
#include <QtTest>

using namespace sandbox;

namespace {

// Unscoped, so the values convert to int and go straight into deck vectors and the calls to make
// and lookup. The ids must stay distinct, since lookup returns the first match.
enum : int {
  Fireball = 1,
  Dagger = 2,
  Bolt = 101,
  Sword = 102,
  Shield = 103,
  Shatter = 104,
  Cataclysm = 105,
  Theft = 106,
  Blessing = 107,
  Curse = 108,
  Helm = 109
};

// Each effect is read in the order stat, amount, target, so a negative amount means a loss.
CatalogueItem make(int id, const char* type, int action, int nbuse, std::vector<CardEffect> effects) {
  CatalogueItem it;
  it.id = id;
  it.type = type;
  it.action = action;
  it.nbuse = nbuse;
  it.nameEn = QString("item %1").arg(id);
  it.effects = std::move(effects);
  return it;
}

// The list is built on the first call and never changes afterwards, so the pointers lookup hands
// out stay good for the whole run. Blessing and Curse carry the same eight stats with opposite
// signs, which lets one game show both the rise and the fall of each.
const std::vector<CatalogueItem>& items() {
  static const std::vector<CatalogueItem> all = {
      make(Fireball, "spell", 2, 1, {{"DMG", 6, "opponent"}}),
      make(Dagger, "arm", 1, 3, {{"DMG", 3, "any"}}),
      make(Bolt, "spell", 1, 1, {{"DMG", 5, "opponent"}}),
      make(Sword, "arm", 1, 2, {{"DMG", 3, "any"}}),
      make(Shield, "shield", 1, 1, {{"CONS", 2, "self"}}),
      make(Shatter, "spell", 1, 1, {{"BURST", 0, "card"}}),
      make(Cataclysm, "spell", 1, 1, {{"BURSTALL", 0, "any"}}),
      make(Theft, "spell", 1, 1, {{"STEAL", 0, "card"}}),
      make(Blessing, "spell", 1, 1,
           {{"STR", 1, "self"},
            {"INT", 1, "self"},
            {"DEX", 1, "self"},
            {"WIZ", 1, "self"},
            {"CONS", 1, "self"},
            {"LIF", 1, "self"},
            {"ACTION", 1, "self"},
            {"TIME", 5, "self"}}),
      make(Curse, "spell", 1, 1,
           {{"STR", -1, "opponent"},
            {"INT", -1, "opponent"},
            {"DEX", -1, "opponent"},
            {"WIZ", -1, "opponent"},
            {"CONS", -1, "opponent"},
            {"LIF", -1, "opponent"},
            {"ACTION", -1, "opponent"},
            {"TIME", -5, "opponent"}}),
      make(Helm, "head", 1, 1, {{"CONS", 1, "self"}}),
  };
  return all;
}

// Has the shape Setup::items takes. An id that is not in the fixture gives null.
const CatalogueItem* lookup(int id) {
  // The loop must bind by reference: with a copy, the returned address would dangle.
  for (const CatalogueItem& it : items())
    if (it.id == id) return &it;
  return nullptr;
}

// Builds a profile whose deck keeps the given order.
PlayerProfile player(qint64 userId, std::vector<int> deck, int action = 30) {
  PlayerProfile p;
  p.userId = userId;
  p.name = QString("player %1").arg(userId);
  p.action = action;
  // Numbers each card from the user id, so player 1 gets 101, 102 and so on and player 2 gets 201,
  // 202. Two copies of one item still differ, and the players' ranges stay apart for decks under
  // 100 cards.
  qint64 dbid = userId * 100;
  for (int id : deck) p.deck.push_back({++dbid, id});
  return p;
}

// The default hand of 10 is larger than any deck used with it here (eight cards at most), so those
// tests can look for each card in the hand from the start, whatever the seed.
FightRules::Setup setup(int handSize = 10) {
  FightRules::Setup s;
  s.items = lookup;
  s.handSize = handSize;
  return s;
}

// The name of the first card of an item in a pile.
QString cardOf(const std::vector<FightCard>& pile, int itemId) {
  for (const FightCard& c : pile)
    if (c.itemId == itemId) return c.name();
  // An empty name stands for "not in this pile"; the test of the shattered helm relies on it.
  return {};
}

// Reduces the animations to a set of kinds. An "E" entry is told apart by its stat and the sign of
// its amount: CONS with -1 becomes "CONS-", with 2 it becomes "CONS+". The three card effects are
// kept without a sign.
QSet<QString> kindsSeen(const FightRules& r) {
  QSet<QString> kinds;
  for (const FightAnim& a : r.animations()) {
    if (a.t != QLatin1String("E"))
      kinds << a.t;
    else if (a.d1 == QLatin1String("BURST") || a.d1 == QLatin1String("BURSTALL") || a.d1 == QLatin1String("STEAL"))
      kinds << a.d1;
    else
      kinds << a.d1 + (a.d3.toInt() < 0 ? "-" : "+");
  }
  return kinds;
}

// Plays both seats with the computer until the game ends; returns the animation trail.
QStringList playOut(FightRules& r) {
  ComputerPlayer one(1), two(2);
  // Seat 2 is asked only when seat 1 had nothing to do, and time moves a second only when neither
  // acted. The step limit turns a game that never ends into a failed isOver check instead of a
  // hang.
  for (int step = 0; step < 20000 && !r.isOver(); ++step)
    if (!one.act(r) && !two.act(r)) r.advance(1000);
  QStringList trail;
  // The id is left out, so trails compare by content and order.
  for (const FightAnim& a : r.animations()) trail << QString("%1/%2/%3/%4").arg(a.t, a.d1, a.d2, a.d3);
  return trail;
}

}  // namespace

class FightRulesTest : public QObject {
  Q_OBJECT
 private slots:
  void wholeGameEndsAndReplaysForTheSameSeed_data();
  void wholeGameEndsAndReplaysForTheSameSeed();
  void everyAnimationKindAndButtonIsReachable();
  void cardsInHandAndInPlayOfferTheirTargets();
  void refusedMovesChangeNothing();
  void timeouts_data();
  void timeouts();
  void giveUpEndsTheGame();
  void tutorialFireballAndTwoDaggerBlowsWin();
};

void FightRulesTest::wholeGameEndsAndReplaysForTheSameSeed_data() {
  QTest::addColumn<bool>("sandboxCatalogue");
  QTest::addColumn<quint32>("seed");
  QTest::newRow("fixture items") << false << 42u;
  QTest::newRow("sandbox catalogue") << true << 5u;
  QTest::newRow("sandbox catalogue, other seed") << true << 77u;
}

// Plays two games built from equal players, seed and setup, and requires the same trail and winner
// from both.
void FightRulesTest::wholeGameEndsAndReplaysForTheSameSeed() {
  QFETCH(bool, sandboxCatalogue);
  QFETCH(quint32, seed);
  std::vector<int> deck = {Bolt, Sword, Shield, Helm, Shatter, Theft, Blessing, Curse, Bolt, Sword};
  FightRules::Setup s = setup(5);
  if (sandboxCatalogue) {
    // The deck now holds ids from catalogue(), which the fixture's lookup does not know, so the
    // rules get no lookup.
    s.items = nullptr;
    deck.clear();
    // Takes the first 16 items whose id is not a multiple of three.
    for (const CatalogueItem& it : catalogue())
      if (deck.size() < 16 && it.id % 3 != 0) deck.push_back(it.id);
  }
  FightRules a(player(1, deck, 3), player(2, deck, 3), seed, s);
  FightRules b(player(1, deck, 3), player(2, deck, 3), seed, s);
  const QStringList trail = playOut(a);
  QVERIFY(a.isOver());
  QVERIFY(a.winner() == 1 || a.winner() == 2);
  // Needs the check above: otherSeat only makes sense for a winner of 1 or 2, not for the 0 of a
  // running game.
  QVERIFY(a.seat(otherSeat(a.winner())).life <= 0);
  // Game b is played inside this comparison, so its winner can be read only afterwards.
  QCOMPARE(playOut(b), trail);
  QCOMPARE(b.winner(), a.winner());
  // Ids of animations are unique within the game.
  QSet<int> ids;
  // A repeated id would collapse in the set and leave it smaller than the list.
  for (const FightAnim& anim : a.animations()) ids << anim.id;
  QCOMPARE(ids.size(), int(a.animations().size()));
}

// One scripted game in which each step prepares the next: cards must be in play before they can be
// shattered, stolen or swept away. The order of moves therefore matters as much as the moves.
void FightRulesTest::everyAnimationKindAndButtonIsReachable() {
  FightRules r(player(1, {Sword, Helm, Blessing, Curse, Bolt, Shatter, Theft, Cataclysm}),
               player(2, {Shield, Sword, Helm}), 7, setup());
  QSet<QString> buttons;
  // Only records the button a seat is offered and makes no move. The four calls in this test must
  // yield four different names.
  auto press = [&](int s) { buttons << buttonName(r.button(s)); };
  // References, so the piles and life read through a and b follow the game as it moves on.
  const auto& a = r.seat(1);
  const auto& b = r.seat(2);

  QVERIFY(r.tryDblClk(1, cardOf(a.hand, Sword)));
  QVERIFY(r.tryDblClk(1, cardOf(a.hand, Helm)));
  press(1);
  QVERIFY(r.next(1));
  for (int item : {Shield, Sword, Helm}) QVERIFY(r.tryDblClk(2, cardOf(b.hand, item)));
  QVERIFY(r.next(2));

  QVERIFY(r.tryDblClk(1, cardOf(a.hand, Blessing)));   // self: applied at once
  QVERIFY(r.useItem(1, cardOf(a.hand, Curse), "P2"));  // hostile: waits for the defender
  // The move passes to the defender while the attack waits, although the turn is still seat 1's.
  QCOMPARE(r.mover(), 2);
  press(2);
  press(1);
  QVERIFY(r.pass(2));
  QCOMPARE(r.mover(), 1);

  // The sword cannot reach the opponent past its cards; the bolt can.
  QVERIFY(!r.useItem(1, cardOf(a.inPlay, Sword), "P2"));
  // Taken while the bolt is still in the hand, because the defender has to name the attacking card
  // as the shield's target.
  const QString boltName = cardOf(a.hand, Bolt);
  QVERIFY(r.useItem(1, boltName, "P2"));
  QCOMPARE(r.targetsOf(2, cardOf(b.inPlay, Shield)), QStringList{boltName});
  const int lifeBefore = b.life;
  QVERIFY(r.useItem(2, cardOf(b.inPlay, Shield), boltName));  // the parry
  // With the next check this allows a loss of 1 or 2 only, against the bolt's plain 5, so the
  // parry must weaken the blow without cancelling it.
  QVERIFY(b.life < lifeBefore);
  QVERIFY(b.life > lifeBefore - 3);

  QVERIFY(r.useItem(1, cardOf(a.hand, Shatter), cardOf(b.inPlay, Helm)));
  QVERIFY(r.pass(2));
  QVERIFY(cardOf(b.inPlay, Helm).isEmpty());
  // The name is kept because a stolen card goes by the same name on its new side, where it is
  // added last.
  const QString stolen = cardOf(b.inPlay, Sword);
  QVERIFY(r.useItem(1, cardOf(a.hand, Theft), stolen));
  QVERIFY(r.pass(2));
  QVERIFY(r.findCard(stolen).has_value());
  QCOMPARE(r.seat(1).inPlay.back().name(), stolen);

  QVERIFY(r.tryDblClk(1, cardOf(a.hand, Cataclysm)));
  // Asked for while the attack still waits, so the turn changes only after seat 2 answers.
  QVERIFY(r.waitNext(1));
  QCOMPARE(r.button(1), TurnButton::None);
  QVERIFY(r.pass(2));
  QVERIFY(a.inPlay.empty() && b.inPlay.empty());
  QCOMPARE(r.turnOwner(), 2);  // waitnext handed the turn over once answered
  press(2);                    // nothing left to play: goskipnext
  QVERIFY(r.goSkipNext(2));

  QCOMPARE(buttons, (QSet<QString>{"next", "skip", "waitnext", "goskipnext"}));
  QSet<QString> expected = {"P", "U", "BURST", "BURSTALL", "STEAL"};
  for (const char* stat : {"CONS", "INT", "WIZ", "DEX", "STR", "LIF", "ACTION", "TIME", "DMG"})
    expected << QString(stat) + "+" << QString(stat) + "-";
  const QSet<QString> seen = kindsSeen(r);
  // Further kinds are allowed; on failure the message lists the missing ones.
  QVERIFY2(seen.contains(expected), qPrintable(QStringList((expected - seen).values()).join(",")));
}

void FightRulesTest::cardsInHandAndInPlayOfferTheirTargets() {
  FightRules r(player(1, {Sword, Bolt, Shatter}), player(2, {Helm, Helm}), 3, setup());
  const QString sword = cardOf(r.seat(1).hand, Sword);
  QCOMPARE(r.targetsOf(1, sword), QStringList{"P1"});  // equipment goes to its owner's side
  QCOMPARE(r.targetsOf(1, cardOf(r.seat(1).hand, Bolt)), QStringList{"P2"});
  QVERIFY(r.targetsOf(1, cardOf(r.seat(1).hand, Shatter)).isEmpty());  // nothing in play to break yet
  QVERIFY(r.playable(2).empty());                                      // not seat 2's move
  // The name read from the hand stays valid in play, so it serves for the rest of the test.
  QVERIFY(r.tryDblClk(1, sword));
  QVERIFY(r.next(1));
  QVERIFY(r.tryDblClk(2, cardOf(r.seat(2).hand, Helm)));
  QVERIFY(r.tryDblClk(2, cardOf(r.seat(2).hand, Helm)));
  QVERIFY(r.next(2));
  const QStringList helms{r.seat(2).inPlay.at(0).name(), r.seat(2).inPlay.at(1).name()};
  // Several targets are pressed as cards, so the seat behind the cards is not among them.
  QCOMPARE(r.targetsOf(1, sword), helms);
  QCOMPARE(r.targetsOf(1, cardOf(r.seat(1).hand, Shatter)), helms);
  // With two helms to choose from, a double click cannot settle the target, so it is refused and
  // the target has to be named.
  QVERIFY(!r.tryDblClk(1, sword));
  QVERIFY(!r.useItem(1, sword, "P2"));
  QVERIFY(r.useItem(1, sword, helms[0]));
  QVERIFY(r.pass(2));
  QCOMPARE(r.seat(2).inPlay.size(), size_t(1));
  QVERIFY(r.useItem(1, cardOf(r.seat(1).hand, Shatter), helms[1]));
  QVERIFY(r.pass(2));
  QVERIFY(r.seat(2).inPlay.empty());
  // Nothing stands in front of the opponent any more: one target, one press.
  QCOMPARE(r.targetsOf(1, sword), QStringList{"P2"});
  // Two uses per turn, then the sword rests until the next turn.
  QVERIFY(r.tryDblClk(1, sword));
  QVERIFY(r.pass(2));
  QVERIFY(r.targetsOf(1, sword).isEmpty());
}

void FightRulesTest::refusedMovesChangeNothing() {
  FightRules r(player(1, {Bolt, Sword}), player(2, {Bolt}), 5, setup());
  // The counter must stand still through all the refusals, so a refused move may not even mark the
  // state as changed.
  const quint64 before = r.versions().any;
  const QString bolt2 = cardOf(r.seat(2).hand, Bolt);
  QVERIFY(!r.useItem(2, bolt2, "P1"));                         // not seat 2's move
  QVERIFY(!r.useItem(1, bolt2, "P2"));                         // not seat 1's card
  QVERIFY(!r.useItem(1, cardOf(r.seat(1).hand, Bolt), "P1"));  // not a target of that card
  // A name no card in this game has, followed by empty names.
  QVERIFY(!r.useItem(1, "I999", "P2"));
  QVERIFY(!r.useItem(1, "", ""));
  QVERIFY(!r.pass(1));  // nothing is pending
  QVERIFY(!r.waitNext(1));
  QVERIFY(!r.next(2));
  QCOMPARE(r.versions().any, before);
  QCOMPARE(r.animations().size(), size_t(0));
}

// A winner of 0 means the game goes on. In the attack row the turn stays with seat 1, since the
// time that ran out was the defender's.
void FightRulesTest::timeouts_data() {
  QTest::addColumn<bool>("attack");
  QTest::addColumn<int>("clockSeconds");
  QTest::addColumn<int>("ms");
  QTest::addColumn<int>("turnOwner");
  QTest::addColumn<int>("winner");
  QTest::newRow("hurry passes the turn") << false << 900 << 30000 << 2 << 0;
  QTest::newRow("hurry accepts an attack") << true << 900 << 30000 << 1 << 0;
  QTest::newRow("clock runs out") << false << 40 << 70000 << 1 << 2;
}

void FightRulesTest::timeouts() {
  QFETCH(bool, attack);
  QFETCH(int, clockSeconds);
  QFETCH(int, ms);
  QFETCH(int, turnOwner);
  QFETCH(int, winner);
  FightRules::Setup s = setup();
  s.clockSeconds = clockSeconds;
  FightRules r(player(1, {Bolt}), player(2, {Bolt}), 9, s);
  if (attack) QVERIFY(r.tryDblClk(1, cardOf(r.seat(1).hand, Bolt)));
  // Read after the attack is launched but before it lands, so the full 5 must still come off.
  const int life2 = r.seat(2).life;
  r.advance(ms);
  QCOMPARE(r.turnOwner(), turnOwner);
  QCOMPARE(r.winner(), winner);
  if (attack) {
    QVERIFY(!r.pending());
    QCOMPARE(r.seat(2).life, life2 - 5);
    QCOMPARE(r.mover(), 1);
  }
}

void FightRulesTest::giveUpEndsTheGame() {
  FightRules r(player(1, {Bolt}), player(2, {Bolt}), 1, setup());
  QVERIFY(r.tryDblClk(1, cardOf(r.seat(1).hand, Bolt)));
  r.giveUp(2);  // also while an attack waits
  QVERIFY(r.isOver());
  QCOMPARE(r.winner(), 1);
  QVERIFY(!r.pending());
  QVERIFY(r.playable(1).empty() && r.playable(2).empty());
  QCOMPARE(r.button(1), TurnButton::None);
  // Giving up after the end must not turn the result round.
  r.giveUp(1);
  QCOMPARE(r.winner(), 1);
}

void FightRulesTest::tutorialFireballAndTwoDaggerBlowsWin() {
  FightRules::Setup s = setup(5);
  s.tutorial = true;
  s.computer2 = true;
  // The lesson deals its own start: Fireball is fourth in the deck and Dagger second, yet one is
  // the whole hand and the other is already in play, despite a hand size of 5.
  FightRules r(player(1, {Bolt, Dagger, Sword, Fireball, Helm, Shield}, 3), player(2, {Bolt, Sword}), 11, s);
  QCOMPARE(r.seat(1).hand.size(), size_t(1));
  QCOMPARE(r.seat(1).hand.front().itemId, int(Fireball));
  QCOMPARE(r.seat(1).inPlay.front().itemId, int(Dagger));
  ComputerPlayer computer(2);
  const QString dagger = r.seat(1).inPlay.front().name();
  // The three names are collected before the first pass, so the hand may be empty by the later
  // ones. The dagger strikes twice, within its three uses.
  for (const QString& card : {r.seat(1).hand.front().name(), dagger, dagger}) {
    // The lesson explains each control before the click: the player's clocks wait meanwhile.
    const int clock = r.clockSeconds(1);
    // Twenty minutes, far beyond the waits that end a turn or a game in the timeouts test.
    r.advance(20 * 60 * 1000);
    QCOMPARE(r.mover(), 1);
    QCOMPARE(r.clockSeconds(1), clock);
    QCOMPARE(r.seat(1).inPlay.front().name(), dagger);
    QVERIFY(!r.isOver());
    QCOMPARE(r.targetsOf(1, card).size(), 1);  // one press plays it
    QVERIFY(r.tryDblClk(1, card));
    // The computer has to answer each blow, the last included, so the game is won by its answer
    // and not by the click.
    QVERIFY(computer.act(r));
  }
  QVERIFY(r.isOver());
  QCOMPARE(r.winner(), 1);
}

// No window is needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(FightRulesTest)
#include "fight_rules.moc"
