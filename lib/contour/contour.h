// Contour lines and filled contours of a matrix z(x, y) on a rectangular
// grid, as the public routines and their tests use them.
#pragma once

#include <cstdint>
#include <vector>

#include "lib/contour/contour_state.h"

struct VelState;

// A grid of nx x ny values, z(x[i], y[j]) at z[i + j nx]; x and y each
// strictly increasing or strictly decreasing.
struct Grid {
  const double* x;
  int nx;
  const double* y;
  int ny;
  const double* z;
  double at(int i, int j) const { return z[i + static_cast<std::int64_t>(j) * nx]; }
};

// Warns (30 for a missing array or a count below 1, 2 for coordinates that
// are not finite and strictly monotonic) and returns false for a grid that
// cannot be drawn.
bool valid_grid(VelState* s, const Grid& g);

// A contour line in user coordinates; closed when its last point is its
// first.
struct Polyline {
  std::vector<double> x, y;
};

// The contour lines of the grid at one level: one polyline per line,
// continuous across cells. A cell with a corner that is not a number has
// no line; lines end at its border. In a saddle cell the value at the
// cell's centre (the mean of its corners) decides which corners the lines
// join, the same way from whichever side a line comes.
std::vector<Polyline> trace_level(const Grid& g, double level);

// One polygon of the region lo <= z < hi inside cell (i, j), in user
// coordinates (or none: fewer than 3 points). The border points between
// two cells are computed from the shared edge alone, so neighbouring
// polygons meet without gap or overlap.
void band_polygon(const Grid& g, int i, int j, double lo, double hi, std::vector<double>& x,
                  std::vector<double>& y);

// Stores the defaults of the contour plots; called from resall.
void contour_defaults(VelState* s);
