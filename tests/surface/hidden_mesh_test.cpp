// Hidden-line removal of a mesh without a device, under a plain parallel
// projection with the Z axis upright: the order in which the eye meets the
// grid, the floating horizon, and which grid lines of a wall, a wall with a
// hole and degenerate grids stay visible from the front, behind and below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "lib/surface/surface.h"

namespace {

const double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;

// A parallel projection: azimuth counted from the side of the lowest Y
// towards the highest X, elevation above the XY plane, 200 plot units per
// user unit around the plot point (1000, 1000).
struct View {
  double azimuth, elevation;
  double right[3], up[3], toward_eye[3];
  View(double az, double el) : azimuth(az), elevation(el) {
    const double a = az * kPi / 180.0, e = el * kPi / 180.0;
    const double r[3] = {std::cos(a), std::sin(a), 0.0};
    const double u[3] = {-std::sin(e) * std::sin(a), std::sin(e) * std::cos(a), std::cos(e)};
    const double t[3] = {std::cos(e) * std::sin(a), -std::cos(e) * std::cos(a), std::sin(e)};
    for (int k = 0; k < 3; ++k) right[k] = r[k], up[k] = u[k], toward_eye[k] = t[k];
  }
  PlotPoint project(double x, double y, double z) const {
    return PlotPoint{1000.0 + 200.0 * (x * right[0] + y * right[1] + z * right[2]),
                     1000.0 - 200.0 * (x * up[0] + y * up[1] + z * up[2])};
  }
  double eye(int axis) const { return 1.0e4 * toward_eye[axis]; }
};

struct Mesh {
  std::vector<double> x, y, z;  // z[i + j nx]
  int nx() const { return static_cast<int>(x.size()); }
  int ny() const { return static_cast<int>(y.size()); }
  double at(int i, int j) const { return z[static_cast<std::size_t>(i + j * nx())]; }
};

// The visible polylines of the mesh, and its projected nodes.
struct Seen {
  std::vector<double> px, py;
  Polylines lines;
};

Seen hidden(const Mesh& m, const View& v) {
  Seen s;
  for (int j = 0; j < m.ny(); ++j) {
    for (int i = 0; i < m.nx(); ++i) {
      const PlotPoint p = v.project(m.x[i], m.y[j], m.at(i, j));
      s.px.push_back(std::isnan(m.at(i, j)) ? kNan : p.x);
      s.py.push_back(p.y);
    }
  }
  Horizon h;
  EXPECT_TRUE(horizon_init(h, 0.0, 2000.0));
  const ProjectedGrid g{m.nx(), m.ny(), s.px.data(), s.py.data()};
  s.lines = hidden_mesh(g, near_to_far(m.x.data(), m.nx(), v.eye(0)),
                        near_to_far(m.y.data(), m.ny(), v.eye(1)), h);
  return s;
}

// Length of the visible pieces that lie on the segment a-b.
double seen_on(const Polylines& lines, PlotPoint a, PlotPoint b) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  double total = 0.0;
  std::size_t first = 0;
  for (int n : lines.sizes) {
    for (std::size_t k = first; k + 1 < first + n; ++k) {
      const double mx = (lines.x[k] + lines.x[k + 1]) / 2, my = (lines.y[k] + lines.y[k + 1]) / 2;
      const double along = ((mx - a.x) * (b.x - a.x) + (my - a.y) * (b.y - a.y)) / len;
      const double off = std::fabs((mx - a.x) * (b.y - a.y) - (my - a.y) * (b.x - a.x)) / len;
      if (off < 1e-6 && along > 0.0 && along < len)
        total += std::hypot(lines.x[k + 1] - lines.x[k], lines.y[k + 1] - lines.y[k]);
    }
    first += static_cast<std::size_t>(n);
  }
  return total;
}

