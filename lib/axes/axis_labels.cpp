// Number labels and the name of an axis, placed outwards from the axis
// beyond its ticks.
#include <algorithm>
#include <cstdint>

#include "common/convert.h"
#include "lib/axes/axis_draw.h"
#include "lib/axes/number_labels.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/text/text.h"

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
  return TextCorner{narrow(r - width), jqqint((side.anchor_y - 0.5) - along - 0.5 * height)};
}

TextCorner name_corner(const VelState* s, const AxisSide& side, int extent, int width) {
  const AxesState& a = s->axes;
  const int axis = side.kind;
  const Wide distance = Wide{a.name_dist[axis]} + major_if_ticks(a, axis) +
                        (a.label_type[axis] != 0 ? a.label_dist[axis] : 0);
  const Wide offset = jqqint((Wide{side.length} - width) * 0.5);
  if (axis == kAxisX) {
    return TextCorner{narrow(side.anchor_x + offset), narrow(side.anchor_y + distance + extent)};
  }
  return TextCorner{narrow(side.anchor_x + distance - extent - a.hname),
                    narrow(side.anchor_y - offset)};
}

int labelx(VelState* s, const AxisSide& side) {
  const int axis = side.kind;
  if (s->axes.label_type[axis] == 0) return 0;
  const int h = s->text.height;
  const int m = last_label_index(side.end, side.first, side.step);
  const int extent = axis == kAxisX ? h : maxnuy(s, side.end, side.first, side.step, axis);
  // Labels beyond the cut are reported once, so the ten thousand drawn do
  // not report one by one where they leave the page.
  const bool cut = labels_cut(side.end, side.first, side.step);
  if (cut) report_marks_cut(s, axis);
  s->text.page_reports_off = cut ? 1 : 0;
  char text[kLabelTextMax + 1];
  for (int i = 0; i <= m; ++i) {
    const double value = i * side.step + side.first;
    glabxy(s, value, i, axis, text, sizeof text);
    const TextCorner at = label_corner(s, side, value, nlmess(text), h);
    dtext(s, text, at.x, at.y, 0, h);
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
