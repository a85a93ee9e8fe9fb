// The million-point curve of curve_speed drawn by PLplot's memory raster
// driver into an 800 x 600 RGB buffer, through the same window pixels, and by
// our curve off-screen, interleaved in each iteration so that the ratios hold
// up on a loaded machine: "ratio_to_peer" is our time over PLplot's,
// "peer_to_loop" PLplot's time over the plain integer line loop.
#include <benchmark/benchmark.h>
#include <plplot/plplot.h>

#include <vector>

#include "bench/curve_plot.h"

namespace {

using namespace curve_bench;

struct PeerPlot {
  std::vector<unsigned char> rgb = std::vector<unsigned char>(800 * 600 * 3, 255);
  std::vector<PLFLT> x, y;

  explicit PeerPlot(const Pixels& p) : x(p.x.begin(), p.x.end()), y(p.y.begin(), p.y.end()) {
    plsdev("mem");
    plsmem(800, 600, rgb.data());
    plinit();
    pladv(0);
    plvpor(0.0, 1.0, 0.0, 1.0);
    // World coordinates are window pixels, y downwards as in the window.
    plwind(0.0, 799.0, 599.0, 0.0);
    plcol0(1);
  }
  ~PeerPlot() { plend(); }

  void draw() { plline(static_cast<PLINT>(x.size()), x.data(), y.data()); }
};

void BM_CurveMillionAgainstPeer(benchmark::State& state) {
  VelState* s = open_plot("headless", "store");
  const Points& p = lissajous();
  const Pixels pixels = pixels_of(s, p);
  PeerPlot peer(pixels);
  PlainRaster raster;
  double ours = 0.0, theirs = 0.0, loop = 0.0;
  for (auto _ : state) {
    const double t = seconds_of([&] { curve(p.x.data(), p.y.data(), kPoints); });
    theirs += seconds_of([&] { peer.draw(); });
    loop += seconds_of([&] { raster.polyline(pixels); });
    benchmark::DoNotOptimize(raster.pixels.data());
    benchmark::DoNotOptimize(peer.rgb.data());
    ours += t;
    state.SetIterationTime(t);
  }
  state.counters["per_point"] = benchmark::Counter(
      kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peer_per_point_ns"] = 1e9 * theirs / (static_cast<double>(state.iterations()) * kPoints);
  state.counters["ratio_to_peer"] = ours / theirs;
  state.counters["ratio_to_loop"] = ours / loop;
  state.counters["peer_to_loop"] = theirs / loop;
  close_plot(s);
}
BENCHMARK(BM_CurveMillionAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
