// Clipping polygons to the clipping window (Sutherland and Hodgman): each
// edge of the window in turn keeps the part of the polygon on its inner
// side, with new vertices where the polygon's edges cross it.
#include <algorithm>
#include <vector>

#include "lib/core/state.h"
#include "lib/draw/clip.h"
#include "lib/draw/polygon_room.h"

namespace {

struct Points {
  std::vector<double>& x;
  std::vector<double>& y;
};

// One edge of the clipping window: keeps the side where inside(v) holds.
// Runs of vertices inside are copied whole; a new vertex goes where an
// edge of the polygon crosses the window's edge.
template <class Inside, class Cut>
void clip_edge(const Points& in, Points& out, Inside inside, Cut cut) {
  out.x.clear();
  out.y.clear();
  const std::size_t n = in.x.size();
  if (n == 0) return;
  const double* x = in.x.data();
  const double* y = in.y.data();
  bool before = inside(x[n - 1], y[n - 1]);
  std::size_t i = 0;
  while (i < n) {
    const bool now = inside(x[i], y[i]);
    if (now != before) {
      const std::size_t j = i == 0 ? n - 1 : i - 1;
      double cx, cy;
      cut(x[j], y[j], x[i], y[i], &cx, &cy);
      out.x.push_back(cx);
      out.y.push_back(cy);
    }
    before = now;
    if (!now) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < n && inside(x[end], y[end])) ++end;
    out.x.insert(out.x.end(), x + i, x + end);
    out.y.insert(out.y.end(), y + i, y + end);
    i = end;
  }
}

}  // namespace

void clip_polygon(VelState* s, std::vector<double>& px, std::vector<double>& py) {
  if (px.empty() || px.size() != py.size()) return;
  Points p{px, py};
  const DrawState& d = s->draw;
  const double x0 = d.clip_xmin, x1 = d.clip_xmax, y0 = d.clip_ymin, y1 = d.clip_ymax;
  const auto [xlo, xhi] = std::minmax_element(p.x.begin(), p.x.end());
  const auto [ylo, yhi] = std::minmax_element(p.y.begin(), p.y.end());
  // Only the edges that some vertex lies beyond cut anything.
  const bool cut[4] = {*xlo < x0, *xhi > x1, *ylo < y0, *yhi > y1};
  if (!cut[0] && !cut[1] && !cut[2] && !cut[3]) return;
  std::vector<double> qx, qy;
  PolygonRoom* room = px.size() >= kRoomVertices ? polygon_room(s) : nullptr;
  const RoomVector room_x(room != nullptr ? &room->cut_x : nullptr, qx);
  const RoomVector room_y(room != nullptr ? &room->cut_y : nullptr, qy);
  qx.reserve(px.size());
  qy.reserve(py.size());
  Points q{qx, qy};
  auto at_x = [](double xc) {
    return [xc](double ax, double ay, double bx, double by, double* cx, double* cy) {
      *cx = xc;
      *cy = ay + (xc - ax) * (by - ay) / (bx - ax);
    };
  };
  auto at_y = [](double yc) {
    return [yc](double ax, double ay, double bx, double by, double* cx, double* cy) {
      *cy = yc;
      *cx = ax + (yc - ay) * (bx - ax) / (by - ay);
    };
  };
  // Each cut goes from p into q, then the result is swapped back into p.
  auto finish = [&] {
    px.swap(qx);
    py.swap(qy);
  };
  if (cut[0]) {
    clip_edge(p, q, [x0](double x, double) { return x >= x0; }, at_x(x0));
    finish();
  }
  if (cut[1]) {
    clip_edge(p, q, [x1](double x, double) { return x <= x1; }, at_x(x1));
    finish();
  }
  if (cut[2]) {
    clip_edge(p, q, [y0](double, double y) { return y >= y0; }, at_y(y0));
    finish();
  }
  if (cut[3]) {
    clip_edge(p, q, [y1](double, double y) { return y <= y1; }, at_y(y1));
    finish();
  }
}
