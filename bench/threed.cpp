// A three-dimensional axis system in the 800 x 600 window off-screen: graf3d
// (the box, its projection and three labelled axes), and curv3d with
// 100 000 points of a helix inside the box. Each iteration of the curve also
// draws the same number of points with the 2-D curve in the same axis
// rectangle: "ratio_to_2d" is curv3d's time over curve's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "bench/offscreen_window.h"
#include "lib/draw/line.h"

namespace {

constexpr int kPoints = 100000;

template <class F>
double seconds_of(F f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(t1 - t0).count();
}

struct Helix {
  std::vector<double> x, y, z;
  Helix() : x(kPoints), y(kPoints), z(kPoints) {
    for (int i = 0; i < kPoints; ++i) {
      const double t = i * 0.002;
      x[i] = 0.9 * std::cos(t);
      y[i] = 0.9 * std::sin(t);
      z[i] = -0.95 + 1.9 * i / kPoints;
    }
  }
};

void open_axis_system() {
  graf3d(-1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5);
}

void BM_Graf3d(benchmark::State& state) {
  VelState* s = open_offscreen_window("store");
  name("X axis", "X");
  name("Y axis", "Y");
  name("Z axis", "Z");
  for (auto _ : state) {
    open_axis_system();
    endgrf();
  }
  qqstrk(s);
}
BENCHMARK(BM_Graf3d)->Unit(benchmark::kMicrosecond);

void BM_Curv3d100000(benchmark::State& state) {
  VelState* s = open_offscreen_window("store");
  const Helix h;
  open_axis_system();
  double ours = 0.0, flat = 0.0;
  for (auto _ : state) {
    const double t = seconds_of([&] { curv3d(h.x.data(), h.y.data(), h.z.data(), kPoints); });
    flat += seconds_of([&] {
      curve(h.x.data(), h.y.data(), kPoints);
      qqstrk(s);
    });
    ours += t;
    state.SetIterationTime(t);
  }
  state.counters["ratio_to_2d"] = ours / flat;
  endgrf();
}
BENCHMARK(BM_Curv3d100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
