// The floating horizon: a segment is seen where it runs above the highest
// or below the lowest point of everything nearer to the eye in the same
// column of the plot. Both bounds are kept per column, one plot unit
// apart, and taken as straight between columns, so that on each piece of a
// segment between two columns the segment and the bounds are straight lines
// and the visible part of the piece follows from its ends.
#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/surface/surface.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Plot units by which a point may lie behind the horizon and still be seen:
// the lines of the mesh that meet at a node raise the horizon to exactly
// their own height there.
constexpr double kTolerance = 0.5;
// The most columns a horizon takes (two bounds of 8 bytes each).
constexpr double kMaxColumns = 1 << 20;

// The part of [t0, t1] at which the straight function with values f0 at t0
// and f1 at t1 is at most zero; false when there is none.
bool at_most_zero(double t0, double t1, double f0, double f1, Span* out) {
  if (f0 > 0.0 && f1 > 0.0) return false;
  if (f0 <= 0.0 && f1 <= 0.0) {
    *out = Span{t0, t1};
    return true;
  }
  const double t = t0 + (t1 - t0) * (f0 / (f0 - f1));
  *out = f0 <= 0.0 ? Span{t0, t} : Span{t, t1};
  return true;
}

// Spans of one segment from index `first` of seen on.
struct Spans {
  std::vector<Span>& seen;
  std::size_t first;
};

void append(Spans& out, Span s) {
  std::vector<Span>& seen = out.seen;
  if (!(s.t1 > s.t0)) return;
  if (seen.size() > out.first && seen.back().t1 >= s.t0) {
    seen.back().t1 = std::max(seen.back().t1, s.t1);
    return;
  }
  seen.push_back(s);
}

// A point of the segment: its parameter, its y and the bounds there.
struct Probe {
  double t, y, top, bottom;
};

// Whether column c holds bounds: the top and the bottom of a column are set
// together, and a set top is a finite plot y.
inline bool column_set(const Horizon& h, std::size_t c) { return h.top[c] != kInf; }

// Whether both columns of the gap between columns c and c + 1 hold bounds.
inline bool gap_set(const Horizon& h, int c) {
  return c >= 0 && c + 1 < h.columns && column_set(h, static_cast<std::size_t>(c)) &&
         column_set(h, static_cast<std::size_t>(c) + 1);
}

// A point at column position u in the gap between columns c and c + 1,
// whose bounds are set when `set`.
Probe probe_in_gap(const Horizon& h, int c, bool set, double u, double t, double y) {
  if (!set) return Probe{t, y, 0.0, 0.0};
  const std::size_t k = static_cast<std::size_t>(c);
  const double f = u - c;
  return Probe{t, y, h.top[k] + (h.top[k + 1] - h.top[k]) * f,
               h.bottom[k] + (h.bottom[k + 1] - h.bottom[k]) * f};
}

// The visible parts of the piece of the segment from p to q, which lies in
// one gap between columns, set or not: a point is seen above the top or
// below the bottom; where the gap holds nothing yet, everywhere.
void piece(const Probe& p, const Probe& q, bool set, Spans& seen) {
  if (!set) {
    append(seen, Span{p.t, q.t});
    return;
  }
  Span above{}, below{};
  const bool up = at_most_zero(p.t, q.t, p.y - p.top - kTolerance, q.y - q.top - kTolerance, &above);
  const bool down =
      at_most_zero(p.t, q.t, p.bottom - p.y - kTolerance, q.bottom - q.y - kTolerance, &below);
  if (up && down && below.t0 < above.t0) std::swap(above, below);
  if (up) append(seen, above);
  if (down) append(seen, below);
}

// Whether the piece from p to q runs below the top and above the bottom at
// both its ends, and so is hidden all along.
bool wholly_between(const Probe& p, const Probe& q) {
  return p.y - p.top > kTolerance && q.y - q.top > kTolerance && p.bottom - p.y > kTolerance &&
         q.bottom - q.y > kTolerance;
}

int gap_of(double u) { return static_cast<int>(std::floor(std::clamp(u, -2.0, 1.0e9))); }

