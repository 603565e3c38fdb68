#pragma once
// One-shot delays and repeating timers with integer handles (0 means none),
// a millisecond clock and a blocking sleep, all under one time scale.
#include <QtGlobal>
#include <functional>

namespace platform {

class Timers {
 public:
  // Multiplies every duration (delays, timers, sleep, tweens). Tests set e.g. 0.1.
  static void setTimeScale(double scale);
  static double timeScale();
  static int scaled(int ms);  // ms * scale, at least 1 for positive ms

  // Handles are unique, positive and never reused within a run.
  static int setTimeout(int ms, std::function<void()> fn);
  static int setInterval(int ms, std::function<void()> fn);
  static void clear(int handle);  // 0 or an unknown handle: nothing
  static bool isActive(int handle);
};

class Clock {
 public:
  // Application clock in ms since start, in scaled time (real ms / scale).
  static qint64 now();
  // Holds the calling thread for ms of application time without spinning.
  // Nothing else runs meanwhile; events that arrive are handled afterwards.
  static void sleep(int ms);
};

// Frame tick at a steady rate (about 30 per second) while any handler is registered.
class FrameTicker {
 public:
  static int add(std::function<void()> fn);
  static void remove(int handle);
};

}  // namespace platform
