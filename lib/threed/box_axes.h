// Drawing the box of the current three-dimensional axis system with its axes.
#pragma once

#include "lib/axes/axis_draw.h"

struct VelState;

// The scaling of axis kind of the current axis system as the 2-D axes count
// their ticks and labels.
AxisSide scaling_side(const VelState* s, int kind);

// The edges of the box that the eye sees, and the X, Y and Z axes with
// ticks, labels and names on three of them; needs the projection set.
void draw_box_axes(VelState* s);
