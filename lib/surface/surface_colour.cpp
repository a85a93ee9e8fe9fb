// The filled surface of a matrix in the current three-dimensional axis
// system: each cell a quadrilateral in the colour of the colour table at
// the mean of its corners, painted from the cells farthest from the eye to
// the nearest, so that nearer cells cover what lies behind them.
// Optionally each cell is outlined in the current colour.
#include <cmath>
#include <vector>

#include "lib/contour/contour.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/fill/fill.h"
#include "lib/image/image.h"
#include "lib/surface/surface.h"
#include "lib/threed/threed.h"
#include "velmor.h"

namespace {

// The matrix's own range; a constant matrix one unit either side of its
// value.
ValueRange own_range(const Grid& g) {
  const std::int64_t n = static_cast<std::int64_t>(g.nx) * g.ny;
  ValueRange r{0.0, 1.0};
  if (finite_range(g.z, n, &r)) return r;
  for (std::int64_t k = 0; k < n; ++k) {
    if (std::isfinite(g.z[k])) return ValueRange{g.z[k] - 1.0, g.z[k] + 1.0};
  }
  return r;
}

struct Quads {
  const Grid& g;
  const std::vector<double>& px;
  const std::vector<double>& py;
  ValueRange range;
  int outline_colour;
};

void quad(VelState* s, const Quads& q, int i, int j) {
  const std::int64_t nx = q.g.nx;
  const std::int64_t k[4] = {i + j * nx, i + 1 + j * nx, i + 1 + (j + 1) * nx, i + (j + 1) * nx};
  double x[4], y[4], sum = 0.0;
  for (int c = 0; c < 4; ++c) {
    const double z = q.g.z[k[c]];
    if (!std::isfinite(z)) return;
    sum += z;
    x[c] = q.px[static_cast<std::size_t>(k[c])];
    y[c] = q.py[static_cast<std::size_t>(k[c])];
  }
  // The fill takes shifted plot coordinates, the pipeline's lines plain ones.
  const double sx = s->draw.plot_shift_x, sy = s->draw.plot_shift_y;
  const double fx[4] = {x[0] + sx, x[1] + sx, x[2] + sx, x[3] + sx};
  const double fy[4] = {y[0] + sy, y[1] + sy, y[2] + sy, y[3] + sy};
  qqsclr(s, scale_colour(s, sum / 4.0, q.range));
  qqarea(s, fx, fy, 4);
  if (s->surface.outline == 0) return;
  qqsclr(s, q.outline_colour);
  strtqq(s, x[3], y[3]);
  connqq_points(s, x, y, 4);
  qqstrk(s);
}

void colour_quads(VelState* s, const Grid& g) {
  std::vector<double> px, py;
  project_grid(s, g, px, py);
  double ex = 0.0, ey = 0.0, ez = 0.0;
  eye_position(s, &ex, &ey, &ez);
  const std::vector<int> oi = cells_near_to_far(g.x, g.nx, ex);
  const std::vector<int> oj = cells_near_to_far(g.y, g.ny, ey);
  const int saved_colour = s->draw.current_colour;
  const ShadePattern saved_pattern = s->fill.pattern;
  shade_pattern(s, kSolidPattern, &s->fill.pattern);
  const Quads q{g, px, py, plot_range(s, own_range(g)), saved_colour};
  for (auto j = oj.rbegin(); j != oj.rend(); ++j) {
    for (auto i = oi.rbegin(); i != oi.rend(); ++i) quad(s, q, *i, *j);
  }
  qqstrk(s);
  s->fill.pattern = saved_pattern;
  qqsclr(s, saved_colour);
}

}  // namespace

void surclr(const double* xray, int nx, const double* yray, int ny, const double* zmat) {
  draw_surface("surclr", Grid{xray, nx, yray, ny, zmat}, colour_quads);
}
