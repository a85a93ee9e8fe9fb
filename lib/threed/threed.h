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
Projected project3(const VelState* s, double x, double y, double z);

// The viewpoint's side of the box, for drawing order: the eye's position in
// user coordinates (it may lie outside the axis ranges).
void eye_position(const VelState* s, double* x, double* y, double* z);

// Grid lines at the major and (or) minor ticks of the named axes (X, Y, Z)
// on the box's faces that the eye sees from inside, through the projection.
void box_grid(VelState* s, bool major, bool minor, const bool named[3]);

// Stores the defaults of box3d and view3d; called by resall at every velini.
void threed_defaults(VelState* s);
