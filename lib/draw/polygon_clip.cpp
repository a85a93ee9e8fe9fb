// Clipping polygons to the clipping window (Sutherland and Hodgman): each
// edge of the window in turn keeps the part of the polygon on its inner
// side, with new vertices where the polygon's edges cross it.
#include <algorithm>
#include <vector>

#include "lib/core/state.h"
#include "lib/draw/clip.h"

namespace {

struct Points {
  std::vector<double>& x;
  std::vector<double>& y;
};

// One edge of the clipping window: keeps the side where inside(v) holds.
template <class Inside, class Cut>
void clip_edge(const Points& in, Points& out, Inside inside, Cut cut) {
  out.x.clear();
  out.y.clear();
  const std::size_t n = in.x.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = i == 0 ? n - 1 : i - 1;  // the previous vertex
    const bool now = inside(in.x[i], in.y[i]);
    const bool before = inside(in.x[j], in.y[j]);
    if (now != before) {
      double cx, cy;
      cut(in.x[j], in.y[j], in.x[i], in.y[i], &cx, &cy);
      out.x.push_back(cx);
      out.y.push_back(cy);
    }
    if (now) {
      out.x.push_back(in.x[i]);
      out.y.push_back(in.y[i]);
    }
  }
}

}  // namespace

void clip_polygon(const VelState* s, std::vector<double>& px, std::vector<double>& py) {
  if (px.empty() || px.size() != py.size()) return;
  Points p{px, py};
  const DrawState& d = s->draw;
  const double x0 = d.clip_xmin, x1 = d.clip_xmax, y0 = d.clip_ymin, y1 = d.clip_ymax;
  const auto [xlo, xhi] = std::minmax_element(p.x.begin(), p.x.end());
  const auto [ylo, yhi] = std::minmax_element(p.y.begin(), p.y.end());
  if (*xlo >= x0 && *xhi <= x1 && *ylo >= y0 && *yhi <= y1) return;
  std::vector<double> qx, qy;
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
  clip_edge(p, q, [x0](double x, double) { return x >= x0; }, at_x(x0));
  clip_edge(q, p, [x1](double x, double) { return x <= x1; }, at_x(x1));
  clip_edge(p, q, [y0](double, double y) { return y >= y0; }, at_y(y0));
  clip_edge(q, p, [y1](double, double y) { return y <= y1; }, at_y(y1));
}
