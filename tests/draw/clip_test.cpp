// Clipping of buffered lines against the clipping window.
#include <string>
#include <vector>

#include "lib/draw/clip.h"
#include "tests/draw/pipeline_pen_log.h"

namespace pipeline_test {
namespace {

class Clip : public PenLogTest {
 protected:
  void SetUp() override {
    PenLogTest::SetUp();
    set_clip(0, 0, 100, 100);
  }
};

// M is a move and D a draw, with y growing downwards, so the top edge is y = 0. A part outside
// sends nothing, and re-entry starts with a new move at the edge. The line past a corner meets x =
// 0 at y = -10 and y = 0 at x = -10, both outside, so nothing is drawn. The huge end point has
// slope 0.7 and is cut at 50 + 50 * 0.7 = 85.
TEST_F(Clip, PolylinesAreCutAtTheWindowEdges) {
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> points;
    const char* expected;
  } cases[] = {
      {"inside to outside", {{50, 50}, {150, 50}}, "M50,50 D100,50"},
      {"outside left, then in", {{-30, 50}, {-10, 50}, {10, 50}, {30, 50}}, "M0,50 D10,50 D30,50"},
      {"through both sides", {{-10, 50}, {110, 50}}, "M0,50 D100,50"},
      {"vertical through the top", {{40, 50}, {40, -50}}, "M40,50 D40,0"},
      {"past a corner", {{-20, 10}, {10, -20}}, ""},
      {"leaves and re-enters", {{50, 50}, {150, 50}, {150, 80}, {50, 80}},
       "M50,50 D100,50 M100,80 D50,80"},
      {"inside after an outside start", {{150, 50}, {50, 50}, {60, 60}}, "M100,50 D50,50 D60,60"},
      {"diagonal out through a corner", {{50, 50}, {150, 150}}, "M50,50 D100,100"},
      {"huge end point", {{50, 50}, {1e300, 7e299}}, "M50,50 D100,85"},
  };
  for (const auto& c : cases) {
    // The log is shared by the cases, so leftovers would show up in the next one.
    log.clear();
    polyline(c.points);
    EXPECT_EQ(commands(), c.expected) << c.name;
  }
}

TEST_F(Clip, PointTestAllowsTheSinglePrecisionTolerance) {
  const struct {
    double x, y;
    int outside;
  } cases[] = {
      {100.0009, 50, 0},       {100.002, 50, 1},   {-0.0009, 50, 0}, {-0.002, 50, 1},
      {50, 100.0009, 0},       {50, -0.002, 1},    {100, 100, 0},    {0, 0, 0},
      // 0.001 widened from single precision is a little more than 0.001.
      {100.00100000003, 50, 0}, {100.0010001, 50, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(jqqclp(s, c.x, c.y), c.outside) << c.x << "," << c.y;
  }
}

TEST_F(Clip, CutsOfVerticalAndHorizontalLines) {
  EXPECT_EQ(xcut(40, 50, 40, -50, 0), 40);
  EXPECT_EQ(ycut(10, 20, 90, 20, 0), 20);
  // xcut takes a y and gives the x of the line there, ycut the reverse: the line from 0,0 to 10,20
  // has x = 5 at y = 10.
  EXPECT_EQ(xcut(0, 0, 10, 20, 10), 5);
  EXPECT_EQ(ycut(0, 0, 10, 20, 5), 10);
  // Degenerate lines give their first point's coordinate.
  EXPECT_EQ(xcut(7, 5, 9, 5, 0), 7);
  EXPECT_EQ(ycut(7, 5, 7, 9, 0), 5);
}

}  // namespace
}  // namespace pipeline_test
