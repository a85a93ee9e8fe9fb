// The test program's whole plot without its waits (velini to velfin, the
// window off-screen), and a velini / velfin cycle on its own once the window
// fonts have been loaded.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "platform/desktop.h"
#include "program/cekejms.h"
#include "tests/support/test_plot_sequence.h"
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
