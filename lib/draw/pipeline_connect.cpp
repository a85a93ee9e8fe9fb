// Continuing a line: the solid fast path, the perpendicular line offset and
// the walk of the dash pattern along each segment.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "lib/core/state.h"
#include "lib/draw/line.h"

namespace {

// Segments longer than this (plot units) are walked only where they can be
// visible; elsewhere the pattern phase is advanced arithmetically, so that a
// dashed line to a far-away point cannot take endless steps.
constexpr double kLongSegment = 1e6;

// Segments whose parts along x and y are both at most this long are shorter
// than kLongSegment (their length is at most sqrt(2) times the bound).
constexpr double kShortPart = kLongSegment / 2.0;

// Margin (plot units) around the clipping window inside which a long segment
// is walked element by element.
constexpr double kWalkMargin = 2.0;

struct Vec {
  double x, y;
};

bool finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

void next_element(DrawState& d) {
  d.pattern_index = d.pattern_index % d.pattern_len + 1;
  d.pattern_gap ^= 1;
  d.pattern_rest = d.pattern[d.pattern_index - 1];
}

// Length after which the phase repeats; with an odd number of elements the
// drawn and skipped roles swap, so it takes two rounds.
double pattern_period(const DrawState& d) {
  double sum = 0.0;
  for (int i = 0; i < d.pattern_len; ++i) sum += d.pattern[i];
  return d.pattern_len % 2 == 0 ? sum : 2.0 * sum;
}

// Advances the phase over len plot units without drawing.
void skip_pattern(DrawState& d, double len) {
  if (len < d.pattern_rest) {
    d.pattern_rest -= len;
    return;
  }
  len -= d.pattern_rest;
  next_element(d);
  len = std::fmod(len, pattern_period(d));
  while (d.pattern_rest <= len) {
    len -= d.pattern_rest;
    next_element(d);
  }
  d.pattern_rest -= len;
}

void pen_to(VelState* s, double x, double y) {
  if (s->draw.pattern_gap == 0) {
    qqdraw(s, x, y);
  } else {
    qqmove(s, x, y);
  }
}

// Walks the pattern over len plot units from the pen along dir, ending each
// element with a draw or a move; returns the length left in the last element.
double walk(VelState* s, Vec dir, double len) {
  DrawState& d = s->draw;
  while (d.pattern_rest <= len) {
    d.pen_x += dir.x * d.pattern_rest;
    d.pen_y += dir.y * d.pattern_rest;
    pen_to(s, d.pen_x, d.pen_y);
    len -= d.pattern_rest;
    next_element(d);
  }
  return len;
}

// The part [t0, t1] of the ray from p along dir (0 <= t <= len) that lies
// within the clipping window widened by the walk margin; t0 > t1 when none.
void visible_span(const DrawState& d, Vec p, Vec dir, double len, double* t0, double* t1) {
  *t0 = 0.0;
  *t1 = len;
  const double lo[2] = {d.clip_xmin - kWalkMargin, d.clip_ymin - kWalkMargin};
  const double hi[2] = {d.clip_xmax + kWalkMargin, d.clip_ymax + kWalkMargin};
  const double start[2] = {p.x, p.y};
  const double step[2] = {dir.x, dir.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (std::fabs(step[axis]) < 1e-12) {
      if (start[axis] < lo[axis] || start[axis] > hi[axis]) *t0 = len + 1.0;
      continue;
    }
    double a = (lo[axis] - start[axis]) / step[axis];
    double b = (hi[axis] - start[axis]) / step[axis];
    if (a > b) std::swap(a, b);
    *t0 = std::max(*t0, a);
    *t1 = std::min(*t1, b);
  }
}

// A long segment: the invisible lead and tail only advance the phase.
double walk_long(VelState* s, Vec dir, double len) {
  DrawState& d = s->draw;
  const Vec start{d.pen_x, d.pen_y};
  double t0, t1;
  visible_span(d, start, dir, len, &t0, &t1);
  if (t0 > t1) {
    skip_pattern(d, len);
    return 0.0;
  }
  if (t0 > 0.0) {
    skip_pattern(d, t0);
    d.pen_x = start.x + dir.x * t0;
    d.pen_y = start.y + dir.y * t0;
    qqmove(s, d.pen_x, d.pen_y);
  }
  const double left = walk(s, dir, t1 - t0);
  if (t1 >= len) return left;
  // Close the visible part at t1, then skip the rest of the segment.
  d.pen_x = start.x + dir.x * t1;
  d.pen_y = start.y + dir.y * t1;
  pen_to(s, d.pen_x, d.pen_y);
  d.pattern_rest -= left;
  skip_pattern(d, len - t1);
  return 0.0;
}

// A segment from or to a point that is not finite is a break in the line:
// nothing is drawn, the phase is kept and the line resumes at the next
// finite point with a move.
void break_line(VelState* s, double x, double y) {
  DrawState& d = s->draw;
  d.pen_x = x;
  d.pen_y = y;
  if (!finite(x, y)) {
    qqdraw(s, x, y);  // the flush skips this point, ending the polyline
    if (d.line_offset != 0.0) d.move_pending = 1;
  } else if (d.line_offset == 0.0) {
    qqmove(s, x, y);
  }
}

bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Sine and cosine of the segment's angle; a memo of the passes of a line
// gives them when it holds them for these very parts, and keeps them else.
void segment_direction(DrawState& d, double dx, double dyu, double* sn, double* cs) {
  DirectionMemo* memo = d.directions;
  SegmentDirection* kept = nullptr;
  if (memo != nullptr && memo->next < memo->size) {
    kept = &memo->entries[memo->next++];
    if (memo->next <= memo->filled && same_bits(kept->dx, dx) && same_bits(kept->dyu, dyu)) {
      *sn = kept->sn;
      *cs = kept->cs;
      return;
    }
  }
  const double a = qqatan(dyu, dx);
  *sn = std::sin(a);
  *cs = std::cos(a);
  if (kept == nullptr) return;
  *kept = SegmentDirection{dx, dyu, *sn, *cs};
  memo->filled = std::max(memo->filled, memo->next);
}

}  // namespace

