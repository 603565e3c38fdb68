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
    QVERIFY(f.startServer());
    f.knownDevice("Wanderer");
    for (const char* launch : {"first", "later"}) {
      QDir shots(f.dir.path() + "/shots-" + launch);
      QVERIFY(shots.mkpath("."));
      const QStringList lines = tourLines(shots.path());
      QVERIFY2(!lines.isEmpty(), "scripts/tour/");
      QVERIFY(f.server->startComputerGame(f.userId) > 0);
      QVERIFY(f.startClient());
      QStringList printed;
      const int status = runScript(f, lines, &printed);
      if (status != 0) f.failShot(QString("tour-") + launch);
      QCOMPARE(status, 0);
      // A quiet run: one line a shot and nothing else.
      for (const QString& line : printed) QVERIFY2(line.startsWith("shot: "), qPrintable(line));
      QVERIFY(f.client->shown("menub"));
      QVERIFY(!f.client->shown("onfight"));
      const QStringList names = shotNames(lines);
      QVERIFY(names.size() >= 5);
      QCOMPARE(printed.size(), names.size());
      for (const QString& name : names) {
        const QImage shot(shots.filePath(name));
        QVERIFY2(shot.size() == QSize(1334, 750), qPrintable(QString(launch) + " " + name));
      }
      // The first shot waited for what the launch shows first (the download box, or the menu):
      // it is not the presentation that follows.
      QVERIFY2(QImage(shots.filePath(names[0])) != QImage(shots.filePath(names[1])), launch);
      f.stopClient();
    }
  }

  // A failed command ends the script, unless it is marked "maybe" (which says nothing of it), or
  // an "if-shown" finds its control hidden and skips it; a wait for several controls ends when
  // one of them shows.
  void maybeGoesOnAfterAFailure_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("status");
    QTest::newRow("plain") << "wait menub.nothing shown 50" << 1;
    QTest::newRow("maybe") << "maybe wait menub.nothing shown 50" << 0;
    QTest::newRow("maybe press") << "maybe press nowhere.nothing" << 0;
    QTest::newRow("if-shown, hidden") << "if-shown menub.nothing wait menub.nothing shown 50" << 0;
    QTest::newRow("if-shown, shown") << "if-shown splash wait menub.nothing shown 50" << 1;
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
