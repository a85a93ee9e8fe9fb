// Filled polygons: the interior in the fill mode with the brush, then the
// closed outline with the pen.
#include <algorithm>
#include <vector>

#include "platform/detail/fail_safe.h"
#include "platform/gdi/gdi_private.h"
#include "platform/gdi/line.h"

namespace velmor::win {

using namespace detail;

namespace {

__extension__ typedef __int128 Wide;

// A non-horizontal edge, upper end first; `winding` is +1 for an edge that
// runs downwards in the vertex order, -1 for one that runs upwards.
struct Edge {
  std::int64_t x0, y0, x1, y1;
  int winding;
};

struct Crossing {
  std::int64_t x;  // first pixel column at or right of the crossing
  int winding;
  bool operator<(const Crossing& o) const { return x < o.x; }
};

std::vector<Edge> edges_of(const POINT* points, int count) {
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const POINT& a = points[i];
    const POINT& b = points[(i + 1) % count];
    if (a.y == b.y) continue;
    if (a.y < b.y)
      edges.push_back({a.x, a.y, b.x, b.y, 1});
    else
      edges.push_back({b.x, b.y, a.x, a.y, -1});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  return edges;
}

// The smallest integer x at or right of the edge's crossing with row y.
std::int64_t crossing_column(const Edge& e, std::int64_t y) {
  const Wide num = Wide{y - e.y0} * (e.x1 - e.x0);
  const Wide den = e.y1 - e.y0;  // > 0
  Wide q = num / den;
  if (num % den != 0 && num > 0) ++q;  // ceiling
  return e.x0 + static_cast<std::int64_t>(q);
}

// Pixel centres on integer coordinates; a centre on a left or top edge is
// inside, one on a right or bottom edge outside. Each row considers the edges
// with y0 <= y < y1 and fills from one crossing column up to the next one.
void fill_interior(Surface& surface, const POINT* points, int count, bool winding,
                   std::uint32_t pixel, Bounds& bounds) {
  const std::vector<Edge> edges = edges_of(points, count);
  if (edges.empty()) return;
  std::int64_t y_end = 0;
  for (const Edge& e : edges) y_end = std::max(y_end, e.y1);
  y_end = std::min<std::int64_t>(y_end, surface.height);
  std::vector<const Edge*> active;
  std::vector<Crossing> crossings;
  std::size_t next = 0;
  for (std::int64_t y = std::max<std::int64_t>(edges.front().y0, 0); y < y_end; ++y) {
    while (next < edges.size() && edges[next].y0 <= y) active.push_back(&edges[next++]);
    std::erase_if(active, [y](const Edge* e) { return e->y1 <= y; });
    crossings.clear();
    for (const Edge* e : active) crossings.push_back({crossing_column(*e, y), e->winding});
    std::sort(crossings.begin(), crossings.end());
    int inside = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
      inside = winding ? inside + crossings[i].winding : inside ^ 1;
      if (inside != 0 && crossings[i + 1].x > crossings[i].x)
        fill_span(surface, crossings[i].x, crossings[i + 1].x - 1, y, pixel, bounds);
    }
  }
}

}  // namespace

BOOL Polygon(HDC dc, const POINT* points, int count) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    DcObject* d = dc_object(dc);
    if (!d || !points || count < 2) return FALSE;
    Surface* surface = d->surface.get();
    if (!surface) return TRUE;
    Bounds bounds;
    std::uint32_t pixel = 0;
    if (brush_pixel(*d, selected_brush(*d), pixel))
      fill_interior(*surface, points, count, d->fill_mode == WINDING, pixel, bounds);
    if (pen_pixel(*d, pixel)) {
      for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % count];
        draw_segment(*surface, a.x, a.y, b.x, b.y, pixel, bounds);
      }
    }
    bounds.apply(*surface);
    finish_drawing(*surface);
    return TRUE;
  });
}

}  // namespace velmor::win
