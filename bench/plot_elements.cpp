// Elements of the test plot in bulk, in its 800 x 600 window off-screen:
// 100 000 symbols at user coordinates, and 10 000 axis labels in a window
// font (one axis system whose X axis carries a label at every unit).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/curve_plot.h"

namespace {

using namespace curve_bench;

constexpr int kSymbols = 100000;
constexpr int kLabels = 10000;

VelState* offscreen_plot() {
  static VelState* s = open_plot("headless", "store");
  return s;
}

void BM_Rlsymb100000(benchmark::State& state) {
  offscreen_plot();
  hsymbl(24);
  std::vector<double> x(kSymbols), y(kSymbols);
  for (int i = 0; i < kSymbols; ++i) {
    x[i] = 0.1 + 9.8 * i / kSymbols;
    y[i] = std::sin(x[i] * 7.0);
  }
  for (auto _ : state)
    for (int i = 0; i < kSymbols; ++i) rlsymb(3, x[i], y[i]);
  state.counters["per_symbol"] = benchmark::Counter(
      kSymbols, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Rlsymb100000)->Unit(benchmark::kMillisecond);

void BM_AxisLabels10000WindowFont(benchmark::State& state) {
  offscreen_plot();
  endgrf();
  winfnt("Tahoma");
  for (auto _ : state) {
    graf(0.0, kLabels - 1, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
    endgrf();
  }
  state.counters["per_label"] = benchmark::Counter(
      kLabels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
}
BENCHMARK(BM_AxisLabels10000WindowFont)->Unit(benchmark::kMillisecond);

}  // namespace
