// The test program's legend drawn again and again into an 800 x 600 window on
// the off-screen desktop, inside its axis system: measuring the box, the
// frame, the symbol, two lines of five passes and three window-font texts;
// and the very thick sample line, which draws only the passes on the page.
#include <benchmark/benchmark.h>

#include <climits>

#include "bench/offscreen_window.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "velmor.h"

namespace {

char buffer[256];

// The axis system and the legend definition of the test program, once.
VelState* test_plot_legend() {
  static VelState* s = [] {
    VelState* made = open_offscreen_window("nostore");
    axspos(300, 1800);
    graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
    legini(buffer, 3, 21);
    height(30);
    linesp(2.5);
    winfnt("Arial Narrow");
    leglin(buffer, "sin(x)", 1);
    leglin(buffer, "cos(x)", 2);
    leglin(buffer, "0.3*sin(x)+0.7*cos(x)", 3);
    legtit("");
    frmclr(256);
    legpos(2299 - 300, 401);  // inside the page, so that nothing is reported
    color("orange");
    legpat(-1, 5, 3, -1, -1, 1);
    setrgb(0.4, 0.8, 0.3);
    legpat(0, 5, -1, -1, -1, 2);
    color("magenta");
    legpat(0, 5, -1, -1, -1, 3);
    color("white");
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
