// Device dispatch of pen commands and polygons.
#include <cmath>
#include <limits>

#include "lib/core/convert.h"
#include "lib/core/devices.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"

namespace {

int to_pixel(const VelState* s, double v) { return jqqrnd(v * s->core.device_scale); }

}  // namespace

void qqpen(VelState* s, int x, int y, int pen) {
  const DrawState& d = s->draw;
  if (d.pen_observer != nullptr) d.pen_observer(d.pen_observer_context, x, y, pen);
  qqwdrw(s, x, y, pen);
}

void xjdraw(VelState* s, double x, double y, int pen) {
  DrawState& d = s->draw;
  // The count saturates instead of overflowing on very long runs.
  if (d.vector_count < std::numeric_limits<std::int32_t>::max()) ++d.vector_count;
  if (!screen_device(s->core)) return;
  qqpen(s, to_pixel(s, x), to_pixel(s, y), pen);
}

// A polygon with a vertex that is not a finite number has no defined shape
// and is not filled.
void xjpoly(VelState* s, const double* x, const double* y, int n) {
  if (!surface_device(s->core)) return;
  const DrawState& d = s->draw;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return;
  }
  qqwpol(s, n, 0, 1);
  for (int i = 0; i < n; ++i) {
    qqwpol(s, to_pixel(s, x[i] + d.plot_shift_x), to_pixel(s, y[i] + d.plot_shift_y), 2);
  }
  qqwpol(s, 0, 0, 9);
}
