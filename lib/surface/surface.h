// Surfaces of a matrix in a three-dimensional axis system as the public
// routines and their tests use them: the order in which the eye meets the
// grid, the floating horizon that removes hidden lines, and the visible
// pieces of a mesh.
#pragma once

#include <cstdint>
#include <vector>

#include "lib/surface/surface_state.h"

struct VelState;
struct Grid;

// Indices 0 .. n - 1 of the coordinates v (strictly increasing or
// decreasing) ordered from the one nearest to the eye's coordinate e to the
// farthest. A grid drawn in this order, rows in the order of y and points of
// a row in the order of x, meets everything nearer to the eye along any line
// of sight before what lies behind it.
std::vector<int> near_to_far(const double* v, int n, double e);

// The same for the n - 1 cells between consecutive coordinates: a cell that
// holds e comes first, then by the distance of the cell's nearer side.
std::vector<int> cells_near_to_far(const double* v, int n, double e);

// A point in plot coordinates (y grows downwards).
struct PlotPoint {
  double x, y;
};

// Part of a segment from parameter t0 to t1 (0 at its start, 1 at its end).
struct Span {
  double t0, t1;
};

// The floating horizon over the columns of the plot (one plot unit apart):
// the least and the greatest plot y of the surface drawn so far in each
// column. A point above the one or below the other is seen, from above or
// from below the surface; a point between them lies behind it.
struct Horizon {
  double x0;     // plot x of column 0
  int columns;
  std::vector<double> top, bottom;  // +inf and -inf where nothing is yet
};

// A horizon over the plot x from xmin to xmax, nothing drawn yet; false
// when that takes more columns than a horizon may have. Throws
// std::bad_alloc when its columns cannot be had.
bool horizon_init(Horizon& h, double xmin, double xmax);

// Appends to `seen` the parts of the segment a-b that the horizon leaves
// visible, in order along the segment. Beyond the horizon's columns every
// point is visible.
void visible_spans(const Horizon& h, PlotPoint a, PlotPoint b, std::vector<Span>& seen);

// Raises the horizon by the segment a-b.
void horizon_add(Horizon& h, PlotPoint a, PlotPoint b);

// The part of a straight piece whose value runs from z0 at t = 0 to z1 at
// t = 1 that lies within lo .. hi; false when no part of positive length
// does. A piece wholly inside gives exactly 0 .. 1.
bool part_within(double z0, double z1, double lo, double hi, Span* kept);

// The cut of a surface at two planes of its values: only what lies within
// lo .. hi is kept. point gives the plot position of the point at parameter
// t on the straight piece from node k0 to node k1 (k = i + j nx).
struct ValueCut {
  const double* z;
  double lo, hi;
  const void* context;
  PlotPoint (*point)(const void* context, std::int64_t k0, std::int64_t k1, double t);
};

// Whether every value of the grid that is a number lies within lo .. hi.
bool values_within(const Grid& g, double lo, double hi);

// A cell of the grid as a polygon in axis coordinates (the logarithms on
// logarithmic axes).
struct CellPolygon {
  int n;
  double x[8], y[8], z[8];
};

// Cuts the polygon to its part whose values lie within lo .. hi (the
// values run straight along its sides); n becomes 0 when nothing is left.
void cut_polygon(CellPolygon& p, double lo, double hi);

// The grid's points in plot coordinates: node (i, j) at x[i + j nx],
// y[i + j nx]; a node whose x or y is not a number is no part of the mesh.
// With a cut, the grid lines are kept only where their values lie within
// its planes; the horizon takes nothing of what is cut away.
struct ProjectedGrid {
  int nx, ny;
  const double* x;
  const double* y;
  const ValueCut* cut = nullptr;
};

// Visible polylines: sizes[k] points of polyline k, one after another.
struct Polylines {
  std::vector<double> x, y;
  std::vector<int> sizes;
  // Adds the piece a-b, continuing the last polyline when it ends at a.
  void add(PlotPoint a, PlotPoint b);
};

// The visible pieces of the mesh of grid lines through the nodes, with the
// grid met from the eye in the orders of near_to_far: order_i over x,
// order_j over y. The horizon is raised by the whole mesh. Throws
// std::bad_alloc when memory runs out.
Polylines hidden_mesh(const ProjectedGrid& g, const std::vector<int>& order_i,
                      const std::vector<int>& order_j, Horizon& h);

// The plot position of every node of the grid in the current
// three-dimensional axis system, node (i, j) at x[i + j nx], y[i + j nx];
// NaN for a node whose value is not a number or that lies at or behind the
// eye. Throws std::bad_alloc.
void project_grid(const VelState* s, const Grid& g, std::vector<double>& x,
                  std::vector<double>& y);

// The plot position of the point at parameter t on the straight piece in
// axis coordinates (the logarithms on logarithmic axes) from node k0 to node
// k1 of the grid (k = i + j nx); NaN when it lies at or behind the eye.
PlotPoint grid_point(const VelState* s, const Grid& g, std::int64_t k0, std::int64_t k1, double t);

// The plot position of a point in user coordinates, NaN at or behind the
// eye; seen_axis_point for one in axis coordinates.
PlotPoint seen_point(const VelState* s, double x, double y, double z);
PlotPoint seen_axis_point(const VelState* s, double x, double y, double z);

// The values of the grid in the Z axis' coordinate, in which the box is cut
// at its lowest and highest Z: the values themselves on a linear axis
// (z_axis is left empty), else their logarithms in z_axis, NaN for a value
// that is not positive, as for a hole. Throws std::bad_alloc.
const double* axis_values(const VelState* s, const Grid& g, std::vector<double>& z_axis);
// The lowest and highest Z of the box in the Z axis' coordinate.
void z_axis_range(const VelState* s, double* lo, double* hi);

// The frame of a public surface routine: at level 3 only, a grid checked as
// the contours check theirs, then draw(s, g), with warning 53 when memory
// runs out.
void draw_surface(const char* routine, const Grid& g, void (*draw)(VelState*, const Grid&));

// Stores the defaults of the surfaces; called from resall.
void surface_defaults(VelState* s);
