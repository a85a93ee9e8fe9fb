// Line segments and symbols at points in user coordinates, drawn inside the
// axis system.
#include <cmath>

#include "common/convert.h"
#include "lib/axes/axis_system.h"
#include "lib/axes/curves.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "velmor.h"

namespace {

// The plot position (999, 999) is taken as given, whatever the scaling.
bool fixed_position(double x, double y) {
  return std::fabs(x - 999.0) < 0.1 && std::fabs(y - 999.0) < 0.1;
}

void symbol_in_axis_system(VelState* s, int nsym, int x, int y) {
  sclpax(s, 0);
  symbol(nsym, x, y);
  sclpax(s, 1);
}

}  // namespace

void rline(double x1, double y1, double x2, double y2) {
  VelState* s = jqqlev(2, 3, "rline");
  if (s == nullptr) return;
  const double x[2] = {x1, x2};
  const double y[2] = {y1, y2};
  chkscl(s, x, y, 2);
  // A segment with an end that a logarithmic axis cannot show has no place.
  if (off_log_scale(s, x, y, 2)) {
    warnin(s, 27);
    return;
  }
  sclpax(s, 0);
  double px = 0.0, py = 0.0;
  qqpos2(s, x1, y1, &px, &py);
  strtqq(s, px, py);
  qqpos2(s, x2, y2, &px, &py);
  connqq(s, px, py);
  sclpax(s, 1);
}

void rlsymb(int nsym, double x, double y) {
  VelState* s = jqqlev(2, 3, "rlsymb");
  if (s == nullptr) return;
  if (fixed_position(x, y)) {
    symbol_in_axis_system(s, nsym, 999, 999);
    return;
  }
  chkscl(s, &x, &y, 1);
  if (off_log_scale(s, &x, &y, 1)) {
    warnin(s, 27);
    return;
  }
  double px = 0.0, py = 0.0;
  qqpos2(s, x, y, &px, &py);
  // A point without a position has no place for its symbol.
  if (std::isnan(px) || std::isnan(py)) return;
  symbol_in_axis_system(s, nsym, jqqrnd(px), jqqrnd(py));
}
