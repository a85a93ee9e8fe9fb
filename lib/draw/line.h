// The drawing pipeline: point buffer, pen commands, device dispatch, frames
// and boxes. Coordinates are plot units; x to the right, y downwards.
#pragma once

#include <vector>

struct VelState;

inline constexpr int kPenMove = 3;
inline constexpr int kPenDraw = 2;

void strtqq(VelState* s, double x, double y);
void connqq(VelState* s, double x, double y);
// connqq to n points in turn.
void connqq_points(VelState* s, const double* x, const double* y, int n);
void lineqq(VelState* s, int x1, int y1, int x2, int y2);
void qqmove(VelState* s, double x, double y);
void qqdraw(VelState* s, double x, double y);
void xline(VelState* s, const double x[2], const double y[2]);
void qqstrk(VelState* s);
void xjdraw(VelState* s, double x, double y, int pen);
// Draws to n points, the same as n calls of xjdraw with the draw command.
void xjdraws(VelState* s, const double* x, const double* y, int n);
void xjpoly(VelState* s, const double* x, const double* y, int n);
// Adds n to the count of vectors drawn (reported at velfin).
void count_vectors(VelState* s, int n);
// Draws separate polylines of plot coordinates, counts[i] points for line
// i, the same as strtqq to the first point of each and connqq to the rest.
// A solid one-pixel line on the window and raster devices reaches the
// window layer in batches of lines wholly inside the clipping window.
void qqlines(VelState* s, const double* x, const double* y, const int* counts, int lines);
// The same for lines whose points go into the buffer as they are, solid
// whatever the line style: qqmove to the first point of each, qqdraw to the
// rest.
void qqstrokes(VelState* s, const double* x, const double* y, const int* counts, int lines);
void dframe(VelState* s, int x, int y, int w, int h, int thickness, double angle);
void dbox(VelState* s, double x1, double y1, double x2, double y2, int colour);
double qqatan(double y, double x);

// Sends one pen command in device pixels to the window device (and to the
// pen observer of the state record, when one is set).
void qqpen(VelState* s, int x, int y, int pen);

// ---- wide lines and filled polygons ----

// Width of the lines on the window and raster files, in pixels, for a line
// width of n plot units: 1 for n = 0, else trunc(n * device_scale + 0.5),
// at least 1.
int wide_line_pixels(const VelState* s, int n);

// Sets the line width in plot units (0 = the device's thinnest line) on
// every device; the caller has checked it.
void qqpwid(VelState* s, int n);

// One pen command of a line wider than one pixel, in device pixels: each
// segment is filled as a rectangle of the width whose ends reach half the
// width past the segment's points, so that segments join without gaps.
void wide_pen(VelState* s, double x, double y, int pen);

// Fills the polygon (shifted plot coordinates) in the current colour
// without an outline, clipped to the clipping window: a filled path on the
// vector files, pixels by the top-left rule on the window and raster files.
void xjfill(VelState* s, const double* x, const double* y, int n);
// xjfill of a polygon the caller gives up: it is clipped in place.
void xjfill_vectors(VelState* s, std::vector<double>& x, std::vector<double>& y);
// xjfill of count polygons in one colour: sizes[k] points of polygon k,
// one after another in x and y; on the window and raster files their
// pixels go to the window in one call.
void xjfill_polygons(VelState* s, const double* x, const double* y, const int* sizes, int count);
// Whether every shifted plot coordinate between v0 and v1 (of X or Y)
// falls on one pixel column or row, so that a polygon within them fills
// no pixel: only on the window and raster files (a polygon on a vector
// file is always drawn).
bool fill_within_one_pixel(const VelState* s, double v0, double v1);
