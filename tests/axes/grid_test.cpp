// Grid lines across the axis system at the ticks of its axes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "axes/axis_pen_log_fixture.h"
#include "lib/axes/axes.h"
#include "lib/run/run.h"
#include "lib/text/text.h"
#include "support/msg_capture.h"
#include "velmor.h"

namespace {

struct Line {
  int x1, y1, x2, y2;
  bool operator==(const Line&) const = default;
};

// The test plot's axis system at one pixel per plot unit, without a window:
// its inside, where grid lines are clipped, is x 302..2277, y 403..1798.
class Grid : public AxisPenLogTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(AxisPenLogTest::SetUp());
    use_text_defaults();
    ax2grf();
    axspos(300, 1800);
    ticks(5, "Y");
  }

  // The lines that grid drew.
  std::vector<Line> grid_lines(const char* lines, const char* axes) {
    qqstrk(s);
    log.clear();
    grid(lines, axes);
    std::vector<Line> out;
    for (std::size_t i = 0; i + 1 < log.size(); ++i) {
      if (log[i].pen == kPenMove && log[i + 1].pen == kPenDraw)
        out.push_back({log[i].x, log[i].y, log[i + 1].x, log[i + 1].y});
    }
    return out;
  }
};

}  // namespace

TEST_F(Grid, LinesAtTheMajorAndMinorTicksInsideTheAxisSystem) {
  graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
  // The X labels 1 to 9: the lines at 0 and 10 lie on the frame and are
  // clipped away.
  const std::vector<Line> x = grid_lines("major", "x");
  ASSERT_EQ(x.size(), 9u);
  const int x_at[9] = {498, 696, 894, 1092, 1290, 1487, 1685, 1883, 2081};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(x[i], (Line{x_at[i], 403, x_at[i], 1798})) << i;
  // Y: five major ticks and 16 minor ones inside (the ticks at -1.1 and 1.1
  // lie on the frame).
  const std::vector<Line> y = grid_lines("all", "y");
  ASSERT_EQ(y.size(), 21u);
  EXPECT_EQ(y[0], (Line{302, 1736, 2277, 1736}));
  EXPECT_EQ(grid_lines("minor", "y").size(), 16u);
  EXPECT_EQ(grid_lines("all", "xy").size(), 9u + 10u + 21u);
  EXPECT_EQ(messages.text(), "");
}

TEST_F(Grid, LogarithmicAxesGetLinesAtDecadesAndTheirMultiples) {
  scltyp("log", "x");
  graf(1.0, 1000.0, 1.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  const std::vector<Line> major = grid_lines("major", "x");
  ASSERT_EQ(major.size(), 2u);  // 10 and 100; 1 and 1000 lie on the frame
  EXPECT_EQ(major[0].x1, static_cast<int>(300.5 + 1979.0 / 3.0));
  const std::vector<Line> minor = grid_lines("minor", "x");
  ASSERT_EQ(minor.size(), 24u);
  EXPECT_EQ(minor[0].x1, static_cast<int>(300.5 + std::log10(2.0) * 1979.0 / 3.0));
}

TEST_F(Grid, BadKeywordsAndLevelsDrawNothing) {
  grid("major", "xy");  // no axis system
  graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
  EXPECT_TRUE(grid_lines("thick", "xy").empty());
  EXPECT_TRUE(grid_lines("all", "").empty());
  EXPECT_EQ(messages.text(),
            " <<<< Warning   3: Incorrect level in grid!   (   1)\n"
            " <<<< Warning   2: Incorrect parameter in grid!   (thick)\n");
}
