// The client killed (SIGKILL) at random moments of its first-start download,
// twenty times: each restart reaches the main menu by itself, and every file
// the cache then holds is whole, byte for byte what the web host serves.
#include "E2EFixture.h"

#include "platform/Files.h"
#include "platform/KeyValueStore.h"

#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Forty short processes are killed or end here: their files are checked, not their memory, and a
// sanitizer's leak check stopping every thread at each exit is slow and not always sure to survive it.
QProcessEnvironment childEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString asan = env.value("ASAN_OPTIONS");
  env.insert("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
  return env;
}

constexpr int kKills = 20;

// The address a cache file stands for: the mapping undone.
QString addressOf(const QString& root, const QString& file) {
  QString relative = file.mid(root.size() + 1);
  relative.replace("__hatena__", "?");
  relative.replace("__colon__", ":");
  return "http://" + relative;
}

}  // namespace

class KillDownload : public QObject {
  Q_OBJECT

  E2EFixture f;
  QNetworkAccessManager net;

  QByteArray fetch(const QString& address) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(address)));
    if (!automation::Driver::waitUntil([reply] { return reply->isFinished(); }, 10000)) return "(no answer)";
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
  }

  QStringList arguments(const QString& dir, const QString& script) const {
    return {"--headless",
            "--data",
            dir,
            "--api",
            QString("http://127.0.0.1:%1/V1").arg(f.server->apiPort()),
            "--webhost",
            QString("127.0.0.1:%1").arg(f.server->webPort()),
            "--script",
            script};
  }

  QString writeScript(const QString& name, const QByteArray& text) {
    const QString path = f.dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return path;
  }

 private slots:
  void killedDownloadsResumeAndLeaveOnlyWholeFiles() {
    QVERIFY(f.startServer());
    const QString identity = f.knownDevice("Killed");
    const QString first =
        writeScript("first.txt", "wait dialog.b1 shown 30000\npress dialog.b1\nwait menub shown 120000\n");
    const QString again = writeScript("again.txt", "wait menub shown 120000\nwait reco hidden 1000\nquit\n");
    QVERIFY(!first.isEmpty() && !again.isEmpty());
    const int pictures =
        2 *
        int(json::count(json::at(
            *json::parse(fetch(QString("http://127.0.0.1:%1/V1/items/list/?full=1&lg=en&1").arg(f.server->apiPort()))),
            "items")));
    QVERIFY(pictures > 10);
    QRandomGenerator random(20240113);

    for (int kill = 0; kill < kKills; ++kill) {
      QTemporaryDir device;
      {
        platform::KeyValueStore store(device.path(), "qmk");
        store.set("UUID", identity.toUtf8());
        store.flush();
      }
      f.server->clearRecords();
      // Killed once the web host has been asked for this many pictures, give or take a write.
      const int after = int(random.bounded(pictures));
      QProcess client;
      client.setProcessEnvironment(childEnvironment());
      client.start(CARDCLIENT, arguments(device.path(), first));
      QVERIFY(client.waitForStarted());
      QVERIFY2(automation::Driver::waitUntil([&] { return f.countRequests("web", "/image/") >= after; }, 60000),
               qPrintable(QString("kill %1: the download did not get that far").arg(kill)));
      QTest::qWait(int(random.bounded(30)));
      client.kill();
      QVERIFY(client.waitForFinished(10000));

      QProcess restart;
      restart.setProcessEnvironment(childEnvironment());
      restart.start(CARDCLIENT, arguments(device.path(), again));
      QVERIFY(restart.waitForStarted());
      const bool finished =
          automation::Driver::waitUntil([&] { return restart.state() == QProcess::NotRunning; }, 120000);
      if (!finished) restart.kill();
      QVERIFY2(finished && restart.exitCode() == 0,
               qPrintable(QString("kill %1 after %2 pictures: the restart did not reach the menu: %3")
                              .arg(kill)
                              .arg(after)
                              .arg(QString::fromUtf8(restart.readAllStandardError().right(400)))));

      int files = 0;
      QDirIterator it(device.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).fileName().startsWith("qmk.")) continue;
        QVERIFY2(!file.endsWith(".part"), qPrintable(file));
        const QString address = addressOf(device.path(), file);
        QVERIFY2(platform::Files::read(file) == fetch(address),
                 qPrintable(QString("kill %1 after %2 pictures: %3 is not whole").arg(kill).arg(after).arg(address)));
        ++files;
      }
      // Every picture and the catalogue.
      QCOMPARE(files, pictures + 1);
      QVERIFY(platform::KeyValueStore(device.path(), "qmk").has("pictures1"));
    }
  }
};

QTEST_MAIN(KillDownload)
#include "kill_download.moc"
