// The region between two levels inside one cell, found along the cell's
// border: the corners inside the region and the points where the border
// crosses either level, in order round the cell. Where the border leaves
// the region across a level, the region's outline follows that level's
// contour line through the cell to where the line meets the border again,
// joining the same points the contour lines join (saddles included), so
// that a cell may hold two pieces of one region.
#include <utility>

#include "lib/contour/contour.h"
#include "lib/core/interpolate.h"

namespace {

struct Corner {
  int i, j;
};

// A point of the cell's border: a corner inside the region or a crossing.
struct BorderPoint {
  double x, y;
  int side;      // 0 below, 1 right, 2 above, 3 left; -1 for a corner
  int level;     // 0 = lo, 1 = hi, for a crossing
  bool leaving;  // the border leaves the region here
};

// Four corners, each side crossing each level at most once.
constexpr int kMaxBorder = 12;

// The cell: its corners counterclockwise from the lower left, their values,
// and for each level the side where the contour line that meets a side
// meets the border again, as the contour lines are traced (found when
// first asked for).
struct Cell {
  Corner c[4];
  double z[4];
  int partner[2][4];
  bool partners_found[2];
};

void find_partners(const double z[4], double level, int partner[4]) {
  bool cut[4];
  int count = 0;
  for (int k = 0; k < 4; ++k) count += (cut[k] = (z[k] >= level) != (z[(k + 1) % 4] >= level)) ? 1 : 0;
  if (count == 4) {
    double centre = 0.0;
    for (int k = 0; k < 4; ++k) centre += z[k];
    centre /= 4.0;
    // Centre on the side of the lower left corner: that corner joins the
    // upper right one, and the lines cut off the other two corners.
    static constexpr int kCutOffSides[4] = {1, 0, 3, 2};
    static constexpr int kCutOffCorners[4] = {3, 2, 1, 0};
    const bool joined = (centre >= level) == (z[0] >= level);
    for (int side = 0; side < 4; ++side) partner[side] = joined ? kCutOffSides[side] : kCutOffCorners[side];
    return;
  }
  for (int side = 0; side < 4; ++side) {
    partner[side] = -1;
    for (int k = 0; k < 4; ++k) {
      if (k != side && cut[k]) {
        partner[side] = k;
        break;
      }
    }
  }
}

// The point of the edge from a to b where z equals level. It is computed
// from the corner of lower grid position, so that the two cells sharing
// the edge find the very same point.
BorderPoint crossing(const Grid& g, Corner a, Corner b, double za, double zb, double level) {
  if (b.j < a.j || (b.j == a.j && b.i < a.i)) {
    std::swap(a, b);
    std::swap(za, zb);
  }
  const double t = fraction_between(level, za, zb);
  return BorderPoint{point_between(g.x[a.i], g.x[b.i], t), point_between(g.y[a.j], g.y[b.j], t), 0,
                     0, false};
}

// Side k of the cell runs from corner k to corner k + 1; sides 2 and 3
// are the upper and left edges walked backwards. Returns the count.
int border(const Grid& g, const Cell& cell, const double levels[2], BorderPoint* out) {
  int m = 0;
  for (int k = 0; k < 4; ++k) {
    const Corner a = cell.c[k], b = cell.c[(k + 1) % 4];
    const double za = cell.z[k], zb = cell.z[(k + 1) % 4];
    if (za >= levels[0] && za < levels[1]) out[m++] = BorderPoint{g.x[a.i], g.y[a.j], -1, 0, false};
    // Along a rising edge the lower level comes first.
    const int order[2] = {za < zb ? 0 : 1, za < zb ? 1 : 0};
    for (int n : order) {
      const double level = levels[n];
      if ((za >= level) == (zb >= level)) continue;
      BorderPoint p = crossing(g, a, b, za, zb, level);
      p.side = k;
      p.level = n;
      // Rising across lo enters the region, across hi leaves it.
      p.leaving = (zb > za) == (n == 1);
      out[m++] = p;
    }
  }
  return m;
}

// The point after b[k] on the outline: the next one round the border, or
// where the contour line leaving the region at b[k] meets the border again.
int next_point(Cell& cell, const double levels[2], const BorderPoint* b, int m, int k) {
  int next = (k + 1) % m;
  if (b[k].side >= 0 && b[k].leaving) {
    const int n = b[k].level;
    if (!cell.partners_found[n]) {
      find_partners(cell.z, levels[n], cell.partner[n]);
      cell.partners_found[n] = true;
    }
    const int side = cell.partner[n][b[k].side];
    for (int n = 0; n < m; ++n) {
      if (b[n].side == side && b[n].level == b[k].level && b[n].side >= 0) next = n;
    }
  }
  return next;
}

}  // namespace

void band_polygons(const Grid& g, int i, int j, double lo, double hi, Polygons& out) {
  out.x.clear();
  out.y.clear();
  out.sizes.clear();
  add_band_polygons(g, i, j, lo, hi, out);
}

void add_band_polygons(const Grid& g, int i, int j, double lo, double hi, Polygons& out) {
  Cell cell{{{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}}, {}, {}, {false, false}};
  for (int k = 0; k < 4; ++k) cell.z[k] = g.at(cell.c[k].i, cell.c[k].j);
  const double levels[2] = {lo, hi};
  BorderPoint b[kMaxBorder];
  const int m = border(g, cell, levels, b);
  bool used[kMaxBorder] = {};
  for (int start = 0; start < m; ++start) {
    if (used[start] || (b[start].side >= 0 && b[start].leaving)) continue;
    int size = 0;
    int k = start;
    for (int guard = 0; guard <= m; ++guard) {
      used[k] = true;
      out.x.push_back(b[k].x);
      out.y.push_back(b[k].y);
      ++size;
      k = next_point(cell, levels, b, m, k);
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
