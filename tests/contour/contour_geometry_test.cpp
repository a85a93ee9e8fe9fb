// The geometry of contour plots without a device: lines traced as one
// polyline each across cells, saddles, holes, degenerate grids, uneven
// coordinates, and the regions between levels filling each cell exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "lib/contour/contour.h"

namespace {

const double kNan = std::numeric_limits<double>::quiet_NaN();

struct TestGrid {
  std::vector<double> x, y, z;  // z[i + j nx]
  Grid grid() const {
    return Grid{x.data(), static_cast<int>(x.size()), y.data(), static_cast<int>(y.size()),
                z.data()};
  }
};

TestGrid from_function(int nx, int ny, double (*f)(double, double)) {
  TestGrid t;
  for (int i = 0; i < nx; ++i) t.x.push_back(i);
  for (int j = 0; j < ny; ++j) t.y.push_back(j);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) t.z.push_back(f(i, j));
  return t;
}

bool closed(const Polyline& p) {
  return p.x.size() > 2 && p.x.front() == p.x.back() && p.y.front() == p.y.back();
}

double polygon_area(const std::vector<double>& x, const std::vector<double>& y) {
  double a = 0.0;
  for (std::size_t k = 0; k < x.size(); ++k) {
    const std::size_t n = (k + 1) % x.size();
    a += x[k] * y[n] - x[n] * y[k];
  }
  return std::fabs(a) / 2.0;
}

}  // namespace

// One polyline per line, whatever the number of cells it crosses: an open
// line from border to border, and a closed ring round a peak.
TEST(ContourTrace, EachLineIsOnePolylineAcrossItsCells) {
  const TestGrid ramp = from_function(6, 5, [](double x, double) { return x; });
  std::vector<Polyline> lines = trace_level(ramp.grid(), 2.5);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].x.size(), 5u);  // a point on each of the 5 grid rows
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(lines[0].x[k], 2.5);
    EXPECT_DOUBLE_EQ(std::fabs(lines[0].y[k] - lines[0].y[0]), static_cast<double>(k));
  }

  const TestGrid peak = from_function(9, 9, [](double x, double y) {
    return -((x - 4) * (x - 4) + (y - 4) * (y - 4));
  });
  lines = trace_level(peak.grid(), -7.5);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(closed(lines[0]));
  EXPECT_GT(lines[0].x.size(), 12u);
  for (std::size_t k = 0; k < lines[0].x.size(); ++k) {
    const double r = std::hypot(lines[0].x[k] - 4, lines[0].y[k] - 4);
    EXPECT_NEAR(r, std::sqrt(7.5), 0.35);
  }
}

// A saddle cell (high corners on one diagonal): the mean of the corners
// decides, and the same on the grid mirrored, so the decision does not
// depend on where tracing starts.
TEST(ContourTrace, SaddlesJoinTheCornersTheCentreValueChooses) {
  struct Case {
    double centre_shift;  // added to the low corners: moves the mean
    bool low_corners_cut_off;
  };
  for (const Case c : {Case{0.0, false}, Case{0.5, true}}) {
    SCOPED_TRACE(c.centre_shift);
    // Corners (0,0) and (1,1) at 1, the others at c.centre_shift; level 0.6.
    TestGrid g{{0, 1}, {0, 1}, {1, c.centre_shift, c.centre_shift, 1}};
    TestGrid mirrored{{1, 0}, {0, 1}, {c.centre_shift, 1, 1, c.centre_shift}};
    for (const TestGrid* t : {&g, &mirrored}) {
      const std::vector<Polyline> lines = trace_level(t->grid(), 0.6);
      ASSERT_EQ(lines.size(), 2u);
      for (const Polyline& p : lines) {
        ASSERT_EQ(p.x.size(), 2u);
        // The corner a line cuts off is the one both of its points are nearest.
        const double cx = std::round((p.x[0] + p.x[1]) / 2.0), cy = std::round((p.y[0] + p.y[1]) / 2.0);
        const bool low_corner = (cx == 1 && cy == 0) || (cx == 0 && cy == 1);
        EXPECT_EQ(low_corner, c.low_corners_cut_off) << cx << "," << cy;
      }
    }
  }
}