// The share of the grid segment from node (i, j) to (i + di, j + dj) seen.
double seen_share(const Seen& s, const Mesh& m, int i, int j, int di, int dj) {
  const int a = i + j * m.nx(), b = (i + di) + (j + dj) * m.nx();
  const PlotPoint pa{s.px[a], s.py[a]}, pb{s.px[b], s.py[b]};
  return seen_on(s.lines, pa, pb) / std::hypot(pb.x - pa.x, pb.y - pa.y);
}

// Five points a row, three rows: a wall of height h along the middle row.
Mesh wall(double h) {
  Mesh m{{0, 1, 2, 3, 4}, {0, 1, 2}, {}};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 5; ++i) m.z.push_back(j == 1 ? h : 0.0);
  return m;
}

TEST(ViewOrder, CoordinatesRunFromTheEyeOutwards) {
  const struct {
    std::vector<double> v;
    double eye;
    std::vector<int> nodes, cells;
  } cases[] = {
      {{0, 1, 2, 3}, 10.0, {3, 2, 1, 0}, {2, 1, 0}},
      {{0, 1, 2, 3}, -5.0, {0, 1, 2, 3}, {0, 1, 2}},
      {{0, 1, 2, 3}, 1.4, {1, 2, 0, 3}, {1, 0, 2}},
      {{3, 2, 1, 0}, 10.0, {0, 1, 2, 3}, {0, 1, 2}},
      {{0, 0.1, 5, 6}, 3.0, {2, 1, 0, 3}, {1, 2, 0}},
      {{7}, 0.0, {0}, {}},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.v.size());
    EXPECT_EQ(near_to_far(c.v.data(), n, c.eye), c.nodes) << c.eye;
    EXPECT_EQ(cells_near_to_far(c.v.data(), n, c.eye), c.cells) << c.eye;
  }
}

TEST(Horizon, ASegmentIsSeenAboveTheTopAndBelowTheBottom) {
  Horizon h;
  ASSERT_TRUE(horizon_init(h, 0.0, 200.0));
  horizon_add(h, {0, 100}, {200, 100});
  horizon_add(h, {0, 200}, {200, 200});
  const struct {
    PlotPoint a, b;
    std::vector<Span> seen;
  } cases[] = {
      {{0, 150}, {200, 50}, {{0.495, 1.0}}},            // rises out over the top
      {{200, 150}, {0, 250}, {{0.495, 1.0}}},           // falls out under the bottom
      {{0, 50}, {200, 250}, {{0.0, 0.2525}, {0.7475, 1.0}}},  // through both
      {{10, 120}, {190, 180}, {}},                       // wholly behind
      {{50, 300}, {50, 0}, {{0.0, 0.335}, {0.665, 1.0}}},  // upright, one column
      {{-500, 150}, {-100, 150}, {{0.0, 1.0}}},          // off the columns
      {{-100, 150}, {100, 150}, {{0.0, 0.5}}},           // into them
  };
  for (const auto& c : cases) {
    std::vector<Span> seen;
    visible_spans(h, c.a, c.b, seen);
    ASSERT_EQ(seen.size(), c.seen.size()) << c.a.x << "," << c.a.y;
    for (std::size_t k = 0; k < seen.size(); ++k) {
      EXPECT_NEAR(seen[k].t0, c.seen[k].t0, 1e-9) << c.a.x << "," << c.a.y;
      EXPECT_NEAR(seen[k].t1, c.seen[k].t1, 1e-9) << c.a.x << "," << c.a.y;
    }
  }
}

TEST(Horizon, TooManyColumnsAreRefused) {
  Horizon h;
  EXPECT_FALSE(horizon_init(h, -1.0e7, 1.0e7));
  EXPECT_FALSE(horizon_init(h, 0.0, kNan));
}

