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

// The polygon's edges into `edges` (room for count), upper ends ascending;
// returns how many.
std::size_t edges_of(const POINT* points, int count, Edge* edges) {
  std::size_t n = 0;
  for (int i = 0; i < count; ++i) {
    const POINT& a = points[i];
    const POINT& b = points[(i + 1) % count];
    if (a.y == b.y) continue;
    if (a.y < b.y)
      edges[n++] = {a.x, a.y, b.x, b.y, 1};
    else
      edges[n++] = {b.x, b.y, a.x, a.y, -1};
  }
  std::sort(edges, edges + n, [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  return n;
}

// The smallest integer x at or right of the edge's crossing with row y.
std::int64_t crossing_column(const Edge& e, std::int64_t y) {
  const Wide num = Wide{y - e.y0} * (e.x1 - e.x0);
  const Wide den = e.y1 - e.y0;  // > 0
  Wide q = num / den;
  if (num % den != 0 && num > 0) ++q;  // ceiling
  return e.x0 + static_cast<std::int64_t>(q);
}

// Room for the edges of a polygon of count points, the ones a row meets
// and their crossings: on the stack for a small polygon, as most are.
struct FillRoom {
  Edge* edges;
  const Edge** active;
  Crossing* crossings;
};

// Pixel centres on integer coordinates; a centre on a left or top edge is
// inside, one on a right or bottom edge outside. Each row considers the edges
// with y0 <= y < y1 and fills from one crossing column up to the next one.
void fill_rows(Surface& surface, const POINT* points, int count, bool winding, std::uint32_t pixel,
               Bounds& bounds, const FillRoom& room) {
  Edge* const edges = room.edges;
  const std::size_t edge_count = edges_of(points, count, edges);
  if (edge_count == 0) return;
  std::int64_t y_end = 0;
  for (std::size_t k = 0; k < edge_count; ++k) y_end = std::max(y_end, edges[k].y1);
  y_end = std::min<std::int64_t>(y_end, surface.height);
  const Edge** const active = room.active;
  Crossing* const crossings = room.crossings;
  std::size_t active_count = 0;
  std::size_t next = 0;
  for (std::int64_t y = std::max<std::int64_t>(edges[0].y0, 0); y < y_end; ++y) {
    while (next < edge_count && edges[next].y0 <= y) active[active_count++] = &edges[next++];
    active_count = static_cast<std::size_t>(
        std::remove_if(active, active + active_count, [y](const Edge* e) { return e->y1 <= y; }) - active);
    for (std::size_t k = 0; k < active_count; ++k)
      crossings[k] = {crossing_column(*active[k], y), active[k]->winding};
    std::sort(crossings, crossings + active_count);
    int inside = 0;
    for (std::size_t i = 0; i + 1 < active_count; ++i) {
      inside = winding ? inside + crossings[i].winding : inside ^ 1;
      if (inside != 0 && crossings[i + 1].x > crossings[i].x)
        fill_span(surface, crossings[i].x, crossings[i + 1].x - 1, y, pixel, bounds);
    }
  }
}

void fill_interior(Surface& surface, const POINT* points, int count, bool winding,
                   std::uint32_t pixel, Bounds& bounds) {
  constexpr int kSmall = 16;
  if (count <= kSmall) {
    Edge edges[kSmall];
    const Edge* active[kSmall];
    Crossing crossings[kSmall];
    fill_rows(surface, points, count, winding, pixel, bounds, FillRoom{edges, active, crossings});
    return;
  }
  const std::size_t n = static_cast<std::size_t>(count);
  std::vector<Edge> edges(n);
  std::vector<const Edge*> active(n);
  std::vector<Crossing> crossings(n);
  fill_rows(surface, points, count, winding, pixel, bounds,
            FillRoom{edges.data(), active.data(), crossings.data()});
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
