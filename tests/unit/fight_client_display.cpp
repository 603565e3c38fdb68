// What the fight board shows for the server's values: clocks, hurry bar,
// display sides of the seats, stat pictures, transaction row pictures.
#include "fight/ClockText.h"
#include "fight/Seats.h"
#include "fight/StatPictures.h"
#include "fight/Transactions.h"

#include <QtTest>

// Table tests of free functions and one static method that turn server values into what is drawn.
// No fixture, board or connection is involved, so each row is a plain input and its expected
// output. The LL suffixes in the rows matter: Qt Test checks the stored type against the column's,
// and a plain int would not match long long.
class FightClientDisplay : public QObject {
  Q_OBJECT
 private slots:
  void timeToString_data() {
    QTest::addColumn<long long>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zero") << 0LL << "0:00";
    QTest::newRow("five") << 5LL << "0:05";
    QTest::newRow("65") << 65LL << "1:05";
    // Minutes are not padded and seconds take two digits: 75 is one minute and 15 left over, so
    // 1:15.
    QTest::newRow("75") << 75LL << "1:15";
    QTest::newRow("600") << 600LL << "10:00";
    QTest::newRow("59") << 59LL << "0:59";
    // A clock that has run past its end stays at 0:00 instead of showing a minus sign.
    QTest::newRow("one below zero") << -1LL << "0:00";
    QTest::newRow("far below zero") << -125LL << "0:00";
  }
  void timeToString() {
    QFETCH(long long, seconds);
    QFETCH(QString, shown);
    QCOMPARE(fight::timeToString(seconds), shown);
  }

  void hurryBar_data() {
    QTest::addColumn<long long>("hurry");
    QTest::addColumn<double>("clockWidth");
    QTest::addColumn<int>("width");
    QTest::newRow("full") << 30LL << 120.0 << 120;
    QTest::newRow("half") << 15LL << 120.0 << 60;
    // Thirty is the full bar, so 29 of 30 on a width of 100 is 96.67, and the fraction is cut, not
    // rounded: 96.
    QTest::newRow("fraction cut") << 29LL << 100.0 << 96;
    QTest::newRow("empty") << 0LL << 120.0 << 0;
    QTest::newRow("never below zero") << -4LL << 120.0 << 0;
  }
  void hurryBar() {
    QFETCH(long long, hurry);
    QFETCH(double, clockWidth);
    QFETCH(int, width);
    QCOMPARE(fight::hurryBarWidth(hurry, clockWidth), width);
  }

  // Side 1 is the player's own, 2 the opponent's, and 0 means the text names no seat. Effects can
  // target a seat or a card, so card names must give 0 from either seat.
  void seatToSide_data() {
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QString>("pp");
    QTest::addColumn<int>("side");
    QTest::newRow("seat 1, own") << "P1"
                                 << "P1" << 1;
    QTest::newRow("seat 1, opponent") << "P2"
                                      << "P1" << 2;
    QTest::newRow("seat 2, own") << "P2"
                                 << "P2" << 1;
    QTest::newRow("seat 2, opponent") << "P1"
                                      << "P2" << 2;
    QTest::newRow("card name, seat 1") << "I12"
                                       << "P1" << 0;
    QTest::newRow("card name, seat 2") << "I12"
                                       << "P2" << 0;
    QTest::newRow("empty") << ""
                           << "P2" << 0;
  }
  void seatToSide() {
    QFETCH(QString, seat);
    QFETCH(QString, pp);
    QFETCH(int, side);
    QCOMPARE(fight::sideOf(seat, pp), side);
  }

  void statPicture_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<long long>("amount");
    QTest::addColumn<QString>("picture");
    QTest::newRow("damage") << "DMG" << -12LL << "heartminus";
    // The sign does not matter for DMG, which stays heartminus, nor for LIF, which stays heartplus
    // in the rows below.
    QTest::newRow("damage, positive") << "DMG" << 4LL << "heartminus";
    QTest::newRow("life lost") << "LIF" << -3LL << "heartplus";
    QTest::newRow("life won") << "LIF" << 3LL << "heartplus";
    QTest::newRow("int up") << "INT" << 3LL << "intplus";
    QTest::newRow("int down") << "INT" << -3LL << "intminus";
    // Zero counts as a loss for INT: the plus picture needs an amount above zero.
    QTest::newRow("int zero") << "INT" << 0LL << "intminus";
    QTest::newRow("wisdom down") << "WIZ" << -2LL << "wizplus";
    QTest::newRow("cons up") << "CONS" << 1LL << "consplus";
    QTest::newRow("cons down") << "CONS" << -1LL << "consminus";
    QTest::newRow("str down") << "STR" << -1LL << "strminus";
    QTest::newRow("dex up") << "DEX" << 2LL << "dexplus";
    QTest::newRow("action down") << "ACTION" << -1LL << "actionminus";
    QTest::newRow("time up") << "TIME" << 10LL << "timeplus";
    QTest::newRow("time down") << "TIME" << -10LL << "timeminus";
    QTest::newRow("burst is no stat") << "BURST" << 1LL << "";
    QTest::newRow("lower case is no stat") << "dmg" << 1LL << "";
  }
  void statPicture() {
    QFETCH(QString, kind);
    QFETCH(long long, amount);
    QFETCH(QString, picture);
    QCOMPARE(fight::statPicture(kind, amount), picture);
    // Ties the two functions together: a kind is a stat effect exactly when it has a picture. A
    // kind added to one of them must be added to the other.
    QCOMPARE(fight::isStatEffect(kind), !picture.isEmpty());
  }

  void rowRightPicture_data() {
    QTest::addColumn<QString>("img3");
    QTest::addColumn<double>("scale");
    QTest::newRow("small picture") << "/image/small.P1.jpg" << 0.9;
    QTest::newRow("begins with small.") << "small.jpg" << 0.29;
    QTest::newRow("second character") << "/small.jpg" << 0.29;
    // The position of "small" in the path decides. At index 0 or 1 the scale stays 0.29; from
    // index 2, as here, it is 0.9.
    QTest::newRow("third character") << "/ismall.jpg" << 0.9;
    QTest::newRow("large picture") << "/image/item/12.jpg" << 0.29;
    QTest::newRow("empty") << "" << 0.29;
  }
  void rowRightPicture() {
    QFETCH(QString, img3);
    QFETCH(double, scale);
    QCOMPARE(fight::Transactions::rightPictureScale(img3), scale);
  }
};

// This main creates a QCoreApplication without a GUI, so the functions tested here must not need
// pixmaps or widgets.
QTEST_GUILESS_MAIN(FightClientDisplay)
#include "fight_client_display.moc"
