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

// The bound b at column position u of the gap between columns c and c + 1,
// or `unset` when either column has nothing yet or the gap lies off the
// columns.
double bound_at(const Horizon& h, const std::vector<double>& b, int c, double u, double unset) {
  if (c < 0 || c + 1 >= h.columns) return unset;
  const double lo = b[static_cast<std::size_t>(c)], hi = b[static_cast<std::size_t>(c) + 1];
  if (std::isinf(lo) || std::isinf(hi)) return unset;
  return lo + (hi - lo) * (u - c);
}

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

// The visible parts of the segment between the parameters t0 and t1, over
// which it stays in the gap between columns c and c + 1.
void piece(const Horizon& h, PlotPoint a, PlotPoint b, double t0, double t1, int c,
           Spans& seen) {
  const double u0 = a.x + (b.x - a.x) * t0 - h.x0, u1 = a.x + (b.x - a.x) * t1 - h.x0;
  const double y0 = a.y + (b.y - a.y) * t0, y1 = a.y + (b.y - a.y) * t1;
  const double top0 = bound_at(h, h.top, c, u0, kInf), top1 = bound_at(h, h.top, c, u1, kInf);
  const double bot0 = bound_at(h, h.bottom, c, u0, -kInf);
  const double bot1 = bound_at(h, h.bottom, c, u1, -kInf);
  Span above{}, below{};
  const bool up = at_most_zero(t0, t1, y0 - top0 - kTolerance, y1 - top1 - kTolerance, &above);
  const bool down = at_most_zero(t0, t1, bot0 - y0 - kTolerance, bot1 - y1 - kTolerance, &below);
  if (up && down && below.t0 < above.t0) std::swap(above, below);
  if (up) append(seen, above);
  if (down) append(seen, below);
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
    piece(h, a, b, 0.0, 1.0, static_cast<int>(std::floor(std::clamp(ua, -1.0, 1.0 * h.columns))),
          seen);
    return;
  }
  // Breaks where the segment crosses a column; off the columns no breaks.
  const double du = ub - ua, step = ua < ub ? 1.0 : -1.0;
  const double last = h.columns - 1;
  double k = ua < ub ? std::floor(ua) + 1.0 : std::ceil(ua) - 1.0;
  if (ua < ub) k = std::max(k, 0.0);
  else k = std::min(k, last);
  double t_prev = 0.0;
  for (; k >= 0.0 && k <= last && (ua < ub ? k < ub : k > ub); k += step) {
    const double t = (k - ua) / du;
    const double mid = (ua + du * (t_prev + t) / 2.0);
    piece(h, a, b, t_prev, t, static_cast<int>(std::floor(std::clamp(mid, -1.0, last + 1.0))),
          seen);
    t_prev = t;
  }
  const double mid = ua + du * (t_prev + 1.0) / 2.0;
  piece(h, a, b, t_prev, 1.0, static_cast<int>(std::floor(std::clamp(mid, -1.0, last + 1.0))),
        seen);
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
    if (y < h.top[c]) h.top[c] = y;
    if (y > h.bottom[c]) h.bottom[c] = y;
  }
}
