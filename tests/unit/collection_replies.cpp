// The deck editor and the market against replies of every bad shape: empty,
// not JSON, not an object, lists of the wrong type, entries without `dbid`,
// unknown catalogue ids, huge numbers, `col` naming no slot, `goback` not a
// list. Nothing crashes; each reply does what the screen promises for it, seen
// in one line of what the player sees. The API and the web host never answer,
// so no picture arrives and every flight lands at once.
#include "FightClientFixture.h"

#include "automation/Driver.h"
#include "cards/Cards.h"
#include "cards/Item.h"
#include "cards/ListItem.h"
#include "character/MenuHeader.h"
#include "collection/Collection.h"
#include "collection/DeckEditor.h"
#include "collection/Equipment.h"
#include "collection/Market.h"
#include "net/ApiClient.h"
#include "platform/ScrollPane.h"
#include "platform/TextField.h"
#include "ui/DialogueBox.h"

#include <QtTest>

namespace {

// Every later reply names its cards by these ids: 1, 2, 32 and 45 resolve here, while 99999 in the
// library rows deliberately does not.
const char* kCatalogue = R"([{"id":1,"name":"Fireball"},{"id":2,"name":"Dagger"},{"id":32,"name":"Leather Cap"},
  {"id":45,"name":"Copper Ring"}])";

// Cards appear in list order under their runtime name, which is "I" plus the `dbid`, not the
// catalogue name. A grey card gets "~" and a card with a text box gets its text in brackets, so an
// offer at 70 reads "I61(70)". An empty list gives an empty string.
QString cardsOf(const cards::ListItem* list) {
  QStringList out;
  for (const cards::Item* c : list->items)
    out << c->name + (c->greyf ? "~" : "") + (c->myTextBox ? "(" + c->myTextBox->text() + ")" : QString());
  return out.join(',');
}

// Wraps one complete client and feeds replies straight into the Complete handlers. The tests build
// a new one for each row, so no list, lock or dialogue carries over between rows.
struct Client {
  Client() {
    // The catalogue goes in before any list handler runs, because the entries of the replies refer
    // to it by `id`.
    f.main->catalogue().setBigdb(Json::parse(kCatalogue));
    f.main->show("menub", true);
  }
  collection::DeckEditor& deck() const { return f.main->collection().deck(); }
  collection::Equipment& equipment() const { return deck().equipment(); }
  collection::Market& market() const { return f.main->collection().market(); }
  cards::Cards& cards() const { return f.main->cards(); }
  // Taps that start a request set this flag and the matching reply has to clear it. The seen lines
  // print it as lock:0 or lock:1, so a reply that left the screen blocked would show up in the
  // comparison.
  bool locked() const { return f.main->collection().inMouseHandler; }

  // A press through the view on the card, away from its eye.
  void tap(const QString& card) {
    // The helper returns void because QVERIFY2 leaves the function with a bare return when the
    // press finds no card.
    automation::Driver d(*f.main);
    QVERIFY2(d.press("card:" + card), qPrintable(card));
  }
  // Gives the topmost dialogue as text@x,y, or "-" when none is open, so one comparison covers
  // both the message and its place.
  QString box() const {
    automation::Driver d(*f.main);
    ui::DialogueBox* b = d.topDialog();
    if (!b) return "-";
    return QString("%1@%2,%3").arg(b->libtxt->text()).arg(b->x()).arg(b->y());
  }
  // Label of the most recent request. It shows which call a tap or a reply led to, although no
  // answer ever comes back.
  QString lastCall() const { return f.main->api().myReqInfos.label; }

