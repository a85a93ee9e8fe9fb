// The region between two levels inside one cell, found along the cell's
// border: the corners inside the region and the points where the border
// crosses either level, in order around the cell.
#include <cmath>

#include "lib/contour/contour.h"

namespace {

struct Corner {
  int i, j;
};

// Adds the point of the edge from a to b where z equals level. The point
// is computed from the corner of lower grid position, so that the two
// cells sharing the edge find the very same point.
void crossing(const Grid& g, Corner a, Corner b, double level, std::vector<double>& x,
              std::vector<double>& y) {
  if (b.j < a.j || (b.j == a.j && b.i < a.i)) std::swap(a, b);
  const double za = g.at(a.i, a.j), zb = g.at(b.i, b.j);
  const double t = (level - za) / (zb - za);
  x.push_back(g.x[a.i] + t * (g.x[b.i] - g.x[a.i]));
  y.push_back(g.y[a.j] + t * (g.y[b.j] - g.y[a.j]));
}

}  // namespace

void band_polygon(const Grid& g, int i, int j, double lo, double hi, std::vector<double>& x,
                  std::vector<double>& y) {
  x.clear();
  y.clear();
  const Corner c[4] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
  for (int k = 0; k < 4; ++k) {
    const Corner a = c[k], b = c[(k + 1) % 4];
    const double za = g.at(a.i, a.j), zb = g.at(b.i, b.j);
    if (za >= lo && za < hi) {
      x.push_back(g.x[a.i]);
      y.push_back(g.y[a.j]);
    }
    const bool cut_lo = (za >= lo) != (zb >= lo), cut_hi = (za >= hi) != (zb >= hi);
    // Along a rising edge the lower level comes first.
    if (za < zb) {
      if (cut_lo) crossing(g, a, b, lo, x, y);
      if (cut_hi) crossing(g, a, b, hi, x, y);
    } else {
      if (cut_hi) crossing(g, a, b, hi, x, y);
      if (cut_lo) crossing(g, a, b, lo, x, y);
    }
  }
  if (x.size() < 3) {
    x.clear();
    y.clear();
  }
}