// Which rows of the wall scene are seen from a view: the share of every
// segment along the row (1 = all, 0 = none).
TEST(HiddenMesh, TheWallHidesTheRowBehindIt) {
  const struct {
    double height, azimuth, elevation;
    double front, wall, back;  // shares of the rows at y = 0, 1, 2
  } cases[] = {
      {3.0, 0.0, 20.0, 1, 1, 0},     // from the front, above
      {3.0, 180.0, 20.0, 0, 1, 1},   // from behind
      {-3.0, 0.0, -20.0, 1, 1, 0},   // a trench seen from below the front
      {3.0, 0.0, -20.0, 1, 1, 1},    // the back row's under side shows below the wall
      {0.0, 30.0, 40.0, 1, 1, 1},    // a constant grid is seen whole
      {0.0, 210.0, -40.0, 1, 1, 1},  // and from below
  };
  for (const auto& c : cases) {
    const Mesh m = wall(c.height);
    const Seen s = hidden(m, View(c.azimuth, c.elevation));
    const double want[3] = {c.front, c.wall, c.back};
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i + 1 < 5; ++i)
        EXPECT_NEAR(seen_share(s, m, i, j, 1, 0), want[j], 0.01)
            << "row " << j << " cell " << i << " view " << c.azimuth << "/" << c.elevation;
    }
  }
}

// Whether the point at t of the segment a-b lies on a visible piece.
bool covered(const Polylines& lines, PlotPoint a, PlotPoint b, double t) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const double px = a.x + (b.x - a.x) * t, py = a.y + (b.y - a.y) * t;
  std::size_t first = 0;
  for (int n : lines.sizes) {
    for (std::size_t k = first; k + 1 < first + n; ++k) {
      const double mx = (lines.x[k] + lines.x[k + 1]) / 2, my = (lines.y[k] + lines.y[k + 1]) / 2;
      const double off = std::fabs((mx - a.x) * (b.y - a.y) - (my - a.y) * (b.x - a.x)) / len;
      if (off > 1e-6) continue;
      const double u0 = ((lines.x[k] - px) * (b.x - a.x) + (lines.y[k] - py) * (b.y - a.y)) / len;
      const double u1 =
          ((lines.x[k + 1] - px) * (b.x - a.x) + (lines.y[k + 1] - py) * (b.y - a.y)) / len;
      if (std::min(u0, u1) <= 0.0 && std::max(u0, u1) >= 0.0) return true;
    }
    first += static_cast<std::size_t>(n);
  }
  return false;
}

// The surface between the nodes, bilinear in each cell; NaN off the grid.
double height(const Mesh& m, double x, double y) {
  const double fx = x / (m.x[1] - m.x[0]), fy = y / (m.y[1] - m.y[0]);
  const int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
  if (i < 0 || j < 0 || i + 1 >= m.nx() || j + 1 >= m.ny()) return kNan;
  const double u = fx - i, v = fy - j;
  return (1 - u) * (1 - v) * m.at(i, j) + u * (1 - v) * m.at(i + 1, j) +
         (1 - u) * v * m.at(i, j + 1) + u * v * m.at(i + 1, j + 1);
}

// What a ray from the point toward the eye says of it: +1 seen (it stays
// on one side of the surface by more than the margin), -1 hidden (it
// passes to the other side by more than the margin), 0 too close to call.
int ray_verdict(const Mesh& m, const View& v, double x, double y, double z) {
  constexpr double kStep = 0.01, kMargin = 0.04, kLeave = 0.15;
  int side = 0;
  bool close = false;
  for (double t = kLeave; t < 20.0; t += kStep) {
    const double h = height(m, x + t * v.toward_eye[0], y + t * v.toward_eye[1]);
    if (std::isnan(h)) break;
    const double clearance = z + t * v.toward_eye[2] - h;
    if (std::fabs(clearance) <= kMargin) {
      close = true;
      continue;
    }
    const int here = clearance > 0 ? 1 : -1;
    if (side == 0) side = here;
    if (here != side) return -1;
  }
  return close ? 0 : 1;
}

