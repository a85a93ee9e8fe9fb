// Fields of the state record owned by the three-dimensional axis systems:
// the box and the viewpoint for the next graf3d, and the scaling and
// projection of the current one.
#pragma once

#include <cstdint>

struct ThreedState {
  // ---- settings for the next graf3d ----
  double box_len[3];  // relative lengths of the box's X, Y and Z sides (box3d)
  // The viewpoint (view3d): degrees around the Z axis, counted from the
  // side of the lowest Y towards the highest X; degrees above the XY plane;
  // distance from the box's centre in the box's units.
  double azimuth, elevation, distance;

  // ---- the current three-dimensional axis system (valid at level 3) ----
  double xa, xe, xor_, xstp;  // xor is a C++ keyword; xor_ is the field xor
  double ya, ye, yor, ystp;
  double za, ze, zor, zstp;
  // Per axis: 1 = logarithmic. The scaling above is then in decimal
  // logarithms of the values (the step in decades), the coordinate that
  // runs linearly along the box.
  std::int32_t scale_log[3];
  // Box coordinates (centred on the box, in the box's units) of axis
  // coordinate u along axis k: (u - begin[k]) * box_per_user[k] - box_len[k] / 2.
  double box_per_user[3];
  double box_side[3];  // the box lengths the current axis system was drawn with
  // The eye in box coordinates and the unit vectors of the view: to the
  // right, up and away from the eye.
  double eye[3];
  double right[3], up[3], forward[3];
  // Plot position of a projected point (h, v) (the view's tangents):
  // x = centre_x + fit * (h - mid_h), y = centre_y - fit * (v - mid_v).
  double fit, mid_h, mid_v, centre_x, centre_y;
};
