// Scan-line filling of a polygon with horizontal spans.
//
// Scan lines lie on multiples of the spacing. For each line the crossings
// with the polygon's edges are found from the vertices at or above it (kept
// in a list sorted by y, from which vertices that can give no more crossings
// are dropped), sorted, and paired into spans. Spans are handed out in
// passes, pass p taking span p of every line, each pass as one zigzag.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <utility>
#include <vector>

#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/draw/symbol.h"

namespace {

// Far more scan lines than any device has pixel rows over the visible band:
// closer spacings could not show, and would only take time.
constexpr double kMaxScanLines = 65536.0;

struct Polygon {
  int n;
  const double* x;
  const double* y;
  int prev(int i) const { return i == 0 ? n - 1 : i - 1; }
  int next(int i) const { return i == n - 1 ? 0 : i + 1; }
};

bool all_finite(int n, const double* v) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

// The vertices a scan line can meet: the ones of `sorted` (ascending y)
// reached so far, less those dropped because no edge below them is left.
// Reached vertices move to `live` in sorted order and leave it when
// dropped, so each scan line costs only the edges that cross it.
struct ActiveVertices {
  const std::vector<int>* sorted;
  std::size_t next;
  std::vector<int> live;
};

// Crossings of scan line yl with the edges below the vertices reached at
// or above it. Returns the number of crossings, which may exceed what was
// stored when it is more than `limit`.
int find_crossings(const Polygon& p, ActiveVertices& active, double yl, int limit,
                   std::vector<double>& out) {
  out.clear();
  const std::vector<int>& sorted = *active.sorted;
  while (active.next < sorted.size() && p.y[sorted[active.next]] <= yl)
    active.live.push_back(sorted[active.next++]);
  int count = 0;
  std::size_t kept = 0;
  for (const int v : active.live) {
    const int a = p.prev(v), b = p.next(v);
    const double yv = p.y[v], ya = p.y[a], yb = p.y[b];
    if ((ya <= yv && yb <= yv) || (ya <= yl && yb <= yl)) continue;
    for (const int m : {a, b}) {
      if (p.y[m] <= yl) continue;
      ++count;
      if (count <= limit) out.push_back(p.x[v] + (yl - yv) * (p.x[m] - p.x[v]) / (p.y[m] - yv));
    }
    active.live[kept++] = v;
  }
  active.live.resize(kept);
  return count;
}

// Sorts the crossings and removes each pair of equal values.
void pair_up(std::vector<double>& c) {
  std::sort(c.begin(), c.end());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < c.size();) {
    if (i + 1 < c.size() && c[i] == c[i + 1]) {
      i += 2;
    } else {
      c[kept++] = c[i++];
    }
  }
  c.resize(kept);
}

}  // namespace

namespace {

void fill_scanlines(VelState* s, int n, const double* x, const double* y, double spacing,
                    int max_crossings, SpanRoutine span, double band_lo, double band_hi) {
  if (n < 3 || x == nullptr || y == nullptr || span == nullptr) return;
  if (!(spacing > 0.0) || !std::isfinite(spacing)) return;
  if (!all_finite(n, x) || !all_finite(n, y)) return;
  const Polygon p{n, x, y};

  std::vector<int> sorted(static_cast<std::size_t>(n));
  std::iota(sorted.begin(), sorted.end(), 0);
  std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return y[a] < y[b]; });
  const double ymin = y[sorted.front()];
  const double ymax = y[sorted.back()];

  // Only the band can be visible.
  const double lo = std::max(ymin, band_lo);
  double d = spacing;
  const double hi = std::min(ymax + d / 2.0, band_hi);
  if (hi < lo) return;
  if ((hi - lo) / d > kMaxScanLines) d = (hi - lo) / kMaxScanLines;
  const double first = std::trunc(lo / d - 0.5);

  ActiveVertices active{&sorted, 0, {}};
  std::vector<double> crossings;
  const int limit = std::max(max_crossings, 0);
  crossings.reserve(static_cast<std::size_t>(std::min<std::int64_t>(limit, 2 * std::int64_t{n})));
  for (int pass = 1;; ++pass) {
    active.next = 0;
    active.live.clear();
    std::size_t widest = 0;
    bool right_to_left = false;
    for (double k = 0.0;; k += 1.0) {
      // The count also ends the pass where first + k no longer changes in
      // double precision.
      const double yl = (first + k) * d;
      if (!(yl <= hi) || k > kMaxScanLines + 2.0) break;
      const int count = find_crossings(p, active, yl, limit, crossings);
      if (count > max_crossings) {
        warni1(s, 26, count);
        return;
      }
      pair_up(crossings);
      widest = std::max(widest, crossings.size());
      const std::size_t i = 2 * static_cast<std::size_t>(pass - 1);
      if (i + 1 >= crossings.size()) continue;
      // A crossing that overflowed has no position: the fill ends.
      if (!std::isfinite(crossings[i]) || !std::isfinite(crossings[i + 1])) return;
      double xs[2] = {crossings[i], crossings[i + 1]};
      if (right_to_left) std::swap(xs[0], xs[1]);
      right_to_left = !right_to_left;
      const double ys[2] = {yl, yl};
      span(s, xs, ys);
    }
    if (widest <= 2 * static_cast<std::size_t>(pass)) break;
  }
}

}  // namespace

void gkwfa(VelState* s, int n, const double* x, const double* y, double spacing,
           int max_crossings, SpanRoutine span) {
  // The vertex order and the crossings need memory; without it the fill is lost.
  gkwfa_band(s, n, x, y, spacing, max_crossings, span, s->draw.clip_ymin, s->draw.clip_ymax);
}

void gkwfa_band(VelState* s, int n, const double* x, const double* y, double spacing,
                int max_crossings, SpanRoutine span, double band_lo, double band_hi) {
  // The vertex order and the crossings need memory; without it the fill is lost.
  try {
    fill_scanlines(s, n, x, y, spacing, max_crossings, span, band_lo, band_hi);
  } catch (...) {
    warnin(s, 53);
  }
}
