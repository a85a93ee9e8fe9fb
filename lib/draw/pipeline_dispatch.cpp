// Device dispatch of pen commands and polygons.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "lib/core/convert.h"
#include "lib/core/devices.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/file/vector_device.h"
#include "lib/window/window.h"

namespace {

int to_pixel(const VelState* s, double v) { return jqqrnd(v * s->core.device_scale); }

}  // namespace

// The count saturates instead of overflowing on very long runs.
void count_vectors(VelState* s, int n) {
  DrawState& d = s->draw;
  // The sum is taken in 64 bits, so a count already at 2147483647 plus 1 is cut back to 2147483647
  // instead of wrapping.
  const std::int64_t sum = std::int64_t{d.vector_count} + n;
  d.vector_count = static_cast<std::int32_t>(
      std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

void qqpen(VelState* s, int x, int y, int pen) {
  const DrawState& d = s->draw;
  if (d.pen_observer != nullptr) d.pen_observer(d.pen_observer_context, x, y, pen);
  qqwdrw(s, x, y, pen);
}

void xjdraw(VelState* s, double x, double y, int pen) {
  // Counts moves as well as draws, and does so before the device is chosen, so a command that
  // reaches no device still counts.
  count_vectors(s, 1);
  if (vector_file_device(s->core.device)) {
    qqvdrw(s, x, y, pen);
    return;
  }
  if (!screen_device(s->core)) return;
  if (s->draw.wide_pixels > 1) {
    const double f = s->core.device_scale;
    // Wide lines get the scaled position unrounded; thin ones are rounded to whole pixels below.
    wide_pen(s, x * f, y * f, pen);
    return;
  }
  qqpen(s, to_pixel(s, x), to_pixel(s, y), pen);
}

void xjdraws(VelState* s, const double* x, const double* y, int n) {
  const DrawState& d = s->draw;
  // The batch below bypasses qqpen and wide_pen, so an observer or a wide line needs one xjdraw
  // per point. That call does its own counting, hence the return before count_vectors.
  if (d.pen_observer != nullptr || d.wide_pixels > 1) {
    for (int i = 0; i < n; ++i) xjdraw(s, x[i], y[i], kPenDraw);
    return;
  }
  count_vectors(s, n);
  if (vector_file_device(s->core.device)) {
    for (int i = 0; i < n; ++i) qqvdrw(s, x[i], y[i], kPenDraw);
    return;
  }
  if (!screen_device(s->core)) return;
  const double f = s->core.device_scale;
  constexpr int kChunk = 100;
  std::int32_t pixels[kChunk][2];
  // Batches are bounded by the fixed array: n = 250 goes out as 100, 100 and 50 points.
  for (int first = 0; first < n; first += kChunk) {
    const int m = std::min(kChunk, n - first);
    for (int i = 0; i < m; ++i) {
      pixels[i][0] = jqqrnd(x[first + i] * f);
      pixels[i][1] = jqqrnd(y[first + i] * f);
    }
    qqwdraws(s, pixels, m);
  }
}

// A polygon with a vertex that is not a finite number has no defined shape
// and is not filled.
void xjpoly(VelState* s, const double* x, const double* y, int n) {
  const bool vector = vector_file_device(s->core.device);
  if (!vector && !surface_device(s->core)) return;
  const DrawState& d = s->draw;
  // Every vertex is tested before the first is sent, so a bad one cannot leave a polygon half
  // sent.
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return;
  }
  if (vector) {
    // The vertices go out unshifted with the shift beside them, whereas the window path adds it to
    // each vertex before scaling.
    qqvpol(s, x, y, n, d.plot_shift_x, d.plot_shift_y);
    return;
  }
  // The last argument marks the stage: 1 opens with the vertex count, 2 passes one vertex in
  // pixels, 9 ends the polygon.
  qqwpol(s, n, 0, 1);
  for (int i = 0; i < n; ++i) {
    qqwpol(s, to_pixel(s, x[i] + d.plot_shift_x), to_pixel(s, y[i] + d.plot_shift_y), 2);
  }
  qqwpol(s, 0, 0, 9);
}
