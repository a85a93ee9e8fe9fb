// One side of an axis system: which parts of it are drawn, the signs of its
// distances, and the order in which its elements are drawn.
#include "lib/axes/axis_draw.h"

#include <cstdlib>

#include "lib/axes/swap.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/draw/line.h"

namespace {

// Odd sides are X and even ones Y. The range is not checked here: sgrafp has already turned away
// numbers outside 1 to 4.
int side_axis(int side_number) { return side_number == 1 || side_number == 3 ? kAxisX : kAxisY; }

// Saves the four settings of the axis, then switches parts off cumulatively: 4 keeps everything, 3
// drops the name, 2 also the labels, 1 also the ticks, 0 the line too. There is one set of saved
// fields, so a side must be restored before the next is applied.
void apply_parts(AxesState& a, int axis, int parts) {
  a.side_saved_line_on = a.axis_line_on[axis];
  a.side_saved_ticks = a.ticks[axis];
  a.side_saved_label_type = a.label_type[axis];
  qqcopy(a.side_saved_name, a.axis_name[axis], kAxisNameMax);
  if (parts <= 3) a.axis_name[axis][0] = '\0';
  if (parts <= 2) a.label_type[axis] = 0;
  if (parts <= 1) a.ticks[axis] = 0;
  if (parts <= 0) a.axis_line_on[axis] = 0;
}

void restore_parts(AxesState& a, int axis) {
  swapqq(&a.side_saved_line_on, &a.axis_line_on[axis]);
  swapqq(&a.side_saved_ticks, &a.ticks[axis]);
  swapqq(&a.side_saved_label_type, &a.label_type[axis]);
  char buffer[kSwapTextMax + 1];
  sswapq(a.side_saved_name, a.axis_name[axis], buffer);
}

// Taking the absolute value first sets the sign instead of flipping it, so repeated settic calls
// do not depend on the sign left before.
int signed_length(int sign, int value) { return sign * std::abs(value); }

void axis_line(VelState* s, const AxisSide& side) {
  // An axis of length n covers n plot units with both ends included: a Y axis of length 1000
  // anchored at 1500 ends at 501, since y decreases upwards.
  const int end = side.length - 1;
  if (side.kind == kAxisX) {
    lineqq(s, side.anchor_x, side.anchor_y, side.anchor_x + end, side.anchor_y);
  } else {
    lineqq(s, side.anchor_x, side.anchor_y, side.anchor_x, side.anchor_y - end);
  }
}

}  // namespace

void sgrafp(VelState* s, int side_number, int mode) {
  if (side_number < 1 || side_number > kAxisSides) return;
  AxesState& a = s->axes;
  const int axis = side_axis(side_number);
  if (mode == 0) {
    apply_parts(a, axis, a.axis_parts[side_number - 1]);
  } else {
    restore_parts(a, axis);
  }
}

// Signs the distances of all axes, not just the one being drawn. With side value 1 and tick side
// 0, a label distance of 24 and a major tick of 24 both become -24; with another tick side the
// tick stays 24.
void settic(VelState* s, int side_value, int tick_side) {
  AxesState& a = s->axes;
  const int sign = side_value == 0 ? 1 : -1;
  for (int i = 0; i < kAxisSlots; ++i) {
    a.label_dist[i] = signed_length(sign, a.label_dist[i]);
    a.name_dist[i] = signed_length(sign, a.name_dist[i]);
  }
  // Ticks on the label side point outwards with the labels; any other tick
  // side turns them inwards.
  const int tick_sign = tick_side == 0 ? sign : -sign;
  a.tick_major = signed_length(tick_sign, a.tick_major);
  a.tick_minor = signed_length(tick_sign, a.tick_minor);
}

// The signs must be set first, because the label and name positions add the signed distances. The
// labels come before the name, which is moved out by the extent labelx returns. The last settic
// leaves the stored distances positive again.
void daxis(VelState* s, const AxisSide& side) {
  const AxesState& a = s->axes;
  settic(s, side.side_value, a.tick_side[side.kind]);
  if (a.axis_line_on[side.kind] != 0) axis_line(s, side);
  markx(s, side);
  const int extent = labelx(s, side);
  namex(s, side, extent);
  settic(s, 0, 0);
}
