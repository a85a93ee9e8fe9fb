// Segments and symbols at user coordinates, the fixed position (999, 999),
// and data that no transform can place.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "axis_plot_fixture.h"
#include "lib/axes/axis_system.h"

namespace {

class PrimitivePlot : public AxisPlotTest {
 protected:
  // The plus of symbol 3 at size 6 around the pixel (x, y).
  static Pixels plus_at(int x, int y) {
    Pixels out;
    for (int v = y - 3; v <= y + 3; ++v)
      for (int u = x - 3; u <= x + 3; ++u)
        if (u == x || v == y) out.emplace_back(u, v);
    return out;
  }

  Pixels marked_near(int x, int y) { return marked(x - 10, y - 10, x + 11, y + 11, kWhite); }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST_F(PrimitivePlot, SegmentIsOnTheDeviceWhenRlineReturns) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double x1 = 1.0, y1 = 0.5, x2 = 2.0, y2 = -0.5;
  rline_(&x1, &y1, &x2, &y2);
  EXPECT_EQ(s->draw.buf_count, 0);
  // (1, 0.5) is plot (497.9, 1800 - 1.6 x 635.9...) = (497.9, 782.54...).
  EXPECT_EQ(pens, std::vector<PenCommand>({{px(497.9), px(782.545), kPenMove, 255},
                                           {px(695.8), px(1418.45), kPenDraw, 255}}));
  EXPECT_EQ(messages.text(), "");
}

// The test plot's symbols: one window call each, at the rounded plot position.
TEST_F(PrimitivePlot, SymbolAtADataPoint) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  hsymbl(24);
  const int nsym = 3;
  const double x = 5.0, y = std::sin(5.0);
  rlsymb_(&nsym, &x, &y);
  EXPECT_TRUE(pens.empty());
  double ux = 0.0, uy = 0.0;
  qqpos2(s, x, y, &ux, &uy);
  const int cx = px(jqqrnd(ux)), cy = px(jqqrnd(uy));
  EXPECT_EQ(marked_near(cx, cy), plus_at(cx, cy));
  EXPECT_EQ(messages.text(), "");
}

// (999, 999) is a plot position taken as it is, without a report, even
// though it lies far outside this scaling; a point just beside it is data.
TEST_F(PrimitivePlot, SymbolAtTheFixedPosition) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  hsymbl(24);
  rlsymb(3, 999.05, 998.95);
  EXPECT_EQ(messages.text(), "");
  EXPECT_EQ(marked_near(px(999), px(999)), plus_at(px(999), px(999)));

  rlsymb(3, 999.2, 999.0);
  EXPECT_EQ(messages.text().rfind(" <<<< (999.200000 / 999.000000) out of axis scaling!\n", 0), 0u);
  EXPECT_TRUE(pens.empty());  // far outside: the clipping leaves nothing
}

// Whatever the data, nothing reaches the window outside the axis window and
// no point without a position is drawn.
TEST_F(PrimitivePlot, UnplaceableDataStaysInsideTheAxisWindow) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double big = std::numeric_limits<double>::max();
  const double values[] = {kNaN, kInf, -kInf, 1e308, -1e308, big, -big, 1e9, 5.0, 0.0};
  s->core.msg_unit = 0;
  for (double a : values) {
    for (double b : values) {
      const double x[4] = {a, 5.0, b, a};
      const double y[4] = {0.0, b, a, 0.5};
      curve(x, y, 4);
      rline(a, b, 5.0, 0.0);
      rline(5.0, 0.0, b, a);
      rlsymb(3, a, b);
    }
  }
  ASSERT_FALSE(pens.empty());
  for (const PenCommand& p : pens) {
    EXPECT_GE(p.x, kLeft);
    EXPECT_LE(p.x, kRight);
    EXPECT_GE(p.y, kTop);
    EXPECT_LE(p.y, kBottom);
  }
}

TEST_F(PrimitivePlot, SymbolAtANanPointIsNotDrawn) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  // Put the corner of the page inside the axis window, where a point without
  // a position would land if it were rounded.
  s->axes.axis_window[0] = 0;
  s->axes.axis_window[1] = 0;
  rlsymb(3, kNaN, 0.0);
  rlsymb(3, 0.0, kNaN);
  EXPECT_TRUE(pens.empty());
  EXPECT_TRUE(marked(0, 0, 20, 20, kWhite).empty());
  EXPECT_EQ(messages.text(), "");
}

// The test program's data: x up to exactly 10.0 lies on the scaling's end,
// so neither its 100 symbols nor its 99 segments are reported, and each
// segment is on the device when its call returns.
TEST_F(PrimitivePlot, TestPlotDataLieInsideTheScaling) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  hsymbl(24);
  double x[100], y[100];
  for (int i = 1; i <= 100; ++i) x[i - 1] = i * 0.1;
  for (int i = 0; i < 100; ++i) rlsymb(3, x[i], std::sin(x[i]));
  for (int i = 0; i < 100; ++i)
    y[i] = std::sin(x[i]) * 0.30000001192092896 + std::cos(x[i]) * 0.699999988079071;
  for (int i = 0; i < 99; ++i) {
    pens.clear();
    rline(x[i], y[i], x[i + 1], y[i + 1]);
    ASSERT_EQ(pens.size(), 2u) << i;
    EXPECT_EQ(pens[0].pen, kPenMove) << i;
    EXPECT_EQ(pens[1].pen, kPenDraw) << i;
  }
  EXPECT_EQ(messages.text(), "");
}
