// What the Google Benchmark programs of the plot kinds and the grid plots
// share: PLplot's memory raster driver over the axis window of open_plot,
// and the loop that times our call and PLplot's in turn in each iteration,
// so that the ratio holds up on a loaded machine.
#pragma once

#include <benchmark/benchmark.h>
#include <plplot/plplot.h>

#include <vector>

#include "bench/curve_plot.h"

namespace peer_bench {

// An 800 x 600 RGB buffer with the axis window of open_plot: plot units
// (305, 406)..(2274, 1795) of 2969 x 2099, X 0..10, Y -1.1..1.1.
struct MemoryPlot {
  std::vector<unsigned char> rgb = std::vector<unsigned char>(800 * 600 * 3, 255);
  MemoryPlot() {
    plsdev("mem");
    plsmem(800, 600, rgb.data());
    plinit();
    pladv(0);
    plvpor(305.0 / 2969.0, 2274.0 / 2969.0, 1.0 - 1795.0 / 2099.0, 1.0 - 406.0 / 2099.0);
    plwind(0.0, 10.0, -1.1, 1.1);
    plcol0(1);
  }
  ~MemoryPlot() { plend(); }
};

// Times `ours` as the iteration's time and `theirs` beside it; sets
// "peer_ms" and "ratio_to_peer" (our time over PLplot's) and, for a work of
// `items` points or values, our "per_point_ns".
template <class Ours, class Theirs>
void interleaved(benchmark::State& state, const MemoryPlot& peer, Ours ours_work,
                 Theirs their_work, int items = 0) {
  double ours = 0.0, theirs = 0.0;
  for (auto _ : state) {
    const double t = curve_bench::seconds_of(ours_work);
    theirs += curve_bench::seconds_of(their_work);
    benchmark::DoNotOptimize(peer.rgb.data());
    ours += t;
    state.SetIterationTime(t);
  }
  const double iterations = static_cast<double>(state.iterations());
  if (items > 0) state.counters["per_point_ns"] = 1e9 * ours / (iterations * items);
  state.counters["peer_ms"] = 1e3 * theirs / iterations;
  state.counters["ratio_to_peer"] = ours / theirs;
}

}  // namespace peer_bench
