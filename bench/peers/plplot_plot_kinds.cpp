// Error bars of 100 000 points, the filled area under a million-point
// curve, 1 000 grouped bars and a histogram of 10 000 000 values, drawn by our library off-screen and by PLplot's memory raster
// driver into an 800 x 600 RGB buffer over the same axis window, interleaved
// in each iteration: "ratio_to_peer" is our time over PLplot's.
#include <benchmark/benchmark.h>
#include <plplot/plplot.h>

#include <cmath>
#include <vector>

#include "bench/curve_plot.h"
#include "bench/peers/plot_kinds_data.h"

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

using Data = plot_kinds::Series;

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

// Two bars side by side at each of 500 positions, filled red and outlined
// in the foreground colour; PLplot fills and outlines each rectangle, as
// its bar chart example does.
void BM_GroupedBars1000AgainstPeer(benchmark::State& state) {
  const plot_kinds::Bars d;
  VelState* s = open_plot("headless", "store");
  PeerPlot peer;
  plscol0(2, 255, 0, 0);
  const double share = plot_kinds::kBarWidth / 2.0;
  const double inner = share * (1.0 - plot_kinds::kBarGap);
  auto peer_bar = [&](double centre, double v) {
    PLFLT x[5] = {centre - inner / 2, centre + inner / 2, centre + inner / 2, centre - inner / 2,
                  centre - inner / 2};
    PLFLT y[5] = {0.0, 0.0, v, v, 0.0};
    plcol0(2);
    plfill(4, x, y);
    plcol0(1);
    plline(5, x, y);
  };
  barwth(plot_kinds::kBarWidth);
  barout(intrgb(0.0, 0.0, 0.0));
  double ours = 0.0, theirs = 0.0;
  for (auto _ : state) {
    const double t = seconds_of([&] {
      bargrp(2, plot_kinds::kBarGap);
      color("red");
      barbas(d.p.data(), d.first.data(), plot_kinds::kBarPositions, 0.0);
      barbas(d.p.data(), d.second.data(), plot_kinds::kBarPositions, 0.0);
      color("fore");
    });
    theirs += seconds_of([&] {
      for (int i = 0; i < plot_kinds::kBarPositions; ++i) {
        peer_bar(d.p[i] - share / 2.0, d.first[i]);
        peer_bar(d.p[i] + share / 2.0, d.second[i]);
      }
    });
    benchmark::DoNotOptimize(peer.rgb.data());
    ours += t;
    state.SetIterationTime(t);
  }
  report(state, ours, theirs, 2 * plot_kinds::kBarPositions);
  close_plot(s);
}
BENCHMARK(BM_GroupedBars1000AgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten million values counted into 100 equal bins and drawn: histbn's bars
// against plhist in the current window (its bins outlined by plbin).
void BM_Histogram10MAgainstPeer(benchmark::State& state) {
  const std::vector<double> v = plot_kinds::histogram_values();
  std::vector<double> counts(plot_kinds::kHistogramBins);
  VelState* s = open_plot("headless", "store");
  endgrf();
  graf(0.0, 10.0, 0.0, 1.0, 0.0, plot_kinds::kHistogramTop, 0.0, 50000.0);
  PeerPlot peer;
  plwind(0.0, 10.0, 0.0, plot_kinds::kHistogramTop);
  double ours = 0.0, theirs = 0.0;
  for (auto _ : state) {
    const double t = seconds_of([&] {
      histbn(v.data(), plot_kinds::kHistogramValues, 0.0, 10.0, plot_kinds::kHistogramBins,
             counts.data());
    });
    theirs += seconds_of([&] {
      plhist(plot_kinds::kHistogramValues, v.data(), 0.0, 10.0, plot_kinds::kHistogramBins,
             PL_HIST_NOSCALING);
    });
    benchmark::DoNotOptimize(peer.rgb.data());
    ours += t;
    state.SetIterationTime(t);
  }
  report(state, ours, theirs, plot_kinds::kHistogramValues);
  close_plot(s);
}
BENCHMARK(BM_Histogram10MAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
