// Curves: polylines through data points in user coordinates, drawn as
// parallel passes inside the axis system, and their record for the legend.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>

#include "common/convert.h"
#include "lib/axes/axis_system.h"
#include "lib/axes/curves.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/draw/linestyle.h"
#include "lib/draw/symbol.h"
#include "velmor.h"

namespace {

// More passes than any curve needs; each costs a walk along the curve.
constexpr int kMaxCurveThick = 500;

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

// The symbols at every curve_marker_step-th point, at the rounded plot
// position of each (as rlsymb places them), clipped to the axis system.
void draw_markers(VelState* s, const double* x, const double* y, int n) {
  const AxesState& a = s->axes;
  const std::int64_t step = a.curve_marker_step;
  for (std::int64_t i = 0; i < n; i += step) {
    double px = 0.0, py = 0.0;
    qqpos2(s, x[i], y[i], &px, &py);
    if (std::isnan(px) || std::isnan(py)) continue;
    dsymbl(s, a.curve_marker, jqqrnd(px), jqqrnd(py));
  }
}

// Room for the directions of the curve's segments when more than one of its
// passes works them out; null when one pass does or the room cannot be had
// (then every pass works them out itself).
std::unique_ptr<SegmentDirection[]> direction_room(const VelState* s, int passes, int n) {
  const int walking = s->draw.pattern_len > 1 ? passes : passes - 1;
  if (walking < 2) return nullptr;
  return std::unique_ptr<SegmentDirection[]>(new (std::nothrow) SegmentDirection[n]);
}

}  // namespace

void advance_legend_number(AxesState& a) {
  if (a.legend_curve_no < std::numeric_limits<std::int32_t>::max()) ++a.legend_curve_no;
  a.legend_record = 1;
}

void slegnd(VelState* s) {
  LegendState& g = s->legend;
  if (g.legpat_used == 1) return;
  const DrawState& d = s->draw;
  const int k = s->axes.legend_curve_no;
  if (k >= 1 && k <= kLegendLines) {
    const int e = k - 1;
    const AxesState& a = s->axes;
    g.legpat_type[e] = a.curve_line_on != 0 ? d.line_type : -1;
    LegendDash& dash = g.legpat_dash[e];
    dash.count = std::clamp(d.pattern_len, 0, kPatternMax);
    std::copy(d.pattern, d.pattern + dash.count, dash.lengths);
    g.legpat_symbol[e] = a.curve_marker;
    g.legpat_thick[e] = a.curve_thick;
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
  if (off_log_scale(s, xray, yray, n)) warnin(s, 27);
  AxesState& a = s->axes;
  if (a.legend_record == 1) {
    slegnd(s);
    a.legend_record = 0;
  }
  sclpax(s, 0);
  if (a.curve_line_on != 0) {
    const double scale = s->core.scale_factor;
    const int passes = std::max(1, jqqrnd(a.curve_thick * scale));
    DirectionMemo memo{};
    const std::unique_ptr<SegmentDirection[]> room = direction_room(s, passes, n);
    if (room) memo = DirectionMemo{room.get(), n, 0, 0};
    for (int j = 1; j <= passes; ++j) {
      s->draw.line_offset = jqqoff(j) / scale;
      inityp(s);
      memo.next = 0;
      // A solid pass without an offset takes the fast path, which needs
      // no directions.
      const bool walks = s->draw.line_offset != 0.0 || s->draw.pattern_len > 1;
      s->draw.directions = room && walks ? &memo : nullptr;
      draw_pass(s, xray, yray, n, j == 1);
    }
    s->draw.directions = nullptr;
    s->draw.line_offset = 0.0;
  } else {
    chkscl(s, xray, yray, n);
  }
  if (a.curve_marker >= 0) draw_markers(s, xray, yray, n);
  sclpax(s, 1);
  advance_legend_number(a);
}

void crvthk(int nthk) {
  VelState* s = chkini("crvthk");
  if (s == nullptr) return;
  if (jqqval(s, nthk, 1, kMaxCurveThick) == 0) s->axes.curve_thick = nthk;
}

void crvmrk(int nsym, int nstep, const char* copt) {
  VelState* s = chkini("crvmrk");
  if (s == nullptr) return;
  int bad = jqqval(s, nsym, -1, s->draw.symbol_max);
  bad |= jqqval(s, nstep, 1, -1);
  const int option = copt != nullptr ? jqqind(s, "LINE+NOLI", 2, copt) : 0;
  if (copt == nullptr) warnin(s, 2);
  if (bad != 0 || option == 0) return;
  AxesState& a = s->axes;
  a.curve_marker = nsym;
  a.curve_marker_step = nstep;
  a.curve_line_on = option == 1 ? 1 : 0;
}
