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

void fill_pixels(VelState* s, const Points& p) {
  const double f = s->core.device_scale;
  std::vector<Pixel> pts;
  pts.reserve(p.x.size());
  for (std::size_t i = 0; i < p.x.size(); ++i) {
    const Pixel v{jqqrnd(p.x[i] * f), jqqrnd(p.y[i] * f)};
    if (!pts.empty() && pts.back() == v) continue;
    if (pts.size() > 1 && between(pts[pts.size() - 2], pts.back(), v)) pts.pop_back();
    pts.push_back(v);
  }
  const int n = static_cast<int>(std::min<std::size_t>(pts.size(), INT32_MAX));
  qqwfillpoly(s, reinterpret_cast<const std::int32_t(*)[2]>(pts.data()), n);
}

void fill(VelState* s, const double* x, const double* y, int n) {
  Points p;
  p.x.assign(x, x + n);
  p.y.assign(y, y + n);
  clip_polygon(s, p.x, p.y);
  if (p.x.size() < 3) return;
  qqstrk(s);  // lines drawn before stay below the fill
  if (vector_file_device(s->core.device)) {
    qqvfill(s, p.x.data(), p.y.data(), static_cast<int>(p.x.size()));
  } else {
    fill_pixels(s, p);
  }
}

}  // namespace

void xjfill(VelState* s, const double* x, const double* y, int n) {
  if (n < 3 || x == nullptr || y == nullptr) return;
  if (!vector_file_device(s->core.device) && !surface_device(s->core)) return;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return;
  }
  try {
    fill(s, x, y, n);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}
