// Curves: drawing inside the axis system, their legend record, and the
// arguments that draw nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "axis_plot_fixture.h"
#include "lib/axes/axis_system.h"
#include "lib/draw/linestyle.h"

namespace {

class CurvePlot : public AxisPlotTest {};

}  // namespace

// The test plot's cosine: 100 points, one polyline of 99 draws, handed to the
// device before curve returns, through the by-reference entry point.
TEST_F(CurvePlot, TestPlotCosineIsOnePolylineOnTheDevice) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  double x[100], y[100];
  for (int i = 1; i <= 100; ++i) {
    x[i - 1] = i * 0.1;
    y[i - 1] = std::cos(x[i - 1]);
  }
  const int n = 100;
  curve_(x, y, &n);
  EXPECT_EQ(s->draw.buf_count, 0);
  ASSERT_EQ(pens.size(), 100u);
  EXPECT_EQ(pens[0].pen, kPenMove);
  for (int i = 0; i < 99; ++i) {
    double ux = 0.0, uy = 0.0;
    qqrel2(s, x[i], y[i], &ux, &uy);
    EXPECT_EQ(pens[i].x, px(ux)) << i;
    EXPECT_EQ(pens[i].y, px(uy)) << i;
    if (i > 0) {
      EXPECT_EQ(pens[i].pen, kPenDraw) << i;
    }
  }
  // x = 10 is the right end of the X axis, just outside the axis window:
  // the last segment ends at the window's edge.
  EXPECT_EQ(pens[99].pen, kPenDraw);
  EXPECT_EQ(pens[99].x, kRight);
  EXPECT_EQ(messages.text(), "");
  // The clipping window of the page is back.
  EXPECT_EQ(s->draw.clip_xmax, 2969);
}

// A point at x = 11 on the axis from 0 to 10 is reported, and the segments to
// it end at the right edge of the axis window.
TEST_F(CurvePlot, PointOutsideTheScalingIsReportedAndCut) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double x[3] = {9.0, 11.0, 9.0};
  const double y[3] = {0.5, 0.5, 0.0};
  curve(x, y, 3);
  EXPECT_EQ(messages.text(), " <<<< (11.000000 / 0.500000) out of axis scaling!\n");
  EXPECT_EQ(s->core.warning_count, 0);
  ASSERT_EQ(pens.size(), 4u);
  EXPECT_EQ(pens[1].pen, kPenDraw);
  EXPECT_EQ(pens[1].x, px(2274));
  EXPECT_EQ(pens[2].pen, kPenMove);
  EXPECT_EQ(pens[2].x, px(2274));
  EXPECT_EQ(pens[3].x, px(300 + 9 * 197.9));
}

TEST_F(CurvePlot, TwoCurvesAreRecordedAsLegendLinesOneAndTwo) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double x[2] = {1.0, 2.0}, y[2] = {0.0, 0.5};
  color("orange");
  const int orange = s->draw.current_colour;
  curve(x, y, 2);
  setrgb(0.4, 0.8, 0.3);
  dash();
  curve(x, y, 2);

  const LegendState& g = s->legend;
  EXPECT_EQ(g.legend_curves, 2);
  EXPECT_EQ(s->axes.legend_curve_no, 3);
  EXPECT_EQ(s->axes.legend_record, 1);
  EXPECT_EQ(g.legpat_type[0], 0);
  EXPECT_EQ(g.legpat_dash[0].count, 1);
  EXPECT_EQ(g.legpat_colour[0], orange);
  EXPECT_EQ(g.legpat_type[1], 2);
  EXPECT_EQ(g.legpat_dash[1].count, s->draw.pattern_len);
  EXPECT_EQ(std::vector<int>(g.legpat_dash[1].lengths, g.legpat_dash[1].lengths + 2),
            std::vector<int>(s->draw.pattern, s->draw.pattern + 2));
  EXPECT_EQ(g.legpat_colour[1], 0x01000000 | (77 << 16) | (204 << 8) | 102);
  for (int e = 0; e < 2; ++e) {
    EXPECT_EQ(g.legpat_symbol[e], -1);
    EXPECT_EQ(g.legpat_thick[e], 1);
    EXPECT_EQ(g.legpat_symclr[e], -1);
    EXPECT_EQ(g.legpat_pattern[e], -1);
  }
  EXPECT_EQ(s->draw.current_colour, g.legpat_colour[1]);  // curve changes no colour
}

// Patterns set by the caller stay; curves past the table's 30 lines only count.
TEST_F(CurvePlot, LegendRecordKeepsCallerPatternsAndTheTable) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double x[2] = {1.0, 2.0}, y[2] = {0.0, 0.5};
  s->legend.legpat_used = 1;
  s->legend.legpat_colour[0] = 77;
  curve(x, y, 2);
  EXPECT_EQ(s->legend.legpat_colour[0], 77);
  EXPECT_EQ(s->legend.legend_curves, 0);
  EXPECT_EQ(s->axes.legend_curve_no, 2);

  s->legend.legpat_used = 0;
  s->axes.legend_curve_no = 31;
  curve(x, y, 2);
  EXPECT_EQ(s->legend.legend_curves, 31);
  EXPECT_EQ(s->axes.legend_curve_no, 32);
  s->axes.legend_curve_no = std::numeric_limits<int>::max();
  curve(x, y, 2);
  EXPECT_EQ(s->axes.legend_curve_no, std::numeric_limits<int>::max());
}

