// Curves and symbols in the user coordinates of a three-dimensional axis
// system. What lies outside the box is not drawn: each segment is cut to
// the box before it is projected, and a straight segment stays straight in
// the perspective view, so only its ends need projecting. On logarithmic
// axes segments are straight in the logarithms of the values.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/convert.h"
#include "lib/axes/curves.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/draw/linestyle.h"
#include "lib/draw/symbol.h"
#include "lib/threed/threed.h"
#include "velmor.h"

namespace {

struct Point3 {
  double v[3];
};

struct Bounds {
  double lo[3], hi[3];
};

Bounds box_bounds(const ThreedState& t) {
  const double a[3] = {t.xa, t.ya, t.za}, e[3] = {t.xe, t.ye, t.ze};
  Bounds b{};
  for (int k = 0; k < 3; ++k) {
    b.lo[k] = std::min(a[k], e[k]);
    b.hi[k] = std::max(a[k], e[k]);
  }
  return b;
}

bool finite(const Point3& p) {
  return std::isfinite(p.v[0]) && std::isfinite(p.v[1]) && std::isfinite(p.v[2]);
}

bool inside(const Bounds& b, const Point3& p) {
  for (int k = 0; k < 3; ++k) {
    if (!(p.v[k] >= b.lo[k] && p.v[k] <= b.hi[k])) return false;
  }
  return true;
}

// The part t0 .. t1 (0 <= t0 <= t1 <= 1) of the segment p -> q inside the
// box; false when none of it is.
bool cut_to_box(const Bounds& b, const Point3& p, const Point3& q, double* t0, double* t1) {
  if (!finite(p) || !finite(q)) return false;
  double lo = 0.0, hi = 1.0;
  for (int k = 0; k < 3; ++k) {
    const double d = q.v[k] - p.v[k];
    if (d == 0.0) {
      if (p.v[k] < b.lo[k] || p.v[k] > b.hi[k]) return false;
      continue;
    }
    double ta = (b.lo[k] - p.v[k]) / d, tb = (b.hi[k] - p.v[k]) / d;
    if (std::isnan(ta) || std::isnan(tb)) return false;  // both overflowed
    if (ta > tb) std::swap(ta, tb);
    lo = std::max(lo, ta);
    hi = std::min(hi, tb);
    if (lo > hi) return false;
  }
  *t0 = lo;
  *t1 = hi;
  return true;
}

Point3 along(const Point3& p, const Point3& q, double t) {
  if (t == 0.0) return p;
  if (t == 1.0) return q;
  // Weighted, so that points far apart do not overflow their difference.
  Point3 r{};
  for (int k = 0; k < 3; ++k) r.v[k] = (1.0 - t) * p.v[k] + t * q.v[k];
  return r;
}

// Points are cut and projected in axis coordinates, in which the box's
// sides run linearly: a segment is straight there, on logarithmic axes too.
Projected seen(const VelState* s, const Point3& p) {
  return project_axis3(s, p.v[0], p.v[1], p.v[2]);
}

Point3 axis_point(const VelState* s, double x, double y, double z) {
  return Point3{{axis_coord(s, 0, x), axis_coord(s, 1, y), axis_coord(s, 2, z)}};
}

Point3 point_at(const VelState* s, const double* x, const double* y, const double* z,
                std::int64_t i) {
  return axis_point(s, x[i], y[i], z[i]);
}

// Plot positions of points inside the box that continue the line, handed
// to the pipeline a chunk at a time.
struct Run {
  static constexpr int kChunk = 128;
  double x[kChunk], y[kChunk];
  int n = 0;
  void add(VelState* s, const Projected& p) {
    x[n] = p.x;
    y[n] = p.y;
    if (++n == kChunk) flush(s);
  }
  void flush(VelState* s) {
    connqq_points(s, x, y, n);
    n = 0;
  }
};

// The polyline, pieces inside the box joined where they meet. A point
// inside the box after one inside needs no cutting.
void draw_line(VelState* s, const double* x, const double* y, const double* z, int n) {
  const Bounds b = box_bounds(s->threed);
  inityp(s);
  Run run;
  bool joined = false;  // the pen is at the previous point, inside the box
  Point3 p = point_at(s, x, y, z, 0);
  for (int i = 1; i < n; ++i) {
    const Point3 q = point_at(s, x, y, z, i);
    if (joined && inside(b, q)) {
      run.add(s, seen(s, q));
      p = q;
      continue;
    }
    run.flush(s);
    double t0 = 0.0, t1 = 0.0;
    if (cut_to_box(b, p, q, &t0, &t1)) {
      if (!joined || t0 > 0.0) {
        const Projected a = seen(s, along(p, q, t0));
        strtqq(s, a.x, a.y);
      }
      const Projected e = seen(s, along(p, q, t1));
      connqq(s, e.x, e.y);
      joined = t1 == 1.0;
    } else {
      joined = false;
    }
    p = q;
  }
  run.flush(s);
  qqstrk(s);
}

void draw_symbol(VelState* s, int nsym, const Bounds& b, const Point3& p) {
  if (!inside(b, p)) return;
  const Projected at = seen(s, p);
  dsymbl(s, nsym, jqqrnd(at.x), jqqrnd(at.y));
}

void draw_markers(VelState* s, const double* x, const double* y, const double* z, int n) {
  const AxesState& a = s->axes;
  const Bounds b = box_bounds(s->threed);
  for (std::int64_t i = 0; i < n; i += a.curve_marker_step) {
    draw_symbol(s, a.curve_marker, b, point_at(s, x, y, z, i));
  }
}

}  // namespace

void curv3d(const double* xray, const double* yray, const double* zray, int n) {
  VelState* s = jqqlev(3, 3, "curv3d");
  if (s == nullptr) return;
  if (n < 2 || xray == nullptr || yray == nullptr || zray == nullptr) {
    warnin(s, 2);
    return;
  }
  if (off_log_scale3(s, xray, yray, zray, n)) warnin(s, 27);
  AxesState& a = s->axes;
  if (a.legend_record == 1) {
    slegnd(s);
    a.legend_record = 0;
  }
  if (a.curve_line_on != 0) {
    // Thick curves as parallel passes of one line, as 2-D curves draw them.
    const double scale = s->core.scale_factor;
    const int passes = std::max(1, jqqrnd(a.curve_thick * scale));
    for (int j = 1; j <= passes; ++j) {
      s->draw.line_offset = jqqoff(j) / scale;
      draw_line(s, xray, yray, zray, n);
    }
    s->draw.line_offset = 0.0;
  }
  if (a.curve_marker >= 0) draw_markers(s, xray, yray, zray, n);
  advance_legend_number(a);
}

void sym3d(int nsym, double x, double y, double z) {
  VelState* s = jqqlev(3, 3, "sym3d");
  if (s == nullptr) return;
  if (jqqval(s, nsym, 0, s->draw.symbol_max) != 0) return;
  draw_symbol(s, nsym, box_bounds(s->threed), axis_point(s, x, y, z));
}
