// The sandbox's data: the catalogue the fight rules read, new players and
// their starter cards, experience and levels, tokens.
#include "catalogue/Catalogue.h"
#include "catalogue/ItemRecord.h"
#include "db/AccountStore.h"
#include "db/CharacterStore.h"
#include "db/Database.h"
#include "db/LibraryStore.h"
#include "db/PlayerFactory.h"
#include "db/WorldMapStore.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace sandbox;

// Works on the catalogue and the stores directly, without HTTP. Tests that need a full set of
// stores make a World of their own, so they share no players; the ones about files open their
// databases themselves.
class SandboxStoresTest : public QObject {
  Q_OBJECT

  struct World {
    Database db{QString()};
    AccountStore accounts{db.connectionName()};
    CharacterStore characters{db.connectionName()};
    LibraryStore library{db.connectionName()};
    // The fixed seed makes random choices the same in every run.
    QRandomGenerator random{3};
    PlayerFactory players{accounts, characters, library, random};
    bool open() { return db.open(nullptr); }
  };

  // A sign of 0 accepts any amount, 1 asks for one above zero and -1 for one below, so an amount
  // of 0 matches only sign 0. An empty type accepts items of every type.
  static bool hasEffect(const QString& kind, int sign, const QString& type = {}) {
    for (const CatalogueItem& item : catalogue())
      for (const CardEffect& e : item.effects)
        if (e.kind == kind && (sign == 0 || (sign > 0 ? e.amount > 0 : e.amount < 0)) &&
            (type.isEmpty() || item.type == type))
          return true;
    return false;
  }

 private slots:
  void catalogueCoversEveryKindAndLevel() {
    const auto& items = catalogue();
    QVERIFY(items.size() >= 48);
    QSet<int> ids;
    QSet<QString> types;
    QSet<int> levels;
    int withDesc = 0, withConditions = 0, withBounds = 0;
    // An effect of a new kind or target fails until it is added to these sets, which keeps the
    // list of what the cards can use explicit.
    static const QSet<QString> kinds = {"DMG",  "LIF",    "STR",  "INT",   "DEX",      "WIZ",
                                        "CONS", "ACTION", "TIME", "BURST", "BURSTALL", "STEAL"};
    static const QSet<QString> targets = {"opponent", "self", "card", "any"};
    for (const CatalogueItem& item : items) {
      QVERIFY2(!ids.contains(item.id), qPrintable(QString::number(item.id)));
      ids.insert(item.id);
      types.insert(item.type);
      levels.insert(item.level);
      QVERIFY(!item.nameEn.isEmpty() && !item.nameFr.isEmpty());
      // A description exists in both languages or in neither.
      QVERIFY(item.descEn.isEmpty() == item.descFr.isEmpty());
      QVERIFY(!item.effects.empty());
      QVERIFY(item.action >= 1 && item.nbuse >= 1);
      for (const CardEffect& e : item.effects) {
        QVERIFY2(kinds.contains(e.kind), qPrintable(e.kind));
        QVERIFY2(targets.contains(e.target), qPrintable(e.target));
      }
      withDesc += !item.descEn.isEmpty();
      withConditions += !item.equipConditions.isEmpty();
      withBounds += !item.bounds.isEmpty();
      // Compares addresses, not contents: findItem() must return the catalogue's own entry.
      // Pointers to items therefore stay usable between calls.
      QCOMPARE(findItem(item.id), &item);
    }
    // The sets must be equal, so both a type that has lost its last item and a type not listed
    // here fail.
    QCOMPARE(types, (QSet<QString>{"head", "neck", "body", "gauntlet", "arm", "finger", "feet", "artefact", "spell",
                                   "shield", "guild"}));
    QCOMPARE(levels, (QSet<int>{1, 2, 3, 4}));
    QVERIFY(withDesc > 0 && withDesc < int(items.size()));
    QVERIFY(withConditions > 0 && withBounds > 0);
    // An id outside the catalogue gives a null pointer, which callers have to check for.
    QCOMPARE(findItem(0), nullptr);
    QCOMPARE(findItem(100000), nullptr);
  }

  void firstItemsAreTheTutorialsFireballAndDagger() {
    // The ids 1 and 2 are fixed: the starter deck begins with them and the sign-up test looks for
    // them by number.
    const CatalogueItem* fireball = findItem(1);
    const CatalogueItem* dagger = findItem(2);
    QVERIFY(fireball && dagger);
    QCOMPARE(fireball->type, QString("spell"));
    QCOMPARE(fireball->effects.front().kind, QString("DMG"));
    QCOMPARE(fireball->effects.front().amount, 6);
    QCOMPARE(fireball->effects.front().target, QString("opponent"));
    QCOMPARE(dagger->type, QString("arm"));
    QCOMPARE(dagger->effects.front().kind, QString("DMG"));
    QCOMPARE(dagger->effects.front().amount, 3);
  }

