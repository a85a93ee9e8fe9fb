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

// Whether all n values are finite.
bool finite_values(const double* v, int n);

// The levels a contour routine takes: from min_count to max_count of them
// (warning 30 otherwise), all passing `valid` (warning 2 otherwise).
struct LevelRule {
  int min_count, max_count;
  bool (*valid)(const double* levels, int n);
};
using ContourDrawing = void (*)(VelState* s, const Grid& g, const double* levels, int n);

// A contour routine at level 2: checks the grid and the levels, needs
// linear axes, then draws with the clipping to the axis window undone and
// warning 53 when memory runs out.
void contour_routine(const char* name, const Grid& g, const double* levels, int n,
                     const LevelRule& rule, ContourDrawing draw);

// A contour option: the keyword's index in `keys` (two letters each),
// less one, into the field; nothing changes for an unknown keyword.
void contour_option(const char* name, const char* keys, const char* copt,
                    std::int32_t ContourState::*field);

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

// The edges each of n levels crosses (levels in any order, repeats
// allowed), found in one pass over the grid for all of them; edges[k]
// holds level k's in the order its lines are started from.
struct LevelCrossings {
  std::vector<std::vector<std::int64_t>> edges;
};
LevelCrossings level_crossings(const Grid& g, const double* levels, int n);

// The edges a line of the current level has passed, kept from level to
// level so that the room is cleared only once in 65535 levels.
struct EdgeMarks {
  explicit EdgeMarks(const Grid& g);
  void next_level();
  bool marked(std::int64_t e) const { return stamp[static_cast<std::size_t>(e)] == current; }
  void mark(std::int64_t e) { stamp[static_cast<std::size_t>(e)] = current; }
  std::vector<std::uint16_t> stamp;
  std::uint16_t current = 0;
};

// trace_level from the level's crossed edges as level_crossings found them.
std::vector<Polyline> trace_crossings(const Grid& g, double level,
                                      const std::vector<std::int64_t>& crossed_edges, EdgeMarks& marks);

// Polygons in user coordinates: sizes[k] points of polygon k, one after
// another in x and y.
struct Polygons {
  std::vector<double> x, y;
  std::vector<int> sizes;
};

// The pieces of the region lo <= z < hi inside cell (i, j), in user
// coordinates: sizes[k] points of piece k, one after another in x and y.
// Border points between two cells are computed from the shared edge
// alone, so neighbouring cells meet without gap or overlap; inside a cell
// the pieces are bounded by the contour lines of lo and hi as they are
// traced, so that filled regions and lines agree (saddles included).
void band_polygons(const Grid& g, int i, int j, double lo, double hi, Polygons& out);
// The same pieces appended to out.
void add_band_polygons(const Grid& g, int i, int j, double lo, double hi, Polygons& out);

// Stores the defaults of the contour plots; called from resall.
void contour_defaults(VelState* s);
