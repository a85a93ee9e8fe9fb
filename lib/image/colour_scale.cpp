// Values onto the colour table: the range a plot colours through and the
// index of a value in it.
#include <cmath>

#include "lib/core/errmes.h"
#include "lib/core/interpolate.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/image/image.h"
#include "velmor.h"

// Settles the value range a plot colours through and turns values into colour-table indices within
// it. A plot's own data range goes through plot_range, where a range set by zscale wins, and the
// result is stored in the image state for a later colour bar. scale_colour then maps each value
// through that range.
int scale_colour(const VelState* s, double v, const ValueRange& r) {
  if (std::isnan(v)) return -1;
  const int first = s->draw.colour_min, last = s->draw.colour_max;
  const int count = last - first + 1;
  if (count <= 1) return first;
  const double t = fraction_between(v, r.lo, r.hi) * count;
  if (!(t > 0.0)) return first;
  // With indices 1 to 10, t = 10 would give 11, one past the table; t = 2.5 gives 3.
  if (t >= count) return last;
  return first + static_cast<int>(t);
}

ValueRange plot_range(VelState* s, const ValueRange& own) {
  ImageState& m = s->image;
  const ValueRange r = m.scale_set != 0 ? ValueRange{m.scale_min, m.scale_max} : own;
  m.used_min = r.lo;
  m.used_max = r.hi;
  m.used_set = 1;
  return r;
}

bool finite_range(const double* v, std::int64_t n, ValueRange* r) {
  double lo = INFINITY, hi = -INFINITY;
  for (std::int64_t i = 0; i < n; ++i) {
    if (!std::isfinite(v[i])) continue;
    if (v[i] < lo) lo = v[i];
    if (v[i] > hi) hi = v[i];
  }
  // Without finite values lo stays above hi, so this fails too and leaves *r untouched, which
  // own_range needs for its 0 to 1 default.
  if (!(lo < hi)) return false;
  *r = ValueRange{lo, hi};
  return true;
}

ValueRange own_range(const double* v, std::int64_t n) {
  ValueRange r{0.0, 1.0};
  if (finite_range(v, n, &r)) return r;
  for (std::int64_t i = 0; i < n; ++i) {
    if (std::isfinite(v[i])) return ValueRange{v[i] - 1.0, v[i] + 1.0};
  }
  return r;
}

void image_defaults(VelState* s) {
  ImageState& m = s->image;
  m.scale_set = 0;
  m.scale_min = 0.0;
  m.scale_max = 1.0;
  m.used_set = 0;
  m.bar_set = 0;
  m.bar_x = m.bar_y = m.bar_w = m.bar_h = 0;
}

void zscale(double zmin, double zmax) {
  VelState* s = chkini("zscale");
  if (s == nullptr) return;
  if (!std::isfinite(zmin) || !std::isfinite(zmax) || !(zmin < zmax)) {
    warnin(s, 2);
    return;
  }
  s->image.scale_min = zmin;
  s->image.scale_max = zmax;
  s->image.scale_set = 1;
}
