// Colour images and the colour bar as the rest of the library uses them:
// values mapped onto the colour table, cells drawn as pixels or as an
// embedded image, and the bar with its labelled axis.
#pragma once

#include <cstdint>

#include "lib/image/image_state.h"

struct VelState;

struct ValueRange {
  double lo, hi;  // lo < hi, both finite
};

// The colour-table index of v over the range: the indices colour_min ..
// colour_max in equal parts of the range, values outside it held to its
// ends; -1 for a value that is not a number.
int scale_colour(const VelState* s, double v, const ValueRange& r);

// The range a plot colours through: the one zscale set, else `own`.
// Remembered for the colour bar.
ValueRange plot_range(VelState* s, const ValueRange& own);

// The range of the finite values of n values; false when there are none
// or all are equal.
bool finite_range(const double* v, std::int64_t n, ValueRange* r);

// The range a plot of n values colours through by itself: that of its
// finite values; one unit either side of the value when all are equal
// (the middle of the table), 0 .. 1 when none is finite.
ValueRange own_range(const double* v, std::int64_t n);

// Where a grid of nx x ny cells lies: cell (i, j) from (x[i], y[j]) to
// (x[i + 1], y[j + 1]) in shifted plot coordinates; x and y each run
// one way, increasing or decreasing.
struct CellEdges {
  const double* x;
  int nx;
  const double* y;
  int ny;
};

// Draws the cells of z (cell (i, j) at z[i + j nx]) in their colours over
// the range, cut to the clipping window: on the window and raster files
// each device pixel takes the cell under its centre, on vector files the
// cells are one embedded image (the edges must then be evenly spaced).
void draw_cells(VelState* s, const double* z, const CellEdges& edges, const ValueRange& r);

// Draws a colour bar of the range w x h plot units with its lower left
// corner at (x, y), and an axis on its right side labelled from zor in
// steps of zstp with the settings of the Z axis.
void colour_bar(VelState* s, int x, int y, int w, int h, const ValueRange& r, double zor,
                double zstp);

// Where the colour bar of clrbar goes (plot units: the lower left corner,
// width and height): clrpos's place, else 120 right of the axis system,
// 60 wide and as high as the axis system.
struct BarPlace {
  int x, y, w, h;
};
BarPlace colour_bar_place(const VelState* s);

// Stores the defaults of the images and the colour bar; called from resall.
void image_defaults(VelState* s);
