// The test program's legend drawn again and again into an 800 x 600 window on
// the off-screen desktop, inside its axis system: measuring the box, the
// frame, the symbol, two lines of five passes and three window-font texts;
// and the very thick sample line, which draws only the passes on the page.
#include <benchmark/benchmark.h>

#include <climits>

#include "bench/offscreen_window.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "tests/support/test_plot_sequence.h"
#include "velmor.h"

namespace {

char buffer[256];

// The axis system and the legend definition of the test program, once.
VelState* test_plot_legend() {
  static VelState* s = [] {
    VelState* made = open_offscreen_window("nostore");
    axspos(300, 1800);
    test_plot::axis_system();
    // inside the page, so that nothing is reported
    test_plot::legend_definition(buffer, 2299 - 300, 401);
    return made;
  }();
  return s;
}

void BM_TestPlotLegend(benchmark::State& state) {
  VelState* s = test_plot_legend();
  for (auto _ : state) legend(buffer, 3);
  qqstrk(s);
  state.SetItemsProcessed(state.iterations());
}

void BM_LegendWidth(benchmark::State& state) {
  test_plot_legend();
  for (auto _ : state) benchmark::DoNotOptimize(nxlegn(buffer));
  state.SetItemsProcessed(state.iterations());
}

void BM_ThickestSampleLine(benchmark::State& state) {
  VelState* s = test_plot_legend();
  legpat(0, INT_MAX, -1, -1, -1, 2);
  for (auto _ : state) legend(buffer, 3);
  qqstrk(s);
  legpat(0, 5, -1, -1, -1, 2);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_TestPlotLegend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LegendWidth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThickestSampleLine)->Unit(benchmark::kMillisecond);
