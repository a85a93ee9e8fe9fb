// The line width: a setting in plot units for everything drawn, the
// stroke width on the vector files and the width in pixels on the window
// and raster files.
#include "lib/core/convert.h"
#include "lib/core/devices.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/file/vector_device.h"
#include "velmor.h"

namespace {

constexpr int kMaxPenWidth = 1000;  // plot units, a tenth of a metre on paper

}  // namespace

int wide_line_pixels(const VelState* s, int n) {
  if (n <= 0) return 1;
  const int w = jqqrnd(n * s->core.device_scale);
  return w < 1 ? 1 : w;
}

void qqpwid(VelState* s, int n) {
  DrawState& d = s->draw;
  qqstrk(s);  // the lines so far keep the width they were drawn with
  d.pen_width = n;
  d.wide_pixels = wide_line_pixels(s, n);
  d.wide_has_pen = 0;
  if (vector_file_device(s->core.device)) qqvwid(s, n < 1 ? 1.0 : static_cast<double>(n));
}

void penwid(int nwidth) {
  VelState* s = chkini("penwid");
  if (s == nullptr) return;
  if (jqqval(s, nwidth, 0, kMaxPenWidth) == 0) qqpwid(s, nwidth);
}