  void spellsReachEveryRule_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("sign");
    // Seven stats in both directions give 14 rows, and the five below make 19. Damage and healing
    // are asked for with a positive amount, while the bursts and the steal ignore the sign.
    for (const char* stat : {"STR", "INT", "DEX", "WIZ", "CONS", "ACTION", "TIME"}) {
      QTest::addRow("%s up", stat) << QString(stat) << 1;
      QTest::addRow("%s down", stat) << QString(stat) << -1;
    }
    QTest::newRow("damage") << "DMG" << 1;
    QTest::newRow("heal") << "LIF" << 1;
    QTest::newRow("burst") << "BURST" << 0;
    QTest::newRow("burst all") << "BURSTALL" << 0;
    QTest::newRow("steal") << "STEAL" << 0;
  }

  void spellsReachEveryRule() {
    QFETCH(QString, kind);
    QFETCH(int, sign);
    // Only spells count here, so an effect found on a ring or a helmet would not satisfy the row.
    QVERIFY(hasEffect(kind, sign, "spell"));
  }

  void itemRecordFollowsTheLanguageAndOmitsEmptyBounds() {
    const CatalogueItem* fireball = findItem(1);
    const auto en = itemRecord(*fireball, "en");
    const auto fr = itemRecord(*fireball, "fr");
    QCOMPARE(QString::fromStdString(en["name"].get<std::string>()), fireball->nameEn);
    QCOMPARE(QString::fromStdString(fr["name"].get<std::string>()), fireball->nameFr);
    // A language other than French or English falls back to the English name.
    QCOMPARE(QString::fromStdString(itemRecord(*fireball, "de")["name"].get<std::string>()), fireball->nameEn);
    // The fireball has no bounds, and its record leaves the key out instead of sending an empty
    // list.
    QVERIFY(!en.contains("lstItemBound"));
    // Item 57 stands for the items with bounds, and its pointer is used unchecked. If it leaves
    // the catalogue, another item with bounds has to take its place here.
    const auto bound = itemRecord(*findItem(57), "en");
    QCOMPARE(bound["lstItemBound"]["items"].size(), size_t(findItem(57)->bounds.size()));
    QCOMPARE(en["lstItemEffect"]["items"][0]["lstEffectCondition"]["items"][0]["name"].get<std::string>(),
             fireball->effectConditions.front().toStdString());
  }

  void newPlayerGetsACharacterAndAStarterDeck() {
    World w;
    QVERIFY(w.open());
    // The choice 2, 3, 1 is what comes back below as Woman, Dwarf and Good.
    const qint64 id = w.players.create("DEVICE-1", "Alice", CharacterChoice{2, 3, 1, {}});
    QVERIFY(id > 0);
    // The new name is ignored too: the character found next is still Alice.
    QCOMPARE(w.players.create("DEVICE-1", "Other"), id);  // an existing identity keeps its account
    const auto c = w.characters.find(id);
    QVERIFY(c);
    QCOMPARE(c->pseudo, QString("Alice"));
    QCOMPARE(c->sex, QString("Woman"));
    QCOMPARE(c->race, QString("Dwarf"));
    QCOMPARE(c->align, QString("Good"));
    QCOMPARE(c->gold, 300);
    QCOMPARE(c->level, 1);
    QVERIFY(c->avatar >= 1 && c->avatar <= 39);

    const auto deck = w.library.deck(id);
    QVERIFY(deck.size() >= 10 && deck.size() <= 15);
    // The order of the deck is part of the check, with the fireball first and the dagger second.
    QCOMPARE(deck[0].itemId, 1);
    QCOMPARE(deck[1].itemId, 2);
    QSet<QString> usedSlots;
    for (const OwnedCard& card : deck) {
      QVERIFY(findItem(card.itemId));
      // Cards without an equip slot may be as many as they like, but no two worn cards can share a
      // slot.
      if (!card.equip.isEmpty()) {
        QVERIFY2(!usedSlots.contains(card.equip), qPrintable(card.equip));
        usedSlots.insert(card.equip);
      }
    }
    QVERIFY(usedSlots.size() >= 3);
    QVERIFY(w.library.cards(id).size() > deck.size());  // some cards wait in the library
  }

  void experienceRaisesTheLevel_data() {
    QTest::addColumn<int>("xp");
    QTest::addColumn<int>("level");
    // The rows fit one level for every full 100 points, starting at 1: 99 stays at 1, 100 gives 2,
    // and 350 gives 1 + 3 = 4.
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("just below") << 99 << 1;
    QTest::newRow("exactly 100") << 100 << 2;
    QTest::newRow("several levels") << 350 << 4;
  }

  void experienceRaisesTheLevel() {
    QFETCH(int, xp);
    QFETCH(int, level);
    World w;
    QVERIFY(w.open());
    const qint64 id = w.players.create("DEVICE-XP", "Xp");
    // The experience is paid in two parts, so the level has to follow from the total: 100 comes as
    // 50 + 50, and neither half would raise it. Subtracting the first half keeps odd numbers
    // whole, as 99 = 49 + 50.
    QVERIFY(w.characters.addReward(id, 25, xp / 2));
    QVERIFY(w.characters.addReward(id, 5, xp - xp / 2));
    const auto c = w.characters.find(id);
    QCOMPARE(c->xp, xp);
    QCOMPARE(c->level, level);
    // The 300 gold of a new character plus the two rewards, 25 + 5.
    QCOMPARE(c->gold, 330);
  }

  void onlyTheNewestTokenSignsIn() {
    World w;
    QVERIFY(w.open());
    const qint64 id = w.players.create("DEVICE-T", "Tok");
    const QString first = w.accounts.issueToken("DEVICE-T");
    const QString second = w.accounts.issueToken("DEVICE-T");
    QCOMPARE(w.accounts.userIdForToken(second), id);
    // Issuing the second token ended the first. Userid 0 means that nobody is signed in, which is
    // also the answer to an empty token.
    QCOMPARE(w.accounts.userIdForToken(first), 0);
    QCOMPARE(w.accounts.userIdForToken(QString()), 0);
    QVERIFY(w.accounts.issueToken("UNKNOWN").isEmpty());
    // The database holds no token that would sign in.
    QSqlQuery stored(QSqlDatabase::database(w.db.connectionName()));
    QVERIFY(stored.exec("SELECT token FROM accounts WHERE token IS NOT NULL"));
    while (stored.next()) {
      QVERIFY(!stored.value(0).toString().isEmpty());
      // The stored value is tried as a token itself and must not work, and it must differ from the
      // one handed out. Storing tokens as issued would break both checks.
      QCOMPARE(w.accounts.userIdForToken(stored.value(0).toString()), 0);
      QVERIFY(stored.value(0).toString() != second);
    }
  }

  void onlyWonWorldMapGamesMarkTheirPoint() {
    World w;
    QVERIFY(w.open());
    // This store is not part of World and needs its tables created before the first game is
    // recorded.
    WorldMapStore map(w.db.connectionName());
    QVERIFY(map.createTables());
    // Player 1 has game 10 at point 1 and game 11 at point 2, and player 2 has game 12 at point 1.
    // Only game 10 is won by its own player, so player 1 ends with point 1 alone.
    map.recordGame(10, 1, 1);
    map.recordGame(11, 1, 2);
    map.recordGame(12, 2, 1);
    map.recordWin(10, 1);
    map.recordWin(10, 1);  // paid twice changes nothing
    map.recordWin(12, 1);  // someone else's game
    map.recordWin(99, 1);  // not a world-map game
    QCOMPARE(map.wonPoints(1), QSet<int>{1});
    // This is what would catch the claim on game 12: point 1 is already won for player 1, so a
    // wrong mark could show only with player 2.
    QVERIFY(map.wonPoints(2).isEmpty());
  }

  void aDatabaseFileKeepsItsPlayers() {
    QTemporaryDir dir;
    const QString file = dir.filePath("sandbox.sqlite");
    qint64 id = 0;
    {
      Database db(file);
      QVERIFY(db.open(nullptr));
      AccountStore accounts(db.connectionName());
      id = accounts.create("DEVICE-F");
      QVERIFY(id > 0);
      QVERIFY(accounts.setTuto(id, 1));
    }
    Database again(file);
    QVERIFY(again.open(nullptr));
    AccountStore accounts(again.connectionName());
    QCOMPARE(accounts.userIdForIdentity("DEVICE-F"), id);
    QCOMPARE(accounts.find(id)->tuto, 1);
  }

  // A file written before accounts kept their language opens, and its players read as English.
  void anOlderDatabaseFileGainsTheLanguage() {
    QTemporaryDir dir;
    const QString file = dir.filePath("old.sqlite");
    {
      QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "old-schema");
      old.setDatabaseName(file);
      QVERIFY(old.open());
      QSqlQuery q(old);
      // This table has no column for the language, unlike the one the store uses today.
      QVERIFY(
          q.exec("CREATE TABLE accounts (userid INTEGER PRIMARY KEY AUTOINCREMENT, identity TEXT NOT NULL UNIQUE,"
                 " token TEXT, pushid TEXT NOT NULL DEFAULT '', tuto INTEGER NOT NULL DEFAULT 0)"));
      QVERIFY(q.exec("INSERT INTO accounts (identity, tuto) VALUES ('DEVICE-OLD', 1)"));
    }
    // Qt wants every QSqlDatabase and QSqlQuery of a connection gone before it is removed, which
    // is why both live in the block above.
    QSqlDatabase::removeDatabase("old-schema");
    Database db(file);
    QVERIFY(db.open(nullptr));
    AccountStore accounts(db.connectionName());
    const qint64 id = accounts.userIdForIdentity("DEVICE-OLD");
    QVERIFY(id > 0);
    QCOMPARE(accounts.find(id)->lang, QString("en"));
    // Writing a language and reading it back shows that it is really kept for the old account, and
    // that "en" was not just an answer given for want of a column.
    QVERIFY(accounts.setLang(id, "fr"));
    QCOMPARE(accounts.find(id)->lang, QString("fr"));
  }
};

QTEST_MAIN(SandboxStoresTest)
#include "sandbox_stores.moc"
