// Curves: polylines through data points in user coordinates, drawn as
// parallel passes inside the axis system, and their record for the legend.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/convert.h"
#include "lib/axes/axis_system.h"
#include "lib/axes/curves.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/draw/linestyle.h"
#include "velmor.h"

namespace {

// The points are transformed and handed to the pipeline a chunk at a time.
// The first pass also reports the points outside the scaling, chunk by
// chunk, so that the data is read once while it is in the cache.
void draw_pass(VelState* s, const double* x, const double* y, int n, bool check) {
  constexpr int kChunk = 128;
  double px[kChunk], py[kChunk];
  if (check) chkscl(s, x, y, 1);
  qqrel2(s, x[0], y[0], &px[0], &py[0]);
  strtqq(s, px[0], py[0]);
  for (int first = 1; first < n; first += kChunk) {
    const int m = std::min(kChunk, n - first);
    if (check) chkscl(s, x + first, y + first, m);
    qqrel2_points(s, x + first, y + first, m, px, py);
    connqq_points(s, px, py, m);
  }
}

// The next legend line; held at the largest number instead of overflowing.
void advance_legend_number(AxesState& a) {
  if (a.legend_curve_no < std::numeric_limits<std::int32_t>::max()) ++a.legend_curve_no;
  a.legend_record = 1;
}

}  // namespace

void slegnd(VelState* s) {
  LegendState& g = s->legend;
  if (g.legpat_used == 1) return;
  const DrawState& d = s->draw;
  const int k = s->axes.legend_curve_no;
  if (k >= 1 && k <= kLegendLines) {
    const int e = k - 1;
    g.legpat_type[e] = d.line_type;
    LegendDash& dash = g.legpat_dash[e];
    dash.count = std::clamp(d.pattern_len, 0, kPatternMax);
    std::copy(d.pattern, d.pattern + dash.count, dash.lengths);
    g.legpat_symbol[e] = -1;
    g.legpat_thick[e] = s->axes.curve_thick;
    g.legpat_colour[e] = d.current_colour;
    g.legpat_symclr[e] = -1;
    g.legpat_pattern[e] = -1;
  }
  g.legend_curves = std::max(g.legend_curves, k);
}

void curve(const double* xray, const double* yray, int n) {
  VelState* s = jqqlev(2, 3, "curve");
  if (s == nullptr) return;
  if (n < 2 || xray == nullptr || yray == nullptr) {
    warnin(s, 2);
    return;
  }
  AxesState& a = s->axes;
  if (a.legend_record == 1) {
    slegnd(s);
    a.legend_record = 0;
  }
  sclpax(s, 0);
  const double scale = s->core.scale_factor;
  const int passes = std::max(1, jqqrnd(a.curve_thick * scale));
  for (int j = 1; j <= passes; ++j) {
    s->draw.line_offset = jqqoff(j) / scale;
    inityp(s);
    draw_pass(s, xray, yray, n, j == 1);
  }
  s->draw.line_offset = 0.0;
  sclpax(s, 1);
  advance_legend_number(a);
}
