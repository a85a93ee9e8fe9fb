// The colour bar: the colour table over a range of values as a column of
// cells beside the axis system or where clrpos puts it, framed, with a
// labelled axis of its own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "lib/axes/axis_draw.h"
#include "lib/axes/axis_system.h"
#include "lib/core/errmes.h"
#include "lib/core/interpolate.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/image/image.h"
#include "velmor.h"

namespace {

constexpr int kBarGap = 120;   // plot units between the axis system and the bar
constexpr int kBarWidth = 60;  // plot units

void bar_cells(VelState* s, int x, int y, int w, int h, const ValueRange& r) {
  const int count = s->draw.colour_max - s->draw.colour_min + 1;
  if (count < 1 || h < 2) return;
  std::vector<double> values(static_cast<std::size_t>(count));
  std::vector<double> ey(static_cast<std::size_t>(count) + 1);
  const double span = r.hi - r.lo;
  for (int k = 0; k < count; ++k) {
    // A span that overflows is stepped through in fractions of it.
    values[k] = std::isfinite(span) ? r.lo + (k + 0.5) * span / count
                                    : point_between(r.lo, r.hi, (k + 0.5) / count);
  }
  const double sy = s->draw.plot_shift_y, sx = s->draw.plot_shift_x;
  for (int k = 0; k <= count; ++k) ey[k] = y + 0.5 - k * static_cast<double>(h) / count + sy;
  const double ex[2] = {x - 0.5 + sx, x + w - 0.5 + sx};
  draw_cells(s, values.data(), CellEdges{ex, 1, ey.data(), count}, r);
}

void frame(VelState* s, int x, int y, int w, int h) {
  const int x2 = x + w - 1, y2 = y - h + 1;
  strtqq(s, x, y);
  connqq(s, x2, y);
  connqq(s, x2, y2);
  connqq(s, x, y2);
  connqq(s, x, y);
  qqstrk(s);
}

}  // namespace

void colour_bar(VelState* s, int x, int y, int w, int h, const ValueRange& r, double zor,
                double zstp) {
  // Catches only the vectors of bar_cells; draw_cells handles its own shortage, after which frame
  // and axis are still drawn.
  try {
    bar_cells(s, x, y, w, h, r);
  } catch (const std::bad_alloc&) {
    warnin(s, 53);
    return;
  }
  frame(s, x, y, w, h);
  AxisSide side{r.lo, r.hi, zor, zstp, h, 0, x + w - 1, y, kAxisZ, false};
  daxis(s, side);
}

void clrbar(double zor, double zstp) {
  VelState* s = jqqlev(2, 3, "clrbar");
  if (s == nullptr) return;
  const ImageState& m = s->image;
  ValueRange r{m.scale_min, m.scale_max};
  if (m.scale_set == 0 && m.used_set != 0) r = ValueRange{m.used_min, m.used_max};
  if (!std::isfinite(zor) || !std::isfinite(zstp)) {
    warnin(s, 2);
    return;
  }
  if (scaling_error(s, r.lo, r.hi, zor, zstp)) return;
  const BarPlace p = colour_bar_place(s);
  colour_bar(s, p.x, p.y, p.w, p.h, r, zor, zstp);
}

BarPlace colour_bar_place(const VelState* s) {
  const ImageState& m = s->image;
  if (m.bar_set != 0) return BarPlace{m.bar_x, m.bar_y, m.bar_w, m.bar_h};
  const AxesState& a = s->axes;
  const std::int64_t x = std::int64_t{a.axis_pos_x} + a.axis_len[kAxisX] + kBarGap;
  return BarPlace{static_cast<int>(std::min<std::int64_t>(x, INT32_MAX)), a.axis_pos_y, kBarWidth,
                  a.axis_len[kAxisY]};
}

// The bar's corner on the page; its width 1 and its height 2 (warning 11)
// up to the page's size (warning 2); nothing changes unless all are good.
// A width and a height of 0 put the bar beside the axis system again.
void clrpos(int nx, int ny, int nw, int nh) {
  VelState* s = jqqlev(1, 3, "clrpos");
  if (s == nullptr) return;
  if (nw == 0 && nh == 0) {
    s->image.bar_set = 0;
    return;
  }
  const int page_w = s->core.nxpage, page_h = s->core.nypage;
  if (jqqval(s, nx, 0, page_w) != 0 || jqqval(s, ny, 0, page_h) != 0) return;
  if (nh < 2) {
    warni1(s, 11, nh);
    return;
  }
  if (jqqval(s, nw, 1, page_w) != 0 || jqqval(s, nh, 2, page_h) != 0) return;
  ImageState& m = s->image;
  m.bar_x = nx;
  m.bar_y = ny;
  m.bar_w = nw;
  m.bar_h = nh;
  m.bar_set = 1;
}
