// Lines wider than one pixel on the window and raster files: every segment
// is filled as a rectangle, its ends reaching half the width past the
// segment's points, which also covers the joins of a polyline.
#include <cmath>
#include <cstdint>

#include "lib/core/convert.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"

namespace {

// Points of a wide line closer than this (pixels) to the pen are passed
// over: a dense curve costs one rectangle per half pixel of its length.
constexpr double kMinStep = 0.5;

std::int32_t pixel(double v) { return jqqint(std::floor(v + 0.5)); }

void fill_segment(VelState* s, double x0, double y0, double x1, double y1) {
  const double w = s->draw.wide_pixels;
  const double dx = x1 - x0, dy = y1 - y0;
  const double len = std::hypot(dx, dy);
  double ux = 1.0, uy = 0.0;  // a dot is a square of the width
  if (len > 1e-9) {
    ux = dx / len;
    uy = dy / len;
  }
  const double h = w / 2.0;
  const double ax = ux * h, ay = uy * h;  // half the width along the segment
  const double nx = -ay, ny = ax;         // and across it
  const double cx[4] = {x0 - ax + nx, x1 + ax + nx, x1 + ax - nx, x0 - ax - nx};
  const double cy[4] = {y0 - ay + ny, y1 + ay + ny, y1 + ay - ny, y0 - ay - ny};
  std::int32_t points[4][2];
  for (int k = 0; k < 4; ++k) {
    points[k][0] = pixel(cx[k]);
    points[k][1] = pixel(cy[k]);
  }
  qqwfillpoly(s, points, 4);
}

}  // namespace

void wide_pen(VelState* s, double x, double y, int pen) {
  DrawState& d = s->draw;
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (pen != kPenDraw) {
    d.wide_x = x;
    d.wide_y = y;
    d.wide_has_pen = 1;
    return;
  }
  // A draw without a pen position draws nothing, as with the one-pixel pen.
  if (d.wide_has_pen == 0) return;
  const bool dot = x == d.wide_x && y == d.wide_y;
  if (!dot && std::fabs(x - d.wide_x) < kMinStep && std::fabs(y - d.wide_y) < kMinStep) return;
  fill_segment(s, d.wide_x, d.wide_y, x, y);
  d.wide_x = x;
  d.wide_y = y;
}
