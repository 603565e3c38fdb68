// The deck editor's rules over real HTTP: what may join or leave a deck, which
// slot an equip takes and what it displaces, and refusals in the player's
// language. A refused call changes nothing.
#include "sandbox_collection_fixture.h"

namespace {

// The starter deck: 13 cards, the helm in "ehead", the shield in "elarm", the jerkin in "ebody",
// the sandals in "efeet".
constexpr int kStarterDeck = 13;
// The starter deck's 13 cards plus these 17 make exactly 30, the limit the "full deck" row runs
// into. The 13 include the four equipped cards, so cards in slots count towards the limit as well.
// Item 45 occurs once here, which keeps the limit of three copies out of that row when another 45
// is added.
const QList<int> kFiller = {3, 4, 5, 6, 8, 12, 24, 28, 32, 35, 38, 42, 45, 49, 3, 4, 5};  // 17 level-1 cards

}  // namespace

// Drives the deck and equipment calls of a running sandbox as one player, with a second player to
// supply cards that are not the first one's. Most tests are tables: a row names a card and a
// situation, the test builds that situation, makes one call and compares the reply. A refusal is
// then checked against a ledger read from the database, an accepted call against the lists the API
// returns. The order matters: set up first, take the ledger second, make the tested call last, or
// the setup itself would show up as a change.
class SandboxCollectionTest : public QObject {
  Q_OBJECT

  CollectionFixture f;
  // Both are filled again by init(), so ids and tokens from one row are not valid in the next.
  Player me, other;

  // A card of the item in the player's deck list, else in a slot; 0 when neither holds one.
  qint64 deckCardOf(int itemId, const Player* owner = nullptr) {
    // The paths below say "id=me", which the server resolves from the token, so choosing the
    // player here is enough to read another one's cards.
    const Player& p = owner ? *owner : me;
    // The deck list leaves out equipped cards, so the slots have to be searched too. The deck list
    // comes first: with a copy in both places, the unequipped one is returned.
    for (const auto& entries : {f.list(p, "/decks/?id=me", "deck"), f.list(p, "/decks/equipment/?id=me", "equipment")})
      for (const auto& [item, dbid] : entries)
        if (item == itemId) return dbid;
    return 0;
  }
  // Without a target the form has no such field and the server picks the slot. With one, the name
  // is a slot such as "larm", without the leading "e" that the equipment list uses.
  ApiReply equip(qint64 dbid, const QString& target = {}) {
    QByteArray form = "dbid=" + QByteArray::number(dbid);
    if (!target.isEmpty()) form += "&target=" + target.toLatin1();
    return f.call(me, "POST", "/decks/equipment/", form);
  }
  // The slots a reply says were emptied, in reply order. A reply that is not an object, or has no
  // "goback" array, gives an empty list, so a row expecting nothing accepts both an absent and an
  // empty member.
  QStringList goback(const ApiReply& r) {
    QStringList named;
    // When the reply is not an object the search is replaced by end(), so the one test below
    // covers both a wrong reply and a missing member.
    const auto list = r.json.is_object() ? r.json.find("goback") : r.json.end();
    if (list != r.json.end() && list->is_array())
      for (const Json& e : *list) named << QString::fromStdString(e.value("col", ""));
    return named;
  }

 private slots:
  // Qt Test runs this before every data row, not once per test function. Each row therefore starts
  // from a new database file with the starter decks, and no row depends on the moves of an earlier
  // one.
  void init() {
    QVERIFY(f.start());
    // Joining asks for the token over HTTP, so the server must be up already. A failed request
    // leaves the token empty, which the check below catches.
    me = f.join("DEV-DECK", "Decker");
    other = f.join("DEV-OTHER", "Other");
    QVERIFY(!me.token.isEmpty() && !other.token.isEmpty());
  }
  // Runs after a failed row too. It closes the inspecting connection before it destroys the
  // server.
  void cleanup() { f.stop(); }

