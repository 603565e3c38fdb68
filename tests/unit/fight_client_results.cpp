// The results screens fed with the game API's replies: won cards last to
// first, then gold and experience, and the replies that show neither.
#include "FightClientFixture.h"

#include "cards/Cards.h"
#include "fight/Results.h"
#include "platform/DisplayObject.h"

#include <QtTest>

namespace {

// Presses through the stage at the control's centre, so the control must be on screen first. A
// failed check returns from this helper only, not from the test.
void press(FightClientFixture& f, const QString& path) {
  platform::DisplayObject* o = f.main->ctl(path);
  QVERIFY2(o && o->isShown(), qPrintable(path));
  f.main->stage().pressAt(o->stageCentre());
}

}  // namespace

// Replies are handed straight to the handlers, so no request is made for them and each row
// controls the exact bytes.
class FightClientResults : public QObject {
  Q_OBJECT
 private slots:
  void resultsCheck_data() {
    QTest::addColumn<QByteArray>("reply");
    // Names the screen that must open; an empty text means that nothing changes, and "reset" that
    // the reconnect screen goes away.
    QTest::addColumn<QString>("outcome");
    QTest::newRow("a win") << QByteArray(R"({"gamesresults":{"res":"win","idg":5}})") << "victory";
    QTest::newRow("a defeat") << QByteArray(R"({"gamesresults":{"res":"loose","idg":5}})") << "loose";
    QTest::newRow("no result waits") << QByteArray(R"({"gamesresults":{"res":""}})") << "";
    QTest::newRow("another value") << QByteArray(R"({"gamesresults":{"res":"draw","idg":5}})") << "";
    // A gamesresults key of the wrong type counts as no result, not as a reset. The next row has
    // res but no gamesresults around it, and that does reset.
    QTest::newRow("results a text") << QByteArray(R"({"gamesresults":"win"})") << "";
    QTest::newRow("no results") << QByteArray(R"({"res":"win"})") << "reset";
    QTest::newRow("not JSON") << QByteArray("<html>") << "reset";
  }
  void resultsCheck() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, outcome);
    FightClientFixture f;
    // The reconnect screen is up: only a reset takes it away.
    f.main->show("reco");
    f.fight().results().onCheckVLComplete(reply);
    QCOMPARE(f.main->shown("victory"), outcome == "victory");
    QCOMPARE(f.main->shown("loose"), outcome == "loose");
    // Even a win or a defeat leaves the reconnect screen up.
    QCOMPARE(f.main->shown("reco"), outcome != "reset");
  }

  void rewardsShownOneByOne_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("gold");
    QTest::addColumn<QString>("xp");
    // Sent as 3, 24, 28 and shown from the end: 28 Shield, 24 Sword, 3 Light.
    QTest::newRow("three cards") << QByteArray(R"({"item":[{"id":3},{"id":24},{"id":28}],"gold":55,"xp":42})")
                                 << QStringList{"Shield", "Sword", "Light"} << "55 golds"
                                 << "42 XPs";
    // Going backwards, "x" comes first and is skipped, Sword is shown, then 999 is skipped. An
    // unknown id must not stop the walk or hold back the gold.
    QTest::newRow("a card the catalogue lacks")
        << QByteArray(R"({"item":[{"id":999},{"id":24},{"id":"x"}],"gold":3,"xp":2})") << QStringList{"Sword"}
        << "3 golds"
        << "2 XPs";
    QTest::newRow("no cards") << QByteArray(R"({"item":[],"gold":10,"xp":5})") << QStringList{} << "10 golds"
                              << "5 XPs";
    QTest::newRow("gold as text") << QByteArray(R"({"gold":"7","xp":"1"})") << QStringList{} << "7 golds"
                                  << "1 XPs";
    // Zero gold blanks the experience too, although xp is 5; the next row does the same with gold
    // absent.
    QTest::newRow("no gold") << QByteArray(R"({"item":[{"id":3}],"gold":0,"xp":5})") << QStringList{"Light"} << ""
                             << "";
    QTest::newRow("gold absent") << QByteArray(R"({"xp":5})") << QStringList{} << ""
                                 << "";
    QTest::newRow("not JSON") << QByteArray("<html>") << QStringList{} << ""
                              << "";
  }
  void rewardsShownOneByOne() {
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, cards);
    QFETCH(QString, gold);
    QFETCH(QString, xp);
    FightClientFixture f;
    // Needed before the reply, which brings ids only; the names shown come from this catalogue.
    f.main->catalogue().setBigdb(
        Json::parse(R"([{"id":3,"name":"Light"},{"id":24,"name":"Sword"},{"id":28,"name":"Shield"}])"));
    fight::Results& r = f.fight().results();
    r.doWin(5);
    QVERIFY(f.main->shown("victory"));
    r.onDoWinRew(reply);
    // Each press dismisses one card and brings up the next. Gold has to stay empty until the last
    // is gone; with no cards the loop is skipped and the totals are there right after the reply.
    for (const QString& name : cards) {
      QVERIFY2(f.main->shown("pitem"), qPrintable(name));
      QCOMPARE(f.main->text("pitem.nameg"), name);
      QVERIFY(f.main->text("victory.vgold").isEmpty());
      press(f, "pitem");
    }
    QVERIFY(!f.main->shown("pitem"));
    QCOMPARE(f.main->text("victory.vgold"), gold);
    QCOMPARE(f.main->text("victory.vxp"), xp);
    press(f, "victory.victory");
    QCOMPARE(f.main->cards().pitemanim, 0);
    QVERIFY(!f.main->shown("victory"));
    QVERIFY(f.main->shown("menub"));
  }

  void defeatShowsTheExperience() {
    FightClientFixture f;
    fight::Results& r = f.fight().results();
    // The screen opens before the experience is known, so its text is blank until doLooseEnd()
    // gets the reply.
    r.doLoose(5);
    QVERIFY(f.main->shown("loose"));
    QVERIFY(!f.main->shown("onfight"));
    QVERIFY(f.main->text("loose.vxp").isEmpty());
    r.doLooseEnd(R"({"xp":15})");
    QCOMPARE(f.main->text("loose.vxp"), QString("15 XPs"));
    press(f, "loose.loose");
    QVERIFY(!f.main->shown("loose"));
    QVERIFY(f.main->shown("menub"));
  }
};

QTEST_MAIN(FightClientResults)
#include "fight_client_results.moc"
