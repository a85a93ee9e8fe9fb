// The curve benchmarks' set-up: the million-point curve of lissajous_curve.h
// inside the test program's axis system in an 800 x 600 window, and the
// plain integer line loop that the library's drawing is measured against.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench/lissajous_curve.h"
#include "common/convert.h"
#include "lib/axes/axis_system.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "platform/desktop.h"
#include "velmor.h"

namespace curve_bench {

constexpr int kPoints = lissajous_curve::kPoints;
using Points = lissajous_curve::Curve;
using lissajous_curve::lissajous;

// Opens the 800 x 600 window on the given display kind ("headless" or
// "x11") and store mode, and sets up the axis system.
inline VelState* open_plot(const char* display_kind, const char* store_mode) {
  setenv("VELMOR_DISPLAY", display_kind, 1);
  velmor::win::desktop::reset_for_tests();
  if (std::string_view(display_kind) == "headless")
    velmor::win::desktop::configure_offscreen(1920, 1080, 32);
  metafl("xwin");
  window(0, 0, 800, 600);
  scrmod("reverse");
  x11mod(store_mode);
  velini();
  VelState* s = qqgglb();
  std::FILE* sink = std::fopen("/dev/null", "w");
  if (sink != nullptr) s->core.msg_stream = sink;
  ax2grf();
  axspos(300, 1800);
  graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
  return s;
}

// Ends the plot without waiting for the user.
inline void close_plot(VelState* s) {
  s->core.finish_mode = 3;
  velfin();
}

// Window pixels of the points, as the pipeline rounds them.
struct Pixels {
  std::vector<std::int32_t> x, y;
};

inline Pixels pixels_of(const VelState* s, const Points& p, double offset_x = 0.0,
                        double offset_y = 0.0) {
  Pixels r;
  r.x.resize(p.x.size());
  r.y.resize(p.y.size());
  const double f = s->core.device_scale;
  for (std::size_t i = 0; i < p.x.size(); ++i) {
    double px = 0.0, py = 0.0;
    qqrel2(s, p.x[i], p.y[i], &px, &py);
    r.x[i] = jqqrnd((px + offset_x) * f);
    r.y[i] = jqqrnd((py + offset_y) * f);
  }
  return r;
}

// The textbook integer line loop: each segment from its first pixel, the end
// pixel left to the next one, into a plain 32-bit raster.
struct PlainRaster {
  int width = 800, height = 600;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(800 * 600, 0xFFFFFFu);

  void line(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
      pixels[y0 * width + x0] = colour;
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }

  void polyline(const Pixels& p) {
    for (std::size_t i = 1; i < p.x.size(); ++i) line(p.x[i - 1], p.y[i - 1], p.x[i], p.y[i], 0);
    pixels[p.y.back() * width + p.x.back()] = 0;
  }
};

using Clock = std::chrono::steady_clock;

inline double seconds_of(const auto& f) {
  const Clock::time_point start = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace curve_bench
