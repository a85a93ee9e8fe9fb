// Symbols drawn through the public routine into an 800 x 600 window on the
// off-screen desktop: wholly inside the clipping window (one window call
// each) and across its edge (clipped vectors, filled ones scan-line filled).
#include <benchmark/benchmark.h>

#include "bench/offscreen_window.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "platform/desktop.h"
#include "velmor.h"

namespace {

constexpr int kSymbols = 100000;

// Centres spread over the inside of the page.
int centre_x(int i) { return 200 + (i * 37) % 2500; }
int centre_y(int i) { return 200 + (i * 53) % 1600; }

void BM_SymbolInsideClippingWindow(benchmark::State& state) {
  VelState* s = open_offscreen_window("nostore");
  const int n = static_cast<int>(state.range(0));
  int i = 0;
  for (auto _ : state) {
    symbol(n, centre_x(i), centre_y(i));
    ++i;
  }
  qqstrk(s);
  state.SetItemsProcessed(state.iterations());
}

void BM_SymbolAcrossClippingEdge(benchmark::State& state) {
  VelState* s = open_offscreen_window("nostore");
  const int n = static_cast<int>(state.range(0));
  const int saved = s->draw.clip_xmin;
  s->draw.clip_xmin = 1000;
  int i = 0;
  for (auto _ : state) {
    symbol(n, 1005, centre_y(i));
    ++i;
  }
  qqstrk(s);
  s->draw.clip_xmin = saved;
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_SymbolInsideClippingWindow)->Arg(3)->Arg(21)->Iterations(kSymbols);
BENCHMARK(BM_SymbolAcrossClippingEdge)->Arg(3)->Arg(21)->Iterations(kSymbols);
