// Drawing the box of the current three-dimensional axis system with its axes.
#pragma once

struct VelState;

// The edges of the box that the eye sees, and the X, Y and Z axes with
// ticks, labels and names on three of them; needs the projection set.
void draw_box_axes(VelState* s);
