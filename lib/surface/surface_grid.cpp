// What the mesh and the filled surface share: the entry checks of their
// routines and the nodes of the grid projected once.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "lib/contour/contour.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/surface/surface.h"
#include "lib/threed/threed.h"

namespace {

// Turns grid nodes and axis points into plot positions and frames the public surface routines.
// Both point projections pass through seen, which marks a point at or behind the eye by a NaN x
// alone; y is passed on as it came, so x is the one to test.
PlotPoint seen(const Projected& p) {
  return PlotPoint{p.depth > 0.0 ? p.x : std::numeric_limits<double>::quiet_NaN(), p.y};
}

}  // namespace

PlotPoint seen_point(const VelState* s, double x, double y, double z) {
  return seen(project3(s, x, y, z));
}

PlotPoint seen_axis_point(const VelState* s, double x, double y, double z) {
  return seen(project_axis3(s, x, y, z));
}

PlotPoint grid_point(const VelState* s, const Grid& g, std::int64_t k0, std::int64_t k1, double t) {
  // The remainder is the column, the quotient the row: with nx = 5, node 13 is i = 3, j = 2.
  const double x0 = axis_coord(s, 0, g.x[k0 % g.nx]), y0 = axis_coord(s, 1, g.y[k0 / g.nx]);
  const double x1 = axis_coord(s, 0, g.x[k1 % g.nx]), y1 = axis_coord(s, 1, g.y[k1 / g.nx]);
  const double z0 = axis_coord(s, 2, g.z[k0]), z1 = axis_coord(s, 2, g.z[k1]);
  // Weighted, not stepped: the difference of two huge values may overflow.
  const double u = 1.0 - t;
  return seen_axis_point(s, x0 * u + x1 * t, y0 * u + y1 * t, z0 * u + z1 * t);
}

const double* axis_values(const VelState* s, const Grid& g, std::vector<double>& z_axis) {
  z_axis.clear();
  // The result is the grid's own array here, but otherwise points into z_axis and holds only until
  // that vector changes or dies.
  if (s->threed.scale_log[2] == 0) return g.z;
  const std::int64_t n = static_cast<std::int64_t>(g.nx) * g.ny;
  z_axis.resize(static_cast<std::size_t>(n));
  for (std::int64_t k = 0; k < n; ++k) z_axis[static_cast<std::size_t>(k)] = axis_coord(s, 2, g.z[k]);
  return z_axis.data();
}

void z_axis_range(const VelState* s, double* lo, double* hi) {
  // An axis may run downwards: za = 10 and ze = 0 give 0 .. 10.
  const ThreedState& t = s->threed;
  *lo = std::min(t.za, t.ze);
  *hi = std::max(t.za, t.ze);
}

void project_grid(const VelState* s, const Grid& g, std::vector<double>& x,
                  std::vector<double>& y) {
  // Widened before multiplying, since the product may exceed an int.
  const std::size_t n = static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.ny);
  x.resize(n);
  y.resize(n);
  std::size_t k = 0;
  for (int j = 0; j < g.ny; ++j) {
    for (int i = 0; i < g.nx; ++i, ++k) {
      const double z = g.z[k];
      // Infinite values become holes too, with both coordinates NaN.
      if (!std::isfinite(z)) {
        x[k] = y[k] = std::numeric_limits<double>::quiet_NaN();
        continue;
      }
      // A node at or behind the eye has no place in the picture.
      const PlotPoint p = seen_point(s, g.x[i], g.y[j], z);
      x[k] = p.x;
      y[k] = p.y;
    }
  }
}

void draw_surface(const char* routine, const Grid& g, void (*draw)(VelState*, const Grid&)) {
  VelState* s = jqqlev(3, 3, routine);
  // The level check comes first because valid_grid needs its state.
  if (s == nullptr || !valid_grid(s, g)) return;
  try {
    draw(s, g);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}