// On a smooth surface of hills and hollows, every point of every grid line
// that a ray toward the eye clearly finds seen or hidden is drawn or left
// out accordingly, from above and from below.
TEST(HiddenMesh, AgreesWithRaysTowardTheEye) {
  Mesh m;
  for (int i = 0; i < 17; ++i) m.x.push_back(i * 0.25);
  for (int j = 0; j < 13; ++j) m.y.push_back(j * 0.25);
  for (int j = 0; j < 13; ++j)
    for (int i = 0; i < 17; ++i) m.z.push_back(0.7 * std::sin(1.6 * m.x[i]) * std::cos(1.1 * m.y[j]));
  for (const View& v : {View(30.0, 20.0), View(200.0, 15.0), View(70.0, -20.0)}) {
    const Seen s = hidden(m, v);
    int seen = 0, hidden_points = 0;
    for (int j = 0; j < m.ny(); ++j) {
      for (int i = 0; i < m.nx(); ++i) {
        for (const auto& [di, dj] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (i + di >= m.nx() || j + dj >= m.ny()) continue;
          const int a = i + j * m.nx(), b = (i + di) + (j + dj) * m.nx();
          for (double t = 0.1; t < 0.95; t += 0.2) {
            const double x = m.x[i] + di * t * 0.25, y = m.y[j] + dj * t * 0.25;
            const double z = m.at(i, j) + t * (m.at(i + di, j + dj) - m.at(i, j));
            const int verdict = ray_verdict(m, v, x, y, z);
            if (verdict == 0) continue;
            (verdict > 0 ? seen : hidden_points)++;
            EXPECT_EQ(covered(s.lines, {s.px[a], s.py[a]}, {s.px[b], s.py[b]}, t), verdict > 0)
                << "view " << v.azimuth << "/" << v.elevation << " node " << i << "," << j
                << " toward " << di << "," << dj << " at " << t;
          }
        }
      }
    }
    // The views show both kinds of points.
    EXPECT_GT(seen, 0);
    EXPECT_GT(hidden_points, 0);
  }
}

TEST(HiddenMesh, LinesOfAHoleVanishAndWhatLiesBehindItShows) {
  Mesh m = wall(3.0);
  m.z[2 + 1 * 5] = kNan;
  const Seen s = hidden(m, View(0.0, 20.0));
  EXPECT_EQ(seen_on(s.lines, {s.px[6], s.py[6]}, {s.px[8], s.py[8]}), 0.0);
  // Between the wall's remaining posts the back row shows, beside them not.
  EXPECT_NEAR(seen_share(s, m, 1, 2, 1, 0), 1.0, 0.02);
  EXPECT_NEAR(seen_share(s, m, 2, 2, 1, 0), 1.0, 0.02);
  EXPECT_NEAR(seen_share(s, m, 0, 2, 1, 0), 0.0, 0.01);
  EXPECT_NEAR(seen_share(s, m, 3, 2, 1, 0), 0.0, 0.01);
}

TEST(HiddenMesh, ReversedCoordinatesHideTheSame) {
  const Mesh m = wall(3.0);
  Mesh r{{4, 3, 2, 1, 0}, {2, 1, 0}, m.z};
  for (const View& v : {View(0.0, 20.0), View(130.0, 30.0), View(250.0, -15.0)}) {
    const Seen a = hidden(m, v), b = hidden(r, v);
    double la = 0, lb = 0;
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i + 1 < 5; ++i) {
        la += seen_share(a, m, i, j, 1, 0);
        lb += seen_share(b, r, 3 - i, 2 - j, 1, 0);
      }
    }
    EXPECT_NEAR(la, lb, 0.02) << v.azimuth;
  }
}

TEST(HiddenMesh, GridsOfOneRowOrColumnAreOneLine) {
  const struct {
    Mesh m;
    std::vector<int> sizes;
  } cases[] = {
      {{{0}, {0, 1, 2, 3}, {0, 1, 0, 1}}, {4}},
      {{{0, 0.5, 2, 3}, {1}, {0, 1, 0, 1}}, {4}},
      {{{0}, {0}, {5}}, {}},
      {{{0, 1}, {0, 1}, {kNan, kNan, kNan, kNan}}, {}},
  };
  for (const auto& c : cases) {
    const Seen s = hidden(c.m, View(30.0, 30.0));
    EXPECT_EQ(s.lines.sizes, c.sizes);
  }
}

}  // namespace
