// The drawing pipeline end to end into an off-screen 800 x 600 window: a
// long polyline solid, dashed and as five offset passes, one flush cycle of
// 100 points, and for comparison the same pixels drawn directly as
// polylines on the window's surface.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/offscreen_window.h"
#include "bench/page_wave.h"
#include "lib/core/convert.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/draw/linestyle.h"
#include "lib/window/window.h"
#include "platform/desktop.h"
#include "platform/win.h"
#include "velmor.h"

namespace {

namespace win = velmor::win;

constexpr int kDevicePoints = 50;  // the window device's polyline length

void draw_curve(VelState* s, const PageWave& c, int n) {
  strtqq(s, c.x[0], c.y[0]);
  for (int i = 1; i < n; ++i) connqq(s, c.x[i], c.y[i]);
  qqstrk(s);
  qqwdrw(s, 0, 0, kPenFlush);
}

// Time per point, printed with its unit (for example "35.1ns").
void per_point(benchmark::State& state, int points) {
  state.counters["per_point"] = benchmark::Counter(
      points, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SolidPolyline(benchmark::State& state) {
  VelState* s = open_offscreen_window("store");
  solid();
  for (auto _ : state) draw_curve(s, page_wave(), kWavePoints);
  per_point(state, kWavePoints);
}
BENCHMARK(BM_SolidPolyline)->Unit(benchmark::kMillisecond);

void BM_DashedPolyline(benchmark::State& state) {
  VelState* s = open_offscreen_window("store");
  dash();
  for (auto _ : state) draw_curve(s, page_wave(), kWavePoints);
  solid();
  per_point(state, kWavePoints);
}
BENCHMARK(BM_DashedPolyline)->Unit(benchmark::kMillisecond);

void BM_FiveOffsetPasses(benchmark::State& state) {
  VelState* s = open_offscreen_window("store");
  solid();
  for (auto _ : state) {
    for (int pass = 1; pass <= 5; ++pass) {
      s->draw.line_offset = jqqoff(pass);
      inityp(s);
      draw_curve(s, page_wave(), kWavePoints);
    }
    s->draw.line_offset = 0.0;
  }
  per_point(state, kWavePoints);
}
BENCHMARK(BM_FiveOffsetPasses)->Unit(benchmark::kMillisecond);

void BM_FlushCycleOf100Points(benchmark::State& state) {
  VelState* s = open_offscreen_window("store");
  solid();
  for (auto _ : state) draw_curve(s, page_wave(), 100);
  per_point(state, 100);
}
BENCHMARK(BM_FlushCycleOf100Points);

// The same pixels as BM_SolidPolyline, drawn as polylines of 50 points
// sharing their ends, straight on the window's surface.
void BM_DirectPolylineBaseline(benchmark::State& state) {
  VelState* s = open_offscreen_window("store");
  const PageWave& c = page_wave();
  const double f = s->core.device_scale;
  std::vector<win::POINT> pts(kWavePoints);
  for (int i = 0; i < kWavePoints; ++i) pts[i] = {jqqrnd(c.x[i] * f), jqqrnd(c.y[i] * f)};
  win::HDC dc = s->window.win_state->data->dc;
  for (auto _ : state) {
    for (int i = 0; i + 1 < kWavePoints; i += kDevicePoints - 1) {
      const int n = i + kDevicePoints <= kWavePoints ? kDevicePoints : kWavePoints - i;
      win::Polyline(dc, &pts[i], n);
    }
  }
  per_point(state, kWavePoints);
}
BENCHMARK(BM_DirectPolylineBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