  // The "twist" is a keyword that deckRules() turns into setup; an empty one means the starter
  // state is enough. The copy rows rest on the starter deck holding two of items 1 and 2: a third
  // 2 is accepted, while item 1 gets its third copy from the twist and the fourth is refused.
  void deckRules_data() {
    QTest::addColumn<QString>("move");  // "add" or "remove"
    QTest::addColumn<int>("itemId");    // the card moved: a fresh copy given to the library, or a deck card
    QTest::addColumn<QString>("twist");
    QTest::addColumn<QString>("error");  // empty: accepted
    QTest::newRow("a library card joins") << "add" << 45 << ""
                                          << "";
    QTest::newRow("the 31st card") << "add" << 45 << "full deck"
                                   << "Your deck holds at most 30 cards.";
    QTest::newRow("a third copy") << "add" << 2 << ""
                                  << "";
    QTest::newRow("a fourth copy") << "add" << 1 << "third fireball"
                                   << "Your deck holds at most 3 copies of one card.";
    QTest::newRow("one level above") << "add" << 25 << ""
                                     << "";
    // The limit is the player's level plus one. A level 1 player may add item 25, one level above,
    // but item 26 is level 3 and so asks for level 2.
    QTest::newRow("two levels above") << "add" << 26 << ""
                                      << "This card needs level 2.";
    QTest::newRow("a card on sale") << "add" << 45 << "on sale"
                                    << "This card is on sale: withdraw it from the market first.";
    QTest::newRow("a deck card") << "add" << 3 << "from the deck"
                                 << "This card is already in your deck.";
    QTest::newRow("another player's card") << "add" << 45 << "theirs"
                                           << "This card is not yours.";
    QTest::newRow("a deck card leaves") << "remove" << 3 << ""
                                        << "";
    QTest::newRow("an equipped card leaves") << "remove" << 32 << ""
                                             << "";
    QTest::newRow("below the minimum") << "remove" << 3 << "smallest deck"
                                       << "Your deck needs at least 5 cards.";
    QTest::newRow("a library card") << "remove" << 45 << ""
                                    << "This card is not in your deck.";
    QTest::newRow("another player's deck card") << "remove" << 3 << "theirs"
                                                << "This card is not in your deck.";
  }

  // Builds the row's situation, finds or creates the card to move, then makes the one call under
  // test. The branches on the twist must run before the ledger is read.
  void deckRules() {
    QFETCH(QString, move);
    QFETCH(int, itemId);
    QFETCH(QString, twist);
    QFETCH(QString, error);
    if (twist == "full deck")
      for (int item : kFiller) QVERIFY(f.server->giveCard(me.id, item, true));
    // This is the third copy, put straight into the deck. The fourth is the fresh library card
    // created further down.
    if (twist == "third fireball") QVERIFY(f.server->giveCard(me.id, 1, true));
    // The deck list shows 9 of the 13 cards, as four are in slots. Removing all but item 3 leaves
    // that one card and the four equipped ones, five in all, so equipped cards count towards the
    // minimum too.
    if (twist == "smallest deck")  // down to five cards, the one to remove among them
      for (const auto& [item, card] : f.list(me, "/decks/?id=me", "deck"))
        if (item != itemId)
          QVERIFY(
              f.call(me, "DELETE", QString("/decks/%1").arg(card), "dbid=" + QByteArray::number(card)).body.isEmpty());
    const Player& owner = twist == "theirs" ? other : me;
    // Only a removal or the "from the deck" twist looks for a card already in a deck. For "remove
    // 45" the search finds nothing and returns 0, so the next line makes a library card, which is
    // just what that row needs.
    qint64 dbid = move == "remove" || twist == "from the deck" ? deckCardOf(itemId, &owner) : 0;
    if (!dbid) dbid = f.server->giveCard(owner.id, itemId);  // a fresh library card
    QVERIFY(dbid > 0);
    // The offer has to be accepted here. If it failed, the later refusal would be tested on a card
    // that is not on sale.
    if (twist == "on sale")
      QCOMPARE(
          CollectionFixture::errorOf(f.call(me, "POST", "/markets/", "dbid=" + QByteArray::number(dbid) + "&price=9")),
          QString());

    // Read after all the setup, because the given cards, the removals and the offer are themselves
    // changes to the ledger.
    const Ledger before = f.ledger();
    const QMap<QString, int> heldBefore = f.equipmentOf(me);
    const ApiReply r = move == "add"
                           ? f.call(me, "POST", "/decks/", "dbid=" + QByteArray::number(dbid))
                           : f.call(me, "DELETE", QString("/decks/%1").arg(dbid), "dbid=" + QByteArray::number(dbid));
    QCOMPARE(CollectionFixture::errorOf(r), error);
    // The comparison covers gold, cards and offers of both players, including who owns a card,
    // whether it is in a deck and its slot.
    if (!error.isEmpty()) {
      QCOMPARE(f.ledger(), before);
      return;
    }
    QVERIFY(r.body.isEmpty());  // success is an empty body
    const bool inDeck = move == "add";
    // The deck list holds unequipped cards only. That is enough here, since a card that just
    // joined is in no slot yet.
    QCOMPARE(f.deckOf(me).contains(dbid), inDeck);
    QCOMPARE(f.libraryOf(me).contains(dbid), !inDeck);
    if (!inDeck) {  // a card that leaves the deck leaves its slot too
      QMap<QString, int> held = heldBefore;
      // Item 32 is found under "ehead", and that slot must be gone afterwards. Item 3 is in no
      // slot, so key() returns an empty string, nothing is removed and the equipment must be
      // unchanged.
      held.remove(heldBefore.key(itemId));
      QCOMPARE(f.equipmentOf(me), held);
    }
  }

