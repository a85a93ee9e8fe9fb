// The cut of a surface at the planes of the lowest and the highest value of
// its axis system: what lies beyond them is left out, so that a surface
// stays inside its box.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "lib/contour/contour.h"
#include "lib/core/interpolate.h"
#include "lib/surface/surface.h"

namespace {

// Cuts p to the side of the plane z = level where side * (z - level) >= 0.
void cut_at(CellPolygon& p, double level, double side) {
  CellPolygon out{};
  for (int k = 0; k < p.n; ++k) {
    const int m = (k + 1) % p.n;
    const double fk = side * (p.z[k] - level), fm = side * (p.z[m] - level);
    if (fk >= 0.0) {
      out.x[out.n] = p.x[k];
      out.y[out.n] = p.y[k];
      out.z[out.n++] = p.z[k];
    }
    if ((fk < 0.0) != (fm < 0.0) && fk != 0.0 && fm != 0.0) {
      const bool overflows = !std::isfinite(fk) || !std::isfinite(fm) || !std::isfinite(fk - fm);
      const double t = overflows ? fraction_between(level, p.z[k], p.z[m]) : fk / (fk - fm);
      out.x[out.n] = p.x[k] + (p.x[m] - p.x[k]) * t;
      out.y[out.n] = p.y[k] + (p.y[m] - p.y[k]) * t;
      out.z[out.n++] = level;
    }
  }
  p = out;
}

}  // namespace

bool part_within(double z0, double z1, double lo, double hi, Span* kept) {
  if (z0 >= lo && z0 <= hi && z1 >= lo && z1 <= hi) {
    *kept = Span{0.0, 1.0};
    return true;
  }
  if (z0 == z1) return false;
  // Halved, so that the difference of two huge values stays finite.
  const double dz = z1 / 2.0 - z0 / 2.0;
  double ta = (lo / 2.0 - z0 / 2.0) / dz, tb = (hi / 2.0 - z0 / 2.0) / dz;
  if (ta > tb) std::swap(ta, tb);
  *kept = Span{std::max(ta, 0.0), std::min(tb, 1.0)};
  return kept->t0 < kept->t1;
}

bool values_within(const Grid& g, double lo, double hi) {
  const std::int64_t n = static_cast<std::int64_t>(g.nx) * g.ny;
  bool within = true;
  for (std::int64_t k = 0; k < n; ++k) within &= !(g.z[k] < lo || g.z[k] > hi);
  return within;
}

void cut_polygon(CellPolygon& p, double lo, double hi) {
  // A convex polygon cut by a plane gains at most one corner, and the cell's
  // four corners cut twice stay within the eight it holds.
  cut_at(p, lo, 1.0);
  if (p.n > 0) cut_at(p, hi, -1.0);
  if (p.n < 3) p.n = 0;
}
