// The mesh of a matrix in the current three-dimensional axis system: its
// grid lines, with the parts that the surface hides from the eye removed,
// drawn as polylines in the current colour, line style and width.
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "lib/contour/contour.h"
#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/surface/surface.h"
#include "lib/threed/threed.h"
#include "velmor.h"

namespace {

void draw_polylines(VelState* s, const Polylines& p) {
  std::size_t first = 0;
  for (int n : p.sizes) {
    strtqq(s, p.x[first], p.y[first]);
    connqq_points(s, p.x.data() + first + 1, p.y.data() + first + 1, n - 1);
    first += static_cast<std::size_t>(n);
  }
  qqstrk(s);
}

// The horizon over the columns of the clipping window (nothing outside it
// is seen); false after warning 52 when it cannot be had.
bool clip_horizon(VelState* s, Horizon& h) {
  const DrawState& d = s->draw;
  bool ok = false;
  try {
    ok = horizon_init(h, d.clip_xmin - d.plot_shift_x - 2.0, d.clip_xmax - d.plot_shift_x + 2.0);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) warnin(s, 52);
  return ok;
}

struct MeshCut {
  const VelState* s;
  const Grid& g;
};

PlotPoint cut_point(const void* context, std::int64_t k0, std::int64_t k1, double t) {
  const MeshCut& c = *static_cast<const MeshCut*>(context);
  return grid_point(c.s, c.g, k0, k1, t);
}

void mesh(VelState* s, const Grid& g) {
  std::vector<double> px, py;
  project_grid(s, g, px, py);
  double ex = 0.0, ey = 0.0, ez = 0.0;
  eye_position(s, &ex, &ey, &ez);
  Horizon h;
  if (!clip_horizon(s, h)) return;
  const MeshCut context{s, g};
  // The cut compares in the Z axis' coordinate, where the pieces between
  // nodes are straight.
  double lo = 0.0, hi = 0.0;
  z_axis_range(s, &lo, &hi);
  std::vector<double> z_axis;
  const double* z = axis_values(s, g, z_axis);
  const ValueCut cut{z, lo, hi, &context, cut_point};
  const ValueCut* needed = values_within(Grid{g.x, g.nx, g.y, g.ny, z}, lo, hi) ? nullptr : &cut;
  const Polylines seen = hidden_mesh(ProjectedGrid{g.nx, g.ny, px.data(), py.data(), needed},
                                     near_to_far(g.x, g.nx, ex), near_to_far(g.y, g.ny, ey), h);
  draw_polylines(s, seen);
}

}  // namespace

void surmsh(const double* xray, int nx, const double* yray, int ny, const double* zmat) {
  draw_surface("surmsh", Grid{xray, nx, yray, ny, zmat}, mesh);
}
