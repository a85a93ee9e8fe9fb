// Error bars of 100 000 points and the filled area under a million-point
// curve, drawn by our library off-screen and by PLplot's memory raster
// driver into an 800 x 600 RGB buffer over the same axis window, interleaved
// in each iteration: "ratio_to_peer" is our time over PLplot's.
#include <benchmark/benchmark.h>
#include <plplot/plplot.h>

#include <cmath>
#include <vector>

#include "bench/curve_plot.h"

namespace {

using namespace curve_bench;

// X 0..10, Y -1.1..1.1 as in open_plot's axis system.
struct PeerPlot {
  std::vector<unsigned char> rgb = std::vector<unsigned char>(800 * 600 * 3, 255);
  PeerPlot() {
    plsdev("mem");
    plsmem(800, 600, rgb.data());
    plinit();
    pladv(0);
    // The axis window of open_plot: plot (305, 406)..(2274, 1795) on 2969 x 2099.
    plvpor(305.0 / 2969.0, 2274.0 / 2969.0, 1.0 - 1795.0 / 2099.0, 1.0 - 406.0 / 2099.0);
    plwind(0.0, 10.0, -1.1, 1.1);
    plcol0(1);
  }
  ~PeerPlot() { plend(); }
};

struct Data {
  std::vector<double> x, y, e, lo, hi;
  explicit Data(int n) : x(n), y(n), e(n), lo(n), hi(n) {
    for (int i = 0; i < n; ++i) {
      x[i] = 10.0 * i / (n - 1);
      y[i] = 0.9 * std::sin(x[i] * 3.0);
      e[i] = 0.05 + 0.02 * std::cos(x[i] * 7.0);
      lo[i] = y[i] - e[i];
      hi[i] = y[i] + e[i];
    }
  }
};

void report(benchmark::State& state, double ours, double theirs, int n) {
  state.counters["per_point_ns"] = 1e9 * ours / (static_cast<double>(state.iterations()) * n);
  state.counters["peer_ms"] = 1e3 * theirs / static_cast<double>(state.iterations());
  state.counters["ratio_to_peer"] = ours / theirs;
}

void BM_ErrorBars100kAgainstPeer(benchmark::State& state) {
  constexpr int kN = 100000;
  const Data d(kN);
  VelState* s = open_plot("headless", "store");
  PeerPlot peer;
  double ours = 0.0, theirs = 0.0;
  for (auto _ : state) {
    const double t = seconds_of([&] { errbar(d.x.data(), d.y.data(), d.e.data(), d.e.data(), kN); });
    theirs += seconds_of([&] { plerry(kN, d.x.data(), d.lo.data(), d.hi.data()); });
    benchmark::DoNotOptimize(peer.rgb.data());
    ours += t;
    state.SetIterationTime(t);
  }
  report(state, ours, theirs, kN);
  close_plot(s);
}
BENCHMARK(BM_ErrorBars100kAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FilledAreaMillionAgainstPeer(benchmark::State& state) {
  constexpr int kN = 1000000;
  const Data d(kN);
  // PLplot fills a polygon: the curve and the base line under its ends.
  std::vector<double> px(d.x), py(d.y);
  px.push_back(10.0);
  py.push_back(0.0);
  px.push_back(0.0);
  py.push_back(0.0);
  VelState* s = open_plot("headless", "store");
  PeerPlot peer;
  double ours = 0.0, theirs = 0.0;
  for (auto _ : state) {
    const double t = seconds_of([&] { fillbs(d.x.data(), d.y.data(), kN, 0.0); });
    theirs += seconds_of([&] { plfill(static_cast<PLINT>(px.size()), px.data(), py.data()); });
    benchmark::DoNotOptimize(peer.rgb.data());
    ours += t;
    state.SetIterationTime(t);
  }
  report(state, ours, theirs, kN);
  close_plot(s);
}
BENCHMARK(BM_FilledAreaMillionAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
