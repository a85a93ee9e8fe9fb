// The outline of the projected box: the convex hull of its corners, which
// the labels of its axes keep out of.
#include "lib/threed/box_outline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "lib/threed/projection.h"

namespace {

struct Corner {
  double x, y;
};

double turn(Corner o, Corner a, Corner b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The least and the greatest of the points' projections on (nx, ny).
std::pair<double, double> extent(const double* x, const double* y, int n, double nx, double ny) {
  double lo = INFINITY, hi = -INFINITY;
  for (int i = 0; i < n; ++i) {
    const double d = x[i] * nx + y[i] * ny;
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  return {lo, hi};
}

// Along the axis (nx, ny): 0 when the box and the outline are apart, else
// how far the box must move in (dx, dy) for them to part; infinite when
// moving does not part them along this axis.
double parting(const BoxOutline& o, const LabelBox& b, double nx, double ny, double dx,
               double dy) {
  const double bx[4] = {b.x0, b.x1, b.x1, b.x0}, by[4] = {b.y0, b.y0, b.y1, b.y1};
  const auto [box_lo, box_hi] = extent(bx, by, 4, nx, ny);
  const auto [lo, hi] = extent(o.x, o.y, o.n, nx, ny);
  if (box_hi <= lo || hi <= box_lo) return 0.0;
  const double speed = dx * nx + dy * ny;
  if (speed > 1e-9) return (hi - box_lo) / speed;
  if (speed < -1e-9) return (lo - box_hi) / speed;
  return INFINITY;
}

}  // namespace

BoxOutline box_outline(const VelState* s) {
  Corner p[8];
  for (int c = 0; c < 8; ++c) {
    const Projected q = project_box(s, box_corner(s, c));
    p[c] = Corner{q.x, q.y};
  }
  std::sort(p, p + 8, [](Corner a, Corner b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // The lower and the upper chain of the hull, each turning one way.
  Corner hull[16];
  int k = 0;
  for (int i = 0; i < 8; ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  for (int i = 6, lower = k + 1; i >= 0; --i) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  BoxOutline o{};
  o.n = std::max(k - 1, 1);
  for (int i = 0; i < o.n; ++i) {
    o.x[i] = hull[i].x;
    o.y[i] = hull[i].y;
  }
  return o;
}

BoxOutline outline_of(const LabelBox& b) {
  return BoxOutline{{b.x0, b.x1, b.x1, b.x0}, {b.y0, b.y0, b.y1, b.y1}, 4};
}

double distance_out_of(const BoxOutline& o, const LabelBox& box, double dx, double dy) {
  // Two convex figures are apart when their projections on an axis of the
  // box or on a normal of the outline are; the box is out once one is.
  double least = parting(o, box, 1.0, 0.0, dx, dy);
  if (least == 0.0) return 0.0;
  least = std::min(least, parting(o, box, 0.0, 1.0, dx, dy));
  for (int i = 0; i < o.n && least > 0.0; ++i) {
    const int j = (i + 1) % o.n;
    const double ex = o.x[j] - o.x[i], ey = o.y[j] - o.y[i];
    const double length = std::hypot(ex, ey);
    if (!(length > 1e-9)) continue;
    least = std::min(least, parting(o, box, -ey / length, ex / length, dx, dy));
  }
  return std::isfinite(least) ? least : 0.0;
}
