// The test program's whole plot without its waits (velini to velfin), with
// the window off-screen and in a real window on a private Xvfb (where velfin
// returns once the server has drawn everything and the window is gone), and
// a velini / velfin cycle on its own once the window fonts have been loaded.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "platform/desktop.h"
#include "program/cekejms.h"
#include "tests/support/test_plot_sequence.h"
#include "tests/support/xvfb.h"
#include "velmor.h"

namespace testplot {

// The program's busy waits return at once, its messages and banner go
// nowhere, and its velfin closes the window without waiting for the user.
inline void no_wait(const int*) {}
inline void quiet_init() {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  velini_();
  if (sink != nullptr) qqgglb()->core.msg_stream = sink;
}
inline void close_at_once() {
  qqgglb()->core.finish_mode = 3;
  velfin_();
}

}  // namespace testplot

#define cekejms(n) testplot::no_wait(n)
#define velini_() testplot::quiet_init()
#define velfin_() testplot::close_at_once()
#define main testplot_main
#include "program/main.cpp"
#undef main
#undef velfin_
#undef velini_
#undef cekejms

namespace {

void offscreen_desktop() {
  setenv("VELMOR_DISPLAY", "headless", 1);
  velmor::win::desktop::reset_for_tests();
  velmor::win::desktop::configure_offscreen(1920, 1080, 32);
}

void BM_TestPlotWithoutWaits(benchmark::State& state) {
  offscreen_desktop();
  for (auto _ : state) testplot_main();
}
BENCHMARK(BM_TestPlotWithoutWaits)->Unit(benchmark::kMillisecond);

void BM_TestPlotWithoutWaitsOnXvfb(benchmark::State& state) {
  static XvfbServer server;
  if (!server.ok()) {
    state.SkipWithError("Xvfb is not available");
    return;
  }
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("VELMOR_DISPLAY", "x11", 1);
  velmor::win::desktop::reset_for_tests();
  double server_cpu = 0.0;
  for (auto _ : state) {
    const double before = server.cpu_seconds();
    testplot_main();
    server_cpu += server.cpu_seconds() - before;
  }
  state.counters["server_ms"] = 1e3 * server_cpu / static_cast<double>(state.iterations());
  offscreen_desktop();  // the server ends before the process does
}
BENCHMARK(BM_TestPlotWithoutWaitsOnXvfb)->Unit(benchmark::kMillisecond);

void BM_InitAndFinishCycle(benchmark::State& state) {
  offscreen_desktop();
  testplot_main();  // loads and caches the window fonts
  for (auto _ : state) {
    test_plot::page_settings();
    testplot::quiet_init();
    testplot::close_at_once();
  }
}
BENCHMARK(BM_InitAndFinishCycle)->Unit(benchmark::kMillisecond);

}  // namespace
