// The filled surface of a matrix in the current three-dimensional axis
// system: each cell a quadrilateral in the colour of the colour table at
// the mean of its corners, painted from the cells farthest from the eye to
// the nearest, so that nearer cells cover what lies behind them.
// Optionally each cell is outlined in the current colour.
#include <algorithm>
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

struct Quads {
  const Grid& g;
  const std::vector<double>& px;
  const std::vector<double>& py;
  ValueRange range;
  int outline_colour;
};

// The polygon x, y of n corners in plot coordinates, filled in the colour
// and outlined when surlin asks for it.
void paint(VelState* s, const Quads& q, int colour, const double* x, const double* y, int n) {
  // The fill takes shifted plot coordinates, the pipeline's lines plain ones.
  const double sx = s->draw.plot_shift_x, sy = s->draw.plot_shift_y;
  double fx[8], fy[8];
  for (int c = 0; c < n; ++c) {
    fx[c] = x[c] + sx;
    fy[c] = y[c] + sy;
  }
  qqsclr(s, colour);
  qqarea(s, fx, fy, n);
  if (s->surface.outline == 0) return;
  qqsclr(s, q.outline_colour);
  strtqq(s, x[n - 1], y[n - 1]);
  connqq_points(s, x, y, n);
  qqstrk(s);
}

// The part of cell (i, j) between the planes of zmin and zmax of the axis
// system, projected; n = 0 when none is left.
void cut_cell(const VelState* s, const Grid& g, int i, int j, double* x, double* y, int* n) {
  const double x0 = axis_coord(s, 0, g.x[i]), x1 = axis_coord(s, 0, g.x[i + 1]);
  const double y0 = axis_coord(s, 1, g.y[j]), y1 = axis_coord(s, 1, g.y[j + 1]);
  CellPolygon p{4, {x0, x1, x1, x0}, {y0, y0, y1, y1}, {}};
  const std::int64_t nx = g.nx;
  const std::int64_t k[4] = {i + j * nx, i + 1 + j * nx, i + 1 + (j + 1) * nx, i + (j + 1) * nx};
  for (int c = 0; c < 4; ++c) p.z[c] = axis_coord(s, 2, g.z[k[c]]);
  double lo = 0.0, hi = 0.0;
  z_axis_range(s, &lo, &hi);
  cut_polygon(p, lo, hi);
  for (int c = 0; c < p.n; ++c) {
    const PlotPoint v = seen_axis_point(s, p.x[c], p.y[c], p.z[c]);
    x[c] = v.x;
    y[c] = v.y;
  }
  *n = p.n;
}

void quad(VelState* s, const Quads& q, int i, int j) {
  const std::int64_t nx = q.g.nx;
  const std::int64_t k[4] = {i + j * nx, i + 1 + j * nx, i + 1 + (j + 1) * nx, i + (j + 1) * nx};
  // Nor has a cell a place where a logarithmic X or Y axis cannot show it.
  for (const double v : {axis_coord(s, 0, q.g.x[i]), axis_coord(s, 0, q.g.x[i + 1]),
                         axis_coord(s, 1, q.g.y[j]), axis_coord(s, 1, q.g.y[j + 1])}) {
    if (std::isnan(v)) return;
  }
  double lo = 0.0, hi = 0.0;
  z_axis_range(s, &lo, &hi);
  double x[8], y[8], sum = 0.0;  // of the corners' quarters
  bool inside = true;
  for (int c = 0; c < 4; ++c) {
    const double z = q.g.z[k[c]];
    // A value a logarithmic Z axis cannot show makes a hole, as NaN does.
    const double along = axis_coord(s, 2, z);
    if (!std::isfinite(z) || !std::isfinite(along)) return;
    sum += z * 0.25;  // the mean, without overflow near the double range's ends
    inside = inside && along >= lo && along <= hi;
    x[c] = q.px[static_cast<std::size_t>(k[c])];
    y[c] = q.py[static_cast<std::size_t>(k[c])];
  }
  int n = 4;
  if (!inside) cut_cell(s, q.g, i, j, x, y, &n);
  // A cut cell keeps the colour of the whole.
  if (n > 0) paint(s, q, scale_colour(s, sum, q.range), x, y, n);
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
  const Quads q{g, px, py, plot_range(s, own_range(g.z, static_cast<std::int64_t>(g.nx) * g.ny)), saved_colour};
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
