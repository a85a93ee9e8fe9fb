// A long curve drawn through the pipeline in no-store mode, into an
// off-screen window and into a real X11 window on a private Xvfb (with and
// without shared memory), so that the cost of showing every line at once
// can be compared. On Xvfb the time runs until the server has drawn the
// last pixel, and "server_ms" is the server's processor time for a curve.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/page_wave.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"
#include "platform/desktop.h"
#include "tests/support/xvfb.h"
#include "velmor.h"

namespace {

constexpr int kNoStore = 1;

enum class Screen { Offscreen, X11, X11WithoutSharedMemory };

std::unique_ptr<XvfbServer>& server() {
  static std::unique_ptr<XvfbServer> running;
  return running;
}

// Opens the 800 x 600 no-store window on the wanted screen, closing the
// window of the other one first; null when Xvfb cannot be started.
VelState* open_window(Screen screen) {
  static VelState* s = nullptr;
  static Screen current = Screen::Offscreen;
  std::unique_ptr<XvfbServer>& server = ::server();
  if (s && current == screen) return s;
  if (s) qqwfin(s, 3);  // closes at once, without a wait
  velmor::win::desktop::reset_for_tests();
  if (screen != Screen::Offscreen) {
    const bool shared = screen == Screen::X11;
    server = std::make_unique<XvfbServer>("1920x1080x24", shared ? "" : "-extension",
                                          shared ? "" : "MIT-SHM");
    if (!server->ok()) return nullptr;
    setenv("DISPLAY", server->display().c_str(), 1);
    setenv("VELMOR_DISPLAY", "x11", 1);
  } else {
    setenv("VELMOR_DISPLAY", "headless", 1);
  }
  current = screen;
  if (!s) {
    metafl("xwin");
    window(0, 0, 800, 600);
    scrmod("reverse");
    x11mod("nostore");
    velini();
    s = qqgglb();
    return s;
  }
  int x = 0, y = 0, w = 800, h = 600, depth = 0, usable_w = 0, usable_h = 0;
  qqwini(s, 72, 2969.0, 2099.0, 1, &x, &y, &w, &h, &depth, 0, &usable_w, &usable_h, kNoStore, 2);
  return s;
}

void draw_curve(benchmark::State& state, Screen screen) {
  VelState* s = open_window(screen);
  if (!s) {
    state.SkipWithError("Xvfb did not start");
    return;
  }
  solid();
  const PageWave& c = page_wave();
  const XvfbServer* on = screen == Screen::Offscreen ? nullptr : server().get();
  double server_cpu = 0.0;
  for (auto _ : state) {
    const double server_before = on ? on->cpu_seconds() : 0.0;
    strtqq(s, c.x[0], c.y[0]);
    for (int i = 1; i < kWavePoints; ++i) connqq(s, c.x[i], c.y[i]);
    qqstrk(s);
    qqwdrw(s, 0, 0, kPenFlush);
    if (on) {
      velmor::win::desktop::sync_display();
      server_cpu += on->cpu_seconds() - server_before;
    }
  }
  if (on) state.counters["server_ms"] = 1e3 * server_cpu / static_cast<double>(state.iterations());
  state.counters["per_point"] = benchmark::Counter(
      kWavePoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_NoStoreCurveOffscreen(benchmark::State& state) { draw_curve(state, Screen::Offscreen); }
BENCHMARK(BM_NoStoreCurveOffscreen)->Unit(benchmark::kMillisecond);

void BM_NoStoreCurveInX11Window(benchmark::State& state) { draw_curve(state, Screen::X11); }
BENCHMARK(BM_NoStoreCurveInX11Window)->Unit(benchmark::kMillisecond);

void BM_NoStoreCurveInX11WindowWithoutSharedMemory(benchmark::State& state) {
  draw_curve(state, Screen::X11WithoutSharedMemory);
}
BENCHMARK(BM_NoStoreCurveInX11WindowWithoutSharedMemory)->Unit(benchmark::kMillisecond);

}  // namespace
