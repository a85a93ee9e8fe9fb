// Contour lines and filled contours of a 1000 x 1000 grid at 20 levels, a
// 2000 x 2000 image and a hidden-line mesh of 200 x 200 values, into the
// 800 x 600 window off-screen. Each iteration also times the plain passes
// over the grid right after the plot: "ratio_to_pass" is the plot's time
// over theirs (one pass per level for the contours, one pass for the image
// and the mesh).
#include <benchmark/benchmark.h>

#include "bench/curve_plot.h"
#include "bench/grid_data.h"

namespace {

using namespace curve_bench;
using namespace grid_bench;

// `three_d` draws in a 3-D axis system over the grid's ranges.
template <class Plot, class Pass>
void run(benchmark::State& state, Plot plot, Pass pass, bool three_d = false) {
  VelState* s = open_plot("headless", "store");
  if (three_d) {
    endgrf();
    graf3d(0.0, 10.0, 0.0, 2.0, -1.1, 1.1, -1.0, 0.5, -1.5, 1.5, -1.5, 0.5);
  }
  double ours = 0.0, passes = 0.0;
  for (auto _ : state) {
    const double t = seconds_of(plot);
    passes += seconds_of(pass);
    ours += t;
    state.SetIterationTime(t);
  }
  state.counters["ratio_to_pass"] = ours / passes;
  close_plot(s);
}

void BM_ContourLines1000x1000(benchmark::State& state) {
  const GridData g(1000, 1000);
  run(state, [&] { conlin(g.x.data(), g.nx, g.y.data(), g.ny, g.z.data(), g.levels, kLevels); },
      [&] { benchmark::DoNotOptimize(level_passes(g)); });
}
BENCHMARK(BM_ContourLines1000x1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FilledContours1000x1000(benchmark::State& state) {
  const GridData g(1000, 1000);
  run(state, [&] { confil(g.x.data(), g.nx, g.y.data(), g.ny, g.z.data(), g.levels, kLevels); },
      [&] { benchmark::DoNotOptimize(level_passes(g)); });
}
BENCHMARK(BM_FilledContours1000x1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Image2000x2000(benchmark::State& state) {
  const GridData g(2000, 2000);
  run(state, [&] { colimg(g.z.data(), g.nx, g.ny, 0.0, 10.0, -1.1, 1.1); },
      [&] { benchmark::DoNotOptimize(plain_pass(g)); });
}
BENCHMARK(BM_Image2000x2000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HiddenLineMesh200x200(benchmark::State& state) {
  const GridData g(200, 200);
  run(state, [&] { surmsh(g.x.data(), g.nx, g.y.data(), g.ny, g.z.data()); },
      [&] { benchmark::DoNotOptimize(plain_pass(g)); }, true);
}
BENCHMARK(BM_HiddenLineMesh200x200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
