// The region between two levels inside one cell, found along the cell's
// border: the corners inside the region and the points where the border
// crosses either level, in order round the cell. Where the border leaves
// the region across a level, the region's outline follows that level's
// contour line through the cell to where the line meets the border again,
// joining the same points the contour lines join (saddles included), so
// that a cell may hold two pieces of one region.
#include <cmath>

#include "lib/contour/contour.h"

namespace {

struct Corner {
  int i, j;
};

using BorderPoint = CellBorderPoint;

// The point of the edge from a to b where z equals level. It is computed
// from the corner of lower grid position, so that the two cells sharing
// the edge find the very same point.
BorderPoint crossing(const Grid& g, Corner a, Corner b, double level) {
  if (b.j < a.j || (b.j == a.j && b.i < a.i)) std::swap(a, b);
  const double za = g.at(a.i, a.j), zb = g.at(b.i, b.j);
  const double t = (level - za) / (zb - za);
  return BorderPoint{g.x[a.i] + t * (g.x[b.i] - g.x[a.i]), g.y[a.j] + t * (g.y[b.j] - g.y[a.j]), 0,
                     0, false};
}

// The side where the contour line at `level` that meets side `side`
// meets the border again: as the contour lines are traced.
int partner_side(const Grid& g, const Corner c[4], double level, int side) {
  bool cut[4];
  int count = 0;
  for (int k = 0; k < 4; ++k) {
    const double za = g.at(c[k].i, c[k].j), zb = g.at(c[(k + 1) % 4].i, c[(k + 1) % 4].j);
    count += (cut[k] = (za >= level) != (zb >= level)) ? 1 : 0;
  }
  if (count == 4) {
    double centre = 0.0;
    for (int k = 0; k < 4; ++k) centre += g.at(c[k].i, c[k].j);
    centre /= 4.0;
    static constexpr int kCutOffSides[4] = {1, 0, 3, 2};
    static constexpr int kCutOffCorners[4] = {3, 2, 1, 0};
    return (centre >= level) == (g.at(c[0].i, c[0].j) >= level) ? kCutOffSides[side]
                                                                 : kCutOffCorners[side];
  }
  for (int k = 0; k < 4; ++k) {
    if (k != side && cut[k]) return k;
  }
  return -1;
}

// Side k of the cell runs from corner k to corner k + 1; sides 2 and 3
// are the upper and left edges walked backwards.
void border(const Grid& g, const Corner c[4], double lo, double hi, std::vector<BorderPoint>& out) {
  out.clear();
  const double levels[2] = {lo, hi};
  for (int k = 0; k < 4; ++k) {
    const Corner a = c[k], b = c[(k + 1) % 4];
    const double za = g.at(a.i, a.j), zb = g.at(b.i, b.j);
    if (za >= lo && za < hi) out.push_back(BorderPoint{g.x[a.i], g.y[a.j], -1, 0, false});
    // Along a rising edge the lower level comes first.
    const int order[2] = {za < zb ? 0 : 1, za < zb ? 1 : 0};
    for (int n : order) {
      const double level = levels[n];
      if ((za >= level) == (zb >= level)) continue;
      BorderPoint p = crossing(g, a, b, level);
      p.side = k;
      p.level = n;
      // Rising across lo enters the region, across hi leaves it.
      p.leaving = (zb > za) == (n == 1);
      out.push_back(p);
    }
  }
}

}  // namespace

void band_polygons(const Grid& g, int i, int j, double lo, double hi, CellPolygons& out) {
  out.x.clear();
  out.y.clear();
  out.sizes.clear();
  add_band_polygons(g, i, j, lo, hi, out, out);
}

void add_band_polygons(const Grid& g, int i, int j, double lo, double hi, CellPolygons& room,
                       Polygons& out) {
  const Corner c[4] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
  std::vector<BorderPoint>& b = room.border;
  border(g, c, lo, hi, b);
  const int m = static_cast<int>(b.size());
  std::vector<std::uint8_t>& used = room.used;
  used.assign(static_cast<std::size_t>(m), 0);
  const double levels[2] = {lo, hi};
  for (int start = 0; start < m; ++start) {
    if (used[start] != 0 || (b[start].side >= 0 && b[start].leaving)) continue;
    int size = 0;
    int k = start;
    for (int guard = 0; guard <= m; ++guard) {
      used[k] = 1;
      out.x.push_back(b[k].x);
      out.y.push_back(b[k].y);
      ++size;
      int next = (k + 1) % m;
      if (b[k].side >= 0 && b[k].leaving) {
        const int side = partner_side(g, c, levels[b[k].level], b[k].side);
        for (int n = 0; n < m; ++n) {
          if (b[n].side == side && b[n].level == b[k].level && b[n].side >= 0) next = n;
        }
      }
      k = next;
      if (k == start) break;
    }
    if (size >= 3) {
      out.sizes.push_back(size);
    } else {
      out.x.resize(out.x.size() - size);
      out.y.resize(out.y.size() - size);
    }
  }
}
