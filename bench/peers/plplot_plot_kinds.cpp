// Error bars of 100 000 points, the filled area under a million-point
// curve, 1 000 grouped bars and a histogram of 10 000 000 values, drawn by
// our library off-screen and by PLplot's memory raster driver into an
// 800 x 600 RGB buffer over the same axis window, interleaved in each
// iteration: "ratio_to_peer" is our time over PLplot's.
#include <benchmark/benchmark.h>
#include <plplot/plplot.h>

#include <vector>

#include "bench/curve_plot.h"
#include "bench/peers/plot_kinds_data.h"
#include "bench/peers/plplot_memory_plot.h"

namespace {

using namespace curve_bench;
using peer_bench::interleaved;
using peer_bench::MemoryPlot;

using Data = plot_kinds::Series;

void BM_ErrorBars100kAgainstPeer(benchmark::State& state) {
  constexpr int kN = 100000;
  const Data d(kN);
  VelState* s = open_plot("headless", "store");
  MemoryPlot peer;
  interleaved(
      state, peer, [&] { errbar(d.x.data(), d.y.data(), d.e.data(), d.e.data(), kN); },
      [&] { plerry(kN, d.x.data(), d.lo.data(), d.hi.data()); }, kN);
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
  MemoryPlot peer;
  interleaved(
      state, peer, [&] { fillbs(d.x.data(), d.y.data(), kN, 0.0); },
      [&] { plfill(static_cast<PLINT>(px.size()), px.data(), py.data()); }, kN);
  close_plot(s);
}
BENCHMARK(BM_FilledAreaMillionAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

// Two bars side by side at each of 500 positions, filled red and outlined
// in the foreground colour; PLplot fills and outlines each rectangle, as
// its bar chart example does.
void BM_GroupedBars1000AgainstPeer(benchmark::State& state) {
  const plot_kinds::Bars d;
  VelState* s = open_plot("headless", "store");
  MemoryPlot peer;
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
  interleaved(
      state, peer,
      [&] {
        bargrp(2, plot_kinds::kBarGap);
        color("red");
        barbas(d.p.data(), d.first.data(), plot_kinds::kBarPositions, 0.0);
        barbas(d.p.data(), d.second.data(), plot_kinds::kBarPositions, 0.0);
        color("fore");
      },
      [&] {
        for (int i = 0; i < plot_kinds::kBarPositions; ++i) {
          peer_bar(d.p[i] - share / 2.0, d.first[i]);
          peer_bar(d.p[i] + share / 2.0, d.second[i]);
        }
      },
      2 * plot_kinds::kBarPositions);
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
  MemoryPlot peer;
  plwind(0.0, 10.0, 0.0, plot_kinds::kHistogramTop);
  interleaved(
      state, peer,
      [&] {
        histbn(v.data(), plot_kinds::kHistogramValues, 0.0, 10.0, plot_kinds::kHistogramBins,
               counts.data());
      },
      [&] {
        plhist(plot_kinds::kHistogramValues, v.data(), 0.0, 10.0, plot_kinds::kHistogramBins,
               PL_HIST_NOSCALING);
      },
      plot_kinds::kHistogramValues);
  close_plot(s);
}
BENCHMARK(BM_Histogram10MAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
