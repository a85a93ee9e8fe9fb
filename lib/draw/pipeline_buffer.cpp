// The point buffer: starting and continuing polylines without a line style,
// and flushing the buffer through the clipper to the device dispatcher.
#include <cmath>

#include "lib/core/state.h"
#include "lib/draw/clip.h"
#include "lib/draw/line.h"

void strtqq(VelState* s, double x, double y) {
  DrawState& d = s->draw;
  d.pen_x = x + d.plot_shift_x;
  d.pen_y = y + d.plot_shift_y;
  if (d.line_offset == 0.0) {
    qqstrk(s);
    d.buf_x[0] = d.pen_x;
    d.buf_y[0] = d.pen_y;
    d.buf_count = 1;
  } else {
    // The shifted start depends on the direction of the first segment.
    d.move_pending = 1;
  }
}

void lineqq(VelState* s, int x1, int y1, int x2, int y2) {
  strtqq(s, x1, y1);
  connqq(s, x2, y2);
}

void qqmove(VelState* s, double x, double y) {
  DrawState& d = s->draw;
  qqstrk(s);
  d.buf_x[0] = x;
  d.buf_y[0] = y;
  d.buf_count = 1;
}

void qqdraw(VelState* s, double x, double y) {
  DrawState& d = s->draw;
  d.buf_x[d.buf_count] = x;
  d.buf_y[d.buf_count] = y;
  if (++d.buf_count == kPointBufferSize) {
    qqstrk(s);
    // The next chunk starts where this one ended, so the line shows no gap.
    d.buf_x[0] = x;
    d.buf_y[0] = y;
    d.buf_count = 1;
  }
}

void xline(VelState* s, const double x[2], const double y[2]) {
  qqmove(s, x[0], y[0]);
  qqdraw(s, x[1], y[1]);
}

// Every point is tested while all points so far were visible; from the first
// invisible point on, the segments go through the clipper. A point that is
// not a finite number breaks the line: the segments to and from it are
// dropped and the line resumes with a move at the next finite point. The
// draws to a run of visible points go to the device dispatcher together.
void qqstrk(VelState* s) {
  DrawState& d = s->draw;
  if (d.buf_count == 0) return;
  d.stroking = 1;
  const ClipBox box = clip_box(s);
  const int n = d.buf_count;
  bool clipping = false;
  bool have_previous = false;
  int i = 0;
  while (i < n) {
    const double x = d.buf_x[i];
    const double y = d.buf_y[i];
    if (!std::isfinite(x) || !std::isfinite(y)) {
      have_previous = false;
      ++i;
      continue;
    }
    if (!have_previous) {
      if (box.contains(x, y)) {
        xjdraw(s, x, y, kPenMove);
      } else {
        clipping = true;
      }
      have_previous = true;
      ++i;
      continue;
    }
    if (!clipping) {
      int end = i;
      // The edges are finite, so an infinite coordinate is outside anyway.
      while (end < n && box.holds(d.buf_x[end], d.buf_y[end])) ++end;
      if (end > i) {
        xjdraws(s, d.buf_x + i, d.buf_y + i, end - i);
        i = end;
        continue;
      }
      clipping = true;
    }
    clip2d(s, d.buf_x[i - 1], d.buf_y[i - 1], x, y);
    ++i;
  }
  d.buf_count = 0;
  d.stroking = 0;
}
