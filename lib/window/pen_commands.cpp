// Pen commands on the current surface. Draws are collected into a pending
// polyline of up to 50 points and drawn with one call; many short separate
// polylines can go to the surface in one call too.
#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

constexpr int kDraw = 2;

// The polyline leaves out its end pixel, so that pixel is set too, in the
// same call: both reach the screen together, as every drawing call does.
void draw_pending(VelState* s, WindowData* d) {
  const int n = d->point_count;
  if (n >= 2) {
    win::POINT pts[kPendingPoints];
    for (int i = 0; i < n; ++i) pts[i] = win::POINT{d->points[i][0], d->points[i][1]};
    if (win::PolylinesWithEnds(d->dc, pts, &n, 1, d->colour) == win::FALSE) qqwlost(s);
  } else if (n == 1 && d->moved_only == 0) {
    // A draw to the pen position itself shows as one dot.
    win::SetPixel(d->dc, d->points[0][0], d->points[0][1], d->colour);
  }
}

// A draw appends its point unless it repeats the last one: the many points
// of a dense curve that fall on one pixel cost a comparison each. Returns
// true when the pending polyline is full.
bool add_draw(WindowData* d, int x, int y) {
  int n = d->point_count;
  if (n > 0 && (x != d->points[n - 1][0] || y != d->points[n - 1][1])) {
    d->points[n][0] = x;
    d->points[n][1] = y;
    d->point_count = ++n;
  }
  d->moved_only = 0;
  return n >= kPendingPoints;
}

// Draws what is pending and puts the pen at (x, y).
void restart_at(VelState* s, WindowData* d, int x, int y) {
  draw_pending(s, d);
  d->moved_only = 1;
  d->points[0][0] = x;
  d->points[0][1] = y;
  d->point_count = 1;
}

}  // namespace

void qqwdrw(VelState* s, int x, int y, int code) {
  WindowData* d = qqwsurface(s);
  if (d == nullptr) return;
  if (code == kDraw) {
    if (add_draw(d, x, y)) restart_at(s, d, x, y);
    return;
  }
  if (code == kPenFlush) {
    // The pen stays at the last point; with nothing pending there is still
    // no pen position, so a later draw without a move stays ignored.
    const int n = d->point_count;
    if (n == 0) {
      draw_pending(s, d);
      d->moved_only = 1;
      return;
    }
    restart_at(s, d, d->points[n - 1][0], d->points[n - 1][1]);
    return;
  }
  restart_at(s, d, x, y);
}

void qqwdraws(VelState* s, const std::int32_t (*points)[2], int n) {
  WindowData* d = qqwsurface(s);
  if (d == nullptr || n <= 0) return;
  // add_draw with the pending count and the last point held in locals.
  int count = d->point_count;
  int last_x = count > 0 ? d->points[count - 1][0] : 0;
  int last_y = count > 0 ? d->points[count - 1][1] : 0;
  bool restarted = false;  // by the last draw, which leaves the pen "moved only"
  for (int i = 0; i < n; ++i) {
    const int x = points[i][0], y = points[i][1];
    restarted = false;
    if (count == 0 || (x == last_x && y == last_y)) continue;
    d->points[count][0] = last_x = x;
    d->points[count][1] = last_y = y;
    if (++count == kPendingPoints) {
      d->point_count = count;
      restart_at(s, d, x, y);
      count = 1;
      restarted = true;
    }
  }
  d->point_count = count;
  d->moved_only = restarted ? 1 : 0;
}

void qqwlines(VelState* s, const std::int32_t (*points)[2], const int* counts, int lines) {
  WindowData* d = qqwsurface(s);
  if (d == nullptr || lines <= 0) return;
  draw_pending(s, d);
  win::POINT pts[kLinePoints];
  int drawn = 0;
  for (int i = 0; i + 1 < lines; ++i) drawn += counts[i];
  for (int i = 0; i < drawn; ++i) pts[i] = win::POINT{points[i][0], points[i][1]};
  if (lines > 1) {
    if (win::PolylinesWithEnds(d->dc, pts, counts, lines - 1, d->colour) == win::FALSE)
      qqwlost(s);
  }
  // The last line waits for the next move, as a line drawn alone does.
  const int last = counts[lines - 1];
  for (int i = 0; i < last; ++i) {
    d->points[i][0] = points[drawn + i][0];
    d->points[i][1] = points[drawn + i][1];
  }
  d->point_count = last;
  d->moved_only = 0;
}
