// The colour bar: the colour table over a range of values as a column of
// cells beside the axis system, framed, with a labelled axis of its own.
#include <cmath>
#include <new>
#include <vector>

#include "lib/axes/axis_draw.h"
#include "lib/axes/axis_system.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/image/image.h"
#include "velmor.h"

namespace {

constexpr int kBarGap = 120;   // plot units between the axis system and the bar
constexpr int kBarWidth = 60;  // plot units

// One cell per colour index, with the lowest value at the bottom: the edges start at y and
// decrease, so cell 0 is the lowest on the page.
void bar_cells(VelState* s, int x, int y, int w, int h, const ValueRange& r) {
  const int count = s->draw.colour_max - s->draw.colour_min + 1;
  if (count < 1 || h < 2) return;
  std::vector<double> values(static_cast<std::size_t>(count));
  std::vector<double> ey(static_cast<std::size_t>(count) + 1);
  // Mid-cell values stay clear of index boundaries when scale_colour truncates: 4 colours over
  // 0..8 give 1, 3, 5, 7, hence t = 0.5, 1.5, 2.5, 3.5.
  for (int k = 0; k < count; ++k) values[k] = r.lo + (k + 0.5) * (r.hi - r.lo) / count;
  const double sy = s->draw.plot_shift_y, sx = s->draw.plot_shift_x;
  // The half units make the cells cover whole rows, the same ones frame outlines: y = 100, h = 50
  // gives edges from 100.5 to 50.5, rows 51..100.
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
  // A zscale range wins, then that of the last plot; with neither, the stored defaults 0..1
  // remain.
  if (m.scale_set == 0 && m.used_set != 0) r = ValueRange{m.used_min, m.used_max};
  if (!std::isfinite(zor) || !std::isfinite(zstp) || scaling_error(s, r.lo, r.hi, zor, zstp))
    return;
  const AxesState& a = s->axes;
  const int x = a.axis_pos_x + a.axis_len[kAxisX] + kBarGap;
  colour_bar(s, x, a.axis_pos_y, kBarWidth, a.axis_len[kAxisY], r, zor, zstp);
}
