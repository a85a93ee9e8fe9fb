// Three-dimensional axis systems as the rest of the library uses them: the
// projection of user coordinates onto the page and the eye's position.
#pragma once

#include "lib/threed/threed_state.h"

struct VelState;

// The projection of the current 3-D axis system: user coordinates to plot
// coordinates (the doubles line and the pipeline take, before the one
// conversion to pixels) and a depth that grows away from the eye. Valid only
// at level 3.
struct Projected {
  double x, y, depth;
};
// On a logarithmic axis the value's decimal logarithm is projected; a value
// that is not positive has no position (NaN).
Projected project3(const VelState* s, double x, double y, double z);
// The coordinate that runs linearly along axis k (0..2) of the box for the
// user value u: u itself, or on a logarithmic axis log10(u) (NaN for a
// value that is not positive).
double axis_coord(const VelState* s, int k, double u);
// Whether any of the n points has a coordinate that a logarithmic axis of
// the current 3-D axis system cannot show.
bool off_log_scale3(const VelState* s, const double* x, const double* y, const double* z, int n);
// Plot position of a point in axis coordinates.
Projected project_axis3(const VelState* s, double x, double y, double z);

// The viewpoint's side of the box, for drawing order: the eye's position in
// user coordinates (it may lie outside the axis ranges).
void eye_position(const VelState* s, double* x, double* y, double* z);

// Grid lines at the major and (or) minor ticks of the named axes (X, Y, Z)
// on the box's faces that the eye sees from inside, through the projection.
void box_grid(VelState* s, bool major, bool minor, const bool named[3]);

// Stores the defaults of box3d and view3d; called by resall at every velini.
void threed_defaults(VelState* s);
