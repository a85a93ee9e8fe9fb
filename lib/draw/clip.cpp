#include "lib/draw/clip.h"

#include <cmath>

#include "lib/core/state.h"
#include "lib/draw/line.h"

namespace {

// The edges are inclusive and every comparison allows this tolerance; it is
// the single-precision 0.001 widened to double, as the window edges were
// always compared with it.
constexpr double kTolerance = static_cast<double>(0.001f);

// A segment needs at most two boundary moves per end point; more rounds
// only happen when rounding keeps a point outside, and then it is dropped.
constexpr int kMaxClipRounds = 8;

int region(double v, int lo, int hi) {
  if (v < lo - kTolerance) return 1;
  if (v > hi + kTolerance) return 3;
  return 2;
}

}  // namespace

ClipBox clip_box(const VelState* s) {
  const DrawState& d = s->draw;
  return {d.clip_xmin - kTolerance, d.clip_ymin - kTolerance, d.clip_xmax + kTolerance,
          d.clip_ymax + kTolerance};
}

int jqqclp(const VelState* s, double x, double y) { return clip_box(s).contains(x, y) ? 0 : 1; }

int chkval(double x, double y, int* rx, int* ry, int xmin, int ymin, int xmax, int ymax) {
  *rx = region(x, xmin, xmax);
  *ry = region(y, ymin, ymax);
  return (*rx != 2) + (*ry != 2);
}

// The parameter along the segment is formed first so that huge end points
// cannot overflow the product.
double xcut(double x1, double y1, double x2, double y2, double yc) {
  if (std::fabs(y1 - y2) < 1e-35) return x1;
  return x1 + (yc - y1) / (y2 - y1) * (x2 - x1);
}

double ycut(double x1, double y1, double x2, double y2, double xc) {
  if (std::fabs(x2 - x1) < 1e-35) return y1;
  return y1 + (xc - x1) / (x2 - x1) * (y2 - y1);
}

namespace {

struct Point {
  double x, y;
};

Point boundary_point(const DrawState& d, int rx, int ry, Point p1, Point p2) {
  if (rx == 1) return {static_cast<double>(d.clip_xmin), ycut(p1.x, p1.y, p2.x, p2.y, d.clip_xmin)};
  if (rx == 3) return {static_cast<double>(d.clip_xmax), ycut(p1.x, p1.y, p2.x, p2.y, d.clip_xmax)};
  if (ry == 1) return {xcut(p1.x, p1.y, p2.x, p2.y, d.clip_ymin), static_cast<double>(d.clip_ymin)};
  return {xcut(p1.x, p1.y, p2.x, p2.y, d.clip_ymax), static_cast<double>(d.clip_ymax)};
}

}  // namespace

void clip2d(VelState* s, double x1, double y1, double x2, double y2) {
  const DrawState& d = s->draw;
  Point p1{x1, y1};
  Point p2{x2, y2};
  bool moved = false;
  for (int round = 0;; ++round) {
    int rx1, ry1, rx2, ry2;
    const int out1 = chkval(p1.x, p1.y, &rx1, &ry1, d.clip_xmin, d.clip_ymin, d.clip_xmax, d.clip_ymax);
    const int out2 = chkval(p2.x, p2.y, &rx2, &ry2, d.clip_xmin, d.clip_ymin, d.clip_xmax, d.clip_ymax);
    if (out1 == 0 && out2 == 0) break;
    if ((rx1 == rx2 && rx1 != 2) || (ry1 == ry2 && ry1 != 2)) return;
    if (round == kMaxClipRounds) return;
    const bool move_first = out1 != 0;
    const Point b = move_first ? boundary_point(d, rx1, ry1, p1, p2) : boundary_point(d, rx2, ry2, p1, p2);
    // A cut that is not a number cannot be drawn; the segment is dropped.
    if (!std::isfinite(b.x) || !std::isfinite(b.y)) return;
    if (move_first) {
      p1 = b;
      moved = true;
    } else {
      p2 = b;
    }
  }
  if (moved) xjdraw(s, p1.x, p1.y, kPenMove);
  xjdraw(s, p2.x, p2.y, kPenDraw);
}
