// The report of data points outside the scaling of the axis system.
#include <cmath>
#include <cstdio>

#include "lib/axes/curves.h"
#include "lib/core/c_locale_print.h"
#include "lib/core/errmes.h"
#include "lib/core/state.h"

namespace {

// Plain decimals for zero and for magnitudes from 1e-6 to 1e6, where "%f"
// shows the value; exponent form elsewhere.
bool plain_format(double v) {
  const double a = std::fabs(v);
  return v == 0.0 || (a >= 1e-6 && a <= 1e6);
}

// NaN compares false everywhere and so counts as inside.
bool outside(const double bounds[4], double x, double y) {
  return x < bounds[0] || x > bounds[1] || y < bounds[2] || y > bounds[3];
}

void report(std::FILE* out, double x, double y) {
  std::fputs(" <<<< (", out);
  c_fprintf(out, plain_format(x) ? "%f /" : "%12.4e /", x);
  c_fprintf(out, plain_format(y) ? " %f) out of axis scaling!\n"
                                 : "%12.4e) out of axis scaling!\n", y);
}

}  // namespace

void chkscl(VelState* s, const double* x, const double* y, int n) {
  if (s->core.msg_unit == 0 || x == nullptr || y == nullptr) return;
  for (int i = 0; i < n; ++i) {
    if (!outside(s->axes.scaling_bounds, x[i], y[i])) continue;
    qqerrfil(s);
    std::FILE* out = s->core.msg_stream;
    if (out == nullptr) return;
    report(out, x[i], y[i]);
    if (out == stdout) std::fflush(out);
  }
}
