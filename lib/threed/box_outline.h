// The outline of the projected box, and moving a text out of it.
#pragma once

#include "lib/threed/label_boxes.h"

struct VelState;

// The convex outline of the box's eight projected corners, in order.
struct BoxOutline {
  double x[8], y[8];
  int n;
};

BoxOutline box_outline(const VelState* s);
// The outline of a text's box.
BoxOutline outline_of(const LabelBox& box);

// How far box must move in the direction (dx, dy), a unit vector, to lie
// clear of the outline; 0 when it does already.
double distance_out_of(const BoxOutline& outline, const LabelBox& box, double dx, double dy);
