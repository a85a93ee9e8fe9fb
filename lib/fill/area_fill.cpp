// Filling an area with the current shading pattern: a solid pattern as one
// filled polygon, hatches as lines through the pipeline, found with the
// scan-line filler in a frame turned so that the hatch lines run along its
// scan lines. The hatch lines lie on multiples of their spacing from the
// page's origin, so that neighbouring areas of one pattern line up.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <numbers>
#include <vector>

#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/draw/clip.h"
#include "lib/draw/line.h"
#include "lib/draw/symbol.h"
#include "lib/fill/fill.h"

namespace {

// A span (t0..t1 along the hatch direction, at v across it) back on the page.
void hatch_span(VelState* s, const double t[2], const double v[2]) {
  const double c = s->fill.hatch_cos, sn = s->fill.hatch_sin;
  const double x[2] = {t[0] * c + v[0] * sn, t[1] * c + v[1] * sn};
  const double y[2] = {-t[0] * sn + v[0] * c, -t[1] * sn + v[1] * c};
  xline(s, x, y);
}

void hatch_set(VelState* s, const std::vector<double>& x, const std::vector<double>& y,
               double degrees, double space) {
  const double a = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(a), sn = std::sin(a);
  const std::size_t n = x.size();
  std::vector<double> t(n), v(n);
  for (std::size_t i = 0; i < n; ++i) {
    t[i] = x[i] * c - y[i] * sn;
    v[i] = x[i] * sn + y[i] * c;
  }
  s->fill.hatch_cos = c;
  s->fill.hatch_sin = sn;
  constexpr double kAll = std::numeric_limits<double>::infinity();
  // No scan line crosses more edges than the polygon has.
  gkwfa_band(s, static_cast<int>(n), t.data(), v.data(), space, static_cast<int>(n), hatch_span,
             -kAll, kAll);
}

void hatch(VelState* s, const double* x, const double* y, int n) {
  const ShadePattern& p = s->fill.pattern;
  std::vector<double> px(x, x + n), py(y, y + n);
  clip_polygon(s, px, py);
  if (px.size() < 3) return;
  for (int k = 0; k < p.sets; ++k) hatch_set(s, px, py, p.angle + 90.0 * k, p.space);
  qqstrk(s);
}

}  // namespace

void qqarea(VelState* s, const double* x, const double* y, int n) {
  if (n < 3) return;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return;
  }
  const ShadePattern& p = s->fill.pattern;
  if (p.solid != 0) {
    xjfill(s, x, y, n);
    return;
  }
  if (p.sets <= 0) return;
  try {
    hatch(s, x, y, n);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}

void qqarea_vectors(VelState* s, std::vector<double>& x, std::vector<double>& y) {
  const ShadePattern& p = s->fill.pattern;
  if (p.solid != 0) {
    xjfill_vectors(s, x, y);
    return;
  }
  qqarea(s, x.data(), y.data(), static_cast<int>(std::min<std::size_t>(x.size(), INT32_MAX)));
}

void qqarea_polygons(VelState* s, const double* x, const double* y, const int* sizes, int count) {
  if (s->fill.pattern.solid != 0) {
    xjfill_polygons(s, x, y, sizes, count);
    return;
  }
  std::size_t first = 0;
  for (int k = 0; k < count; ++k) {
    qqarea(s, x + first, y + first, sizes[k]);
    first += static_cast<std::size_t>(sizes[k]);
  }
}
