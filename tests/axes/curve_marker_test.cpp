// Curve settings: the thickness of curves and their markers, drawn and
// recorded for the legend.
#include <gtest/gtest.h>

#include "axis_plot_fixture.h"
#include "lib/axes/axis_system.h"
#include "lib/window/window.h"

namespace {

class CurveMarkers : public AxisPlotTest {
 protected:
  bool ink_at(double x, double y) {
    double ux = 0.0, uy = 0.0;
    qqrel2(s, x, y, &ux, &uy);
    qqwdrw(s, 0, 0, kPenFlush);
    return pixel(px(ux), px(uy)) != kWhite;
  }
};

}  // namespace

// Symbols at points 0, 10, 20, 30 of a curve of 31 points, with and without
// the line, and the legend record of each.
TEST_F(CurveMarkers, SymbolsAtEveryNthPointWithOrWithoutTheLine) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  double x[31], y[31];
  for (int i = 0; i < 31; ++i) {
    x[i] = 1.0 + 0.25 * i;
    y[i] = 0.0;
  }
  hsymbl(60);
  for (const bool with_line : {false, true}) {
    SCOPED_TRACE(with_line);
    erase();
    crvmrk(21, 10, with_line ? "line" : "noline");
    curve(x, y, 31);
    for (int i : {0, 10, 20, 30}) EXPECT_TRUE(ink_at(x[i], 0.0)) << i;
    EXPECT_EQ(ink_at(x[5], 0.0), with_line);
    EXPECT_FALSE(ink_at(x[5], 0.1));
    const int entry = with_line ? 1 : 0;
    EXPECT_EQ(s->legend.legpat_symbol[entry], 21);
    EXPECT_EQ(s->legend.legpat_type[entry], with_line ? 0 : -1);
  }
  crvmrk(-1, 1, "line");  // markers off again
  erase();
  curve(x, y, 31);
  EXPECT_EQ(s->legend.legpat_symbol[2], -1);
  EXPECT_FALSE(ink_at(x[10], 0.1));
  EXPECT_EQ(s->core.warning_count, 0);
}

TEST_F(CurveMarkers, ThicknessIsSetAndRecordedAndBadSettingsChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  crvthk(3);
  s->core.device_scale = 1.0;  // one pixel per plot unit: three passes of one move and draw
  const double x[2] = {1.0, 2.0}, y[2] = {0.0, 0.0};
  curve(x, y, 2);
  EXPECT_EQ(pens.size(), 6u);
  EXPECT_EQ(s->legend.legpat_thick[0], 3);
  crvmrk(5, 2, "noline");
  crvthk(0);
  crvthk(501);
  crvmrk(24, 1, "line");
  crvmrk(3, 0, "line");
  crvmrk(3, 1, "dots");
  crvmrk_(nullptr, nullptr, "line", 4);
  EXPECT_EQ(s->core.warning_count, 6);
  EXPECT_EQ(s->axes.curve_thick, 3);
  EXPECT_EQ(s->axes.curve_marker, 5);
  EXPECT_EQ(s->axes.curve_marker_step, 2);
  EXPECT_EQ(s->axes.curve_line_on, 0);
}
