#pragma once
// The run of every benchmark: a widget application on the offscreen platform,
// then Google Benchmark's own run; afterRun releases what must go before the
// application does.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

inline int runQtBenchmarks(int argc, char** argv, const std::function<void()>& afterRun = {}) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (afterRun) afterRun();
  benchmark::Shutdown();
  return 0;
}
