// Drawing one bar: a filled rectangle in user coordinates with an optional
// outline, and the legend entry of a set of bars.
#include <algorithm>
#include <cmath>

#include "lib/axes/axis_system.h"
#include "lib/axes/curves.h"
#include "lib/bars/bars.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/fill/fill.h"

namespace {

// The plot position of user point (p, v) of a bar: p runs along X for
// upright bars, along Y for lying ones.
bool corner(const VelState* s, double p, double v, double* px, double* py) {
  const bool lying = s->bars.horizontal != 0;
  qqpos2(s, lying ? v : p, lying ? p : v, px, py);
  return std::isfinite(*px) && std::isfinite(*py);
}

void outline(VelState* s, const double* x, const double* y) {
  const int saved = s->draw.current_colour;
  qqsclr(s, s->bars.outline_colour);
  strtqq(s, x[3], y[3]);
  for (int k = 0; k < 4; ++k) connqq(s, x[k], y[k]);
  qqsclr(s, saved);
}

}  // namespace

void draw_bar(VelState* s, double p0, double p1, double v0, double v1) {
  double x[4], y[4];
  if (!corner(s, p0, v0, &x[0], &y[0]) || !corner(s, p1, v0, &x[1], &y[1]) ||
      !corner(s, p1, v1, &x[2], &y[2]) || !corner(s, p0, v1, &x[3], &y[3]))
    return;
  sclpax(s, 0);
  if (s->fill.pattern.number != 0) {
    double sx[4], sy[4];
    for (int k = 0; k < 4; ++k) {
      sx[k] = x[k] + s->draw.plot_shift_x;
      sy[k] = y[k] + s->draw.plot_shift_y;
    }
    qqarea(s, sx, sy, 4);
  }
  if (s->bars.outline_colour >= 0) outline(s, x, y);
  sclpax(s, 1);
}

double shown_base(const VelState* s, double v) {
  const int axis = s->bars.horizontal != 0 ? 0 : 1;
  if (v > 0.0 || s->axes.scale_log[axis] == 0 || std::isnan(v)) return v;
  return axis_lower_end(s, axis);
}

void record_bar_legend(VelState* s) {
  AxesState& a = s->axes;
  LegendState& g = s->legend;
  const int k = a.legend_curve_no;
  if (g.legpat_used != 1 && k >= 1 && k <= kLegendLines) {
    const int e = k - 1;
    g.legpat_type[e] = -1;
    g.legpat_dash[e].count = 0;
    g.legpat_symbol[e] = -1;
    g.legpat_thick[e] = 1;
    g.legpat_colour[e] = s->draw.current_colour;
    g.legpat_symclr[e] = -1;
    // A pattern of the program's own (mypat, number -1) has no number of
    // the legend's table and shows as solid there.
    const int number = s->fill.pattern.number;
    g.legpat_pattern[e] = number >= 0 ? number : kSolidPattern;
    g.legend_curves = std::max(g.legend_curves, k);
  }
  advance_legend_number(a);
}

void bar_defaults(VelState* s) {
  BarState& b = s->bars;
  b.horizontal = 0;
  b.width = 0.0;
  b.group_size = 1;
  b.group_gap = 0.0;
  b.group_member = 0;
  b.outline_colour = -1;
  b.histogram_mode = 0;
}
