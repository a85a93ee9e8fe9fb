// Error bars: the bar and its caps in both directions, asymmetric errors,
// bars cut to the axis system, and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "axes/axis_plot_fixture.h"
#include "lib/axes/axis_system.h"

namespace {

class ErrorBars : public AxisPlotTest {
 protected:
  // The pen commands as "M x,y" and "D x,y" items.
  std::string commands() {
    std::string text;
    for (const PenCommand& p : pens) {
      if (!text.empty()) text += ' ';
      text += (p.pen == kPenMove ? "M" : "D") + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    return text;
  }
  std::string at(double ux, double uy, double dx = 0.0, double dy = 0.0) {
    double x = 0.0, y = 0.0;
    qqpos2(s, ux, uy, &x, &y);
    return std::to_string(px(x + dx)) + "," + std::to_string(px(y + dy));
  }
};

}  // namespace

TEST_F(ErrorBars, BarsRunFromValueLessLowerToValuePlusUpperWithCaps) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double x[] = {5.0}, y[] = {0.0}, lo[] = {0.5}, hi[] = {0.25};
  errcap(40);
  errbar(x, y, lo, hi, 1);
  // A solid bar is one polyline: the lower cap, back to the bar's end, the
  // bar, and the upper cap from its left end.
  EXPECT_EQ(commands(), "M" + at(5, -0.5, -20) + " D" + at(5, -0.5, 20) + " D" + at(5, -0.5) +
                            " D" + at(5, 0.25) + " D" + at(5, 0.25, -20) + " D" +
                            at(5, 0.25, 20));
  pens.clear();
  dash();  // a dashed bar and its caps are three lines, each dashed from its start
  errbar(x, y, lo, hi, 1);
  EXPECT_EQ(pens.front().x, px(nxposn(5.0)));
  EXPECT_EQ(pens.front().pen, kPenMove);
  solid();
  pens.clear();
  errcap(0);
  errhbr(x, y, lo, lo, 1);  // symmetric: one array twice
  EXPECT_EQ(commands(), "M" + at(4.5, 0) + " D" + at(5.5, 0));
  pens.clear();
  errcap(20);
  errhbr(x, y, lo, hi, 1);
  EXPECT_EQ(commands(), "M" + at(4.5, 0, 0, -10) + " D" + at(4.5, 0, 0, 10) + " D" + at(4.5, 0) +
                            " D" + at(5.25, 0) + " D" + at(5.25, 0, 0, -10) + " D" +
                            at(5.25, 0, 0, 10));
  EXPECT_EQ(s->core.warning_count, 0);
}

// A bar that leaves the axis system ends at its edge; a point without a
// position draws no bar.
TEST_F(ErrorBars, BarsAreCutToTheAxisSystem) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double x[] = {5.0, nan}, y[] = {1.0, 0.0}, e[] = {0.5, 0.5};
  errcap(0);
  errbar(x, y, e, e, 2);
  ASSERT_EQ(pens.size(), 2u);
  EXPECT_EQ(pens[1].y, kTop);
  EXPECT_EQ(s->core.warning_count, 0);
}

// On a logarithmic axis a bar whose lower end it cannot show runs from the
// axis's lower end, without a cap there, and warns once per call; a point
// it cannot show leaves its whole bar out.
TEST_F(ErrorBars, OnALogarithmicAxisALowerEndBelowZeroIsHeldToTheAxis) {
  ASSERT_NO_FATAL_FAILURE(open());
  ax2grf();
  scltyp("log", "xy");
  axspos(300, 1800);
  graf(1.0, 1000.0, 1.0, 1.0, 1.0, 1000.0, 1.0, 1.0);
  ASSERT_EQ(s->core.level, 2);
  qqstrk(s);
  pens.clear();
  const double x[] = {10.0, 100.0}, y[] = {10.0, 0.0}, lo[] = {20.0, 1.0}, hi[] = {90.0, 1.0};
  errcap(40);
  errbar(x, y, lo, hi, 2);
  // The held end lies on the axis, at the edge of the axis window.
  const std::string bottom = std::to_string(px(nxposn(10.0))) + "," + std::to_string(kBottom);
  const std::string left = std::to_string(kLeft) + "," + std::to_string(px(nyposn(10.0)));
  EXPECT_EQ(commands(), "M" + bottom + " D" + at(10, 100) + " D" + at(10, 100, -20) + " D" +
                            at(10, 100, 20));
  EXPECT_EQ(s->core.warning_count, 1);
  pens.clear();
  errhbr(y, x, lo, hi, 2);  // the point (0, 100) has no position
  EXPECT_EQ(commands(), "M" + left + " D" + at(100, 10) + " D" + at(100, 10, 0, -20) +
                            " D" + at(100, 10, 0, 20));
  EXPECT_EQ(s->core.warning_count, 2);
  pens.clear();
  dash();
  errbar(x, y, lo, hi, 1);  // dashed: the bar and its upper cap only
  solid();
  EXPECT_EQ(pens.front().x, px(nxposn(10.0)));
  EXPECT_EQ(pens.front().y, kBottom);
  for (const PenCommand& p : pens)  // no cap along the axis
    EXPECT_FALSE(p.y == kBottom && p.x != pens.front().x) << commands();
  EXPECT_EQ(s->core.warning_count, 3);
  // A point at 0 or below on either axis leaves its bar out and warns
  // once per call, with no lower end held.
  errcap(0);
  const double one[] = {1.0, 1.0};
  for (const bool x_axis : {false, true}) {
    SCOPED_TRACE(x_axis ? "point at x = 0" : "point at y = 0");
    pens.clear();
    const int warnings = s->core.warning_count;
    if (x_axis)
      errbar(y, x, one, one, 2);  // the points (10, 10) and (0, 100)
    else
      errbar(x, y, one, one, 2);  // the points (10, 10) and (100, 0)
    EXPECT_EQ(commands(), "M" + at(10, 9) + " D" + at(10, 11));
    EXPECT_EQ(s->core.warning_count, warnings + 1);
  }
}

TEST_F(ErrorBars, BadInputWarnsAndDrawsNothing) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double x[] = {1.0, 2.0}, y[] = {0.0, 0.0}, e[] = {0.1, -0.1};
  errbar(x, y, e, e, 2);  // a negative error: warning 1 with its index
  EXPECT_NE(messages.text().find("Warning   1: Negative parameter in errbar!   (   2)"),
            std::string::npos)
      << messages.text();
  errhbr(x, y, e, e, 0);
  errbar(nullptr, y, e, e, 1);
  errcap(-1);
  EXPECT_EQ(s->core.warning_count, 4);
  EXPECT_EQ(s->errorbars.cap_width, 20);
  EXPECT_TRUE(pens.empty());
  endgrf();
  errbar(x, y, x, x, 2);
  EXPECT_EQ(s->core.warning_count, 5);
  EXPECT_TRUE(pens.empty());
}
