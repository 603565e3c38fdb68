// What the window draws: the start draws the pictures of what shows, not of all
// eighteen screens, and the idle menu repaints only where the guild button's
// glow pulses.
#include "app/Gogogo.h"
#include "platform/Device.h"
#include "platform/PushService.h"
#include "platform/Stage.h"
#include "platform/Timers.h"

#include <QDirIterator>
#include <QGraphicsView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

int drawnPictures(const QString& dataDir) {
  int n = 0;
  for (QDirIterator it(dataDir + "/.drawn", QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next()) ++n;
  return n;
}

}  // namespace

class AppFrames : public QObject {
  Q_OBJECT
  // Takes the client's requests and never answers: no reconnect screen comes up.
  QTcpServer silent;

  std::unique_ptr<Gogogo> makeClient(const QString& dataDir) {
    Settings s;
    s.setApi(QString("http://127.0.0.1:%1/V1").arg(silent.serverPort()));
    s.myhost = QString("127.0.0.1:%1").arg(silent.serverPort());
    s.dataDirectory = dataDir;
    return std::make_unique<Gogogo>(s, std::make_unique<platform::DesktopPushService>());
  }

 private slots:
  void initTestCase() {
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    platform::Timers::setTimeScale(0.1);
    platform::Device::overrideResolution(QSize(1334, 750));
  }

  void picturesAreDrawnWhenTheyShow() {
    QTemporaryDir dir;
    auto m = makeClient(dir.path());
    // The busy gear and the lists' drag handle are made at start; the screens' pictures are not.
    const int atStart = drawnPictures(dir.path());
    QVERIFY2(atStart <= 2, qPrintable(QString::number(atStart)));
    int frames = 0;
    m->stage().setFrameObserver([&frames](const QRegion&, qint64) { ++frames; });
    m->stage().show();
    QTRY_VERIFY(frames > 0);
    // The splash's title, card fan and progress bar.
    const int splash = drawnPictures(dir.path());
    QVERIFY(splash >= atStart + 3);
    m->show("splash", false);
    m->show("menub");
    const int before = frames;
    QTRY_VERIFY(frames > before);
    QVERIFY(drawnPictures(dir.path()) > splash);
    m->stage().view()->hide();
  }

  void idleMenuRepaintsOnlyTheGlow() {
    QTemporaryDir dir;
    auto m = makeClient(dir.path());
    m->show("splash", false);
    m->show("menub");
    QList<QRegion> painted;
    m->stage().setFrameObserver([&painted](const QRegion& r, qint64) { painted << r; });
    m->stage().show();
    // The window's first frames paint all of it; then the pulse alone repaints.
    const QRect window = m->stage().view()->viewport()->rect();
    QTRY_VERIFY(!painted.isEmpty() && painted.last().boundingRect() != window);
    painted.clear();
    // The glow reaches at most its widest blur around the button.
    const qreal widest = 255 / 2.5 + 2;
    platform::DisplayObject* guilds = m->ctl("menub.btnguilds");
    const QRectF reach = guilds->mapRectToScene(guilds->boundingRect()).adjusted(-widest, -widest, widest, widest);
    const QRect allowed = m->stage().view()->mapFromScene(reach).boundingRect().adjusted(-2, -2, 2, 2);
    QTRY_VERIFY(painted.size() >= 10);
    for (const QRegion& r : painted)
      QVERIFY2(allowed.contains(r.boundingRect()), qPrintable(QString("painted %1,%2 %3x%4")
                                                                  .arg(r.boundingRect().x())
                                                                  .arg(r.boundingRect().y())
                                                                  .arg(r.boundingRect().width())
                                                                  .arg(r.boundingRect().height())));
    m->stage().setFrameObserver({});
    m->stage().view()->hide();
  }
};

QTEST_MAIN(AppFrames)
#include "app_frames.moc"
