// The axis system of the test program drawn in an 800 x 600 window on the
// off-screen desktop (lines, ticks, labels and names in a window font), and
// the text of one number label.
#include <benchmark/benchmark.h>

#include "bench/offscreen_window.h"
#include "lib/axes/number_labels.h"
#include "lib/core/state.h"
#include "tests/support/test_plot_sequence.h"
#include "velmor.h"

namespace {

void BM_TestPlotAxisSystem(benchmark::State& state) {
  VelState* s = open_offscreen_window("nostore");
  test_plot::axis_settings();
  for (auto _ : state) {
    test_plot::axis_system();
    sendbf();
    endgrf();
  }
  benchmark::DoNotOptimize(s->core.level);
}

void BM_LabelText(benchmark::State& state) {
  char text[kLabelTextMax + 1];
  double v = -1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fcha(v, 1, text, sizeof text));
    v += 0.5;
    if (v > 10.0) v = -1.0;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_TestPlotAxisSystem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelText);