  // "col" is the slot the card went to, or the kind of slot when the reply is "choose". "goback"
  // names only slots left empty by the equip. A card replaced in the target slot is not reported
  // there: the new helm pushes out the old one, yet the list stays empty.
  void equipTakesTheSlotOfItsKind_data() {
    QTest::addColumn<QList<int>>("first");  // deck cards equipped before, in order, each to its first free slot
    QTest::addColumn<int>("itemId");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("col");
    QTest::addColumn<QStringList>("goback");
    QTest::addColumn<QStringList>("slotsAfter");  // "slot=item" for every slot the equip touched
    const QList<int> none;
    QTest::newRow("head: replaces the helm") << none << 33 << ""
                                             << "ok"
                                             << "head" << QStringList{} << QStringList{"ehead=33"};
    QTest::newRow("neck: the free slot") << none << 35 << ""
                                         << "ok"
                                         << "neck" << QStringList{} << QStringList{"eneck=35"};
    QTest::newRow("body: replaces the jerkin") << none << 39 << ""
                                               << "ok"
                                               << "body" << QStringList{} << QStringList{"ebody=39"};
    QTest::newRow("gauntlet") << none << 42 << ""
                              << "ok"
                              << "gauntlet" << QStringList{} << QStringList{"egauntlet=42"};
    QTest::newRow("feet: replaces the sandals") << none << 50 << ""
                                                << "ok"
                                                << "feet" << QStringList{} << QStringList{"efeet=50"};
    // The shield, item 28, starts in the left hand, so the right one is free. Listing "elarm=28"
    // as well proves that the other hand was left alone.
    QTest::newRow("arm: the free right hand") << none << 24 << ""
                                              << "ok"
                                              << "rarm" << QStringList{} << QStringList{"erarm=24", "elarm=28"};
    QTest::newRow("shield: an arm slot") << none << 29 << ""
                                         << "ok"
                                         << "rarm" << QStringList{} << QStringList{"erarm=29", "elarm=28"};
    QTest::newRow("arm: both hands full") << QList<int>{24} << 2 << ""
                                          << "choose"
                                          << "arm" << QStringList{} << QStringList{"erarm=24", "elarm=28"};
    QTest::newRow("arm: the chosen hand") << QList<int>{24} << 2 << "larm"
                                          << "ok"
                                          << "larm" << QStringList{} << QStringList{"erarm=24", "elarm=2"};
    QTest::newRow("finger: the first free") << none << 45 << ""
                                            << "ok"
                                            << "rfinger1" << QStringList{} << QStringList{"erfinger1=45"};
    // The four rings fill the fingers from rfinger1 on, and the second and fourth, both item 46,
    // end up in erfinger2 and elfinger2. With no free finger and no target, the fifth ring gets
    // "choose".
    QTest::newRow("finger: all four full") << QList<int>{45, 46, 45, 46} << 47 << ""
                                           << "choose"
                                           << "finger" << QStringList{} << QStringList{"erfinger2=46", "elfinger2=46"};
    QTest::newRow("finger: the chosen finger")
        << QList<int>{45, 46, 45, 46} << 47 << "rfinger2"
        << "ok"
        << "rfinger2" << QStringList{} << QStringList{"erfinger2=47", "elfinger2=46"};
    // Both hands are full, but a two-handed card does not ask: it takes the right hand and empties
    // the left. Item 24 is pushed out too, though only "elarm" is reported. "elarm=" with nothing
    // after the sign means the slot must be empty.
    QTest::newRow("two-handed: frees the other hand")
        << QList<int>{24} << 26 << ""
        << "ok"
        << "rarm" << QStringList{"elarm"} << QStringList{"erarm=26", "elarm="};
    QTest::newRow("two-handed: chosen hand frees the other")
        << QList<int>{24} << 27 << "larm"
        << "ok"
        << "larm" << QStringList{"erarm"} << QStringList{"erarm=", "elarm=27"};
    // Item 26 holds the right hand and blocks the left. The one-handed card goes to the left, and
    // the two-handed one has to leave "erarm" although that was not the target.
    QTest::newRow("one hand after a two-handed") << QList<int>{26} << 24 << ""
                                                 << "ok"
                                                 << "larm" << QStringList{"erarm"} << QStringList{"erarm=", "elarm=24"};
    QTest::newRow("guild: a lord's slot") << none << 55 << ""
                                          << "ok"
                                          << "guild" << QStringList{} << QStringList{"eguild=55"};
  }

