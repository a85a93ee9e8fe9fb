// Filled contours: the region between each two consecutive levels filled
// in the colour of the colour table at the middle of the two levels, or
// with a shading pattern of its own. The polygons of all regions are
// collected in one pass over the cells, then each region is filled in turn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "lib/axes/axis_system.h"
#include "lib/contour/contour.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/fill/fill.h"
#include "lib/image/image.h"
#include "velmor.h"

namespace {

constexpr int kNotANumber = -2;

bool ascending(const double* z, int n) {
  if (!finite_values(z, n)) return false;
  for (int i = 1; i < n; ++i) {
    if (!(z[i] > z[i - 1])) return false;
  }
  return true;
}

// The region of a value: -1 below the first level, count at or above the
// last, kNotANumber for a value that is not finite.
struct Bands {
  const double* levels;
  int count;  // regions: levels - 1
  // `guess` (a neighbour's region) is tried first, as values next to each
  // other mostly share one.
  int band(double v, int guess) const {
    if (!std::isfinite(v)) return kNotANumber;
    if (guess >= 0 && guess < count && levels[guess] <= v && v < levels[guess + 1]) return guess;
    if (v < levels[0]) return -1;
    if (v >= levels[count]) return count;
    return static_cast<int>(std::upper_bound(levels, levels + count + 1, v) - levels) - 1;
  }
};

// The regions of the points of grid row j.
void row_bands(const Grid& g, const Bands& b, int j, std::vector<std::int16_t>& out) {
  out.resize(static_cast<std::size_t>(g.nx));
  const double* z = g.z + static_cast<std::int64_t>(j) * g.nx;
  int guess = -1;
  for (int i = 0; i < g.nx; ++i) {
    const int band = b.band(z[i], guess);
    out[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(band);
    if (band != kNotANumber) guess = band;
  }
}

// The polygons of one region in user coordinates.
struct RegionPolygons : Polygons {
  void add(const double* px, const double* py, int n) {
    x.insert(x.end(), px, px + n);
    y.insert(y.end(), py, py + n);
    sizes.push_back(n);
  }
};

// Collects the polygons of every region in one pass over the cells.
class Collector {
 public:
  // Crossed cells of the columns marked in thin_columns give no pieces.
  Collector(const Grid& g, const Bands& b, const std::vector<std::uint8_t>& thin_columns)
      : g_(g), b_(b), thin_columns_(thin_columns), regions_(static_cast<std::size_t>(b.count)) {}

  // Rows of cells for which `skipped` holds give no polygons; the regions
  // of the grid points are found for the rows of the others only.
  template <class Skipped>
  std::vector<RegionPolygons>& run(Skipped skipped) {
    int above_row = -1;
    for (int j = 0; j + 1 < g_.ny; ++j) {
      if (skipped(j)) continue;
      if (above_row == j) {
        below_.swap(above_);
      } else {
        row_bands(g_, b_, j, below_);
      }
      row_bands(g_, b_, j + 1, above_);
      above_row = j + 1;
      row(j);
    }
    return regions_;
  }

 private:
  void close_run(int band, int from, int to, int j) {
    if (band < 0 || band >= b_.count || to <= from) return;
    const double x[4] = {g_.x[from], g_.x[to], g_.x[to], g_.x[from]};
    const double y[4] = {g_.y[j], g_.y[j], g_.y[j + 1], g_.y[j + 1]};
    regions_[static_cast<std::size_t>(band)].add(x, y, 4);
  }

  // A run of whole cells of one region along the row is one rectangle; a
  // cell that levels cross gives the pieces of each region it holds.
  void row(int j) {
    const std::int16_t* below = below_.data();
    const std::int16_t* above = above_.data();
    int run_band = -1, run_from = 0;
    for (int i = 0; i + 1 < g_.nx; ++i) {
      const int c[4] = {below[i], below[i + 1], above[i + 1], above[i]};
      if (c[0] == c[1] && c[0] == c[2] && c[0] == c[3] && c[0] != kNotANumber) {
        if (c[0] == run_band) continue;
        close_run(run_band, run_from, i, j);
        run_band = c[0];
        run_from = i;
        continue;
      }
      close_run(run_band, run_from, i, j);
      run_band = -1;
      crossed_cell(i, j, c);
    }
    close_run(run_band, run_from, g_.nx - 1, j);
  }

  // The pieces of each region in a cell that levels cross.
  void crossed_cell(int i, int j, const int c[4]) {
    if (thin_columns_[static_cast<std::size_t>(i)] != 0) return;
    int lo = c[0], hi = c[0];
    for (int k = 0; k < 4; ++k) {
      if (c[k] == kNotANumber) return;
      lo = std::min(lo, c[k]);
      hi = std::max(hi, c[k]);
    }
    for (int k = std::max(lo, 0); k <= std::min(hi, b_.count - 1); ++k)
      add_band_polygons(g_, i, j, b_.levels[k], b_.levels[k + 1], regions_[static_cast<std::size_t>(k)]);
  }

  const Grid& g_;
  const Bands& b_;
  const std::vector<std::uint8_t>& thin_columns_;
  std::vector<RegionPolygons> regions_;
  std::vector<std::int16_t> below_, above_;  // the regions of rows j and j + 1
};

// Fills the polygons of one region with the current pattern and colour,
// all in one call.
void fill_region(VelState* s, const RegionPolygons& r, std::vector<double>& px, std::vector<double>& py) {
  const std::size_t n = r.x.size();
  if (n == 0) return;
  px.resize(n);
  py.resize(n);
  constexpr std::size_t kChunk = std::size_t{1} << 24;
  for (std::size_t first = 0; first < n; first += kChunk) {
    const int m = static_cast<int>(std::min(kChunk, n - first));
    qqrel2_points(s, r.x.data() + first, r.y.data() + first, m, px.data() + first, py.data() + first);
  }
  for (std::size_t i = 0; i < n; ++i) {
    px[i] += s->draw.plot_shift_x;
    py[i] += s->draw.plot_shift_y;
  }
  qqarea_polygons(s, px.data(), py.data(), r.sizes.data(), static_cast<int>(r.sizes.size()));
}

// Whether the solid fills of the cells between grid lines i and i + 1 of
// X (along_x) or of Y, found in the pixels of the window or a raster file,
// would cover no pixel: when the cells lie within one pixel column or row.
// Hatches are drawn as lines and always kept.
bool fills_nothing(const VelState* s, const Grid& g, bool along_x, int i) {
  if (s->contour.patterns != 0) return false;
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  if (along_x) {
    qqrel2(s, g.x[i], g.y[0], &x0, &y0);
    qqrel2(s, g.x[i + 1], g.y[0], &x1, &y1);
    return fill_within_one_pixel(s, x0 + s->draw.plot_shift_x, x1 + s->draw.plot_shift_x);
  }
  qqrel2(s, g.x[0], g.y[i], &x0, &y0);
  qqrel2(s, g.x[0], g.y[i + 1], &x1, &y1);
  return fill_within_one_pixel(s, y0 + s->draw.plot_shift_y, y1 + s->draw.plot_shift_y);
}

void fill_regions(VelState* s, const Grid& g, const double* levels, int n) {
  const Bands b{levels, n - 1};
  const ValueRange r = plot_range(s, ValueRange{levels[0], levels[n - 1]});
  const int saved_colour = s->draw.current_colour;
  const ShadePattern saved_pattern = s->fill.pattern;
  std::vector<std::uint8_t> thin_columns(static_cast<std::size_t>(g.nx - 1));
  for (int i = 0; i + 1 < g.nx; ++i) thin_columns[i] = fills_nothing(s, g, true, i) ? 1 : 0;
  Collector collector(g, b, thin_columns);
  const std::vector<RegionPolygons>& regions =
      collector.run([&](int j) { return fills_nothing(s, g, false, j); });
  std::vector<double> px, py;
  sclpax(s, 0);
  for (int k = 0; k < b.count; ++k) {
    if (s->contour.patterns != 0) {
      shade_pattern(s, k % (kShadePatterns - 2) + 1, &s->fill.pattern);
    } else {
      shade_pattern(s, kSolidPattern, &s->fill.pattern);
      qqsclr(s, scale_colour(s, (levels[k] + levels[k + 1]) / 2.0, r));
    }
    fill_region(s, regions[static_cast<std::size_t>(k)], px, py);
  }
  qqstrk(s);
  sclpax(s, 1);
  s->fill.pattern = saved_pattern;
  if (s->contour.patterns == 0) qqsclr(s, saved_colour);
}

}  // namespace

void confil(const double* xray, int nx, const double* yray, int ny, const double* zmat,
            const double* zlev, int nlev) {
  contour_routine("confil", Grid{xray, nx, yray, ny, zmat}, zlev, nlev,
                  LevelRule{2, 32767, ascending}, fill_regions);
}

void conpat(const char* copt) {
  contour_option("conpat", "COLO+PATT", copt, &ContourState::patterns);
}
