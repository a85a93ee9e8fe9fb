// The vector file devices' operations, called where the pipeline hands the
// window device its pen commands, polygons, colours, fills and characters.
// Coordinates are plot units; every operation does nothing without a page.
#pragma once

#include <cstdint>

struct VelState;

void qqvdrw(VelState* s, double x, double y, int pen);
// A filled polygon; (dx, dy) is added to every vertex.
void qqvpol(VelState* s, const double* x, const double* y, int n, double dx, double dy);
// A polygon filled by the even-odd rule, without an outline.
void qqvfill(VelState* s, const double* x, const double* y, int n);
// The width of the lines drawn from now on, in plot units.
void qqvwid(VelState* s, double width);
void qqvclr(VelState* s, int value);
// The rectangle from (left, top) to (right, bottom) in colour `value`.
void qqvfll(VelState* s, double left, double top, double right, double bottom, int value);
// An image of w x h colour-table indices (-1 = nothing), row 0 first:
// cell (i, r) covers the plot rectangle from (x0 + i dx, y0 + r dy) to
// (x0 + (i + 1) dx, y0 + (r + 1) dy), before the plot shift; cut to the
// clipping window.
void qqvimg(VelState* s, const std::int16_t* indices, int w, int h, double x0, double y0,
            double dx, double dy);
// Clears the page with the background colour 0.
void qqvers(VelState* s);
// A character of the current window font with its cell's top left corner at
// (x, y), before the font's leading is taken off as on the window.
void qqvcha(VelState* s, std::int32_t code, double x, double y, std::int32_t coding);