  // Equips the row's earlier cards, then the tested one, and checks the reply, the touched slots
  // and that no card got lost on the way.
  void equipTakesTheSlotOfItsKind() {
    QFETCH(QList<int>, first);
    QFETCH(int, itemId);
    QFETCH(QString, target);
    QFETCH(QString, ok);
    QFETCH(QString, col);
    QFETCH(QStringList, goback);
    QFETCH(QStringList, slotsAfter);
    // The check belongs to this server, which init() replaces, so it must be set for each row.
    // Only the guild row depends on it.
    f.server->setGuildLordCheck([this](qint64 userId) { return userId == me.id; });
    // The cards are given straight into the deck, past the rules for joining it: item 26, refused
    // to this player in deckRules(), can be equipped here. Each must answer "ok", or the slots
    // would not be as full as the row assumes.
    for (int item : first)
      QCOMPARE(CollectionFixture::textOf(equip(f.server->giveCard(me.id, item, true)), "ok"), "ok");
    const qint64 card = f.server->giveCard(me.id, itemId, true);
    // The new card is already in the deck at this point, so a "choose" reply has to leave the
    // ledger exactly as read here.
    const Ledger before = f.ledger();

    const ApiReply r = equip(card, target);
    QCOMPARE(CollectionFixture::textOf(r, "ok"), ok);
    QCOMPARE(CollectionFixture::textOf(r, "col"), col);
    // The fetched column hides the helper of the same name, hence the explicit "this".
    QCOMPARE(this->goback(r), goback);
    const QMap<QString, int> after = f.equipmentOf(me);
    for (const QString& expected : slotsAfter) {
      const QString slot = expected.section('=', 0, 0), item = expected.section('=', 1);
      // An empty slot is absent from the map and becomes an empty string, which equals the empty
      // right side of "elarm=".
      QCOMPARE(after.contains(slot) ? QString::number(after.value(slot)) : QString(), item);
    }
    if (ok != "ok") {  // a choice changes nothing yet
      QCOMPARE(f.ledger(), before);
      return;
    }
    // Every card that left a slot is back in the deck list; the equipped one is not in it.
    const QList<qint64> deck = f.deckOf(me);
    QVERIFY(!deck.contains(card));
    QVERIFY(!f.dbids(me, "/decks/equipable/?id=me", "equipable").contains(card));
    for (const auto& [slot, held] : f.list(me, "/decks/equipment/?id=me", "equipment")) QVERIFY(!deck.contains(held));
    const int equipped = int(f.list(me, "/decks/equipment/?id=me", "equipment").size());
    // Counts that no card vanished or doubled. For item 26 after item 24: 13 + 1 + 1 = 15, made of
    // 11 cards in the deck list and 4 in slots, since 24 and 28 both went back.
    QCOMPARE(int(deck.size()) + equipped, kStarterDeck + int(first.size()) + 1);
  }