  // The deck editor open on page 1: two library cards, two deck cards, a cap in its slot.
  void openDeck() {
    // The screen has to open first, since the three handlers then fill its lists. The result is
    // exactly `kDeck`, so a change to these entries needs the same change there.
    f.main->godeck();
    deck().refreshMyLibComplete(R"({"library":[{"id":1,"dbid":11},{"id":45,"dbid":12}]})");
    deck().refreshMyBagComplete(R"({"deck":[{"id":1,"dbid":21},{"id":2,"dbid":22}]})");
    equipment().refreshMyEquipComplete(R"({"equipment":[{"id":32,"dbid":31,"equip":"ehead"}]})");
  }
  // Page 2 with the dagger equipable.
  void deckPage2() {
    // Only `dbid` 22 is equipable, so the deck turns from "I21,I22" into "I22,I21~": equipable
    // cards come first and the rest go grey.
    openDeck();
    deck().gonext();
    equipment().refreshMyEquipableComplete(R"({"equipable":[{"id":2,"dbid":22}]})");
  }
  QString deckSeen() const {
    QStringList held;
    // A slot key can be present without a card, so empty slots are skipped. The sort below keeps
    // the text independent of the order of the container.
    for (const QString& key : equipment().allequipitem.keys())
      if (equipment().allequipitem.value(key)) held << key + "=" + equipment().allequipitem.value(key)->name;
    held.sort();
    // The arg call with several strings fills %1 to %4 in one pass, and the separate call then
    // fills the remaining %5 with the lock.
    return QString("lib:%1 bag:%2 slots:%3 box:%4 lock:%5")
        .arg(cardsOf(cards().myLLib), cardsOf(cards().myLBag), held.join(','), box())
        .arg(locked());
  }

  // The market open on page 1: a card of mine, one of my offers, one offer of others at 40.
  void openMarket() {
    // No summary arrives here, so the gold is written by hand as 300. Rows that expect 300
    // afterwards prove that a reply left the amount alone.
    f.main->gomarket();
    market().refreshMyMLibComplete(R"({"library":[{"id":1,"dbid":51}]})");
    market().refreshMyMSoldComplete(R"({"sales":[{"id":2,"dbid":61,"price":70}]})");
    market().refreshMyMMarketComplete(R"({"sales":[{"id":45,"dbid":71,"price":40}]})");
    f.main->setText("market.gold", "300");
  }
  // Same idea as `deckSeen`, with the gold in place of the slots. Prices come out in brackets
  // through `cardsOf`.
  QString marketSeen() const {
    return QString("mlib:%1 msold:%2 mmarket:%3 gold:%4 box:%5 lock:%6")
        .arg(cardsOf(cards().myMLLib), cardsOf(cards().myMLSold), cardsOf(cards().myMLMarket),
             f.main->text("market.gold"), box())
        .arg(locked());
  }

  // Owns the client that all the accessors above reach through `main`, so pointers taken from them
  // are valid only as long as this Client.
  FightClientFixture f;
};

// State right after `openDeck`. A row that expects this constant says that the reply changed
// nothing visible and left no lock behind.
const QString kDeck = "lib:I11,I12 bag:I21,I22 slots:ehead=I31 box:- lock:0";
// State right after `openMarket`, used in the same way by the market rows. `marketMoves_data` also
// cuts it at "box:" to put a dialogue in.
const QString kMarket = "mlib:I51 msold:I61(70) mmarket:I71(40) gold:300 box:- lock:0";

// The shapes that are no reply at all, for every handler.
void noReplyRows(const char* handler, const QString& unchanged) {
  // "[1,2]" and "42" parse as JSON but are no objects, while "[[[[" does not parse at all. The
  // values streamed must match the caller's columns: handler, body, seen. The list type is spelled
  // out because auto cannot deduce pairs from nested braces.
  for (const auto& [row, body] : std::initializer_list<std::pair<const char*, const char*>>{
           {"empty", ""}, {"not JSON", "<html>oops"}, {"a list", "[1,2]"}, {"a number", "42"}, {"nested", "[[[["}})
    QTest::newRow(qPrintable(QString(handler) + " " + row)) << handler << QByteArray(body) << unchanged;
}

}  // namespace

// QtTest runs a slot ending in _data first and then calls its partner once per row, with QFETCH
// reading the columns by name and type.
class CollectionReplies : public QObject {
  Q_OBJECT