// The visible spans of a segment whose start lies left of its end, walked
// from column to column; at a column the bounds are the column's own.
void spans_left_to_right(const Horizon& h, PlotPoint a, PlotPoint b, Spans& seen) {
  const double ua = a.x - h.x0, ub = b.x - h.x0, du = ub - ua;
  const double slope = (b.y - a.y) / du;
  const int last = h.columns - 1;
  const int first_gap = gap_of(ua);
  Probe prev = probe_in_gap(h, first_gap, gap_set(h, first_gap), ua, 0.0, a.y);
  int gap = first_gap;
  // Whether the column left of the next one holds bounds: within the loop
  // the gap is always the one between the previous column and the next,
  // except before column 0.
  bool left_set = gap >= 0 && gap < h.columns && column_set(h, static_cast<std::size_t>(gap));
  const double k_end = std::min(std::ceil(ub) - 1.0, static_cast<double>(last));
  // The parameter of a probe at a column is worked out only when a piece
  // needs it: most gaps are hidden and need none.
  double prev_k = -1.0;  // the column of prev while its parameter is not yet set
  for (double k = std::max(std::floor(ua) + 1.0, 0.0); k <= k_end; k += 1.0) {
    const int c = static_cast<int>(k);
    const std::size_t ck = static_cast<std::size_t>(c);
    Probe cur{0.0, a.y + slope * (k - ua), h.top[ck], h.bottom[ck]};
    const bool right_set = column_set(h, ck);
    const bool set = left_set && right_set && gap == c - 1;
    left_set = right_set;
    gap = c;
    if (set && wholly_between(prev, cur)) {  // the common case, at four comparisons
      prev = cur;
      prev_k = k;
      continue;
    }
    if (prev_k >= 0.0) prev.t = (prev_k - ua) / du;
    cur.t = (k - ua) / du;
    piece(prev, cur, set, seen);
    prev = cur;
    prev_k = -1.0;
  }
  if (prev_k >= 0.0) prev.t = (prev_k - ua) / du;
  const bool set = gap_set(h, gap);
  piece(prev, probe_in_gap(h, gap, set, ub, 1.0, b.y), set, seen);
}

}  // namespace

bool horizon_init(Horizon& h, double xmin, double xmax) {
  h.x0 = std::floor(xmin);
  const double span = std::ceil(xmax) - h.x0 + 1.0;
  if (!(span >= 1.0 && span <= kMaxColumns)) return false;
  h.columns = static_cast<int>(span);
  h.top.assign(static_cast<std::size_t>(h.columns), kInf);
  h.bottom.assign(static_cast<std::size_t>(h.columns), -kInf);
  return true;
}

void visible_spans(const Horizon& h, PlotPoint a, PlotPoint b, std::vector<Span>& out) {
  Spans seen{out, out.size()};
  const double ua = a.x - h.x0, ub = b.x - h.x0;
  if (!(ua != ub)) {
    // Upright in the picture: one piece in its gap.
    const int c = gap_of(ua);
    const bool set = gap_set(h, c);
    const Probe p = probe_in_gap(h, c, set, ua, 0.0, a.y), q = probe_in_gap(h, c, set, ub, 1.0, b.y);
    piece(p, q, set, seen);
    return;
  }
  if (ua < ub) {
    spans_left_to_right(h, a, b, seen);
    return;
  }
  // Walked from the end to the start, then turned round.
  spans_left_to_right(h, b, a, seen);
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(seen.first), out.end());
  for (std::size_t k = seen.first; k < out.size(); ++k)
    out[k] = Span{1.0 - out[k].t1, 1.0 - out[k].t0};
}

void horizon_add(Horizon& h, PlotPoint a, PlotPoint b) {
  const double ua = a.x - h.x0, ub = b.x - h.x0;
  const int last = h.columns - 1;
  const double from = std::max(std::ceil(std::min(ua, ub)), 0.0);
  const double to = std::min(std::floor(std::max(ua, ub)), static_cast<double>(last));
  if (from > to) {
    // Within one column gap: the nearest column takes the whole segment.
    const double u = std::round((ua + ub) / 2.0);
    if (!(u >= 0.0 && u <= last)) return;
    const int c = static_cast<int>(u);
    h.top[c] = std::min({h.top[c], a.y, b.y});
    h.bottom[c] = std::max({h.bottom[c], a.y, b.y});
    return;
  }
  const double slope = (b.y - a.y) / (ub - ua);
  for (int c = static_cast<int>(from); c <= static_cast<int>(to); ++c) {
    const double y = a.y + slope * (c - ua);
    h.top[c] = std::min(h.top[c], y);
    h.bottom[c] = std::max(h.bottom[c], y);
  }
}
