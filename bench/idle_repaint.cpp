// What the idle main menu repaints, in real time, once its first frames are
// done: the window's frames over a few seconds (the glow pulse's ticks) and the
// area each repaints. Counters: frames_per_s, the mean share of the window one
// frame repaints (area_share) and the window areas repainted each second
// (windows_per_s). The server takes the requests and never answers.
#include "QtBenchmarkMain.h"

#include "app/Gogogo.h"
#include "platform/Device.h"
#include "platform/PushService.h"
#include "platform/Stage.h"
#include "platform/Timers.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

void spin(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

double area(const QRegion& r) {
  double a = 0;
  for (const QRect& rect : r) a += double(rect.width()) * rect.height();
  return a;
}

void BM_IdleMenuRepaint(benchmark::State& state) {
  QTcpServer silent;
  if (!silent.listen(QHostAddress::LocalHost, 0)) {
    state.SkipWithError("no loopback port");
    return;
  }
  platform::Timers::setTimeScale(1);
  platform::Device::overrideResolution(QSize(1334, 750));
  QTemporaryDir dir;
  Settings s;
  s.setApi(QString("http://127.0.0.1:%1/V1").arg(silent.serverPort()));
  s.myhost = QString("127.0.0.1:%1").arg(silent.serverPort());
  s.dataDirectory = dir.path();
  auto m = std::make_unique<Gogogo>(s, std::make_unique<platform::DesktopPushService>());
  m->show("splash", false);
  m->show("menub");
  m->stage().show();
  spin(1500);
  const QRect window = m->stage().view()->viewport()->rect();
  const double windowArea = double(window.width()) * window.height();
  double frames = 0, painted = 0, seconds = 0;
  for (auto _ : state) {
    m->stage().setFrameObserver([&](const QRegion& r, qint64) {
      ++frames;
      painted += area(r);
    });
    QElapsedTimer clock;
    clock.start();
    spin(3000);
    seconds += clock.nsecsElapsed() / 1e9;
    m->stage().setFrameObserver({});
  }
  state.counters["frames_per_s"] = frames / seconds;
  state.counters["area_share"] = frames ? painted / frames / windowArea : 0;
  state.counters["windows_per_s"] = painted / windowArea / seconds;
  m->stage().view()->hide();
}
BENCHMARK(BM_IdleMenuRepaint)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
