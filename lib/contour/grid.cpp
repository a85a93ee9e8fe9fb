// The checks of a grid that contour plots are drawn from.
#include <cmath>

#include "lib/contour/contour.h"
#include "lib/core/errmes.h"
#include "lib/core/state.h"

namespace {

// True when the values are finite and strictly rising or strictly falling. The first pair sets the
// direction, and equal neighbours fail: 1, 1, 2 counts as falling and stops at 1 < 1.
bool monotonic(const double* v, int n) {
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(v[i])) return false;
  }
  if (n < 2) return true;
  const bool up = v[1] > v[0];
  for (int i = 1; i < n; ++i) {
    if (up ? !(v[i] > v[i - 1]) : !(v[i] < v[i - 1])) return false;
  }
  return true;
}

}  // namespace

bool valid_grid(VelState* s, const Grid& g) {
  if (g.x == nullptr || g.y == nullptr || g.z == nullptr || g.nx < 1 || g.ny < 1) {
    // The warning carries nx if that is below 1, otherwise ny, even when a null pointer is the
    // cause.
    warni1(s, 30, g.nx < 1 ? g.nx : g.ny);
    return false;
  }
  if (!monotonic(g.x, g.nx) || !monotonic(g.y, g.ny)) {
    warnin(s, 2);
    return false;
  }
  return true;
}

void contour_defaults(VelState* s) {
  ContourState& c = s->contour;
  c.table_colours = 0;
  c.labels = 0;
  c.patterns = 0;
}