// Holes, grids without cells, a level every value equals, and coordinates
// that are not evenly spaced.
TEST(ContourTrace, HolesDegenerateGridsAndUnevenCoordinates) {
  TestGrid ramp = from_function(5, 5, [](double x, double) { return x; });
  ramp.z[2 + 2 * 5] = kNan;  // the four cells round (2, 2) carry no line
  std::vector<Polyline> lines = trace_level(ramp.grid(), 2.5);
  ASSERT_EQ(lines.size(), 2u);
  for (const Polyline& p : lines) {
    for (double y : p.y) EXPECT_TRUE(y <= 1.0 || y >= 3.0) << y;
  }

  const TestGrid flat = from_function(4, 4, [](double, double) { return 3.0; });
  EXPECT_TRUE(trace_level(flat.grid(), 3.0).empty());
  EXPECT_TRUE(trace_level(flat.grid(), 2.0).empty());

  const TestGrid row = from_function(1, 6, [](double, double y) { return y; });
  EXPECT_TRUE(trace_level(row.grid(), 2.5).empty());

  TestGrid uneven{{0.0, 1.0, 10.0}, {0.0, 0.5}, {0, 1, 10, 0, 1, 10}};
  lines = trace_level(uneven.grid(), 5.5);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_DOUBLE_EQ(lines[0].x[0], 5.5);
  EXPECT_DOUBLE_EQ(lines[0].x[1], 5.5);
}

// Crossed edges found for many levels at once (in any order, one repeated,
// some on grid values, holes in the grid) give each level the very lines it
// gets alone, in the same order.
TEST(ContourTrace, AllLevelsAtOnceTraceAsEachLevelAlone) {
  TestGrid g = from_function(9, 7, [](double x, double y) {
    return std::sin(x * 0.8) * std::cos(y * 1.1) + 0.1 * x;
  });
  g.z[3 + 2 * 9] = kNan;
  g.z[7 + 5 * 9] = std::numeric_limits<double>::infinity();
  g.z[4 + 4 * 9] = 0.25;  // a value a level equals
  const std::vector<double> levels = {0.5, -0.4, 0.25, 0.0, 0.5, 1.2, -2.0, 0.1};
  const LevelCrossings crossings = level_crossings(g.grid(), levels.data(), static_cast<int>(levels.size()));
  ASSERT_EQ(crossings.edges.size(), levels.size());
  EdgeMarks marks(g.grid());
  for (std::size_t k = 0; k < levels.size(); ++k) {
    SCOPED_TRACE(levels[k]);
    const std::vector<Polyline> together = trace_crossings(g.grid(), levels[k], crossings.edges[k], marks);
    const std::vector<Polyline> alone = trace_level(g.grid(), levels[k]);
    ASSERT_EQ(together.size(), alone.size());
    for (std::size_t n = 0; n < alone.size(); ++n) {
      EXPECT_EQ(together[n].x, alone[n].x);
      EXPECT_EQ(together[n].y, alone[n].y);
    }
  }
  EXPECT_TRUE(crossings.edges[6].empty());  // below every value
}

// The regions between levels (with the ones below the first and above the
// last) tile every cell: their areas add up to the cell's, and a border
// point between two cells is the same number in both.
TEST(ContourBands, RegionsTileEachCellAndMeetExactlyAtCellBorders) {
  const TestGrid g = from_function(7, 6, [](double x, double y) {
    return std::sin(x * 0.9) * std::cos(y * 1.3) + 0.05 * x;
  });
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> levels = {-inf, -0.6, -0.2, 0.0, 0.1, 0.45, 0.8, inf};
  Polygons pieces;
  auto area = [&pieces] {
    double a = 0.0;
    std::size_t first = 0;
    for (int size : pieces.sizes) {
      a += polygon_area(std::vector<double>(pieces.x.begin() + first, pieces.x.begin() + first + size),
                        std::vector<double>(pieces.y.begin() + first, pieces.y.begin() + first + size));
      first += size;
    }
    return a;
  };
  for (int j = 0; j + 1 < 6; ++j) {
    for (int i = 0; i + 1 < 7; ++i) {
      double total = 0.0;
      for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
        band_polygons(g.grid(), i, j, levels[k], levels[k + 1], pieces);
        total += area();
      }
      EXPECT_NEAR(total, 1.0, 1e-12) << i << "," << j;
    }
  }
  // Points on the grid line x = 3 found from the cells on either side.
  for (int j = 0; j + 1 < 6; ++j) {
    std::set<std::pair<double, double>> left, right;
    for (std::size_t k = 1; k + 2 < levels.size(); ++k) {
      for (int side = 0; side < 2; ++side) {
        band_polygons(g.grid(), 2 + side, j, levels[k], levels[k + 1], pieces);
        for (std::size_t n = 0; n < pieces.x.size(); ++n)
          if (pieces.x[n] == 3.0) (side == 0 ? left : right).insert({pieces.x[n], pieces.y[n]});
      }
    }
    EXPECT_EQ(left, right) << j;
  }
}
