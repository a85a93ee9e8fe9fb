// Number labels and the name of an axis, placed outwards from the axis
// beyond its ticks.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/convert.h"
#include "lib/axes/axis_draw.h"
#include "lib/axes/label_formats.h"
#include "lib/axes/number_labels.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/draw/line.h"
#include "lib/text/text.h"
#include "lib/text/vector_font.h"

namespace {

using Wide = std::int64_t;

int narrow(Wide v) { return static_cast<int>(std::clamp<Wide>(v, INT32_MIN, INT32_MAX)); }

Wide major_if_ticks(const AxesState& a, int axis) { return a.ticks[axis] != 0 ? a.tick_major : 0; }

// Width of text at character height h; the height is put back afterwards.
int width_at_height(VelState* s, const char* text, int h) {
  const int saved = s->text.height;
  if (h != saved) qqheight(s, h);
  int height = 0;
  int depth = 0;
  int width = 0;
  qqgmsg(s, text, &height, &depth, &width);
  if (h != saved) qqheight(s, saved);
  return width;
}

}  // namespace

TextCorner label_corner(const VelState* s, const AxisSide& side, double value, int width,
                        int height) {
  const AxesState& a = s->axes;
  const double along = (value - side.begin) * plot_per_user(side);
  const Wide across = side.kind == kAxisX ? side.anchor_y : side.anchor_x;
  const Wide r = across + a.label_dist[side.kind] + major_if_ticks(a, side.kind);
  if (side.kind == kAxisX) {
    return TextCorner{jqqint((side.anchor_x + 0.5) + along - 0.5 * width), narrow(r)};
  }
  // Left of a left axis the labels end at r; right of a right axis (a
  // colour bar's) they begin there.
  const Wide x = side.side_value == 0 ? r : r - width;
  return TextCorner{narrow(x), jqqint((side.anchor_y - 0.5) - along - 0.5 * height)};
}

TextCorner name_corner(const VelState* s, const AxisSide& side, int extent, int width) {
  const AxesState& a = s->axes;
  const int axis = side.kind;
  const Wide distance = Wide{a.name_dist[axis]} + major_if_ticks(a, axis) +
                        (labelled(a, axis) ? a.label_dist[axis] : 0);
  const Wide offset = jqqint((Wide{side.length} - width) * 0.5);
  if (axis == kAxisX) {
    return TextCorner{narrow(side.anchor_x + offset), narrow(side.anchor_y + distance + extent)};
  }
  const Wide x = side.side_value == 0 ? side.anchor_x + distance + extent
                                       : side.anchor_x + distance - extent - a.hname;
  return TextCorner{narrow(x), narrow(side.anchor_y - offset)};
}

