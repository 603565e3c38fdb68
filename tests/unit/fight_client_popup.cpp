// The player details popup: from the fight's last players message (either
// seat, either side) and from the game API's reply, good or not.
#include "FightClientFixture.h"

#include "fight/PlayerPopup.h"
#include "ui/Perso.h"

#include <QtTest>

namespace {

// The foe's twelve ability figures all differ, so a value drawn in the wrong field changes the
// compared line.
const QByteArray kPlayers =
    R"({"rettype":"players",)"
    R"("P1":{"id":7,"name":"Me","pimg":"/p/1.jpg","lev":3,"race":"Elf","align":"Good","sex":"F",)"
    R"("str":12,"gstr":14,"int":9,"gint":9,"dex":8,"gdex":7,"wis":6,"gwis":5,"action":3,"gaction":2,"con":11,"gcon":10},)"
    R"("P2":{"id":8,"name":"Foe","pimg":"/p/2.jpg","lev":4,"race":"Orc","align":"Evil","sex":"M",)"
    R"("str":20,"gstr":21,"int":1,"gint":2,"dex":3,"gdex":4,"wis":5,"gwis":6,"action":7,"gaction":8,"con":9,"gcon":10}})";

// Every text of the popup in one line.
QString shown(FightClientFixture& f) {
  // The order of these names fixes the order of the parts in kMe and kFoe; change them together.
  QStringList out;
  for (const char* n : {"nameg", "race", "level", "str", "gstr", "pint", "pgint", "dex", "gdex", "wis", "gwiz",
                        "paction", "pgaction", "pcons", "pgcons"})
    out << f.main->text(QString("pdisp.") + n);
  return out.join('|');
}

// The plain figure stands in brackets and its g counterpart follows bare: str 12 and gstr 14 give
// (12)|14. Race, align and sex share one field.
const QString kMe = "Me|Elf( Good F)|3|(12)|14|(9)|9|(8)|7|(6)|5|(3)|2|(11)|10";
const QString kFoe = "Foe|Orc( Evil M)|4|(20)|21|(1)|2|(3)|4|(5)|6|(7)|8|(9)|10";

// Portraits are children of the popup, so one left over from an earlier opening would make the
// count 2.
int portraits(FightClientFixture& f) {
  int n = 0;
  for (platform::DisplayObject* o : f.main->ctl("pdisp")->children()) n += dynamic_cast<ui::Perso*>(o) != nullptr;
  return n;
}

}  // namespace

// The rows cover two ways in: pdispdo() reads the stored players message, while pdispoffdo() takes
// an API reply.
class FightClientPopup : public QObject {
  Q_OBJECT
 private slots:
  void fromTheFight_data() {
    // pp is the seat this client holds. side is relative to the viewer: P1 means one's own side
    // and P2 the opponent, whatever the seat. From seat 2, side P1 therefore shows the record sent
    // as P2, which is kFoe.
    QTest::addColumn<QString>("pp");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("texts");
    QTest::newRow("seat 1, own side") << "P1"
                                      << "P1" << kMe;
    QTest::newRow("seat 1, opponent") << "P1"
                                      << "P2" << kFoe;
    QTest::newRow("seat 2, own side") << "P2"
                                      << "P1" << kFoe;
    QTest::newRow("seat 2, opponent") << "P2"
                                      << "P2" << kMe;
  }
  void fromTheFight() {
    QFETCH(QString, pp);
    QFETCH(QString, side);
    QFETCH(QString, texts);
    FightClientFixture f;
    f.present(pp);
    // Must come before pdispdo(), which sends no data of its own here and draws from this message.
    f.line(kPlayers);
    f.fight().pdispdo(side);
    QVERIFY(f.main->shown("pdisp"));
    QCOMPARE(shown(f), texts);
    // A second press shows one portrait, and closing removes it.
    f.fight().pdispdo(side);
    QCOMPARE(portraits(f), 1);
    f.fight().popup().pdispExit();
    QVERIFY(!f.main->shown("pdisp"));
    QCOMPARE(portraits(f), 0);
  }