TEST_F(CurvePlot, TooFewPointsOrMissingArraysWarnAndDrawNothing) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double x[2] = {1.0, 2.0}, y[2] = {0.0, 0.5};
  const struct {
    const double* x;
    const double* y;
    int n;
  } cases[] = {{x, y, 1}, {x, y, 0}, {x, y, -7}, {nullptr, y, 2}, {x, nullptr, 2}};
  for (const auto& c : cases) curve(c.x, c.y, c.n);
  const std::string line = " <<<< Warning   2: Incorrect parameter in curve!\n";
  EXPECT_EQ(messages.text(), line + line + line + line + line);
  EXPECT_TRUE(pens.empty());
  EXPECT_EQ(s->axes.legend_curve_no, 1);
  EXPECT_EQ(s->legend.legend_curves, 0);
}

TEST_F(CurvePlot, OutsideAnAxisSystemNothingIsDrawn) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  s->core.level = 1;
  const double x[2] = {1.0, 2.0}, y[2] = {0.0, 0.5};
  curve(x, y, 2);
  rline(1.0, 0.0, 2.0, 0.5);
  rlsymb(3, 1.0, 0.0);
  EXPECT_EQ(messages.text(), " <<<< Warning   3: Incorrect level in curve!   (   1)\n"
                             " <<<< Warning   3: Incorrect level in rline!   (   1)\n"
                             " <<<< Warning   3: Incorrect level in rlsymb!   (   1)\n");
  EXPECT_TRUE(pens.empty());
  EXPECT_EQ(s->axes.legend_curve_no, 1);
}

// Thick curves: pass j is offset by 0, +1, -1, ... plot units and restarts the
// pattern; the offset is cleared afterwards.
TEST_F(CurvePlot, ThickCurveIsDrawnInOffsetPasses) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  s->axes.curve_thick = 3;
  s->core.device_scale = 1.0;  // one pixel per plot unit shows the offsets
  const double x[2] = {1.0, 2.0}, y[2] = {0.0, 0.0};
  curve(x, y, 2);
  const int y0 = jqqrnd(1800 - 1.1 * s->axes.user_scale_y);
  ASSERT_EQ(pens.size(), 6u);
  for (int j = 0; j < 3; ++j) {
    const int offset_y = y0 - (j == 0 ? 0 : j == 1 ? 1 : -1);  // positive offsets lie upwards
    EXPECT_EQ(pens[2 * j].pen, kPenMove) << j;
    EXPECT_EQ(pens[2 * j].y, offset_y) << j;
    EXPECT_EQ(pens[2 * j + 1].y, offset_y) << j;
  }
  EXPECT_EQ(s->draw.line_offset, 0.0);
}

// A curve of several passes keeps the directions of its segments for its
// later passes; the pen commands are those of passes that each work them
// out, as connqq does for any line: solid and dashed, a dense curve whose
// points are about a pixel apart and that leaves the axis window.
TEST_F(CurvePlot, PassesThatShareTheirDirectionsDrawWhatSeparatePassesDraw) {
  struct Case {
    int thick;
    std::vector<int> pattern;
  };
  const Case cases[] = {{5, {1}}, {3, {10, 10}}, {4, {30, 15, 10, 15}}};
  std::vector<double> x, y;
  for (int i = 0; i < 3000; ++i) {
    x.push_back(5.0 + 5.3 * std::sin(0.011 * i + 0.3));
    y.push_back(1.05 * std::sin(0.017 * i));
  }
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(open_axis_system());
    qqlpat(s, c.pattern.data(), static_cast<int>(c.pattern.size()));
    s->axes.curve_thick = c.thick;
    const int before = s->draw.vector_count;
    curve(x.data(), y.data(), static_cast<int>(x.size()));
    const auto shared = pens;
    const int shared_vectors = s->draw.vector_count;
    pens.clear();
    sclpax(s, 0);
    for (int j = 1; j <= c.thick; ++j) {
      s->draw.line_offset = jqqoff(j);
      inityp(s);
      for (std::size_t i = 0; i < x.size(); ++i) {
        double ux = 0.0, uy = 0.0;
        qqrel2(s, x[i], y[i], &ux, &uy);
        if (i == 0) {
          strtqq(s, ux, uy);
        } else {
          connqq(s, ux, uy);
        }
      }
    }
    s->draw.line_offset = 0.0;
    qqstrk(s);
    sclpax(s, 1);
    EXPECT_EQ(s->draw.vector_count - shared_vectors, shared_vectors - before) << c.thick;
    ASSERT_EQ(pens.size(), shared.size()) << c.thick << " passes";
    for (std::size_t i = 0; i < pens.size(); ++i) {
      ASSERT_TRUE(pens[i].x == shared[i].x && pens[i].y == shared[i].y && pens[i].pen == shared[i].pen)
          << c.thick << " passes, command " << i;
    }
    velfin();
    win::desktop::reset_for_tests();
  }
}
