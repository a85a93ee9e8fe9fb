// Cells of a matrix in colours of the colour table: pixels on the window
// and raster files, each device pixel taking the cell under its centre, and
// one embedded image on vector files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#include "lib/core/convert.h"
#include "lib/core/devices.h"
#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/file/vector_device.h"
#include "lib/image/image.h"
#include "lib/window/window.h"

namespace {

// The cell of edges e[0..n] under the coordinate c, or -1: cell i holds
// the coordinates from the lower of its edges up to, not including, the
// higher.
int cell_of(const double* e, int n, double c) {
  if (e[0] <= e[n]) {
    const double* p = std::upper_bound(e, e + n + 1, c);
    const auto i = p - e - 1;
    return i >= 0 && i < n ? static_cast<int>(i) : -1;
  }
  // Decreasing edges: the cell ends before the first edge not above c.
  const double* q = std::lower_bound(e, e + n + 1, c, std::greater<double>());
  const auto i = q - e - 1;
  return i >= 0 && i < n ? static_cast<int>(i) : -1;
}

// The cell of each pixel from first to last along one direction.
std::vector<int> pixel_cells(const double* e, int n, int first, int last, double f) {
  std::vector<int> cells(static_cast<std::size_t>(last - first + 1));
  for (int p = first; p <= last; ++p) cells[static_cast<std::size_t>(p - first)] = cell_of(e, n, p / f);
  return cells;
}

void surface_cells(VelState* s, const double* z, const CellEdges& g, const ValueRange& r) {
  const double f = s->core.device_scale;
  const DrawState& d = s->draw;
  const double ex_lo = std::min(g.x[0], g.x[g.nx]), ex_hi = std::max(g.x[0], g.x[g.nx]);
  const double ey_lo = std::min(g.y[0], g.y[g.ny]), ey_hi = std::max(g.y[0], g.y[g.ny]);
  const int left = std::max(jqqrnd(d.clip_xmin * f), jqqint(std::ceil(ex_lo * f)));
  const int right = std::min(jqqrnd(d.clip_xmax * f), jqqint(std::ceil(ex_hi * f)) - 1);
  const int top = std::max(jqqrnd(d.clip_ymin * f), jqqint(std::ceil(ey_lo * f)));
  const int bottom = std::min(jqqrnd(d.clip_ymax * f), jqqint(std::ceil(ey_hi * f)) - 1);
  if (left > right || top > bottom) return;
  const std::vector<int> cols = pixel_cells(g.x, g.nx, left, right, f);
  const std::vector<int> rows = pixel_cells(g.y, g.ny, top, bottom, f);
  const int w = right - left + 1, h = bottom - top + 1;
  std::vector<std::int16_t> indices(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  std::int16_t* out = indices.data();
  for (int y = 0; y < h; ++y) {
    const int j = rows[static_cast<std::size_t>(y)];
    const double* line = j < 0 ? nullptr : z + static_cast<std::int64_t>(j) * g.nx;
    for (int x = 0; x < w; ++x, ++out) {
      const int i = cols[static_cast<std::size_t>(x)];
      *out = line == nullptr || i < 0 ? -1 : static_cast<std::int16_t>(scale_colour(s, line[i], r));
    }
  }
  qqwimage(s, left, top, w, h, indices.data());
}

void vector_cells(VelState* s, const double* z, const CellEdges& g, const ValueRange& r) {
  const std::size_t n = static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.ny);
  std::vector<std::int16_t> indices(n);
  for (std::size_t k = 0; k < n; ++k) indices[k] = static_cast<std::int16_t>(scale_colour(s, z[k], r));
  const double dx = (g.x[g.nx] - g.x[0]) / g.nx, dy = (g.y[g.ny] - g.y[0]) / g.ny;
  const DrawState& d = s->draw;
  qqvimg(s, indices.data(), g.nx, g.ny, g.x[0] - d.plot_shift_x, g.y[0] - d.plot_shift_y, dx, dy);
}

}  // namespace

void draw_cells(VelState* s, const double* z, const CellEdges& edges, const ValueRange& r) {
  if (edges.nx < 1 || edges.ny < 1) return;
  qqstrk(s);
  try {
    if (vector_file_device(s->core.device)) {
      vector_cells(s, z, edges, r);
    } else if (surface_device(s->core)) {
      surface_cells(s, z, edges, r);
    }
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}
