// Curves, segments and symbols in user coordinates, drawn inside the test
// program's axis system in an 800 x 600 window on the off-screen desktop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/offscreen_window.h"
#include "lib/axes/curves.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "velmor.h"

namespace {

VelState* open_axis_system() {
  static VelState* s = [] {
    VelState* r = open_offscreen_window("nostore");
    std::FILE* sink = std::fopen("/dev/null", "w");
    if (sink != nullptr) r->core.msg_stream = sink;
    ax2grf();
    axspos(300, 1800);
    graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
    return r;
  }();
  return s;
}

// n points of a cosine over the X range, shifted by `lift` in Y.
void cosine(int n, double lift, std::vector<double>* x, std::vector<double>* y) {
  x->resize(n);
  y->resize(n);
  for (int i = 0; i < n; ++i) {
    (*x)[i] = 10.0 * i / (n - 1);
    (*y)[i] = std::cos((*x)[i]) + lift;
  }
}

void BM_Curve(benchmark::State& state) {
  open_axis_system();
  std::vector<double> x, y;
  cosine(static_cast<int>(state.range(0)), 0.0, &x, &y);
  for (auto _ : state) curve(x.data(), y.data(), static_cast<int>(x.size()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Half of the points lie above the scaling: each is reported and cut.
void BM_CurveHalfOutside(benchmark::State& state) {
  open_axis_system();
  std::vector<double> x, y;
  cosine(static_cast<int>(state.range(0)), 1.0, &x, &y);
  for (auto _ : state) curve(x.data(), y.data(), static_cast<int>(x.size()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Rline(benchmark::State& state) {
  open_axis_system();
  int i = 0;
  for (auto _ : state) {
    const double x = (i % 99) * 0.1;
    rline(x, std::sin(x), x + 0.1, std::sin(x + 0.1));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Rlsymb(benchmark::State& state) {
  open_axis_system();
  hsymbl(24);
  int i = 0;
  for (auto _ : state) {
    const double x = 0.1 + (i % 99) * 0.1;
    rlsymb(3, x, std::sin(x));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_Curve)->Arg(100)->Arg(10000);
BENCHMARK(BM_CurveHalfOutside)->Arg(100)->Arg(10000);
BENCHMARK(BM_Rline);
BENCHMARK(BM_Rlsymb);
