// Axis systems of chosen lengths, several on one page.
#include <gtest/gtest.h>

#include "axes/axis_plot_fixture.h"

namespace {

// Runs axspos, axslen and graf on an open page and checks the corners, user positions and clipping
// that follow. Positions and lengths are accepted only at level 1, so they come before graf raises
// the level to 2, and endgrf must lower it again before the next system. Refused lengths are
// checked by their messages and by the stored lengths staying as they were.
class AxisLayout : public AxisPlotTest {};

}  // namespace

TEST_F(AxisLayout, EachAxisSystemTakesItsOwnPositionAndLengths) {
  ASSERT_NO_FATAL_FAILURE(open());
  struct Case {
    int x, y, w, h;
  };
  // Four systems in the quarters of the page, each between graf and endgrf.
  const Case cases[] = {{200, 900, 1200, 700}, {1700, 900, 1100, 700},
                        {200, 1900, 1200, 800}, {1700, 1900, 1000, 600}};
  for (const Case& c : cases) {
    axspos(c.x, c.y);
    axslen(c.w, c.h);
    graf(0.0, 10.0, 0.0, 2.0, 0.0, 1.0, 0.0, 0.5);
    ASSERT_EQ(s->core.level, 2);
    EXPECT_EQ(s->axes.axis_right_x, c.x + c.w - 1);
    EXPECT_EQ(s->axes.axis_top_y, c.y - c.h + 1);
    EXPECT_EQ(nxposn(10.0), c.x + c.w - 1);
    EXPECT_EQ(nyposn(1.0), c.y - c.h + 1);
    // Flushes the pen commands of the axes so that clear drops them; otherwise they would be
    // counted with the curve's two.
    qqstrk(s);
    pens.clear();
    const double x[2] = {-1.0, 11.0}, y[2] = {0.5, 0.5};
    curve(x, y, 2);
    // The curve is clipped to this system's inside, not the first one's.
    ASSERT_EQ(pens.size(), 2u);
    EXPECT_EQ(pens[0].x, px(c.x + 5));
    EXPECT_EQ(pens[1].x, px(c.x + c.w - 6));
    endgrf();
  }
  // The points at -1 and 11 are reported as out of scaling, so the text is not empty; only that
  // report lacks the word Warning.
  EXPECT_EQ(messages.text().find("Warning"), std::string::npos) << messages.text();
}

TEST_F(AxisLayout, BadLengthsAreReportedAndChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(open());
  struct Case {
    int nx, ny;
    const char* report;
  };
  // Each length is checked by itself, so 0 with 2100 gives two lines, yet one bad length also
  // keeps a good 700 from being stored.
  const Case cases[] = {
      {1, 700, " <<<< Warning  11: Axis length < 2 in axslen!   (   1)\n"},
      {800, -3, " <<<< Warning  11: Axis length < 2 in axslen!   (  -3)\n"},
      {2970, 700, " <<<< Warning   2: Incorrect parameter in axslen!   (2970)\n"},
      {0, 2100,
       " <<<< Warning  11: Axis length < 2 in axslen!   (   0)\n"
       " <<<< Warning   2: Incorrect parameter in axslen!   (2100)\n"},
  };
  for (const Case& c : cases) {
    const std::string before = messages.text();
    axslen(c.nx, c.ny);
    EXPECT_EQ(messages.text().substr(before.size()), c.report) << c.nx << " " << c.ny;
    EXPECT_EQ(s->axes.axis_len[kAxisX], 1980);
    EXPECT_EQ(s->axes.axis_len[kAxisY], 1400);
  }
  axslen(2, 2);
  EXPECT_EQ(s->axes.axis_len[kAxisY], 2);
  graf(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  axslen(500, 500);  // inside an axis system: level 2
  EXPECT_NE(messages.text().find("Incorrect level in axslen"), std::string::npos);
  EXPECT_EQ(s->axes.axis_len[kAxisX], 2);
}
