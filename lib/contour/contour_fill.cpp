// Filled contours: the region between each two consecutive levels filled
// in the colour of the colour table at the middle of the two levels, or
// with a shading pattern of its own. A run of whole cells of one region
// along a row is one rectangle; a cell that levels cross gives a polygon
// per region, found along its border, so that regions meet exactly.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "lib/axes/axis_system.h"
#include "lib/contour/contour.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/fill/fill.h"
#include "lib/image/image.h"
#include "velmor.h"

namespace {

constexpr int kNotANumber = -2;

bool ascending(const double* z, int n) {
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(z[i])) return false;
    if (i > 0 && !(z[i] > z[i - 1])) return false;
  }
  return true;
}

struct Bands {
  const double* levels;
  int count;  // regions: levels - 1
  // The region of each grid point: -1 below the first level, count at or
  // above the last, kNotANumber for a value that is not finite.
  std::vector<std::int16_t> of_point;
  int band(double v) const {
    if (!std::isfinite(v)) return kNotANumber;
    if (v < levels[0]) return -1;
    if (v >= levels[count]) return count;
    return static_cast<int>(std::upper_bound(levels, levels + count + 1, v) - levels) - 1;
  }
};

class Filler {
 public:
  Filler(VelState* s, const Grid& g, const Bands& b) : s_(s), g_(g), b_(b) {}

  void region(int k) {
    for (int j = 0; j + 1 < g_.ny; ++j) row(k, j);
  }

 private:
  int point_band(int i, int j) const {
    return b_.of_point[static_cast<std::size_t>(i + static_cast<std::int64_t>(j) * g_.nx)];
  }

  // Whether region k reaches into the cell: its corners are numbers and
  // their regions lie on both sides of k or on it.
  bool reaches(int k, int i, int j) const {
    const int c[4] = {point_band(i, j), point_band(i + 1, j), point_band(i + 1, j + 1),
                      point_band(i, j + 1)};
    int lo = c[0], hi = c[0];
    for (int v : c) {
      if (v == kNotANumber) return false;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    return lo <= k && k <= hi;
  }

  // Whether all four corners lie in region k.
  bool whole(int k, int i, int j) const {
    return point_band(i, j) == k && point_band(i + 1, j) == k && point_band(i + 1, j + 1) == k &&
           point_band(i, j + 1) == k;
  }

  void row(int k, int j) {
    int i = 0;
    while (i + 1 < g_.nx) {
      if (whole(k, i, j)) {
        int e = i + 1;
        while (e + 1 < g_.nx && whole(k, e, j)) ++e;
        const double x[4] = {g_.x[i], g_.x[e], g_.x[e], g_.x[i]};
        const double y[4] = {g_.y[j], g_.y[j], g_.y[j + 1], g_.y[j + 1]};
        fill(x, y, 4);
        i = e;
        continue;
      }
      if (reaches(k, i, j)) {
        band_polygons(g_, i, j, b_.levels[k], b_.levels[k + 1], pieces_);
        int first = 0;
        for (int size : pieces_.sizes) {
          fill(pieces_.x.data() + first, pieces_.y.data() + first, size);
          first += size;
        }
      }
      ++i;
    }
  }

  void fill(const double* x, const double* y, int n) {
    qx_.resize(static_cast<std::size_t>(n));
    qy_.resize(static_cast<std::size_t>(n));
    qqrel2_points(s_, x, y, n, qx_.data(), qy_.data());
    for (int i = 0; i < n; ++i) {
      qx_[i] += s_->draw.plot_shift_x;
      qy_[i] += s_->draw.plot_shift_y;
    }
    qqarea(s_, qx_.data(), qy_.data(), n);
  }

  VelState* s_;
  const Grid& g_;
  const Bands& b_;
  CellPolygons pieces_;
  std::vector<double> qx_, qy_;
};

void fill_regions(VelState* s, const Grid& g, const double* levels, int n) {
  Bands b{levels, n - 1, {}};
  const std::int64_t points = static_cast<std::int64_t>(g.nx) * g.ny;
  b.of_point.resize(static_cast<std::size_t>(points));
  for (std::int64_t p = 0; p < points; ++p)
    b.of_point[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(b.band(g.z[p]));
  const ValueRange r = plot_range(s, ValueRange{levels[0], levels[n - 1]});
  const int saved_colour = s->draw.current_colour;
  const ShadePattern saved_pattern = s->fill.pattern;
  Filler filler(s, g, b);
  sclpax(s, 0);
  for (int k = 0; k < b.count; ++k) {
    if (s->contour.patterns != 0) {
      shade_pattern(s, k % (kShadePatterns - 2) + 1, &s->fill.pattern);
    } else {
      shade_pattern(s, kSolidPattern, &s->fill.pattern);
      qqsclr(s, scale_colour(s, (levels[k] + levels[k + 1]) / 2.0, r));
    }
    filler.region(k);
  }
  qqstrk(s);
  sclpax(s, 1);
  s->fill.pattern = saved_pattern;
  if (s->contour.patterns == 0) qqsclr(s, saved_colour);
}

}  // namespace

void confil(const double* xray, int nx, const double* yray, int ny, const double* zmat,
            const double* zlev, int nlev) {
  VelState* s = jqqlev(2, 2, "confil");
  if (s == nullptr) return;
  const Grid g{xray, nx, yray, ny, zmat};
  if (!valid_grid(s, g)) return;
  if (zlev == nullptr || nlev < 2 || nlev > 32767) {
    warni1(s, 30, nlev);
    return;
  }
  if (!ascending(zlev, nlev)) {
    warnin(s, 2);
    return;
  }
  if (linear_scaling_needed(s, true, true)) return;
  try {
    fill_regions(s, g, zlev, nlev);
  } catch (const std::bad_alloc&) {
    sclpax(s, 1);
    warnin(s, 53);
  }
}

void conpat(const char* copt) {
  VelState* s = chkini("conpat");
  if (s == nullptr) return;
  const int i = jqqind(s, "COLO+PATT", 2, copt);
  if (i != 0) s->contour.patterns = i - 1;
}
