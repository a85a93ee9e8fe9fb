// Colour images: a matrix drawn as cells over a rectangle of user
// coordinates, each cell in the colour of its value.
#include <cmath>
#include <new>
#include <vector>

#include "lib/axes/axis_system.h"
#include "lib/core/errmes.h"
#include "lib/core/interpolate.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/image/image.h"
#include "velmor.h"

namespace {

// The plot positions (shifted) of the n + 1 cell edges from a to e.
std::vector<double> edges(const VelState* s, double a, double e, int n, bool x_axis) {
  std::vector<double> out(static_cast<std::size_t>(n) + 1);
  const double span = e - a;
  for (int i = 0; i <= n; ++i) {
    // A span that overflows is stepped through in fractions of it.
    const double u = i == n             ? e
                     : std::isfinite(span) ? a + span * i / n
                                           : point_between(a, e, static_cast<double>(i) / n);
    double px = 0.0, py = 0.0;
    qqpos2(s, x_axis ? u : s->axes.xa, x_axis ? s->axes.ya : u, &px, &py);
    out[static_cast<std::size_t>(i)] = x_axis ? px + s->draw.plot_shift_x : py + s->draw.plot_shift_y;
  }
  return out;
}

void image(VelState* s, const double* z, int nx, int ny, const double corners[4]) {
  const ValueRange r = plot_range(s, own_range(z, static_cast<std::int64_t>(nx) * ny));
  const std::vector<double> ex = edges(s, corners[0], corners[1], nx, true);
  const std::vector<double> ey = edges(s, corners[2], corners[3], ny, false);
  sclpax(s, 0);
  draw_cells(s, z, CellEdges{ex.data(), nx, ey.data(), ny}, r);
  sclpax(s, 1);
}

}  // namespace

void colimg(const double* zmat, int nx, int ny, double xa, double xe, double ya, double ye) {
  VelState* s = jqqlev(2, 2, "colimg");
  if (s == nullptr) return;
  if (zmat == nullptr || nx < 1 || ny < 1 || nx > 1000000 || ny > 1000000) {
    warni1(s, 30, nx < 1 ? nx : ny);
    return;
  }
  const double corners[4] = {xa, xe, ya, ye};
  for (double c : corners) {
    if (!std::isfinite(c)) {
      warnin(s, 2);
      return;
    }
  }
  if (xa == xe || ya == ye) {
    warnin(s, 2);
    return;
  }
  if (linear_scaling_needed(s, true, true)) return;
  try {
    image(s, zmat, nx, ny, corners);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}