double qqatan(double y, double x) {
  if (std::fabs(x) > 1e-6) return std::atan2(y, x);
  return y >= 0.0 ? 1.570796 : -1.570796;
}

void connqq(VelState* s, double x, double y) {
  DrawState& d = s->draw;
  const double ex = x + d.plot_shift_x;
  const double ey = y + d.plot_shift_y;
  if (d.pattern_len <= 1 && d.line_offset == 0.0) {
    d.pen_x = ex;
    d.pen_y = ey;
    qqdraw(s, ex, ey);
    return;
  }
  if (!finite(ex, ey) || !finite(d.pen_x, d.pen_y)) {
    break_line(s, ex, ey);
    return;
  }

  // Direction in upward-y terms, so that positive offsets lie to the left.
  const double dx = ex - d.pen_x;
  const double dyu = d.pen_y - ey;
  // The exact length only matters for long segments; below the bound its
  // two parts cannot make it long (nor longer than any double).
  const bool short_parts = std::fabs(dx) <= kShortPart && std::fabs(dyu) <= kShortPart;
  const double span = short_parts ? 0.0 : std::hypot(dx, dyu);
  if (!std::isfinite(span)) {
    // Longer than any double: nothing along it can be placed.
    break_line(s, ex, ey);
    return;
  }
  double sn = 0.0, cs = 0.0;
  segment_direction(d, dx, dyu, &sn, &cs);
  double len = d.pen_y != ey ? std::fabs(dyu / sn) : std::fabs(dx);

  Vec end{ex, ey};
  const double off = d.line_offset;
  if (off != 0.0) {
    const Vec start{d.pen_x - off * sn, d.pen_y - off * cs};
    end = {ex - off * sn, ey - off * cs};
    d.pen_x = start.x;
    d.pen_y = start.y;
    if (d.move_pending == 1) {
      qqmove(s, start.x, start.y);
      d.move_pending = 0;
    } else {
      pen_to(s, start.x, start.y);  // joins the previous shifted segment
    }
    if (d.pattern_len <= 1) {
      qqdraw(s, end.x, end.y);
      d.pen_x = ex;
      d.pen_y = ey;
      return;
    }
  }

  if (!short_parts && span > kLongSegment) {
    // Far-away points need the direction and length without the rounding
    // of the angle, which would put the visible part off its line.
    len = walk_long(s, {dx / span, -dyu / span}, span);
  } else {
    len = walk(s, {cs, -sn}, len);
  }
  pen_to(s, end.x, end.y);
  d.pattern_rest -= len;
  d.pen_x = ex;
  d.pen_y = ey;
}

void connqq_points(VelState* s, const double* x, const double* y, int n) {
  DrawState& d = s->draw;
  if (d.pattern_len > 1 || d.line_offset != 0.0 || n <= 0) {
    for (int i = 0; i < n; ++i) connqq(s, x[i], y[i]);
    return;
  }
  // The solid fast path of connqq for every point, with the buffer count in
  // a local.
  const double shift_x = d.plot_shift_x, shift_y = d.plot_shift_y;
  int count = d.buf_count;
  double ex = 0.0, ey = 0.0;
  for (int i = 0; i < n; ++i) {
    ex = x[i] + shift_x;
    ey = y[i] + shift_y;
    d.buf_x[count] = ex;
    d.buf_y[count] = ey;
    if (++count == kPointBufferSize) {
      d.buf_count = count;
      qqstrk(s);
      d.buf_x[0] = ex;
      d.buf_y[0] = ey;
      count = 1;
    }
  }
  d.buf_count = count;
  d.pen_x = ex;
  d.pen_y = ey;
}
