// The headless tour of ./play, run as ./play runs it: the real client against the real sandbox,
// a first launch and a later one on the same device, a computer game waiting after each.
#include "E2EFixture.h"

#include "automation/ScriptRunner.h"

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

int runScript(E2EFixture& f, const QStringList& lines) {
  automation::ScriptRunner runner(*f.client, {});
  runner.setLines(lines);
  return runner.run();
}

QStringList shotNames(const QStringList& lines) {
  QStringList names;
  for (const QString& l : lines)
    if (l.startsWith("shot ")) names << QFileInfo(l.section(' ', 1).trimmed()).fileName();
  return names;
}

}  // namespace

class Tour : public QObject {
  Q_OBJECT

 private slots:
  // Every shot of the tour is written, on the first launch (with the download box) and on a
  // later one (without it), and the tour ends back on the menu.
  void runsToTheEndOnFirstAndLaterLaunches() {
    E2EFixture f;
    // As ./play runs the sandbox: new characters are greeted by the computer players.
    f.options.welcomeNewPlayers = true;
    QVERIFY(f.startServer());
    f.knownDevice("Wanderer");
    for (const char* launch : {"first", "later"}) {
      QDir shots(f.dir.path() + "/shots-" + launch);
      QVERIFY(shots.mkpath("."));
      const QStringList lines = tourLines(shots.path());
      QVERIFY2(!lines.isEmpty(), "scripts/tour/");
      QVERIFY(f.server->startComputerGame(f.userId) > 0);
      QVERIFY(f.startClient());
      const int status = runScript(f, lines);
      if (status != 0) f.failShot(QString("tour-") + launch);
      QCOMPARE(status, 0);
      QVERIFY(f.client->shown("menub"));
      QVERIFY(!f.client->shown("onfight"));
      const QStringList names = shotNames(lines);
      QVERIFY(names.size() >= 5);
      for (const QString& name : names) {
        const QImage shot(shots.filePath(name));
        QVERIFY2(shot.size() == QSize(1334, 750), qPrintable(QString(launch) + " " + name));
      }
      f.stopClient();
    }
  }

  // A failed command ends the script, unless it is marked "maybe".
  void maybeGoesOnAfterAFailure_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("status");
    QTest::newRow("plain") << "wait menub.nothing shown 50" << 1;
    QTest::newRow("maybe") << "maybe wait menub.nothing shown 50" << 0;
    QTest::newRow("maybe press") << "maybe press nowhere.nothing" << 0;
  }
  void maybeGoesOnAfterAFailure() {
    QFETCH(QString, first);
    QFETCH(int, status);
    E2EFixture f;
    QVERIFY(f.startServer());
    f.knownDevice();
    QVERIFY(f.startClient());
    const QString marker = f.dir.path() + "/after.png";
    QCOMPARE(runScript(f, {first, "shot " + marker, "quit"}), status);
    QCOMPARE(QFile::exists(marker), status == 0);
  }
};

QTEST_MAIN(Tour)
#include "tour.moc"
