// Pen commands on the current surface. Draws are collected into a pending
// polyline of up to 50 points and drawn with one call.
#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

constexpr int kDraw = 2;

// The polyline leaves out its end pixel, so that pixel is set on its own.
void draw_pending(WindowData* d) {
  const int n = d->point_count;
  if (n >= 2) {
    win::POINT pts[kPendingPoints];
    for (int i = 0; i < n; ++i) pts[i] = win::POINT{d->points[i][0], d->points[i][1]};
    win::Polyline(d->dc, pts, n);
    win::SetPixel(d->dc, pts[n - 1].x, pts[n - 1].y, d->colour);
  } else if (n == 1 && d->moved_only == 0) {
    // A draw to the pen position itself shows as one dot.
    win::SetPixel(d->dc, d->points[0][0], d->points[0][1], d->colour);
  }
}

}  // namespace

void qqwdrw(VelState* s, int x, int y, int code) {
  WindowData* d = qqwsurface(s);
  if (d == nullptr) return;
  int n = d->point_count;

  if (code == kDraw) {
    if (n > 0 && (x != d->points[n - 1][0] || y != d->points[n - 1][1])) {
      d->points[n][0] = x;
      d->points[n][1] = y;
      d->point_count = ++n;
    }
    d->moved_only = 0;
    if (n < kPendingPoints) return;
  }

  draw_pending(d);
  d->moved_only = 1;
  if (code == kPenFlush) {
    // The pen stays at the last point; with nothing pending there is still
    // no pen position, so a later draw without a move stays ignored.
    if (n == 0) return;
    d->points[0][0] = d->points[n - 1][0];
    d->points[0][1] = d->points[n - 1][1];
  } else {
    d->points[0][0] = x;
    d->points[0][1] = y;
  }
  d->point_count = 1;
}
