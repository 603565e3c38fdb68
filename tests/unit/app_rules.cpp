// The main object's pure rules: screen layout per stage, device kind,
// release numbers and the device identity.
#include "app/DeviceIdentity.h"
#include "app/ScreenLayout.h"
#include "app/Startup.h"

#include <QRegularExpression>
#include <QTest>

// The rows are worked results for fixed inputs, so a changed constant in a rule shows up here as a
// changed number.
class AppRules : public QObject {
  Q_OBJECT
 private slots:
  void screenPlacement_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("ipad");
    QTest::addColumn<QSizeF>("designed");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("x");
    QTest::addColumn<qreal>("y");
    // Across, the board is centred after scaling: (1334 - 1000 * 1.02) / 2 = 157. Down, centring
    // would give 69, and the board sits 90 lower.
    QTest::newRow("board wide") << "onfight" << 1334 << 750 << false << QSizeF(1000, 600) << 1.02 << 157.0 << 159.0;
    QTest::newRow("board 1280") << "onfight" << 1280 << 720 << false << QSizeF(1000, 600) << 1.02 << 130.0 << 144.0;
    // Centring at 0.77 would give 127 and 153; the board goes 55 further right and 69 higher.
    QTest::newRow("board ipad") << "onfight" << 1024 << 768 << true << QSizeF(1000, 600) << 0.77 << 182.0 << 84.0;
    // Plain centring at full size: (1136 - 1000) / 2 = 68 and (640 - 600) / 2 = 20.
    QTest::newRow("board other") << "onfight" << 1136 << 640 << false << QSizeF(1000, 600) << 1.0 << 68.0 << 20.0;
    QTest::newRow("bag wide") << "bag" << 1334 << 750 << false << QSizeF(2000, 800) << 1.01 << -222.0 << -55.0;
    QTest::newRow("bag ipad") << "bag" << 1024 << 768 << true << QSizeF(2000, 800) << 0.825 << -97.6 << 14.0;
    // The market is two stages wide, 2 * 1334 = 2668, so x 0 shows its first half. The -1334 in
    // pagePositions_data() brings in the second.
    QTest::newRow("market wide") << "market" << 1334 << 750 << false << QSizeF(2668, 900) << 1.0 << 0.0 << -255.0;
    QTest::newRow("market ipad") << "market" << 1024 << 768 << true << QSizeF(2668, 900) << 0.8 << 200.0 << 34.0;
    QTest::newRow("pdisp ipad") << "pdisp" << 1024 << 768 << true << QSizeF(900, 700) << 0.75 << 170.0 << 10.0;
    QTest::newRow("pdisp wide") << "pdisp" << 1334 << 750 << false << QSizeF(900, 700) << 1.0 << 217.0 << 25.0;
    QTest::newRow("guilds ipad") << "guilds" << 1024 << 768 << true << QSizeF(1000, 700) << 0.8 << 120.0 << 34.0;
    QTest::newRow("chra ipad") << "chra" << 1024 << 768 << true << QSizeF(1000, 700) << 0.9 << 62.0 << 69.0;
    QTest::newRow("chal ipad") << "chal" << 1024 << 768 << true << QSizeF(1000, 700) << 0.8 << 112.0 << 104.0;
    QTest::newRow("friends ipad") << "friends" << 1024 << 768 << true << QSizeF(1000, 700) << 0.8 << 112.0 << 104.0;
    // A screen wider than the stage gets a negative x, so that it overhangs equally on both sides:
    // (1024 - 1334) / 2 = -155.
    QTest::newRow("menu anywhere") << "menub" << 1024 << 768 << true << QSizeF(1334, 750) << 1.0 << -155.0 << 9.0;
  }
  void screenPlacement() {
    QFETCH(QString, screen);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, ipad);
    QFETCH(QSizeF, designed);
    QFETCH(qreal, scale);
    QFETCH(qreal, x);
    QFETCH(qreal, y);
    ScreenLayout rules(w, h, ipad);
    const ScreenPlacement p = rules.place(screen, designed);
    QCOMPARE(p.scale, scale);
    // QCOMPARE allows a relative error, which is of no use where 0 is expected, as for the
    // market's x; hence a fixed tolerance.
    QVERIFY2(qAbs(p.x - x) < 0.01, qPrintable(QString::number(p.x)));
    QVERIFY2(qAbs(p.y - y) < 0.01, qPrintable(QString::number(p.y)));
  }

  void pagePositions_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("ipad");
    QTest::addColumn<QList<int>>("pages");  // bagXnext, bagXback, bagXMnext, bagXMback
    // The two back positions are the x values that screenPlacement_data() expects for the bag and
    // the market. They are whole numbers, so the bag's -97.6 on the iPad becomes -97.
    QTest::newRow("wide") << 1334 << 750 << false << QList<int>{-869, -222, -1334, 0};
    QTest::newRow("ipad") << 1024 << 768 << true << QList<int>{-329, -97, -682, 200};
    // A stage with no page positions of its own leaves all four at 0, although the screens are
    // placed on it.
    QTest::newRow("other") << 1136 << 640 << false << QList<int>{0, 0, 0, 0};
  }
  void pagePositions() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, ipad);
    QFETCH(QList<int>, pages);
    ScreenLayout rules(w, h, ipad);
    // The returned placements are dropped: the calls are made for the page positions they leave in
    // rules, so both come before pages() is read.
    rules.place("bag", QSizeF(2000, 800));
    rules.place("market", QSizeF(2668, 900));
    QCOMPARE(
        (QList<int>{rules.pages().bagXnext, rules.pages().bagXback, rules.pages().bagXMnext, rules.pages().bagXMback}),
        pages);
  }

  // The stage the screens are laid out on: the design stages as they are, any other screen the
  // design stage nearest its proportions.
  void designStage_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("ipadDevice");
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<bool>("ipadRules");
    QTest::newRow("1334x750") << QSize(1334, 750) << false << QSize(1334, 750) << false;
    QTest::newRow("1280x720") << QSize(1280, 720) << false << QSize(1280, 720) << false;
    QTest::newRow("1280x800") << QSize(1280, 800) << false << QSize(1280, 800) << false;
    QTest::newRow("ipad") << QSize(1024, 768) << true << QSize(1024, 768) << true;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << false << QSize(1334, 750) << false;
    QTest::newRow("2340x1080") << QSize(2340, 1080) << false << QSize(1334, 750) << false;
    // 800 / 480 is 1.67, nearer to the 1.6 of 1280x800 than to the 1.78 of 1334x750.
    QTest::newRow("800x480") << QSize(800, 480) << false << QSize(1280, 800) << false;
    QTest::newRow("960x640") << QSize(960, 640) << false << QSize(1280, 800) << false;
    // The proportions alone decide here: 2048 / 1536 equals 1024 / 768, so the iPad rules apply
    // although the device is not called one.
    QTest::newRow("2048x1536") << QSize(2048, 1536) << false << QSize(1024, 768) << true;
    // The device flag outweighs the proportions: 1024 / 600 is 1.71, which is closer to the wide
    // stages.
    QTest::newRow("an iPad of another height") << QSize(1024, 600) << true << QSize(1024, 768) << true;
  }
  void designStage() {
    QFETCH(QSize, screen);
    QFETCH(bool, ipadDevice);
    QFETCH(QSize, stage);
    QFETCH(bool, ipadRules);
    const DesignStage d = designStageFor(screen, ipadDevice);
    QCOMPARE(d.size, stage);
    QCOMPARE(d.iPad, ipadRules);
  }

  void deviceKind_data() {
    QTest::addColumn<QSize>("resolution");
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("kind");
    // The resolution is judged before the runtime, so even a Windows runtime gives IPAD at this
    // size. The next row shows that the orientation does not matter.
    QTest::newRow("1024 wide is an iPad") << QSize(1024, 768) << "WIN 10"
                                          << "IPAD";
    QTest::newRow("an iPad held in portrait") << QSize(768, 1024) << "IOS 16,0"
                                              << "IPAD";
    QTest::newRow("ios") << QSize(1334, 750) << "IOS 16,0"
                         << "IOS";
    QTest::newRow("ios in portrait") << QSize(750, 1334) << "IOS 16,0"
                                     << "IOS";
    QTest::newRow("blackberry") << QSize(1280, 720) << "QNX 2"
                                << "BB";
    QTest::newRow("android") << QSize(1280, 800) << "AND 13"
                             << "ANDROID";
    // Of the three desktop runtimes listed, this one has a kind; Windows and Linux give an empty
    // string.
    QTest::newRow("mac") << QSize(1440, 900) << "MAC 14"
                         << "DESKTOP";
    QTest::newRow("windows") << QSize(1920, 1080) << "WIN 10"
                             << "";
    QTest::newRow("linux") << QSize(1334, 750) << "LNX 6.4"
                           << "";
  }
  void deviceKind() {
    QFETCH(QSize, resolution);
    QFETCH(QString, runtime);
    QFETCH(QString, kind);
    QCOMPARE(DeviceIdentity::getOS(resolution, runtime), kind);
  }

  void releaseNumbers_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<long long>("number");
    QTest::addColumn<bool>("newer");
    // The dots are dropped and the digits read as one number, so 1.2.0 becomes 120, which is
    // compared with the 110 of 1.1.0.
    QTest::newRow("1.2.0") << "1.2.0" << 120LL << true;
    QTest::newRow("1.1.0") << "1.1.0" << 110LL << false;
    QTest::newRow("1.0.9") << "1.0.9" << 109LL << false;
    QTest::newRow("2.0") << "2.0" << 20LL << false;
    // The number of digits weighs more than their place: 1.10.0 becomes 1100 and is newer, while
    // 2.0 above becomes 20 and is not.
    QTest::newRow("1.10.0") << "1.10.0" << 1100LL << true;
    // Text that is no number reads as 0, so an unreadable release does not count as newer.
    QTest::newRow("text") << "beta" << 0LL << false;
    QTest::newRow("empty") << "" << 0LL << false;
  }
  void releaseNumbers() {
    QFETCH(QString, server);
    QFETCH(long long, number);
    QFETCH(bool, newer);
    QCOMPARE(Startup::releaseNumber(server), number);
    QCOMPARE(Startup::releaseNumber(server) > Startup::releaseNumber("1.1.0"), newer);
  }

  void identityFormat_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("prefix");
    // Two digits each for year, month and day, padded with zeros.
    QTest::newRow("5 March 2024") << QDate(2024, 3, 5) << "240305";
    QTest::newRow("31 December 2030") << QDate(2030, 12, 31) << "301231";
    QTest::newRow("1 January 2001") << QDate(2001, 1, 1) << "010101";
  }
  void identityFormat() {
    QFETCH(QDate, date);
    QFETCH(QString, prefix);
    // The 10 is the length of the random part alone; the six date characters bring the identity to
    // 16.
    const QString id = DeviceIdentity::generateRandomString(10, date);
    QCOMPARE(id.size(), 16);
    QVERIFY(id.startsWith(prefix));
    QVERIFY(QRegularExpression("^[A-Z0-9]{10}$").match(id.mid(6)).hasMatch());
    QVERIFY(DeviceIdentity::isIdentity(id));
  }
  void identityRejects() {
    // Each line breaks one rule: lower-case letters, a thirteenth month, and 15 characters instead
    // of 16.
    QVERIFY(!DeviceIdentity::isIdentity("240305abcdefghij"));
    QVERIFY(!DeviceIdentity::isIdentity("241305ABCDEFGHIJ"));
    QVERIFY(!DeviceIdentity::isIdentity("240305ABCDEFGHI"));
  }
};

// No application object is created. A rule that came to need one, for example for an event loop,
// could not be tested under this main.
QTEST_APPLESS_MAIN(AppRules)
#include "app_rules.moc"