  // "card" is a place and an item id, as in "deck:33"; "none" has no id and sends dbid 0. A
  // library card, another player's card and a card that does not exist share one message.
  void equipRefusals_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error");
    QTest::newRow("a spell") << "deck:1"
                             << ""
                             << "This card cannot be equipped.";
    QTest::newRow("an artefact") << "deck:52"
                                 << ""
                                 << "This card cannot be equipped.";
    // No guild lord check is set in this test, so the player does not count as a lord.
    QTest::newRow("guild slot, not a lord") << "deck:55"
                                            << ""
                                            << "Only a guild lord may equip a guild artefact.";
    QTest::newRow("a helm in a hand") << "deck:33"
                                      << "larm"
                                      << "This card does not fit in that slot.";
    QTest::newRow("a ring on a sixth finger") << "deck:45"
                                              << "rfinger9"
                                              << "This card does not fit in that slot.";
    QTest::newRow("an equipped card") << "equipped:32"
                                      << ""
                                      << "This card is already equipped.";
    QTest::newRow("a library card") << "library:33"
                                    << ""
                                    << "This card is not in your deck.";
    QTest::newRow("another player's card") << "theirs:33"
                                           << ""
                                           << "This card is not in your deck.";
    QTest::newRow("no card") << "none"
                             << ""
                             << "This card is not in your deck.";
  }

  void equipRefusals() {
    QFETCH(QString, card);
    QFETCH(QString, target);
    QFETCH(QString, error);
    const QString where = card.section(':', 0, 0);
    const int itemId = card.section(':', 1).toInt();
    qint64 dbid = 0;
    if (where == "deck") dbid = f.server->giveCard(me.id, itemId, true);
    if (where == "library") dbid = f.server->giveCard(me.id, itemId);
    if (where == "theirs") dbid = f.server->giveCard(other.id, itemId, true);
    // The starter equipment supplies this card, so its dbid has to be looked up instead of
    // created.
    if (where == "equipped")
      for (const auto& [item, id] : f.list(me, "/decks/equipment/?id=me", "equipment"))
        if (item == itemId) dbid = id;
    const Ledger before = f.ledger();
    const ApiReply r = equip(dbid, target);
    QCOMPARE(CollectionFixture::errorOf(r), error);
    // A refusal must not also carry the "ok" that marks a successful equip.
    QVERIFY(CollectionFixture::textOf(r, "ok") != "ok");
    QCOMPARE(f.ledger(), before);
  }

  // The list must agree with what an equip would accept: cards in the deck, not in a slot, of a
  // kind that has a slot, and guild artefacts only for a lord.
  void equipableListsUnequippedCardsThatHaveASlot() {
    const qint64 ring = f.server->giveCard(me.id, 45, true);
    const qint64 banner = f.server->giveCard(me.id, 55, true);
    const qint64 spell = deckCardOf(1);
    const QList<qint64> plain = f.dbids(me, "/decks/equipable/?id=me", "equipable");
    QVERIFY(plain.contains(ring) && plain.contains(deckCardOf(24)));
    QVERIFY(!plain.contains(banner) && !plain.contains(spell));
    for (const auto& [item, dbid] : f.list(me, "/decks/equipment/?id=me", "equipment")) QVERIFY(!plain.contains(dbid));
    // The same player, once a guild lord, may equip the banner; others still may not.
    const qint64 theirBanner = f.server->giveCard(other.id, 55, true);
    f.server->setGuildLordCheck([this](qint64 userId) { return userId == me.id; });
    QVERIFY(f.dbids(me, "/decks/equipable/?id=me", "equipable").contains(banner));
    // The second player does hold a banner in the deck, so its absence comes from the lord check,
    // which is asked by user id.
    QVERIFY(!f.dbids(other, "/decks/equipable/?id=me", "equipable").contains(theirBanner));
  }

  // "{spell}" stands for a dbid that is known only once the row's server is running. The "deck"
  // row relies on dbid 1 not belonging to this player.
  void refusalsSpeakThePlayersLanguage_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("deck") << QByteArray("POST") << "/decks/" << QByteArray("dbid=1") << "This card is not yours."
                          << "Cette carte ne vous appartient pas.";
    QTest::newRow("equip") << QByteArray("POST") << "/decks/equipment/" << QByteArray("dbid={spell}")
                           << "This card cannot be equipped."
                           << "Cette carte ne s'équipe pas.";
    QTest::newRow("sell") << QByteArray("POST") << "/markets/" << QByteArray("dbid={spell}&price=-3")
                          << "Your price must be a whole number from 1 to 1000000 gold."
                          << "Votre prix doit être un nombre entier de 1 à 1000000 pièces d'or.";
    QTest::newRow("buy") << QByteArray("POST") << "/markets/buy/" << QByteArray("id=57&price=2000")
                         << "You do not have enough gold."
                         << "Vous n'avez pas assez d'or.";
  }

  // Sends the identical call twice with only the language changed between. This works because the
  // first refusal alters nothing, so the second meets the same rule.
  void refusalsSpeakThePlayersLanguage() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, form);
    QFETCH(QString, english);
    QFETCH(QString, french);
    form.replace("{spell}", QByteArray::number(deckCardOf(1)));
    QCOMPARE(CollectionFixture::errorOf(f.call(me, method, path, form)), english);
    // Takes effect on the next call; the player keeps the same token.
    f.server->setLanguage(me.id, "fr");
    QCOMPARE(CollectionFixture::errorOf(f.call(me, method, path, form)), french);
  }
};

// Supplies main() with an application object, which the network classes need for their events. Qt
// Test finds the slots through the meta-object code in the .moc file included below.
QTEST_MAIN(SandboxCollectionTest)
#include "sandbox_collection.moc"