 private slots:
  void deckLists_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("seen");
    noReplyRows("library", kDeck);
    noReplyRows("deck", kDeck);
    noReplyRows("equipment", kDeck);
    // A value that holds no entries keeps the old list, as does a reply without the key. Only a
    // real collection replaces what is shown.
    QTest::newRow("library a number") << "library" << QByteArray(R"({"library":5})") << kDeck;
    QTest::newRow("library a text") << "library" << QByteArray(R"({"library":"I11"})") << kDeck;
    QTest::newRow("library missing") << "library" << QByteArray(R"({"deck":[]})") << kDeck;
    // The array itself is valid, so the old list is replaced. None of its entries has a `dbid`, so
    // nothing takes its place and the library ends up empty.
    QTest::newRow("library entries of no card") << "library" << QByteArray(R"({"library":[1,"x",null,[],{"id":1}]})")
                                                << "lib: bag:I21,I22 slots:ehead=I31 box:- lock:0";
    // The text "12" names the same card as the number 12, so I12 stays. I11 is absent from the
    // reply and goes, and I13 is new.
    QTest::newRow("library keeps, drops and adds")
        << "library" << QByteArray(R"({"library":[{"id":45,"dbid":"12"},{"id":1,"dbid":13}]})")
        << "lib:I12,I13 bag:I21,I22 slots:ehead=I31 box:- lock:0";
    // An object is accepted like an array: its values are the entries and the key "a" plays no
    // part.
    QTest::newRow("library an object of entries") << "library" << QByteArray(R"({"library":{"a":{"id":1,"dbid":11}}})")
                                                  << "lib:I11 bag:I21,I22 slots:ehead=I31 box:- lock:0";
    // A card needs a `dbid` to be listed, not a known catalogue id.
    QTest::newRow("library unknown item") << "library" << QByteArray(R"({"library":[{"id":99999,"dbid":14}]})")
                                          << "lib:I14 bag:I21,I22 slots:ehead=I31 box:- lock:0";
    // The `dbid` is not squeezed into an integer: 1e300 survives as the name I1e+300.
    QTest::newRow("library huge numbers") << "library" << QByteArray(R"({"library":[{"id":1e300,"dbid":1e300}]})")
                                          << "lib:I1e+300 bag:I21,I22 slots:ehead=I31 box:- lock:0";
    QTest::newRow("deck a number") << "deck" << QByteArray(R"({"deck":true})") << kDeck;
    // The entry without `dbid` is passed over and does not stand for I21, although both carry id
    // 1. I21 therefore leaves the deck.
    QTest::newRow("deck without dbid") << "deck" << QByteArray(R"({"deck":[{"id":1},{"id":2,"dbid":22}]})")
                                       << "lib:I11,I12 bag:I22 slots:ehead=I31 box:- lock:0";
    QTest::newRow("equipment a number") << "equipment" << QByteArray(R"({"equipment":3})") << kDeck;
    // "etail" is no slot and the second entry names none. The cap stays although the reply does
    // not mention it.
    QTest::newRow("equipment naming no slot")
        << "equipment" << QByteArray(R"({"equipment":[{"id":45,"dbid":40,"equip":"etail"},{"id":45,"dbid":41}]})")
        << kDeck;
    QTest::newRow("equipment without dbid")
        << "equipment" << QByteArray(R"({"equipment":[{"id":45,"equip":"eneck"}]})") << kDeck;
    // A valid entry fills its own slot and leaves the others as they were, so the cap is still on
    // the head next to the new ring.
    QTest::newRow("equipment a ring") << "equipment"
                                      << QByteArray(R"({"equipment":[{"id":45,"dbid":40,"equip":"erfinger2"}]})")
                                      << "lib:I11,I12 bag:I21,I22 slots:ehead=I31,erfinger2=I40 box:- lock:0";
  }
  // Only the chosen list gets the bad reply. The other two keep what `openDeck` gave them, so the
  // comparison also catches a handler that touches a list that is not its own.
  void deckLists() {
    QFETCH(QString, handler);
    QFETCH(QByteArray, body);
    QFETCH(QString, seen);
    Client c;
    c.openDeck();
    if (handler == "library") c.deck().refreshMyLibComplete(body);
    if (handler == "deck") c.deck().refreshMyBagComplete(body);
    if (handler == "equipment") c.equipment().refreshMyEquipComplete(body);
    QCOMPARE(c.deckSeen(), seen);
  }

  // The server agrees to a move with any body that is not a JSON object; the card lands on top of
  // the other list at once (no picture to fly). An object refuses: an add shows its `error` over
  // the deck, a removal shows nothing.
  void deckMoves_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("seen");
    // The tapped I11 leaves the library and goes in front of I21. In the removal below, I21 goes
    // in front of I11 in the same way.
    const QString added = "lib:I12 bag:I11,I21,I22 slots:ehead=I31 box:- lock:0";
    const QString removed = "lib:I21,I11,I12 bag:I22 slots:ehead=I31 box:- lock:0";
    // "[1]" and "\"ok\"" parse but are no objects, so they count as agreement just like the two
    // bodies that do not parse.
    for (const char* body : {"", "<html>", "[1]", "\"ok\""}) {
      QTest::newRow(qPrintable(QString("add ") + body)) << "add" << QByteArray(body) << added;
      QTest::newRow(qPrintable(QString("remove ") + body)) << "remove" << QByteArray(body) << removed;
    }
    const QSizeF box = ui::DialogueBox::size();
    // The expected x is 667 minus a quarter of the box's width. It is computed from the box's own
    // size, so a resized box does not break the row.
    QTest::newRow("add refused") << "add" << QByteArray(R"({"error":"Deck full"})")
                                 << QString("lib:I11,I12 bag:I21,I22 slots:ehead=I31 box:Deck full@%1,375 lock:0")
                                        .arg(1334 / 2.0 - box.width() / 4);
    // An empty object still refuses the move, but without an `error` there is no text to show, so
    // no box opens.
    QTest::newRow("add refused without a reason") << "add" << QByteArray("{}") << kDeck;
    // A reason that is not text is still shown, here as "5".
    QTest::newRow("add refused with a number")
        << "add" << QByteArray(R"({"error":5})")
        << QString("lib:I11,I12 bag:I21,I22 slots:ehead=I31 box:5@%1,375 lock:0").arg(1334 / 2.0 - box.width() / 4);
    QTest::newRow("remove refused") << "remove" << QByteArray(R"({"error":"Too small"})") << kDeck;
  }
  void deckMoves() {
    QFETCH(QString, handler);
    QFETCH(QByteArray, body);
    QFETCH(QString, seen);
    Client c;
    c.openDeck();
    c.tap(handler == "add" ? "I11" : "I21");
    // Proves that the tap started a move. Without this check the final lock:0 could simply mean
    // that the lock was never taken.
    QVERIFY(c.locked());
    if (handler == "add")
      c.deck().addToBagComplete(body);
    else
      c.deck().removeFromBagComplete(body);
    QCOMPARE(c.deckSeen(), seen);
  }

  // Refusals one after the other leave one box, and leaving takes it away with the screen.
  void aRefusalReplacesTheBoxOfTheLastOne() {
    Client c;
    c.openDeck();
    platform::DisplayObject* bag = c.f.main->ctl("bag");
    // Counts direct children of the screen. `topDialog` would return one box even if an older one
    // were still lying beneath it.
    auto boxes = [&] {
      int n = 0;
      for (platform::DisplayObject* child : bag->children()) n += dynamic_cast<ui::DialogueBox*>(child) != nullptr;
      return n;
    };
    for (const char* reason : {R"({"error":"First"})", R"({"error":"Second"})"}) {
      // The card is tapped again each time, so each refusal answers a move of its own. That also
      // needs the first refusal to have released the lock.
      c.tap("I11");
      c.deck().addToBagComplete(reason);
    }
    QCOMPARE(boxes(), 1);
    // Only the text before "@" matters here; the position is covered by `deckMoves`.
    QCOMPARE(c.box().section('@', 0, 0), QString("Second"));
    c.deck().exitDoBag();
    QCOMPARE(boxes(), 0);
  }

  // Equip replies after a tap on the equipable dagger (page 2: the fireball grey). "ok" fills the
  // slot the reply names, sends the slot's card back to the top of the deck and asks for the
  // equipable list; anything the screen cannot place asks for it too, so that the deck can be
  // tapped again, and changes nothing else.
  void equipReplies_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("lastCall");
    // The state `deckPage2` leaves behind, with the fireball grey after the dagger.
    const QString unchanged = "lib:I11,I12 bag:I22,I21~ slots:ehead=I31 box:- lock:0";
    // The dagger takes the head slot and the cap returns to the front of the deck. The reply says
    // "head" while the slot key is "ehead".
    const QString capBack = "lib:I11,I12 bag:I31,I21~ slots:ehead=I22 box:- lock:0";
    const QString asked = "refreshMyEquipable";
    for (const char* body : {"", "<html>", "[[["})
      QTest::newRow(qPrintable(QString("not JSON ") + body)) << QByteArray(body) << unchanged << asked;
    QTest::newRow("a list") << QByteArray("[1]") << unchanged << asked;
    QTest::newRow("ok into a taken slot") << QByteArray(R"({"ok":"ok","col":"head"})") << capBack << asked;
    // Nothing was on the right arm, so no card comes back and the deck keeps only the grey
    // fireball.
    QTest::newRow("ok into a free slot") << QByteArray(R"({"ok":"ok","col":"rarm","goback":[]})")
                                         << "lib:I11,I12 bag:I21~ slots:ehead=I31,erarm=I22 box:- lock:0" << asked;
    QTest::newRow("ok naming no slot") << QByteArray(R"({"ok":"ok","col":"tail"})") << unchanged << asked;
    QTest::newRow("ok without col") << QByteArray(R"({"ok":"ok"})") << unchanged << asked;
    QTest::newRow("goback not a list") << QByteArray(R"({"ok":"ok","col":"head","goback":5})") << capBack << asked;
    QTest::newRow("goback of texts") << QByteArray(R"({"ok":"ok","col":"head","goback":["ehead",null]})") << capBack
                                     << asked;
    // One name is an empty slot and the other no slot at all. Neither may add a card to the deck;
    // only the displaced cap returns.
    QTest::newRow("goback naming an empty slot")
        << QByteArray(R"({"ok":"ok","col":"head","goback":[{"col":"eneck"},{"col":"etail"}]})") << capBack << asked;
    // No finger slot holds a card, so there would be nothing to tap. The handler asks for the
    // equipable list instead of waiting for a choice.
    QTest::newRow("choose with nothing to choose")
        << QByteArray(R"({"ok":"choose","col":"finger"})") << unchanged << asked;
    QTest::newRow("choose naming no kind") << QByteArray(R"({"ok":"choose","col":"head"})") << unchanged << asked;
    const QSizeF box = ui::DialogueBox::size();
    // On page 2 the box belongs at 1334 minus half its width, twice the x of a refused add on page
    // 1.
    QTest::newRow("refused") << QByteArray(R"({"ok":"no","error":"Not equipable"})")
                             << QString("lib:I11,I12 bag:I22,I21~ slots:ehead=I31 box:Not equipable@%1,375 lock:0")
                                    .arg(1334 - box.width() / 2)
                             << asked;
    // An array that contains "ok" is not the text "ok", so the dagger stays in the deck.
    QTest::newRow("ok of the wrong type") << QByteArray(R"({"ok":["ok"],"col":"head"})") << unchanged << asked;
  }
  void equipReplies() {
    QFETCH(QByteArray, body);
    QFETCH(QString, seen);
    QFETCH(QString, lastCall);
    Client c;
    c.deckPage2();
    c.tap("I22");
    // The tap remembers the card in `itto`, as the reply names only a slot. It also takes the
    // equip handler off that card, so a second tap cannot send it again before the list is
    // refreshed.
    QCOMPARE(c.equipment().itto.data(), c.cards().myLBag->findItem("I22"));
    QVERIFY(!c.cards().myLBag->findItem("I22")->hasAction(collection::kEquipAction));
    c.equipment().equipComplete(body);
    QCOMPARE(c.deckSeen(), seen);
    QCOMPARE(c.lastCall(), lastCall);
  }

  // The equipable list after the player slid back to page 1 changes nothing: the deck keeps its full
  // colour and the handler of page 1. Lists of the wrong shape leave the deck grey, without handlers.
  void equipableReplies_data() {
    QTest::addColumn<bool>("slidBack");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("bag");
    QTest::newRow("on page 2") << false << QByteArray(R"({"equipable":[{"dbid":22}]})") << "I22,I21~";
    // The same body as the row above, but it arrives too late: the deck keeps its original order
    // and no card goes grey.
    QTest::newRow("after sliding back") << true << QByteArray(R"({"equipable":[{"dbid":22}]})") << "I21,I22";
    QTest::newRow("a number") << false << QByteArray(R"({"equipable":7})") << "I21~,I22~";
    // Matching goes by `dbid` alone. The entry with id 2 is the dagger's catalogue id, yet I22
    // stays grey.
    QTest::newRow("unknown cards") << false << QByteArray(R"({"equipable":[{"dbid":999},{"id":2}]})") << "I21~,I22~";
    QTest::newRow("not JSON") << false << QByteArray("nope") << "I21~,I22~";
  }
  void equipableReplies() {
    QFETCH(bool, slidBack);
    QFETCH(QByteArray, body);
    QFETCH(QString, bag);
    Client c;
    c.openDeck();
    c.deck().gonext();
    if (slidBack) c.deck().goback();
    c.equipment().refreshMyEquipableComplete(body);
    QCOMPARE(cardsOf(c.cards().myLBag), bag);
    for (cards::Item* card : c.cards().myLBag->items) {
      // The two handlers exclude each other: every deck card has the bag handler on page 1, and on
      // page 2 only the coloured cards have the equip handler.
      QCOMPARE(card->hasAction(collection::kBagAction), slidBack);
      QCOMPARE(card->hasAction(collection::kEquipAction), !slidBack && !card->greyf);
    }
  }

  // A choice highlights the cards of the kind's slots only; a tap names the chosen slot without its
  // "e", and the answer sends that slot's card back to the deck.
  void aChoiceNamesTheTappedSlot() {
    Client c;
    c.deckPage2();
    // Gives both arm slots a card, so the choice has two candidates. The cap stays on the head as
    // the slot that must not light up.
    c.equipment().refreshMyEquipComplete(
        R"({"equipment":[{"id":2,"dbid":32,"equip":"erarm"},{"id":2,"dbid":33,"equip":"elarm"}]})");
    c.tap("I22");
    c.equipment().equipComplete(R"({"ok":"choose","col":"arm"})");
    for (const QString key : {"ehead", "erarm", "elarm"}) {
      cards::Item* held = c.equipment().allequipitem.value(key);
      const bool candidate = key != "ehead";
      QCOMPARE(held->greenf != nullptr, candidate);
      QCOMPARE(held->hasAction(collection::kChooseAction), candidate);
    }
    c.tap("I33");
    QCOMPARE(c.f.main->api().myReqInfos.label, QString("mouseDownHandlerAddEquip"));
    QCOMPARE(c.equipment().currkeyequip, QString("elarm"));
    // One tap ends the choice for all slots, so the highlight goes from the card not chosen as
    // well.
    for (const QPointer<cards::Item>& held : c.equipment().allequipitem) QVERIFY(!held->greenf);
    c.equipment().equipTargetComplete(R"({"ok":"ok","col":"larm"})");
    // I33 leaves the left arm for the front of the deck and I22 takes its place. I32 on the right
    // arm is untouched.
    QCOMPARE(c.deckSeen(), "lib:I11,I12 bag:I33,I21~ slots:ehead=I31,elarm=I22,erarm=I32 box:- lock:0");
  }

  void marketReplies_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("seen");
    noReplyRows("mlib", kMarket);
    noReplyRows("msold", kMarket);
    noReplyRows("mmarket", kMarket);
    QTest::newRow("mmarket sales a number") << "mmarket" << QByteArray(R"({"sales":1})") << kMarket;
    // All four offers are listed whatever their price. "x" and -5 give no price text, and 1e300 is
    // capped at 2147483647, the largest 32-bit int.
    QTest::newRow("mmarket prices of every kind")
        << "mmarket"
        << QByteArray(R"({"sales":[{"id":45,"dbid":71,"price":40},{"id":1,"dbid":72,"price":"x"},)"
                      R"({"id":1,"dbid":73,"price":1e300},{"id":1,"dbid":74,"price":-5}]})")
        << "mlib:I51 msold:I61(70) mmarket:I71(40),I72,I73(2147483647),I74 gold:300 box:- lock:0";
    // The list is valid, so it replaces the old one, but its only entry has no `dbid` and is
    // dropped. My offers end up empty.
    QTest::newRow("msold without dbid") << "msold" << QByteArray(R"({"sales":[{"id":2,"price":70}]})")
                                        << "mlib:I51 msold: mmarket:I71(40) gold:300 box:- lock:0";
  }
  void marketReplies() {
    QFETCH(QString, handler);
    QFETCH(QByteArray, body);
    QFETCH(QString, seen);
    Client c;
    c.openMarket();
    if (handler == "mlib") c.market().refreshMyMLibComplete(body);
    if (handler == "msold") c.market().refreshMyMSoldComplete(body);
    if (handler == "mmarket") c.market().refreshMyMMarketComplete(body);
    QCOMPARE(c.marketSeen(), seen);
  }

  // Sell, withdraw and buy replies. A sale or a withdrawal is refused by `error` only; a purchase
  // is done by `ok` "ok" only, and anything else loads the market again (its list empties first).
  void marketMoves_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("seen");
    // Half the box's width is taken off the middle of the page: 667 on page 1 and 2001 on page 2.
    const qreal page1 = 1334 / 2.0 - ui::DialogueBox::size().width() / 2;
    const qreal page2 = 1334 * 1.5 - ui::DialogueBox::size().width() / 2;
    const QString sold = "mlib: msold:I51,I61(70) mmarket:I71(40) gold:300 box:- lock:0";
    // The withdrawn card keeps its price text in my library, whereas the card just sold above
    // shows none.
    const QString withdrawn = "mlib:I61(70),I51 msold: mmarket:I71(40) gold:300 box:- lock:0";
    // Unlike the deck moves, a body that does not parse never counts as agreement here. Even a
    // purchase leaves the lists alone and only releases the lock.
    for (const char* body : {"", "<html>", "[[["}) {
      QTest::newRow(qPrintable(QString("sell ") + body)) << "sell" << QByteArray(body) << kMarket;
      QTest::newRow(qPrintable(QString("withdraw ") + body)) << "withdraw" << QByteArray(body) << kMarket;
      QTest::newRow(qPrintable(QString("buy ") + body)) << "buy" << QByteArray(body) << kMarket;
    }
    QTest::newRow("sell done") << "sell" << QByteArray("{}") << sold;
    // A list cannot carry an `error`, so it counts as a completed sale.
    QTest::newRow("sell a list") << "sell" << QByteArray("[1]") << sold;
    QTest::newRow("sell refused")
        << "sell" << QByteArray(R"({"error":"Too dear"})")
        << QString("%1box:Too dear@%2,375 lock:0").arg(kMarket.left(kMarket.indexOf("box:"))).arg(page1);
    QTest::newRow("withdraw done") << "withdraw" << QByteArray("{}") << withdrawn;
    QTest::newRow("withdraw refused") << "withdraw" << QByteArray(R"({"error":"Not yours"})") << kMarket;
    // `cheap` is the price of the next offer of the same card. At 150 the card stays on the market
    // with the new price, and the gold follows `balance`.
    QTest::newRow("buy, another offer stays") << "buy" << QByteArray(R"({"ok":"ok","cheap":150,"balance":260})")
                                              << "mlib:I51 msold:I61(70) mmarket:I71(150) gold:260 box:- lock:0";
    // With `cheap` at 0 no offer is left, so the card moves to my library with its old price text.
    // A `balance` of 0 is a real amount and is shown.
    QTest::newRow("buy the last") << "buy" << QByteArray(R"({"ok":"ok","cheap":0,"balance":0})")
                                  << "mlib:I71(40),I51 msold:I61(70) mmarket: gold:0 box:- lock:0";
    // A missing `cheap` works like 0, while a missing `balance` leaves the gold at 300. Values of
    // the wrong type are treated the same way two rows below.
    QTest::newRow("buy without cheap or balance")
        << "buy" << QByteArray(R"({"ok":"ok"})") << "mlib:I71(40),I51 msold:I61(70) mmarket: gold:300 box:- lock:0";
    // The price is capped at the int maximum, but the balance is shown as it came.
    QTest::newRow("buy with huge numbers") << "buy" << QByteArray(R"({"ok":"ok","cheap":1e300,"balance":1e300})")
                                           << "mlib:I51 msold:I61(70) mmarket:I71(2147483647) gold:1e+300 box:- lock:0";
    QTest::newRow("buy with values of the wrong type")
        << "buy" << QByteArray(R"({"ok":"ok","cheap":"x","balance":{"a":1}})")
        << "mlib:I71(40),I51 msold:I61(70) mmarket: gold:300 box:- lock:0";
    // The market list is empty because the reload has been requested and never answered. The box
    // sits on page 2, where purchases are made.
    QTest::newRow("buy refused")
        << "buy" << QByteArray(R"({"ok":"ko","error":"Not enough gold"})")
        << QString("mlib:I51 msold:I61(70) mmarket: gold:300 box:Not enough gold@%1,375 lock:0").arg(page2);
    QTest::newRow("buy a list") << "buy" << QByteArray("[1]")
                                << "mlib:I51 msold:I61(70) mmarket: gold:300 box:- lock:0";
  }
  void marketMoves() {
    QFETCH(QString, handler);
    QFETCH(QByteArray, body);
    QFETCH(QString, seen);
    Client c;
    c.openMarket();
    automation::Driver d(*c.f.main);
    if (handler == "sell") {
      // A sale takes three steps: the tap opens the dialogue, a price is typed, and the first
      // button sends it. A withdrawal has no dialogue, so its tap alone takes the lock.
      c.tap("I51");
      QVERIFY(d.type("25"));
      QVERIFY(d.press("dialog.b1"));
      QCOMPARE(c.lastCall(), QString("doSell"));
      QVERIFY(c.locked());
      c.market().sellComplete(body);
    } else if (handler == "withdraw") {
      c.tap("I61");
      QVERIFY(c.locked());
      c.market().withdrawComplete(body);
    } else {
      // The offers of others are on page 2, so the screen has to move there before the tap.
      c.market().gomnext();
      c.tap("I71");
      QVERIFY(d.press("dialog.b1"));
      QCOMPARE(c.lastCall(), QString("buyThis"));
      QVERIFY(c.locked());
      c.market().buyComplete(body);
      // Refused or not understood, the purchase loads the market again.
      const QString tag = QTest::currentDataTag();
      // The check relies on the row names: "buy refused" and "buy a list" match. Renaming either
      // would silently skip it.
      if (tag.contains("refused") || tag.contains("a list")) QCOMPARE(c.lastCall(), QString("refreshMyMMarket"));
    }
    QCOMPARE(c.marketSeen(), seen);
  }

  // The whole text must be a number above zero: "00" is digits but worth nothing, and "12ab" is
  // not accepted for its leading 12.
  void acceptablePrices_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("sent");
    QTest::newRow("25") << "25" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("00") << "00" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("digits then letters") << "12ab" << false;
    QTest::newRow("negative") << "-3" << false;
  }
  void acceptablePrices() {
    QFETCH(QString, typed);
    QFETCH(bool, sent);
    QCOMPARE(collection::Market::acceptablePrice(typed), sent);
  }

  // The guild filter is decided at each opening from the latest summary.
  void theGuildFilterFollowsTheLatestSummary() {
    Client c;
    // One client goes through all four values, so the filter has to appear at 7 and disappear
    // again at null. The text "7" counts like the number.
    for (const char* lord : {"8", "7", "\"7\"", "null"}) {
      c.f.main->header().getMyPersoComplete(QByteArray(R"({"name":"Me","gllord":)") + lord + "}");
      const bool isLord = QByteArray(lord).contains('7');
      c.f.main->godeck();
      QCOMPARE(c.f.main->shown("bag.eguilds"), isLord);
      // Each screen is left before the next one opens, so every pass tests a fresh opening.
      c.deck().exitDoBag();
      c.f.main->gomarket();
      c.market().gomnext();
      QCOMPARE(c.f.main->shown("market.eguilds"), isLord);
      c.market().exitDoMarket();
    }
  }

  // A swipe scrolls the pane under it, on whatever page the screen has slid to.
  void aSwipeScrollsThePaneUnderIt() {
    Client c;
    c.openDeck();
    Json many = Json::array();
    // Twelve cards with the same catalogue id but different `dbid`s, enough to overflow the pane.
    // The library gets them too, so it could scroll if the swipe reached the wrong pane.
    for (int dbid = 100; dbid < 112; ++dbid) many.push_back({{"id", 1}, {"dbid", dbid}});
    c.deck().refreshMyBagComplete(QByteArray::fromStdString(Json{{"deck", many}}.dump()));
    c.deck().refreshMyLibComplete(QByteArray::fromStdString(Json{{"library", many}}.dump()));
    platform::ScrollPane* lib = c.deck().view().myLib;
    platform::ScrollPane* bag = c.deck().view().myBag;
    QVERIFY(bag->maxVerticalScrollPosition() > 0);
    c.deck().gonext();
    platform::DisplayObject* screen = c.f.main->ctl("bag");
    // The swipe is given a scene point, so the slide must have finished before the pane's position
    // is converted.
    QVERIFY(automation::Driver::waitUntil([&] { return screen->x() == c.f.main->device().bagXnext; }, 5000));
    c.deck().onSwipeBag(bag->mapToScene(QPointF(200, 300)), -1);
    // A swipe moves the pane by 400 at most and stops at the end of the list, whichever comes
    // first.
    const qreal down = std::min<qreal>(400, bag->maxVerticalScrollPosition());
    QVERIFY(automation::Driver::waitUntil([&] { return bag->verticalScrollPosition() == down; }, 5000));
    QCOMPARE(lib->verticalScrollPosition(), 0.0);
    c.deck().onSwipeBag(bag->mapToScene(QPointF(200, 300)), 1);
    QVERIFY(automation::Driver::waitUntil([&] { return bag->verticalScrollPosition() == 0; }, 5000));
  }
};

// Supplies main with a Qt application. The moc include after it is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(CollectionReplies)
#include "collection_replies.moc"
