// Deck editor journeys over loopback: the real client against the real sandbox,
// from the menu's deck button through both pages and back to the menu.
#include "CollectionSteps.h"

#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "collection/DeckEditor.h"
#include "collection/Equipment.h"
#include "platform/Button.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "ui/DialogueBox.h"

#include <QTest>

namespace {

QString name(qint64 dbid) { return "I" + QString::number(dbid); }

// Which of a row of filter buttons is lit.
QStringList lit(E2EFixture& f, const QStringList& paths) {
  QStringList on;
  for (const QString& p : paths)
    if (auto* b = f.client->ctlAs<platform::Button>(p); b && b->selected()) on << p;
  return on;
}
const QStringList kFilters{"bag.lvlall", "bag.lvl1",   "bag.lvl2",   "bag.lvl3",     "bag.lvl4",   "bag.alls",
                           "bag.eheads", "bag.enecks", "bag.ebodys", "bag.efingers", "bag.espells"};

// Uncoloured (no overlay), with exactly these press actions of the deck editor.
bool looks(cards::Item* card, bool grey, const QStringList& actions) {
  if (!card || (card->greyf != nullptr) != grey) return false;
  for (const QString& a : {collection::kBagAction, collection::kEquipAction})
    if (card->hasAction(a) != actions.contains(a)) return false;
  return true;
}

}  // namespace

class CollectionDeck : public QObject {
  Q_OBJECT

 private slots:
  void init() { platform::Timers::setTimeScale(0.2); }

  // The opening asks for the whole library, the deck and the equipment, in this order, whatever was
  // chosen before; the next filter press combines the level and the type last chosen. The lit
  // buttons name what the library shows.
  void openingIgnoresEarlierFiltersAndTheNextPressCombinesThem() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    QVERIFY(s.startClient());
    QVERIFY(s.openDeck());
    QCOMPARE(s.calls("/V1/"), (QStringList{"GET /V1/libraries/?id=me&level=0&type=", "GET /V1/decks/?id=me",
                                           "GET /V1/decks/equipment/?id=me"}));
    QCOMPARE(lit(f, kFilters), (QStringList{"bag.lvlall", "bag.alls"}));
    QCOMPARE(s.cards().myLLib->getCount(), 5);
    QCOMPARE(s.equipment().allequipitem.size(), 4);
    QVERIFY(!f.client->shown("bag.eguilds"));

    s.clearRecords();
    QVERIFY(s.press("bag.efingers"));
    QVERIFY(s.settled());
    QCOMPARE(s.calls("/V1/libraries/"), QStringList{"GET /V1/libraries/?id=me&level=0&type=finger"});
    QCOMPARE(s.cards().myLLib->getCount(), 1);  // the copper ring
    QCOMPARE(lit(f, kFilters), (QStringList{"bag.lvlall", "bag.efingers"}));
    QVERIFY(s.leaveDeck());

