// The window device's own operations on an off-screen 800 x 600 window in
// store mode: pen commands collected into 50-point polylines against one
// segment per move, and colour changes (one pen each).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/offscreen_window.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/window/window.h"
#include "platform/desktop.h"
#include "velmor.h"

namespace {

namespace win = velmor::win;

// A zigzag across the window, one point per step.
int zig_x(int i) { return 10 + (i * 7) % 780; }
int zig_y(int i) { return 10 + (i * 13) % 580; }

void BM_PenCommandsCollected(benchmark::State& state) {
  VelState* s = open_offscreen_window("store");
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    qqwdrw(s, zig_x(0), zig_y(0), 3);
    for (int i = 1; i < n; ++i) qqwdrw(s, zig_x(i), zig_y(i), 2);
    qqwdrw(s, 0, 0, kPenFlush);
  }
  state.SetItemsProcessed(state.iterations() * (n - 1));
}
BENCHMARK(BM_PenCommandsCollected)->Arg(1000);

void BM_PenCommandsOneSegmentEach(benchmark::State& state) {
  VelState* s = open_offscreen_window("store");
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 1; i < n; ++i) {
      qqwdrw(s, zig_x(i - 1), zig_y(i - 1), 3);
      qqwdrw(s, zig_x(i), zig_y(i), 2);
    }
    qqwdrw(s, 0, 0, kPenFlush);
  }
  state.SetItemsProcessed(state.iterations() * (n - 1));
}
BENCHMARK(BM_PenCommandsOneSegmentEach)->Arg(1000);

void BM_ColourChange(benchmark::State& state) {
  VelState* s = open_offscreen_window("store");
  int v = 0;
  for (auto _ : state) qqwclr(s, (v++ & 0xFF));
}
BENCHMARK(BM_ColourChange);

}  // namespace
