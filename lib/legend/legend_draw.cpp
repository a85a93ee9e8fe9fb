// Drawing the legend: placing the box, its frame and title, the sample of
// each entry (a line, a symbol or a filled rectangle) and the entry texts.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "lib/core/convert.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/draw/linestyle.h"
#include "lib/draw/symbol.h"
#include "lib/fill/fill.h"
#include "lib/legend/legend.h"
#include "lib/text/text.h"
#include "velmor.h"

namespace {

using Wide = std::int64_t;

bool entry_defined(const LegendState& g, int k) { return g.legend_defined[k - 1] == '1'; }

// Entries without a definition of their own are reported; the legend is
// drawn all the same, with what the pattern table holds.
void report_undefined(VelState* s) {
  const LegendState& g = s->legend;
  if (g.legpat_used == 1) {
    for (int k = 1; k <= g.legend_nlin; ++k) {
      if (entry_defined(g, k)) continue;
      qqserr(s, "Undefined legend line");
      warni1(s, 149, k);
    }
  } else if (g.legend_curves < g.legend_nlin) {
    warni1(s, 42, g.legend_nlin - g.legend_curves);
  }
}

// A legend whose entries have no sample line draws its symbols and texts
// closer together, by 0.8 h. A shaded rectangle spans the sample's whole
// width as a line does, so a legend with one keeps the gap of h before
// its texts.
Wide symbol_shift(const VelState* s, const LegendMetrics& m) {
  const LegendState& g = s->legend;
  for (int k = 0; k < g.legend_nlin; ++k) {
    if (g.legpat_type[k] >= 0 || g.legpat_pattern[k] != -1) return 0;
  }
  return jqqint(0.8 * static_cast<double>(m.h));
}

struct Box {
  Wide x, y, w, h;
};

// Upper left corner of a box of w x h: the position of legpos, or the
// corner of the page or of the axis system given by nloc (1..8).
bool place(VelState* s, int nloc, Box* box) {
  const LegendState& g = s->legend;
  if (g.legend_auto == 0) {
    box->x = g.legpos_x;
    box->y = g.legpos_y;
    return true;
  }
  if (jqqval(s, nloc, 1, 8) != 0) return false;
  const Wide m = s->text.height / 2;
  const Wide page_left = m - s->draw.plot_shift_x;
  const Wide page_right = Wide{s->core.nxpage} - s->draw.plot_shift_x - box->w - m;
  const Wide page_top = m - s->draw.plot_shift_y;
  const Wide page_bottom = Wide{s->core.nypage} - s->draw.plot_shift_y - box->h - m;
  const AxesState& a = s->axes;
  const Wide axis_left = Wide{a.axis_pos_x} + m;
  const Wide axis_right = Wide{a.axis_right_x} - box->w - m;
  const Wide axis_top = Wide{a.axis_top_y} + m;
  const Wide axis_bottom = Wide{a.axis_pos_y} - box->h - m;
  const Wide xs[8] = {page_left, page_right, page_right, page_left,
                      axis_left, axis_right, axis_right, axis_left};
  const Wide ys[8] = {page_bottom, page_bottom, page_top,    page_top,
                      axis_bottom, axis_bottom, axis_top, axis_top};
  box->x = xs[nloc - 1];
  box->y = ys[nloc - 1];
  return true;
}

void draw_frame(VelState* s, const Box& box, Wide f) {
  if (f == 0) return;
  Box r = box;
  if (f > 0) r = {box.x + f - 1, box.y + f - 1, box.w - 2 * f, box.h - 2 * f};
  dframe(s, legend_clamp(r.x), legend_clamp(r.y), legend_clamp(r.w), legend_clamp(r.h),
         legend_clamp(f), 0.0);
}

// The offsets q of the passes of a thick line at row y that can reach the
// clipping window: pass 2q is drawn q plot units above the row, pass 2q + 1
// q units below it, so a very thick line costs no more than the window's
// height in passes. The range is widened by one unit for the clipper's
// tolerance; passes outside it would be clipped away entirely.
struct PassRange {
  Wide lo, hi;
};

PassRange visible_offsets(const VelState* s, Wide y) {
  const DrawState& d = s->draw;
  const Wide row = y + d.plot_shift_y;
  const Wide top = Wide{d.clip_ymin} - 1;
  const Wide bottom = Wide{d.clip_ymax} + 1;
  // Above the row by q: top <= row - q <= bottom; below it: top <= row + q <= bottom.
  const PassRange above{std::max<Wide>(0, row - bottom), row - top};
  const PassRange below{std::max<Wide>(0, top - row), bottom - row};
  const bool has_above = above.lo <= above.hi;
  const bool has_below = below.lo <= below.hi;
  if (has_above && has_below) return {std::min(above.lo, below.lo), std::max(above.hi, below.hi)};
  if (has_above) return above;
  if (has_below) return below;
  return {1, 0};  // no pass reaches the window
}

void line_pass(VelState* s, Wide offset, Wide x, Wide x1, Wide y) {
  s->draw.line_offset = static_cast<double>(offset);
  inityp(s);
  lineqq(s, legend_clamp(x), legend_clamp(y), legend_clamp(x1), legend_clamp(y));
}

// The sample line of entry i: thick passes at the offsets 0, +1, -1, +2, ...
void draw_sample_line(VelState* s, int i, Wide x, Wide x1, Wide y) {
  LegendState& g = s->legend;
  DrawState& d = s->draw;
  d.line_type = g.legpat_type[i];
  const LegendDash& dash = g.legpat_dash[i];
  d.pattern_len = std::clamp(dash.count, 1, kPatternMax);
  for (int e = 0; e < d.pattern_len; ++e) d.pattern[e] = std::max(1, dash.lengths[e]);
  const Wide passes = g.legpat_thick[i];
  const Wide row = y + d.plot_shift_y;
  const PassRange range = visible_offsets(s, y);
  for (Wide q = range.lo; q <= range.hi && 2 * q <= passes; ++q) {
    if (q > 0 && row - q >= d.clip_ymin - 1 && row - q <= d.clip_ymax + 1)
      line_pass(s, q, x, x1, y);
    if (2 * q + 1 <= passes && row + q >= d.clip_ymin - 1 && row + q <= d.clip_ymax + 1)
      line_pass(s, -q, x, x1, y);
  }
  d.line_offset = 0.0;
}

struct Sample {
  Wide x, x1, yc;  // left and right end, middle row
  Wide shift;      // of the symbols of a legend without sample lines
  int base_colour;  // current when the legend was called
};

void draw_sample(VelState* s, int i, const Sample& p, const LegendMetrics& m) {
  const LegendState& g = s->legend;
  const Wide x = p.x, x1 = p.x1, yc = p.yc;
  // An entry that the table gives no colour of its own is drawn in the
  // colour current at the call.
  qqsclr(s, g.legpat_colour[i] != -1 ? g.legpat_colour[i] : p.base_colour);
  if (g.legpat_pattern[i] != -1) {
    // A rectangle one character height high, centred on the row, filled
    // with the entry's shading pattern (solid for a number that is not one)
    // and outlined in a solid line.
    const Wide top = yc - m.h / 2;
    const double sx = static_cast<double>(s->draw.plot_shift_x);
    const double sy = static_cast<double>(s->draw.plot_shift_y);
    const double left = static_cast<double>(x), right = static_cast<double>(x1);
    const double upper = static_cast<double>(top), lower = static_cast<double>(top + m.h - 1);
    const double rx[4] = {left, right, right, left};
    const double ry[4] = {upper, upper, lower, lower};
    double px[4], py[4];
    for (int k = 0; k < 4; ++k) {
      px[k] = rx[k] + sx;
      py[k] = ry[k] + sy;
    }
    if (!shade_pattern(s, g.legpat_pattern[i], &s->fill.pattern))
      shade_pattern(s, kSolidPattern, &s->fill.pattern);
    qqarea(s, px, py, 4);
    qqmove(s, px[3], py[3]);
    for (int k = 0; k < 4; ++k) qqdraw(s, px[k], py[k]);
    return;
  }
  if (g.legpat_type[i] >= 0) draw_sample_line(s, i, x, x1, yc);
  if (g.legpat_symbol[i] >= 0 && s->draw.symbol_height > 0) {
    const int colour = s->draw.current_colour;
    const bool own_colour = g.legpat_symclr[i] != -1;
    if (own_colour) qqsclr(s, g.legpat_symclr[i]);
    dsymbl(s, g.legpat_symbol[i], legend_clamp((x + x1) / 2 - p.shift), legend_clamp(yc));
    if (own_colour) qqsclr(s, colour);
  }
}

// What the samples change and the legend puts back afterwards.
struct SavedStyle {
  ShadePattern shading;
  int colour;
  int symbol_height;
  int line_type;
  int pattern[kPatternMax];
  int pattern_len;
  int pattern_index;
  double pattern_rest;
  int pattern_gap;
};

SavedStyle save_style(const VelState* s) {
  const DrawState& d = s->draw;
  SavedStyle v{s->fill.pattern, d.current_colour, d.symbol_height, d.line_type, {},
               d.pattern_len,    d.pattern_index, d.pattern_rest, d.pattern_gap};
  std::memcpy(v.pattern, d.pattern, sizeof v.pattern);
  return v;
}

// Restoring the colour also flushes the samples to the device.
void restore_style(VelState* s, const SavedStyle& v) {
  DrawState& d = s->draw;
  qqsclr(s, v.colour);
  s->fill.pattern = v.shading;
  d.symbol_height = v.symbol_height;
  d.line_type = v.line_type;
  std::memcpy(d.pattern, v.pattern, sizeof d.pattern);
  d.pattern_len = v.pattern_len;
  d.pattern_index = v.pattern_index;
  d.pattern_rest = v.pattern_rest;
  d.pattern_gap = v.pattern_gap;
}

void draw_contents(VelState* s, const char* buffer, Box box, const LegendMetrics& m) {
  LegendState& g = s->legend;
  const Wide shift = symbol_shift(s, m);
  Wide y = box.y + jqqint(0.5 * m.d) + (m.f > 0 ? m.f : 0);
  const std::int32_t title = nlmess(g.legend_title);
  if (title > 0) {
    dtext(s, g.legend_title, legend_clamp(box.x + (box.w - title) / 2), legend_clamp(y), 0,
          legend_clamp(m.h));
    y += jqqint(1.5 * m.d);
  }
  Wide x = box.x;
  if (g.legend_title_wide == 0) {
    x += jqqint(0.5 * m.d) + (m.f > 0 ? m.f : 0);
  } else {
    const double block = static_cast<double>(g.legend_maxlen) + 5.0 * static_cast<double>(m.h);
    x += (box.w - jqqint(block)) / 2;
  }

  const SavedStyle saved = save_style(s);
  s->draw.symbol_height = jqqint(0.8 * static_cast<double>(m.h));
  const Wide x1 = x + jqqint(4.0 * static_cast<double>(m.h));
  const Wide step = jqqint(m.d);
  Sample sample{x, x1, y + m.h / 2, shift, saved.colour};
  for (int k = 1; k <= g.legend_nlin; ++k, sample.yc += step) {
    if (g.legpat_used == 1 && !entry_defined(g, k)) continue;
    draw_sample(s, k - 1, sample, m);
  }
  restore_style(s, saved);

  const Wide xt = x1 - shift + m.h;
  char text[kLegendEntryMax + 1];
  Wide yt = y;
  for (int k = 1; k <= g.legend_nlin; ++k, yt += step) {
    qqlegt(s, buffer, k, text);
    if (text[0] != '\0') dtext(s, text, legend_clamp(xt), legend_clamp(yt), 0, legend_clamp(m.h));
  }
}

}  // namespace

void legend(const char* buffer, int nloc) {
  VelState* s = jqqlev(2, 3, "legend");
  if (s == nullptr) return;
  LegendState& g = s->legend;
  if (g.legend_init != 1) {
    warnin(s, 15);
    return;
  }
  if (!legend_buffer_ok(s, buffer)) return;
  report_undefined(s);
  const LegendMetrics m = legend_metrics(s);
  Box box{0, 0, 0, 0};
  box.h = qqlegh(s);
  box.w = qqlegw(s, buffer);
  if (!place(s, nloc, &box)) return;
  draw_frame(s, box, m.f);
  draw_contents(s, buffer, box, m);
}

