// The geometry of the current three-dimensional axis system: user to box
// coordinates, the view from the eye, and the box's corners and faces.
#pragma once

#include "lib/threed/threed.h"

struct VelState;

struct Vec3 {
  double v[3];
};

// Box coordinates of a point in user coordinates.
Vec3 box_point(const VelState* s, double x, double y, double z);
// Box coordinates of a point in axis coordinates (logarithms on log axes).
Vec3 axis_box_point(const VelState* s, double x, double y, double z);
// Plot position and depth of a point in box coordinates.
Projected project_box(const VelState* s, const Vec3& b);

// Whether the eye would lie inside the sphere around a box of these side
// lengths at this distance from its centre.
bool eye_inside_box(const double box_len[3], double distance);

// Sets up the view of the box from the viewpoint and fits the projected box
// into the axis rectangle (axspos, axslen); needs box_per_user and box_side.
void set_projection(VelState* s);

// Corner of the box: bit 0 of the number chooses the high X, bit 1 the high
// Y, bit 2 the high Z side.
Vec3 box_corner(const VelState* s, int corner);
// Whether the eye sees the face of the box on the high (high = true) or
// the low side of axis k from outside.
bool face_seen(const VelState* s, int axis, bool high);
