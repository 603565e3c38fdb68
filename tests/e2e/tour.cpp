// The headless tour of ./play, run as ./play runs it: the real client against the real sandbox,
// a brand-new device's first launch, then a later launch of the same device.
#include "E2EFixture.h"

#include "automation/ScriptRunner.h"
#include "worldmap/WorldMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

namespace {

// The parts of scripts/tour/, in the order of their names, as ./play joins them.
QStringList tourLines(const QString& shots) {
  const QDir parts(QStringLiteral(QT_TESTCASE_SOURCEDIR) + "/scripts/tour");
  QString script;
  for (const QString& name : parts.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
    QFile f(parts.filePath(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    script += QString::fromUtf8(f.readAll());
    if (!script.endsWith('\n')) script += '\n';
  }
  return script.replace("@SHOTS@", shots).split('\n');
}

// The status the script ends with; what the runner printed goes to `printed`.
int runScript(E2EFixture& f, const QStringList& lines, QStringList* printed = nullptr) {
  automation::ScriptRunner runner(*f.client, {});
  runner.setLines(lines);
  runner.setOutput([printed](const QString& line) {
    if (printed) *printed << line;
  });
  return runner.run();
}

QStringList shotNames(const QStringList& lines) {
  QStringList names;
  for (const QString& line : lines)
    if (const QString l = line.trimmed(); l.startsWith("shot "))
      names << QFileInfo(l.section(' ', 1).trimmed()).fileName();
  names.sort();
  return names;
}

}  // namespace

class Tour : public QObject {
  Q_OBJECT

 private slots:
  // The first launch creates the character and goes through the first fight to the map; the
  // later one signs in to the menu and the map. Each writes its shots, and both end on the menu.
  void runsAsPlayOnANewDeviceThenALaterLaunch() {
    E2EFixture f;
    // As ./play runs the sandbox: new characters are greeted by the computer players.
    f.options.welcomeNewPlayers = true;
    QVERIFY(f.startServer());
    QStringList firstShots;
    for (const char* launch : {"first", "later"}) {
      QDir shots(f.dir.path() + "/shots-" + launch);
      QVERIFY(shots.mkpath("."));
      const QStringList lines = tourLines(shots.path());
      QVERIFY2(!lines.isEmpty(), "scripts/tour/");
      QVERIFY(f.startClient());
      QStringList printed;
      const int status = runScript(f, lines, &printed);
      if (status != 0) f.failShot(QString("tour-") + launch);
      QCOMPARE(status, 0);
      // A quiet run: one line a shot and nothing else.
      for (const QString& line : printed) QVERIFY2(line.startsWith("shot: "), qPrintable(line));
      QVERIFY(f.client->shown("menub"));
      QVERIFY(!f.client->shown("onfight"));
      QVERIFY(!f.client->worldMap().isOpen());
      // The character made on the first launch, the second name typed.
      QCOMPARE(f.client->text("menub.player"), QString("Alys"));
      const QStringList written = shots.entryList({"*.png"}, QDir::Files, QDir::Name);
      for (const QString& name : written) {
        const QImage shot(shots.filePath(name));
        QVERIFY2(shot.size() == QSize(1334, 750), qPrintable(QString(launch) + " " + name));
      }
      if (QByteArray(launch) == "first") {
        // Every shot of the script, the new player's road included.
        QCOMPARE(written, shotNames(lines));
        firstShots = written;
      } else {
        // Sign-in, menu and map only: the device has its character.
        QVERIFY(written.size() >= 3);
        QVERIFY(written.size() < firstShots.size());
        QVERIFY(!written.contains("02-sex.png"));
      }
      f.stopClient();
    }
  }

  // An "if" block runs only while its condition holds; a failure inside a skipped block costs nothing.
  void ifRunsItsBlockOnlyWhenItHolds_data() {
    QTest::addColumn<QStringList>("block");
    QTest::addColumn<int>("status");
    const QString fails = "wait menub.nothing shown 50";
    QTest::newRow("skipped") << QStringList{"if menub.nothing shown", fails, "end"} << 0;
    QTest::newRow("run") << QStringList{"if menub.nothing hidden", fails, "end"} << 1;
    QTest::newRow("nested, skipped whole")
        << QStringList{"if menub.nothing shown", "if menub.nothing hidden", fails, "end", fails, "end"} << 0;
    QTest::newRow("malformed") << QStringList{"if menub.nothing", "end"} << 1;
  }
  void ifRunsItsBlockOnlyWhenItHolds() {
    QFETCH(QStringList, block);
    QFETCH(int, status);
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    QVERIFY(f.startClient());
    const QString marker = f.dir.path() + "/after.png";
    QCOMPARE(runScript(f, block + QStringList{"shot " + marker, "quit"}), status);
    QCOMPARE(QFile::exists(marker), status == 0);
  }

  // A failed command ends the script, unless it is marked "maybe" (which says nothing of it); a
  // wait for several controls ends when one of them shows.
  void maybeGoesOnAfterAFailure_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("status");
    QTest::newRow("plain") << "wait menub.nothing shown 50" << 1;
    QTest::newRow("maybe") << "maybe wait menub.nothing shown 50" << 0;
    QTest::newRow("maybe press") << "maybe press nowhere.nothing" << 0;
    QTest::newRow("one of two shown") << "wait menub.nothing|splash shown 50" << 0;
    QTest::newRow("one of two still shown") << "wait menub.nothing|splash hidden 50" << 1;
  }
  void maybeGoesOnAfterAFailure() {
    QFETCH(QString, first);
    QFETCH(int, status);
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    QVERIFY(f.startClient());
    const QString marker = f.dir.path() + "/after.png";
    QStringList printed;
    QCOMPARE(runScript(f, {first, "shot " + marker, "quit"}, &printed), status);
    QCOMPARE(QFile::exists(marker), status == 0);
    QCOMPARE(printed, status == 0 ? QStringList{"shot: " + marker} : QStringList{});
  }
};

QTEST_MAIN(Tour)
#include "tour.moc"
