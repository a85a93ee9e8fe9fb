// Filled polygons in plot coordinates, outlined in the current line style.
#include <cmath>
#include <new>
#include <vector>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/fill/fill.h"
#include "velmor.h"

namespace {

bool all_finite(const double* v, int n) {
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(v[i])) return false;
  }
  return true;
}

// The fill, then the closed outline through the pipeline.
void fill_and_outline(VelState* s, const double* x, const double* y, int n) {
  const DrawState& d = s->draw;
  std::vector<double> px(x, x + n), py(y, y + n);
  // Only the fill gets the shifted copies; the outline is passed the caller's coordinates.
  for (int i = 0; i < n; ++i) {
    px[i] += d.plot_shift_x;
    py[i] += d.plot_shift_y;
  }
  qqarea(s, px.data(), py.data(), n);
  strtqq(s, x[0], y[0]);
  for (int i = 1; i < n; ++i) connqq(s, x[i], y[i]);
  // Back to the first vertex: a triangle takes three connqq calls, to points 1, 2 and 0.
  connqq(s, x[0], y[0]);
  qqstrk(s);
}

// Running out of memory for the copies ends in a warning with neither fill nor outline drawn.
void area(VelState* s, const double* x, const double* y, int n) {
  try {
    fill_and_outline(s, x, y, n);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}

}  // namespace

void dareaf(const double* xray, const double* yray, int n) {
  VelState* s = jqqlev(1, 3, "dareaf");
  if (s == nullptr) return;
  if (n < 3 || xray == nullptr || yray == nullptr) {
    warni1(s, 30, n);
    return;
  }
  // Has to follow the count and null tests, as it reads n values from both arrays. One NaN or
  // infinity rejects the whole polygon.
  if (!all_finite(xray, n) || !all_finite(yray, n)) {
    warnin(s, 2);
    return;
  }
  area(s, xray, yray, n);
}

void areaf(const int* nxray, const int* nyray, int n) {
  VelState* s = jqqlev(1, 3, "areaf");
  if (s == nullptr) return;
  if (n < 3 || nxray == nullptr || nyray == nullptr) {
    warni1(s, 30, n);
    return;
  }
  // Guards the conversion to double; area catches its own allocation failures. Integers are always
  // finite, so no such test is needed here.
  try {
    std::vector<double> x(nxray, nxray + n), y(nyray, nyray + n);
    area(s, x.data(), y.data(), n);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
  }
}
