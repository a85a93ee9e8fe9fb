// The checks of a grid that contour plots are drawn from, and the checks
// and options the contour routines share.
#include <climits>
#include <cmath>
#include <new>

#include "lib/axes/axis_system.h"
#include "lib/contour/contour.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"

namespace {

// Holds for strictly rising or strictly falling finite values. The first pair sets the direction,
// and equal neighbours fail either way: 3, 2, 2 is rejected at the last step.
bool monotonic(const double* v, int n) {
  if (!finite_values(v, n)) return false;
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
    warni1(s, 30, g.nx < 1 ? g.nx : g.ny);
    return false;
  }
  if (!monotonic(g.x, g.nx) || !monotonic(g.y, g.ny)) {
    warnin(s, 2);
    return false;
  }
  return true;
}

bool finite_values(const double* v, int n) {
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(v[i])) return false;
  }
  return true;
}

void contour_routine(const char* name, const Grid& g, const double* levels, int n,
                     const LevelRule& rule, ContourDrawing draw) {
  VelState* s = jqqlev(2, 2, name);
  if (s == nullptr) return;
  if (!valid_grid(s, g)) return;
  // The pointer and count are tested first because rule.valid reads n levels.
  if (levels == nullptr || n < rule.min_count || n > rule.max_count) {
    warni1(s, 30, n);
    return;
  }
  if (!rule.valid(levels, n)) {
    warnin(s, 2);
    return;
  }
  if (linear_scaling_needed(s, true, true)) return;
  try {
    draw(s, g, levels, n);
  } catch (const std::bad_alloc&) {
    // An exception leaves the drawing routine before its own closing sclpax(s, 1), as in lines()
    // of the contour lines, so that call is made here.
    sclpax(s, 1);
    warnin(s, 53);
  }
}

void contour_option(const char* name, const char* keys, const char* copt,
                    std::int32_t ContourState::*field) {
  VelState* s = chkini(name);
  if (s == nullptr) return;
  const int i = jqqind(s, keys, 2, copt);
  // Zero leaves the field unchanged. Other results count from 1 and are stored from 0: with
  // "NONE+LEVE", 2 is stored as 1, which turns labels on.
  if (i != 0) s->contour.*field = i - 1;
}

void contour_defaults(VelState* s) {
  ContourState& c = s->contour;
  c.table_colours = 0;
  c.labels = 0;
  c.patterns = 0;
}
