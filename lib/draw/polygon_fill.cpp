// Filled polygons without an outline: clipped to the clipping window in
// plot units, then a filled path on the vector files or pixels on the
// window and raster files, where the vertices that fall on one pixel or on
// one pixel row or column between their neighbours are merged first.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "lib/core/convert.h"
#include "lib/core/devices.h"
#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/draw/clip.h"
#include "lib/draw/line.h"
#include "lib/file/vector_device.h"
#include "lib/window/window.h"

namespace {

struct Points {
  std::vector<double> x, y;
};

using Pixel = std::array<std::int32_t, 2>;

// Whether b lies on the straight run from a to c along one pixel row or column.
bool between(const Pixel& a, const Pixel& b, const Pixel& c) {
  for (int k = 0; k < 2; ++k) {
    const int o = 1 - k;
    if (a[k] == b[k] && b[k] == c[k] &&
        ((a[o] <= b[o] && b[o] <= c[o]) || (a[o] >= b[o] && b[o] >= c[o])))
      return true;
  }
  return false;
}

// Appends the polygon's vertices in device pixels to pts; returns how many.
int add_pixels(const VelState* s, const double* x, const double* y, std::size_t n, std::vector<Pixel>& pts) {
  const double f = s->core.device_scale;
  const std::size_t first = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pixel v{jqqrnd(x[i] * f), jqqrnd(y[i] * f)};
    const std::size_t m = pts.size() - first;
    if (m > 0 && pts.back()[0] == v[0] && pts.back()[1] == v[1]) continue;
    if (m > 1 && between(pts[pts.size() - 2], pts.back(), v)) pts.pop_back();
    pts.push_back(v);
  }
  return static_cast<int>(std::min<std::size_t>(pts.size() - first, INT32_MAX));
}

void fill_pixels(VelState* s, const double* x, const double* y, std::size_t n) {
  std::vector<Pixel> pts;
  pts.reserve(std::min<std::size_t>(n, std::size_t{1} << 16));
  const int count = add_pixels(s, x, y, n, pts);
  qqwfillpoly(s, reinterpret_cast<const std::int32_t(*)[2]>(pts.data()), count);
}

void fill_clipped(VelState* s, const double* x, const double* y, std::size_t n) {
  qqstrk(s);  // lines drawn before stay below the fill
  if (vector_file_device(s->core.device)) {
    qqvfill(s, x, y, static_cast<int>(std::min<std::size_t>(n, INT32_MAX)));
  } else {
    fill_pixels(s, x, y, n);
  }
}

bool inside_clip(const VelState* s, const double* x, const double* y, int n) {
  const DrawState& d = s->draw;
  for (int i = 0; i < n; ++i) {
    if (x[i] < d.clip_xmin || x[i] > d.clip_xmax || y[i] < d.clip_ymin || y[i] > d.clip_ymax)
      return false;
  }
  return true;
}

// A polygon inside the clipping window is filled as it is, without a copy.
void fill(VelState* s, const double* x, const double* y, int n) {
  if (inside_clip(s, x, y, n)) {
    fill_clipped(s, x, y, static_cast<std::size_t>(n));
    return;
  }
  Points p;
  p.x.assign(x, x + n);
  p.y.assign(y, y + n);
  clip_polygon(s, p.x, p.y);
  if (p.x.size() < 3) return;
  fill_clipped(s, p.x.data(), p.y.data(), p.x.size());
}

}  // namespace

namespace {

bool fillable(const VelState* s, const double* x, const double* y, std::size_t n) {
  if (n < 3 || x == nullptr || y == nullptr) return false;
  if (!vector_file_device(s->core.device) && !surface_device(s->core)) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return false;
  }
  return true;
}

}  // namespace

void xjfill(VelState* s, const double* x, const double* y, int n) {
  if (n < 3 || !fillable(s, x, y, static_cast<std::size_t>(n))) return;
  try {
    fill(s, x, y, n);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}

void xjfill_vectors(VelState* s, std::vector<double>& x, std::vector<double>& y) {
  if (x.size() != y.size() || !fillable(s, x.data(), y.data(), x.size())) return;
  try {
    clip_polygon(s, x, y);
    if (x.size() >= 3) fill_clipped(s, x.data(), y.data(), x.size());
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}

namespace {

// Keeps the last polygon of pts (its n points) unless all of them lie on
// one pixel row: such a polygon covers no pixel centre.
void keep_unless_flat(std::vector<Pixel>& pts, int n, std::vector<int>& counts) {
  const auto first = pts.end() - n;
  for (auto p = first; p != pts.end(); ++p) {
    if ((*p)[1] != (*first)[1]) {
      counts.push_back(n);
      return;
    }
  }
  pts.erase(first, pts.end());
}

// The pixels of every polygon, each clipped on its own, handed to the
// window in one call; those that would cover no pixel are left out.
void fill_pixel_polygons(VelState* s, const double* x, const double* y, const int* sizes, int count) {
  std::vector<Pixel> pts;
  std::vector<int> counts;
  Points clipped;
  std::size_t first = 0;
  for (int k = 0; k < count; ++k) {
    const double* px = x + first;
    const double* py = y + first;
    const int n = sizes[k];
    first += static_cast<std::size_t>(n);
    if (!fillable(s, px, py, static_cast<std::size_t>(n))) continue;
    if (inside_clip(s, px, py, n)) {
      keep_unless_flat(pts, add_pixels(s, px, py, static_cast<std::size_t>(n), pts), counts);
      continue;
    }
    clipped.x.assign(px, px + n);
    clipped.y.assign(py, py + n);
    clip_polygon(s, clipped.x, clipped.y);
    if (clipped.x.size() < 3) continue;
    keep_unless_flat(pts, add_pixels(s, clipped.x.data(), clipped.y.data(), clipped.x.size(), pts),
                     counts);
  }
  if (counts.empty()) return;
  qqstrk(s);  // lines drawn before stay below the fill
  qqwfillpolys(s, reinterpret_cast<const std::int32_t(*)[2]>(pts.data()), counts.data(),
               static_cast<int>(counts.size()));
}

}  // namespace

void xjfill_polygons(VelState* s, const double* x, const double* y, const int* sizes, int count) {
  if (count < 1 || x == nullptr || y == nullptr || sizes == nullptr) return;
  if (vector_file_device(s->core.device)) {
    std::size_t first = 0;
    for (int k = 0; k < count; ++k) {
      xjfill(s, x + first, y + first, sizes[k]);
      first += static_cast<std::size_t>(sizes[k]);
    }
    return;
  }
  if (!surface_device(s->core)) return;
  try {
    fill_pixel_polygons(s, x, y, sizes, count);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}

// Vertices round one by one to pixels, monotonically in each coordinate:
// all between v0 and v1 round alike when both ends do. The polygon then
// has no edge across a row, or none that spans a column.
bool fill_within_one_pixel(const VelState* s, double v0, double v1) {
  if (vector_file_device(s->core.device) || !surface_device(s->core)) return false;
  if (!std::isfinite(v0) || !std::isfinite(v1)) return false;
  // The margin takes in points a rounding error outside v0..v1.
  constexpr double kMargin = 1e-6;  // pixels
  const double f = s->core.device_scale;
  const double lo = std::min(v0, v1) * f - kMargin, hi = std::max(v0, v1) * f + kMargin;
  return jqqrnd(lo) == jqqrnd(hi);
}