  void fromTheApi_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("open");
    QTest::newRow("not JSON") << QByteArray("<html>") << false;
    QTest::newRow("an error") << QByteArray(R"({"error":"unknown player"})") << false;
    QTest::newRow("players a text") << QByteArray(R"({"players":"Foe"})") << false;
    // The list holds a usable name1, yet the popup stays closed: players has to be an object.
    QTest::newRow("players a list") << QByteArray(R"({"players":[{"name1":"Foe"}]})") << false;
    // API keys end in 1, unlike those of the fight message. Most abilities are left out, and the
    // popup still opens.
    QTest::newRow("a player") << QByteArray(R"({"players":{"name1":"Foe","race1":"Orc","align1":"Evil","sex1":"M",)"
                                            R"("lev1":4,"str1":20,"gstr1":21,"pimg1":"/p/2.jpg"}})")
                              << true;
  }
  void fromTheApi() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, open);
    FightClientFixture f;
    // Set by hand because no request precedes the reply here. The reply carries no id, so the
    // portrait's userid, checked at the end, has to come from this field.
    f.main->fight().popup().currpersoid = 8;
    f.fight().popup().pdispoffdo(reply);
    QCOMPARE(f.main->shown("pdisp"), open);
    if (!open) return;
    QCOMPARE(f.main->text("pdisp.nameg"), QString("Foe"));
    QCOMPARE(f.main->text("pdisp.race"), QString("Orc( Evil M)"));
    QCOMPARE(f.main->text("pdisp.str"), QString("(20)"));
    QCOMPARE(f.main->text("pdisp.gstr"), QString("21"));
    QVERIFY(f.fight().popup().myImage2);
    QVERIFY(json::looseEqual(f.fight().popup().myImage2->userid, 8));
  }

  // Nobody is offered as a friend to themselves: the button hides in one's own details, from the
  // fight or from the API, and shows again for the next player.
  void addFriendOnlyForOthers_data() {
    QTest::addColumn<QString>("source");  // "fight:" + side, or "api:" + the id asked for
    QTest::addColumn<bool>("offered");
    QTest::newRow("own side") << "fight:P1" << false;
    QTest::newRow("opponent") << "fight:P2" << true;
    QTest::newRow("own portrait") << "api:me" << false;
    // 7 is the id of P1 in kPlayers, the seat taken by present("P1"), so asking for it by number
    // must count as oneself just like "me". 8 is the foe.
    QTest::newRow("own user id") << "api:7" << false;
    QTest::newRow("a friend") << "api:8" << true;
  }
  void addFriendOnlyForOthers() {
    QFETCH(QString, source);
    QFETCH(bool, offered);
    FightClientFixture f;
    f.present("P1");
    f.line(kPlayers);
    fight::PlayerPopup& popup = f.fight().popup();
    // Everything after the first colon: "fight:P1" gives P1, "api:7" gives 7.
    const QString what = source.section(':', 1);
    // The first round starts from a fresh popup, the second right after an opponent's details. The
    // button must therefore be set at each opening, not left as the last player had it.
    for (const bool first : {true, false}) {
      // Before each case, another player's details: the button is back.
      if (!first) {
        popup.pdispdo("P2");
        QVERIFY(f.main->shown("pdisp.btnaddfriend"));
        popup.pdispExit();
      }
      if (source.startsWith("fight:")) {
        popup.pdispdo(what);
      } else {
        // The id asked for has to be recorded before the reply is handled. The reply is the same
        // for all api rows and has no id, so the request alone decides whether the button shows.
        popup.pdispoff2(what);
        popup.pdispoffdo(R"({"players":{"name1":"Someone","lev1":2}})");
      }
      QVERIFY(f.main->shown("pdisp"));
      QCOMPARE(f.main->shown("pdisp.btnaddfriend"), offered);
      // Closing here lets the second round open the opponent's details from a closed popup.
      popup.pdispExit();
    }
  }
};

QTEST_MAIN(FightClientPopup)
#include "fight_client_popup.moc"
