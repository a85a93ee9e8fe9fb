// The mesh of grid lines with hidden lines removed: the nodes are met from
// the eye outwards, and at each node the segments to its neighbours nearer
// to the eye are tested against the horizon of everything met before, then
// raise it. Each grid line gathers its visible pieces as polylines of its
// own, so that a line seen in one piece is drawn as one.
#include <cmath>
#include <cstdint>

#include "lib/surface/surface.h"

namespace {

std::int64_t index(const ProjectedGrid& g, int i, int j) { return i + static_cast<std::int64_t>(j) * g.nx; }

bool node(const ProjectedGrid& g, int i, int j, PlotPoint* p) {
  const std::int64_t k = index(g, i, j);
  *p = PlotPoint{g.x[k], g.y[k]};
  return std::isfinite(p->x) && std::isfinite(p->y);
}

std::vector<int> ranks(const std::vector<int>& order) {
  std::vector<int> rank(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) rank[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
  return rank;
}

// The segment from node k0 at a to node k1 at b cut to the part the grid's
// cut keeps; false when nothing is kept.
bool cut_segment(const ProjectedGrid& g, std::int64_t k0, std::int64_t k1, PlotPoint* a, PlotPoint* b) {
  if (g.cut == nullptr) return true;
  const ValueCut& c = *g.cut;
  Span kept{};
  if (!part_within(c.z[k0], c.z[k1], c.lo, c.hi, &kept)) return false;
  const PlotPoint from = kept.t0 > 0.0 ? c.point(c.context, k0, k1, kept.t0) : *a;
  if (kept.t1 < 1.0) *b = c.point(c.context, k0, k1, kept.t1);
  *a = from;
  return std::isfinite(a->x) && std::isfinite(a->y) && std::isfinite(b->x) && std::isfinite(b->y);
}

PlotPoint at(PlotPoint a, PlotPoint b, double t) {
  if (t <= 0.0) return a;
  if (t >= 1.0) return b;
  return PlotPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A segment from the nearer node a to the node b, with its visible spans
// spans[first .. end) and the grid line it belongs to.
struct Segment {
  PlotPoint a, b;
  Polylines* line;
  std::size_t first, end;
};

Polylines joined(std::vector<Polylines>& rows, std::vector<Polylines>& columns) {
  Polylines all;
  for (std::vector<Polylines>* lines : {&rows, &columns}) {
    for (Polylines& p : *lines) {
      all.x.insert(all.x.end(), p.x.begin(), p.x.end());
      all.y.insert(all.y.end(), p.y.begin(), p.y.end());
      all.sizes.insert(all.sizes.end(), p.sizes.begin(), p.sizes.end());
      p = Polylines{};
    }
  }
  return all;
}

}  // namespace

void Polylines::add(PlotPoint a, PlotPoint b) {
  if (!sizes.empty() && x.back() == a.x && y.back() == a.y) {
    x.push_back(b.x);
    y.push_back(b.y);
    ++sizes.back();
    return;
  }
  x.insert(x.end(), {a.x, b.x});
  y.insert(y.end(), {a.y, b.y});
  sizes.push_back(2);
}

Polylines hidden_mesh(const ProjectedGrid& g, const std::vector<int>& order_i,
                      const std::vector<int>& order_j, Horizon& h) {
  const std::vector<int> rank_i = ranks(order_i), rank_j = ranks(order_j);
  std::vector<Polylines> rows(static_cast<std::size_t>(g.ny)), columns(static_cast<std::size_t>(g.nx));
  std::vector<Span> spans;
  for (int j : order_j) {
    for (int i : order_i) {
      PlotPoint p{}, q{};
      if (!node(g, i, j, &p)) continue;
      Segment seg[4];
      int n = 0;
      const std::int64_t kp = index(g, i, j);
      for (int d : {-1, 1}) {
        const int k = i + d;
        PlotPoint b = p;
        if (k >= 0 && k < g.nx && rank_i[k] < rank_i[i] && node(g, k, j, &q) &&
            cut_segment(g, index(g, k, j), kp, &q, &b))
          seg[n++] = Segment{q, b, &rows[static_cast<std::size_t>(j)], 0, 0};
        const int m = j + d;
        b = p;
        if (m >= 0 && m < g.ny && rank_j[m] < rank_j[j] && node(g, i, m, &q) &&
            cut_segment(g, index(g, i, m), kp, &q, &b))
          seg[n++] = Segment{q, b, &columns[static_cast<std::size_t>(i)], 0, 0};
      }
      // All segments of the node are tested before any raises the horizon:
      // they meet at the node and do not hide one another.
      spans.clear();
      for (int k = 0; k < n; ++k) {
        seg[k].first = spans.size();
        visible_spans(h, seg[k].a, seg[k].b, spans);
        seg[k].end = spans.size();
      }
      for (int k = 0; k < n; ++k) {
        horizon_add(h, seg[k].a, seg[k].b);
        for (std::size_t v = seg[k].first; v < seg[k].end; ++v)
          seg[k].line->add(at(seg[k].a, seg[k].b, spans[v].t0), at(seg[k].a, seg[k].b, spans[v].t1));
      }
    }
  }
  return joined(rows, columns);
}