namespace {

// The parts of a label in a power-of-ten format, in plot units at the
// label's height h: a gap, the times sign and a gap after the head, then
// "10" and the exponent, smaller and raised.
struct LabelParts {
  int head, gap, cross, ten, exponent;
  int exponent_height, raise;
  int width() const { return head + (head > 0 ? 2 * gap + cross : 0) + ten + exponent; }
};

// The width of "10" at height h, which every power label of an axis has.
int ten_width(VelState* s, int h) { return width_at_height(s, "10", h); }

// ten: the width of "10" at height h when the caller knows it (labels of
// one axis measured in turn), else -1.
LabelParts measure_label(VelState* s, const AxisLabel& label, int h, int ten = -1) {
  LabelParts p{};
  p.head = width_at_height(s, label.head, h);
  if (!label.power) return p;
  p.gap = jqqrnd(0.15 * h);
  p.cross = jqqrnd(0.45 * h);
  p.ten = ten >= 0 ? ten : ten_width(s, h);
  p.exponent_height = std::max(1, jqqrnd(0.6 * h));
  p.raise = jqqrnd(0.35 * h);
  p.exponent = p.gap / 2 + width_at_height(s, label.exponent, p.exponent_height);
  return p;
}

// A position worked out in 64 bits, held to the int range: labels of a far
// axis may lie near its ends.
int held(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The times sign: two strokes, centred on the height of the digits.
void draw_cross(VelState* s, int x, int y, int size) {
  const std::int64_t half = std::max(1, jqqrnd(0.4 * size));
  const int left = held(x - half), right = held(x + half);
  const int top = held(y - half), bottom = held(y + half);
  lineqq(s, left, top, right, bottom);
  lineqq(s, left, bottom, right, top);
}

void draw_label(VelState* s, const AxisLabel& label, const LabelParts& p, int x, int y, int h) {
  if (label.head[0] != '\0') dtext(s, label.head, x, y, 0, h);
  if (!label.power) return;
  std::int64_t at = x;
  if (p.head > 0) {
    // The head's strokes come first.
    if (s->text.glyph_lines != nullptr) flush_glyph_lines(s, s->text.glyph_lines);
    draw_cross(s, held(at + p.head + p.gap + p.cross / 2), held(std::int64_t{y} + h / 2),
               p.cross);
    at += std::int64_t{p.head} + 2 * std::int64_t{p.gap} + p.cross;
  }
  dtext(s, "10", held(at), y, 0, h);
  dtext(s, label.exponent, held(at + p.ten + p.gap / 2), held(std::int64_t{y} - p.raise), 0,
        p.exponent_height);
}

LabelRun label_run(double end, double first, double step, bool log) {
  return LabelRun{first, step, last_label_index(end, first, step), log};
}

bool log_axis(const VelState* s, int axis) {
  return axis >= 0 && axis < 2 && s->axes.scale_log[axis] != 0;
}

int widest_label(VelState* s, const LabelPlan& plan, const LabelRun& run, int axis) {
  const int h = s->text.height;
  int widest = 0;
  AxisLabel label;
  int ten = -1;
  for (int i = 0; i <= run.last; ++i) {
    glabxy(s, plan, run.value(i), i, axis, &label);
    if (label.power && ten < 0) ten = ten_width(s, h);
    widest = std::max(widest, measure_label(s, label, h, ten).width());
  }
  return widest;
}

}  // namespace

int text_width_at(VelState* s, const char* text, int h) { return width_at_height(s, text, h); }

int label_width(VelState* s, const AxisLabel& label, int h) {
  return measure_label(s, label, h).width();
}

void draw_axis_label(VelState* s, const AxisLabel& label, int x, int y, int h) {
  draw_label(s, label, measure_label(s, label, h), x, y, h);
}

bool labelled(const AxesState& a, int axis) {
  return a.label_type[axis] != 0 && a.label_format[axis] != kLabelNone;
}

int maxnuy(VelState* s, double end, double first, double step, int axis) {
  const LabelRun run = label_run(end, first, step, log_axis(s, axis));
  return widest_label(s, plan_labels(s, axis, run), run, axis);
}

int labelx(VelState* s, const AxisSide& side) {
  const int axis = side.kind;
  if (!labelled(s->axes, axis)) return 0;
  const int h = s->text.height;
  const LabelRun run = label_run(side.end, side.first, side.step, side.log);
  const LabelPlan plan = plan_labels(s, axis, run);
  const int extent = axis == kAxisX ? h : widest_label(s, plan, run, axis);
  // Labels beyond the cut are reported once, so the ten thousand drawn do
  // not report one by one where they leave the page.
  const bool cut = labels_cut(side.end, side.first, side.step);
  if (cut) report_marks_cut(s, axis);
  s->text.page_reports_off = cut ? 1 : 0;
  AxisLabel label;
  // The strokes of all labels go to the pipeline together.
  GlyphLines lines;
  GlyphLines* const outer = s->text.glyph_lines;
  if (outer == nullptr) s->text.glyph_lines = &lines;
  int ten = -1;
  for (int i = 0; i <= run.last; ++i) {
    glabxy(s, plan, run.value(i), i, axis, &label);
    if (label.power && ten < 0) ten = ten_width(s, h);
    const LabelParts parts = measure_label(s, label, h, ten);
    const TextCorner at = label_corner(s, side, i * run.step + run.first, parts.width(), h);
    draw_label(s, label, parts, at.x, at.y, h);
  }
  if (outer == nullptr) {
    s->text.glyph_lines = nullptr;
    flush_glyph_lines(s, &lines);
  }
  s->text.page_reports_off = 0;
  return extent;
}

void namex(VelState* s, const AxisSide& side, int extent) {
  const char* text = s->axes.axis_name[side.kind];
  if (trmlen(text) == 0) return;
  const int h = s->axes.hname;
  const TextCorner at = name_corner(s, side, extent, width_at_height(s, text, h));
  dtext(s, text, at.x, at.y, side.kind == kAxisX ? 0 : 90, h);
}
