#include "Timers.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace platform {

namespace {

double gScale = 1.0;

// The application clock keeps running smoothly when the scale changes:
// time elapsed before the change is counted at the old scale.
struct AppClock {
  QElapsedTimer real;
  double appBase = 0;  // application ms at realBase
  qint64 realBase = 0;
  AppClock() { real.start(); }
  double now() const { return appBase + double(real.elapsed() - realBase) / gScale; }
  void rebase() {
    appBase = now();
    realBase = real.elapsed();
  }
};

AppClock& appClock() {
  static AppClock clock;
  return clock;
}

struct TimerEntry {
  QTimer* timer = nullptr;
  std::shared_ptr<std::function<void()>> fn;
};

std::map<int, TimerEntry>& timers() {
  static std::map<int, TimerEntry> all;
  return all;
}

int gNextTimer = 0;

int start(int ms, bool repeat, std::function<void()> fn) {
  const int handle = ++gNextTimer;
  auto* timer = new QTimer;
  timer->setSingleShot(!repeat);
  timer->setInterval(Timers::scaled(std::max(0, ms)));
  auto shared = std::make_shared<std::function<void()>>(std::move(fn));
  timers()[handle] = TimerEntry{timer, shared};
  QObject::connect(timer, &QTimer::timeout, timer, [handle, repeat, shared] {
    // A one-shot is gone before its action runs, so the action may start new timers freely.
    if (!repeat) Timers::clear(handle);
    if (*shared) (*shared)();
  });
  timer->start();
  return handle;
}

}  // namespace

void Timers::setTimeScale(double scale) {
  if (!(scale > 0)) return;
  appClock().rebase();
  gScale = scale;
}

double Timers::timeScale() { return gScale; }

int Timers::scaled(int ms) {
  if (ms <= 0) return 0;
  return std::max(1, int(std::lround(ms * gScale)));
}

int Timers::setTimeout(int ms, std::function<void()> fn) { return start(ms, false, std::move(fn)); }

int Timers::setInterval(int ms, std::function<void()> fn) { return start(ms, true, std::move(fn)); }

void Timers::clear(int handle) {
  auto it = timers().find(handle);
  if (it == timers().end()) return;
  QTimer* timer = it->second.timer;
  timers().erase(it);
  timer->stop();
  // The timer may be the one whose timeout is running right now.
  timer->deleteLater();
}

bool Timers::isActive(int handle) { return timers().count(handle) > 0; }

qint64 Clock::now() { return qint64(appClock().now()); }

void Clock::sleep(int ms) {
  if (ms <= 0) return;
  const double until = appClock().now() + ms;
  // msleep may wake early; wait again for what is left rather than spin.
  for (double left = ms; left > 0; left = until - appClock().now())
    QThread::msleep(std::max<unsigned long>(1, (unsigned long)std::ceil(left * gScale)));
}

namespace {

struct Ticker {
  std::map<int, std::shared_ptr<std::function<void()>>> handlers;
  int next = 0;
  QTimer* timer = nullptr;

  void tick() {
    // Handlers may add or remove handlers (themselves included) while running:
    // run those registered at the start of the tick that are still registered.
    std::vector<int> ids;
    ids.reserve(handlers.size());
    for (const auto& [id, fn] : handlers) ids.push_back(id);
    for (int id : ids) {
      auto it = handlers.find(id);
      if (it == handlers.end()) continue;
      auto fn = it->second;  // kept alive even if the handler removes itself
      if (*fn) (*fn)();
    }
    if (handlers.empty() && timer) timer->stop();
  }
};

Ticker& ticker() {
  static Ticker t;
  return t;
}

constexpr int kFrameMs = 33;

}  // namespace

int FrameTicker::add(std::function<void()> fn) {
  Ticker& t = ticker();
  const int handle = ++t.next;
  t.handlers[handle] = std::make_shared<std::function<void()>>(std::move(fn));
  if (!t.timer) {
    t.timer = new QTimer;
    t.timer->setInterval(kFrameMs);
    QObject::connect(t.timer, &QTimer::timeout, t.timer, [] { ticker().tick(); });
  }
  if (!t.timer->isActive()) t.timer->start();
  return handle;
}

void FrameTicker::remove(int handle) {
  Ticker& t = ticker();
  t.handlers.erase(handle);
  if (t.handlers.empty() && t.timer) t.timer->stop();
}

}  // namespace platform