    QVERIFY(s.openDeck());
    QCOMPARE(s.calls("/V1/libraries/"), QStringList{"GET /V1/libraries/?id=me&level=0&type="});
    QCOMPARE(s.cards().myLLib->getCount(), 5);
    QCOMPARE(lit(f, kFilters), (QStringList{"bag.lvlall", "bag.alls"}));
    s.clearRecords();
    QVERIFY(s.press("bag.lvl2"));
    QVERIFY(s.settled());
    QCOMPARE(s.calls("/V1/libraries/"), QStringList{"GET /V1/libraries/?id=me&level=2&type=finger"});
    QCOMPARE(s.cards().myLLib->getCount(), 0);
    QCOMPARE(lit(f, kFilters), (QStringList{"bag.lvl2", "bag.efingers"}));
  }

  // A guild lord may filter guild cards: the button shows and sends "guild".
  void aGuildLordFiltersGuildCards() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    QVERIFY(s.api("POST", "/guilds/", "name=Lanterns").is_object());
    const qint64 banner = s.give(55);
    QVERIFY(s.startClient());
    QVERIFY(s.openDeck());
    QVERIFY(f.client->shown("bag.eguilds"));
    s.clearRecords();
    QVERIFY(s.press("bag.eguilds"));
    QVERIFY(s.settled());
    QCOMPARE(s.calls("/V1/libraries/"), QStringList{"GET /V1/libraries/?id=me&level=0&type=guild"});
    QCOMPARE(CollectionSteps::names(s.cards().myLLib), QStringList{name(banner)});
  }

  // A card moves only once the server agrees: to the top of the deck, and back to the top of the
  // library, where it stays while the library shows another level.
  void cardsMoveBetweenLibraryAndDeck() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    const qint64 helm = s.give(33);  // level 2
    QVERIFY(s.startClient());
    QVERIFY(s.openDeck());
    cards::ListItem* lib = s.cards().myLLib;
    cards::ListItem* bag = s.cards().myLBag;
    const QString top = bag->items.first()->name;

    QVERIFY(s.pressCard(name(helm)));
    QVERIFY(s.waitFor([&] { return bag->findItem(name(helm)) != nullptr; }, "added"));
    QVERIFY(s.settled());
    QCOMPARE(s.lastForm("/V1/decks/"), "dbid=" + QString::number(helm));
    QCOMPARE(bag->items.first()->name, name(helm));
    QCOMPARE(bag->items.value(1)->name, top);
    QVERIFY(!lib->findItem(name(helm)));
    QVERIFY(s.inDeck(helm));

    // The library shows level 1 only; the level-2 helm comes back to it all the same.
    QVERIFY(s.press("bag.lvl1"));
    QVERIFY(s.settled());
    QVERIFY(s.pressCard(name(helm)));
    QVERIFY(s.waitFor([&] { return lib->findItem(name(helm)) != nullptr; }, "removed"));
    QVERIFY(s.settled());
    QVERIFY(s.calls("/V1/decks/").contains("DELETE /V1/decks/" + QString::number(helm)));
    QCOMPARE(lib->items.first()->name, name(helm));
    QVERIFY(!bag->findItem(name(helm)));
    QVERIFY(!s.inDeck(helm));
  }

  // A refused move leaves the card where it was and frees the next tap; an add shows the
  // server's reason, a removal shows nothing.
  void refusedMovesLeaveTheCardWhereItWas() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    s.give(1, true);  // a third fireball in the deck
    const qint64 fourth = s.give(1);
    QVERIFY(s.startClient());
    QVERIFY(s.openDeck());
    for (int tap = 0; tap < 2; ++tap) {
      s.clearRecords();
      QVERIFY(s.pressCard(name(fourth)));
      QVERIFY(s.waitFor([&] { return f.driver->topDialog() != nullptr; }, "refusal"));
      QCOMPARE(f.driver->textOf("dialog.text"), QString("Your deck holds at most 3 copies of one card."));
      QCOMPARE(s.calls("/V1/decks/").size(), 1);
      QVERIFY(s.settled());
      QVERIFY(s.cards().myLLib->findItem(name(fourth)));
      QVERIFY(s.press("dialog.b1"));
      QVERIFY(!f.driver->topDialog());
    }
    QVERIFY(s.leaveDeck());

    // Down to five cards, four of them equipped: the last one may not leave.
    QVERIFY(s.openDeck());
    QStringList deck = CollectionSteps::names(s.cards().myLBag);
    QVERIFY(deck.size() > 1);
    const QString last = deck.takeLast();
    for (const QString& card : deck) {
      QVERIFY(s.pressCard(card));
      QVERIFY(s.waitFor([&] { return s.cards().myLLib->findItem(card) != nullptr; }, "emptied"));
      QVERIFY(s.settled());
    }
    s.clearRecords();
    QVERIFY(s.pressCard(last));
    QVERIFY(s.waitFor([&] { return s.calls("/V1/decks/").size() == 1; }, "last-asked"));
    QVERIFY(s.settled());
    QVERIFY(!f.driver->topDialog());
    QCOMPARE(CollectionSteps::names(s.cards().myLBag), QStringList{last});
    QVERIFY(s.inDeck(last.mid(1).toLongLong()));
  }

  // While a card flies, a tap on another card sends nothing.
  void aSecondTapWhileACardFliesSendsNothing() {
    platform::Timers::setTimeScale(1);  // a flight of half a second
    E2EFixture f;
    platform::Timers::setTimeScale(1);
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    QVERIFY(s.startClient());
    QVERIFY(s.openDeck());
    cards::ListItem* lib = s.cards().myLLib;
    const QString first = lib->items.value(0)->name, second = lib->items.value(1)->name;
    QVERIFY(s.waitFor([&] { return lib->items.value(0)->pictureLoaded(); }, "picture"));
    s.clearRecords();
    QVERIFY(s.pressCard(first));
    QVERIFY(s.waitFor([&] { return f.client->stage().topLayer()->numChildren() > 0; }, "flying", 5000));
    QVERIFY(s.pressCard(second));
    QVERIFY(s.pressCard(s.cards().myLBag->items.first()->name));
    QVERIFY(s.settled());
    QCOMPARE(s.calls("/V1/decks"), QStringList{"POST /V1/decks/"});
    QVERIFY(s.cards().myLBag->findItem(first));
    QVERIFY(lib->findItem(second));
  }

  // Page 2 shows which deck cards can be equipped: those in full colour, on top, take the equip
  // handler. One goes into its free slot; one of a taken slot sends the old card back to the top
  // of the deck in full colour, and the equipable list colours the deck again.
  void equipsIntoAFreeSlotAndOverATakenOne() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    const qint64 helm = s.give(33, true);
    QVERIFY(s.startClient());
    QVERIFY(s.openDeck());
    collection::Equipment& eq = s.equipment();
    cards::ListItem* bag = s.cards().myLBag;
    const QString cap = eq.allequipitem.value("ehead")->name;
    s.clearRecords();
    QVERIFY(s.press("bag.nextbag"));
    QVERIFY(s.waitFor([&] { return s.calls("/V1/decks/equipable/").size() == 1; }, "equipable-asked"));
    QVERIFY(s.settled());
    // Short swords, daggers and the helm can be equipped; the spells cannot.
    int equipable = 0;
    for (cards::Item* card : bag->items) {
      const bool fits = card->id == "2" || card->id == "24" || card->id == "33";
      QVERIFY2(looks(card, !fits, fits ? QStringList{collection::kEquipAction} : QStringList{}),
               qPrintable(card->name));
      if (fits) QCOMPARE(bag->items.indexOf(card), equipable++);
    }
    QCOMPARE(equipable, 4);

    cards::Item* sword = nullptr;
    for (cards::Item* card : bag->items)
      if (card->id == "24") sword = card;
    QVERIFY(sword);
    const QString swordName = sword->name;
    QVERIFY(s.pressCard(swordName));
    QVERIFY(s.waitFor([&] { return eq.allequipitem.value("erarm"); }, "sword-equipped"));
    QVERIFY(s.settled());
    QCOMPARE(s.lastForm("/V1/decks/equipment/"), "dbid=" + swordName.mid(1));
    QCOMPARE(eq.allequipitem.value("erarm")->name, swordName);
    QVERIFY(!bag->findItem(swordName));
    QCOMPARE(s.slotOf(swordName.mid(1).toLongLong()), QString("erarm"));

    s.clearRecords();
    QVERIFY(s.pressCard(name(helm)));
    QVERIFY(
        s.waitFor([&] { return eq.allequipitem.value("ehead") && eq.allequipitem.value("ehead")->name == name(helm); },
                  "helm-equipped"));
    QVERIFY(s.settled());
    QCOMPARE(s.calls("/V1/decks/equipable/").size(), 1);
    QCOMPARE(bag->items.first()->name, cap);
    QVERIFY(looks(bag->items.first(), false, {collection::kEquipAction}));
    QCOMPARE(s.slotOf(helm), QString("ehead"));
    QCOMPARE(s.slotOf(cap.mid(1).toLongLong()), QString());
    QVERIFY(s.inDeck(cap.mid(1).toLongLong()));
  }

  // With every finger slot taken the server asks for a choice: the four rings turn green, and a
  // tap on the one in `erfinger2` names "rfinger2"; that ring comes back to the deck.
  void aChoiceForFingerHighlightsTheFourRings() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    QList<qint64> rings;
    for (int i = 0; i < 4; ++i) {
      rings << s.give(45, true);
      QCOMPARE(QString::fromStdString(
                   s.api("POST", "/decks/equipment/", "dbid=" + QByteArray::number(rings.last())).value("ok", "")),
               QString("ok"));
    }
    const qint64 fifth = s.give(46, true);
    QVERIFY(s.startClient());
    QVERIFY(s.openDeck());
    collection::Equipment& eq = s.equipment();
    QVERIFY(s.press("bag.nextbag"));
    QVERIFY(s.settled());
    const QString second = eq.allequipitem.value("erfinger2")->name;
    s.clearRecords();
    QVERIFY(s.pressCard(name(fifth)));
    QVERIFY(s.settled());
    for (const QString& key : eq.allequipitem.keys()) {
      cards::Item* held = eq.allequipitem.value(key);
      const bool finger = key.contains("finger");
      QVERIFY2((held->greenf != nullptr) == finger, qPrintable(key));
      QCOMPARE(held->hasAction(collection::kChooseAction), finger);
    }
    QCOMPARE(eq.currkeyequip, QString("efinger"));

    s.clearRecords();
    QVERIFY(s.pressCard(second));
    QVERIFY(s.waitFor([&] { return eq.allequipitem.value("erfinger2")->name == name(fifth); }, "ring-chosen"));
    QVERIFY(s.settled());
    QCOMPARE(s.lastForm("/V1/decks/equipment/"), QString("dbid=%1&target=rfinger2").arg(fifth));
    QCOMPARE(s.cards().myLBag->items.first()->name, second);
    for (const QPointer<cards::Item>& held : eq.allequipitem) QVERIFY(!held->greenf);
    QCOMPARE(s.slotOf(fifth), QString("erfinger2"));
  }

  // A two-handed weapon takes the right hand and frees the left: the server names the left slot
  // in `goback` and the shield comes back to the deck.
  void aTwoHandedWeaponSendsTheShieldBack() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    const qint64 hammer = s.give(26, true);
    QVERIFY(s.startClient());
    QVERIFY(s.openDeck());
    collection::Equipment& eq = s.equipment();
    const QString shield = eq.allequipitem.value("elarm")->name;
    QVERIFY(s.press("bag.nextbag"));
    QVERIFY(s.settled());
    QVERIFY(s.pressCard(name(hammer)));
    QVERIFY(s.waitFor([&] { return eq.allequipitem.value("erarm"); }, "hammer-equipped"));
    QVERIFY(s.settled());
    QVERIFY(!eq.allequipitem.value("elarm"));
    QCOMPARE(s.cards().myLBag->items.first()->name, shield);
    QCOMPARE(s.slotOf(shield.mid(1).toLongLong()), QString());
  }

  // The player slides back before the equipable list arrives: the list changes nothing, the deck
  // keeps its full colour and the handler of page 1.
  void anEquipableReplyAfterSlidingBackChangesNothing() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    QVERIFY(s.startClient());
    QVERIFY(s.openDeck());
    s.clearRecords();
    // Both presses land before the event loop can deliver the reply.
    QVERIFY(s.press("bag.nextbag"));
    QVERIFY(s.press("bag.backbag"));
    QVERIFY(s.waitFor([&] { return s.calls("/V1/decks/equipable/").size() == 1; }, "equipable-asked"));
    QVERIFY(s.settled());
    for (cards::Item* card : s.cards().myLBag->items)
      QVERIFY2(looks(card, false, {collection::kBagAction}), qPrintable(card->name));
    QVERIFY(f.client->shown("bag.nextbag"));
    QCOMPARE(s.deck().onBack, 1);
  }

  // Leaving empties both lists and the slots, shows the menu, which asks for the summary again,
  // and looks for a pending game.
  void leavingEmptiesTheScreen() {
    E2EFixture f;
    CollectionSteps s(f);
    QVERIFY(s.prepare());
    QVERIFY(s.startClient());
    QVERIFY(s.openDeck());
    QVERIFY(s.press("bag.nextbag"));
    QVERIFY(s.settled());
    s.clearRecords();
    QVERIFY(s.leaveDeck());
    QVERIFY(
        s.waitFor([&] { return !s.calls("/V1/persos/").isEmpty() && !s.calls("/V1/games/").isEmpty(); }, "menu-asked"));
    QCOMPARE(s.cards().myLLib->getCount(), 0);
    QCOMPARE(s.cards().myLBag->getCount(), 0);
    QVERIFY(s.equipment().allequipitem.isEmpty());
    QVERIFY(!f.client->shown("bag"));
    QVERIFY(s.waitFor([&] { return f.client->ctl("bag")->x() == f.client->device().bagXback; }, "page-1"));
  }
};

QTEST_MAIN(CollectionDeck)
#include "collection_deck.moc"
