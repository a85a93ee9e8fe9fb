// curve with a million points, solid, dashed and five passes thick, in the
// 800 x 600 window off-screen, and solid in a real window on Xvfb in
// no-store mode, timed until the server has drawn the last pixel, with the
// server's processor time beside it ("server_ms"). Each iteration also times
// the plain integer line loop over the same pixels, right after the curve,
// so that "ratio" (curve time over loop time, the loop counted once per
// pass) holds up on a loaded machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/curve_plot.h"
#include "lib/axes/axes_state.h"
#include "tests/support/xvfb.h"

namespace {

using namespace curve_bench;

enum Style { kSolid, kDashed, kThick };

// server: the X server the window is on, whose work up to the last pixel
// is part of the time; null off-screen.
void run_curve(benchmark::State& state, VelState* s, Style style,
               const XvfbServer* server = nullptr) {
  const Points& p = lissajous();
  if (style == kDashed) dash();
  if (style == kThick) s->axes.curve_thick = 5;
  const int passes = std::max(1, jqqrnd(s->axes.curve_thick * s->core.scale_factor));
  const Pixels loop_points = pixels_of(s, p);
  PlainRaster raster;
  double ours = 0.0, loop = 0.0, server_cpu = 0.0;
  for (auto _ : state) {
    const double server_before = server ? server->cpu_seconds() : 0.0;
    const double t = seconds_of([&] {
      curve(p.x.data(), p.y.data(), kPoints);
      if (server) velmor::win::desktop::sync_display();
    });
    if (server) server_cpu += server->cpu_seconds() - server_before;
    loop += passes * seconds_of([&] { raster.polyline(loop_points); });
    benchmark::DoNotOptimize(raster.pixels.data());
    ours += t;
    state.SetIterationTime(t);
  }
  s->axes.curve_thick = 1;
  solid();
  state.counters["per_point"] = benchmark::Counter(
      kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["ratio"] = ours / loop;
  state.counters["passes"] = passes;
  if (server) state.counters["server_ms"] = 1e3 * server_cpu / static_cast<double>(state.iterations());
}

VelState* offscreen_plot() {
  static VelState* s = open_plot("headless", "store");
  return s;
}

void BM_CurveMillionSolid(benchmark::State& state) { run_curve(state, offscreen_plot(), kSolid); }
void BM_CurveMillionDashed(benchmark::State& state) { run_curve(state, offscreen_plot(), kDashed); }
void BM_CurveMillionThick(benchmark::State& state) { run_curve(state, offscreen_plot(), kThick); }

// Runs last: it ends the off-screen plot and opens its own on the X server.
void BM_CurveMillionSolidXvfbNoStore(benchmark::State& state) {
  static std::unique_ptr<XvfbServer> server;
  if (!server) server = std::make_unique<XvfbServer>();
  if (!server->ok()) {
    state.SkipWithError("Xvfb is not available");
    return;
  }
  static VelState* s = [] {
    close_plot(offscreen_plot());
    setenv("DISPLAY", server->display().c_str(), 1);
    return open_plot("x11", "nostore");
  }();
  run_curve(state, s, kSolid, server.get());
}

}  // namespace

BENCHMARK(BM_CurveMillionSolid)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveMillionDashed)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveMillionThick)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveMillionSolidXvfbNoStore)->UseManualTime()->Unit(benchmark::kMillisecond);
