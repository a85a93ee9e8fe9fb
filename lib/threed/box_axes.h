// Drawing the box of the current three-dimensional axis system with its axes.
#pragma once

#include <vector>

#include "lib/axes/axis_draw.h"
#include "lib/threed/label_boxes.h"

struct VelState;

// The scaling of axis kind of the current axis system as the 2-D axes count
// their ticks and labels.
AxisSide scaling_side(const VelState* s, int kind);

// The edges of the box that the eye sees, and the X, Y and Z axes with
// ticks, labels and names on three of them; needs the projection set.
void draw_box_axes(VelState* s);

// Where draw_box_axes puts the X, Y and Z axes: the ends of each axis' edge
// and the unit direction of its ticks in the picture, the numbers of the
// labels it draws, their boxes, and the box of each name.
struct BoxAxesLayout {
  double edge[3][4];  // x and y of the begin, x and y of the end
  double out[3][2];
  std::vector<int> label_index[3];
  LabelBoxes labels[3];
  bool named[3];
  LabelBox name[3];
};
BoxAxesLayout box_axes_layout(VelState* s);
