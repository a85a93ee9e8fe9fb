// The axis system: scaling check and levels, the stored mapping, the
// clipping rectangle of its inside and the positions of user values.
#include "lib/axes/axis_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "axes/axis_plot_fixture.h"
#include "lib/core/level.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "support/msg_capture.h"
#include "velmor.h"

namespace {

// The test program's axis system in its 800 x 600 window.
class TestPlotAxes : public AxisPlotTest {
 protected:
  // Position, ticks and tick lengths are set before graf, because graf raises the level to 2 and
  // axspos is refused there. Each group of four graf arguments is begin, end, first label and
  // step.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(open());
    ax2grf();
    ticks(5, "Y");
    ticlen(30, 15);
    axspos(300, 1800);
    graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
    ASSERT_EQ(s->core.level, 2);
  }
};

// An axis of n plot units spans n - 1 steps: 1979 / 10 = 197.9 units per user unit in X and 1399 /
// 2.2 in Y. The far corners follow as 300 + 1979 = 2279 and 1800 - 1399 = 401, since page Y grows
// downwards.
TEST_F(TestPlotAxes, ScalingCornersAndClippingRectangle) {
  const AxesState& a = s->axes;
  EXPECT_DOUBLE_EQ(a.user_scale_x, 197.9);
  EXPECT_DOUBLE_EQ(a.user_scale_y, 1399 / 2.2);
  EXPECT_EQ(a.axis_right_x, 2279);
  EXPECT_EQ(a.axis_top_y, 401);
  const double bounds[4] = {0.0, 10.0, -1.1, 1.1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.scaling_bounds[i], bounds[i]) << i;
  EXPECT_DOUBLE_EQ(s->core.device_scale, 799.0 / 2969.0);
  // With a window device the clipping rectangle lies five plot units inside the axis lines: 300 +
  // 5, 401 + 5, 2279 - 5 and 1800 - 5.
  const int window[4] = {305, 406, 2274, 1795};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.axis_window[i], window[i]) << i;
  EXPECT_EQ(messages.text(), "");
}

// sclpax with 0 narrows clipping to the axis window and with 1 widens it to the page again. Both
// the plot-unit limits in the state and the pixel limits held for the window must follow each
// call.
TEST_F(TestPlotAxes, DrawingInsideSendsTheAxisWindowInPixelsAndRestoresThePage) {
  const WindowGlobals* g = s->window.win_state;
  sclpax(s, 0);
  EXPECT_EQ(s->draw.clip_xmin, 305);
  EXPECT_EQ(s->draw.clip_ymax, 1795);
  // Pixels are plot units times 799 / 2969, rounded: 305 gives 82.08, so 82, and 2274 gives
  // 611.96, so 612.
  EXPECT_EQ((std::vector<int>{g->clip_left, g->clip_top, g->clip_right, g->clip_bottom}),
            (std::vector<int>{82, 109, 612, 483}));
  sclpax(s, 1);
  EXPECT_EQ(s->draw.clip_xmin, 0);
  EXPECT_EQ(s->draw.clip_xmax, 2969);
  EXPECT_EQ(s->draw.clip_ymax, 2099);
  EXPECT_EQ((std::vector<int>{g->clip_left, g->clip_top, g->clip_right, g->clip_bottom}),
            (std::vector<int>{0, 0, 799, 565}));
}

// Results are rounded to the nearest plot unit, and values beyond the scaling are still converted:
// 10.1 gives 300 + 10.1 * 197.9 = 2298.79, so 2299. For Y, 0.9 lies 2.0 above the start, and 1800
// - 2.0 * 1399 / 2.2 = 528.18 gives 528.
TEST_F(TestPlotAxes, PositionsOfUserValues) {
  EXPECT_EQ(nxposn(10.1), 2299);
  EXPECT_EQ(nyposn(1.1), 401);
  EXPECT_EQ(nyposn(0.9), 528);
  EXPECT_EQ(nxposn(0.0), 300);
  EXPECT_EQ(nxposn(10.0), 2279);
  EXPECT_EQ(nyposn(-1.1), 1800);
  const double x = 10.1;
  EXPECT_EQ(nxposn_(&x), 2299);

  // The transform stops at a million plot units; nxposn has no limit.
  double px = 0, py = 0;
  // A hugely negative Y value lands at the positive limit because page Y runs downwards; the
  // qqrel2 call below swaps the signs to reach both negative limits.
  qqpos2(s, 1e9, -1e9, &px, &py);
  EXPECT_EQ(px, 1000000.0);
  EXPECT_EQ(py, 1000000.0);
  qqrel2(s, -1e9, 1e9, &px, &py);
  EXPECT_EQ(px, -1000000.0);
  EXPECT_EQ(py, -1000000.0);
  qqpos2(s, 5.0, 0.0, &px, &py);
  EXPECT_DOUBLE_EQ(px, 300 + 5 * 197.9);
  EXPECT_DOUBLE_EQ(py, 1800 - 1.1 * 1399 / 2.2);
  // The exact position, about 1.98e11, does not fit an int, so the result is held at the largest
  // int.
  EXPECT_EQ(nxposn(1e9), std::numeric_limits<int>::max());
}

TEST_F(TestPlotAxes, SecondAxisSystemNeedsEndgrf) {
  graf(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  axspos(100, 100);
  // The end value is still 10, which shows that the refused graf stored nothing.
  EXPECT_EQ(s->axes.xe, 10.0);
  endgrf();
  EXPECT_EQ(s->core.level, 1);
  // endgrf has closed the axis system, so nxposn warns and returns 0 instead of using the old
  // mapping.
  EXPECT_EQ(nxposn(1.0), 0);
  graf(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  EXPECT_EQ(s->core.level, 2);
  EXPECT_EQ(s->axes.xe, 1.0);
  EXPECT_EQ(messages.text(),
            " <<<< Warning   3: Incorrect level in graf!   (   2)\n"
            " <<<< Warning   3: Incorrect level in axspos!   (   2)\n"
            " <<<< Warning   3: Incorrect level in nxposn!   (   1)\n");
}

// A plot on a file device, which opens no window: level 1 and the default
// page.
class AxisSetup : public ::testing::Test {
 protected:
  // The device is chosen before velini opens the plot. The capture stream is attached only
  // afterwards, so the text compared in the cases starts after initialisation.
  void SetUp() override {
    metafl("gksl");
    velini();
    s = qqgglb();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->core.level, 1);
    s->core.msg_stream = messages.stream();
  }
  // velfin also ends cases that leave an axis system open at level 2. It runs while messages still
  // exists, as members are destroyed only after TearDown.
  void TearDown() override {
    if (s != nullptr && s->core.level != 0) velfin();
  }
  VelState* s = nullptr;
  MsgCapture messages;
};

// Builds the expected line in full, with the number padded to three places: 9 becomes "Warning
// 9:".
std::string warning(int number, const char* text, const char* routine = "graf") {
  char line[160];
  std::snprintf(line, sizeof line, " <<<< Warning %3d: %s in %s!\n", number, text, routine);
  return line;
}

// Startlabel and sign warnings still let the axes be drawn; the other three abort. Within one axis
// the reports come in the order 10, 9, 12, 50, and those for X precede those for Y. Equal ends
// with a positive step also count as a wrong sign, a zero step does not, and a step of 1e-36 is
// treated as zero.
TEST_F(AxisSetup, ScalingCheckWarnsAndAbortsOnlyForZeroRangeOrStep) {
  const std::string w9 = warning(9, "Step equal zero");
  const std::string w10 = warning(10, "Begin and end of scaling are equal");
  const std::string w12 = warning(12, "Startlabel out of scaling");
  const std::string w50 = warning(50, "Incorrect sign for step");
  const std::string w2 = warning(2, "Incorrect parameter");
  const struct {
    double x[4], y[4];
    std::string report;
    bool drawn;
  } cases[] = {
      {{0, 10, 0, 1}, {-1.1, 1.1, -1, 0.5}, "", true},
      {{0, 10, 11, 1}, {0, 1, 0, 1}, w12, true},
      {{0, 10, 0, -1}, {0, 1, 0, 1}, w50, true},
      {{0, 10, -1, -1}, {0, 1, 0, 1}, w12 + w50, true},
      {{10, 0, 10, -1}, {0, 1, 0, 1}, "", true},
      {{10, 0, 11, 1}, {0, 1, 0, 1}, w12 + w50, true},
      {{0, 0, 0, 1}, {0, 1, 0, 1}, w10 + w50, false},
      {{0, 10, 0, 0}, {0, 1, 0, 1}, w9, false},
      {{0, 0, 5, 0}, {0, 1, 0, 1}, w10 + w9 + w12, false},
      {{0, 10, 0, 1}, {1, 1, 1, 0}, w10 + w9, false},
      {{0, 10, 0, 1e-36}, {0, 1, 0, 1}, w9, false},
      {{0, 10, 20, 1}, {0, 0, 0, 1}, w12 + w10 + w50, false},
      // A span beyond the largest double, which would give a scale of 0.
      {{-1.7e308, 1.7e308, 0, 1e307}, {0, 1, 0, 1}, w2, false},
      {{0, 10, 0, 1}, {1.7e308, -1.7e308, 0, -1e307}, w2, false},
  };
  for (const auto& c : cases) {
    // The capture accumulates over all rows, so only the text added by this call is compared.
    const std::string before = messages.text();
    const int vectors = s->draw.vector_count;
    graf(c.x[0], c.x[1], c.x[2], c.x[3], c.y[0], c.y[1], c.y[2], c.y[3]);
    EXPECT_EQ(messages.text().substr(before.size()), c.report) << c.x[0] << " " << c.x[1];
    EXPECT_EQ(s->core.level, c.drawn ? 2 : 1) << c.x[0] << " " << c.x[1];
    if (!c.drawn) {
      EXPECT_EQ(s->draw.vector_count, vectors) << c.x[0] << " " << c.x[1];
    }
    if (c.drawn) {
      EXPECT_EQ(s->axes.xe, c.x[1]);
      // Returns to level 1; otherwise the next row would get a level warning instead of its
      // scaling check.
      endgrf();
    }
  }
  // A failed graf stores nothing: the last successful scaling is kept.
  EXPECT_EQ(s->axes.xa, 10.0);
  // 10 and 11 come from the sixth row, {10, 0, 11, 1}, the last one drawn; the eight rows after it
  // abort. The start label is stored as given although it lies outside the scaling.
  EXPECT_EQ(s->axes.xor_, 11.0);
}

// Puts each of the three bad values in each argument position, 24 calls in all. The exact
// comparison also rules out additional scaling warnings.
TEST_F(AxisSetup, NonFiniteArgumentAbortsWithOneWarning) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int i = 0; i < 8; ++i) {
    for (const double bad : {nan, inf, -inf}) {
      double v[8] = {0, 10, 0, 1, -1.1, 1.1, -1, 0.5};
      v[i] = bad;
      const std::string before = messages.text();
      const int vectors = s->draw.vector_count;
      graf(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
      EXPECT_EQ(messages.text().substr(before.size()), warning(2, "Incorrect parameter"))
          << "argument " << i + 1 << " = " << bad;
      EXPECT_EQ(s->core.level, 1) << "argument " << i + 1 << " = " << bad;
      EXPECT_EQ(s->draw.vector_count, vectors) << "argument " << i + 1 << " = " << bad;
    }
  }
  // A valid call still succeeds after the rejected ones, and its vectors show that the counter
  // compared above does move when axes are drawn.
  graf(0, 10, 0, 1, -1.1, 1.1, -1, 0.5);
  EXPECT_EQ(s->core.level, 2);
  EXPECT_GT(s->draw.vector_count, 0);
}

// The scale takes its sign from end minus begin, 1979 / -10 = -197.9, while the bounds are sorted.
// The begin value stays at the axis origin, so 10 maps to the left end; without axspos that origin
// is (494, 1799).
TEST_F(AxisSetup, DescendingAxisHasNegativeScaleAndAscendingBounds) {
  graf(10.0, 0.0, 10.0, -2.0, 1.0, -1.0, 1.0, -0.5);
  const AxesState& a = s->axes;
  EXPECT_DOUBLE_EQ(a.user_scale_x, -197.9);
  EXPECT_DOUBLE_EQ(a.user_scale_y, -1399 / 2.0);
  EXPECT_EQ((std::vector<double>(a.scaling_bounds, a.scaling_bounds + 4)),
            (std::vector<double>{0.0, 10.0, -1.0, 1.0}));
  EXPECT_EQ(nxposn(10.0), 494);
  EXPECT_EQ(nxposn(0.0), 494 + 1979);
  EXPECT_EQ(nyposn(1.0), 1799);
  EXPECT_EQ(nyposn(-1.0), 1799 - 1399);
  // File devices keep the window one plot unit inside the axis lines.
  EXPECT_EQ((std::vector<int>(a.axis_window, a.axis_window + 4)),
            (std::vector<int>{495, 401, 2472, 1798}));
  EXPECT_EQ(messages.text(), "");
}

// The page edges 0 and 2969 are accepted. A call with one bad coordinate stores neither, and one
// with two bad coordinates reports just the first.
TEST_F(AxisSetup, AxsposChecksThePageAndKeepsThePositionOnError) {
  axspos(3000, 100);
  axspos(100, 2100);
  axspos(-1, 5000);
  EXPECT_EQ(s->axes.axis_pos_x, 494);
  EXPECT_EQ(s->axes.axis_pos_y, 1799);
  axspos(2969, 0);
  EXPECT_EQ(s->axes.axis_pos_x, 2969);
  EXPECT_EQ(s->axes.axis_pos_y, 0);
  const int nx = 12, ny = 34;
  axspos_(&nx, &ny);
  EXPECT_EQ(s->axes.axis_pos_x, 12);
  EXPECT_EQ(s->axes.axis_pos_y, 34);
  EXPECT_EQ(messages.text(),
            " <<<< Warning   2: Incorrect parameter in axspos!   (3000)\n"
            " <<<< Warning   2: Incorrect parameter in axspos!   (2100)\n"
            " <<<< Warning   2: Incorrect parameter in axspos!   (  -1)\n");
}

// The axis would reach 100 - 1399 = -1299, above the page. Only the clipping rectangle is cut to
// row 0; axis_top_y keeps the negative value, so the mapping is unaffected.
TEST_F(AxisSetup, AxisWindowStaysOnThePage) {
  axspos(0, 100);
  graf(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  const AxesState& a = s->axes;
  EXPECT_EQ((std::vector<int>(a.axis_window, a.axis_window + 4)),
            (std::vector<int>{1, 0, 1978, 99}));
  EXPECT_EQ(a.axis_top_y, 100 - 1399);
}

// Uses no fixture because the calls have to run at level 0, before velini.
TEST(AxisLevels, RoutinesOutsideTheirLevelsWarnAndDoNothing) {
  // An earlier case of this process may have left its own stream behind.
  if (VelState* s = qqgglb()) s->core.msg_stream = stdout;
  // The messages must go to stdout for this capture to see them, hence the stream reset before it.
  testing::internal::CaptureStdout();
  graf(0.0, 10.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  EXPECT_EQ(nyposn(1.0), 0);
  endgrf();
  ax2grf();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            " <<<< Warning   3: Incorrect level in graf!   (   0)\n"
            " <<<< Warning   3: Incorrect level in nyposn!   (   0)\n"
            " <<<< Warning   3: Incorrect level in endgrf!   (   0)\n"
            " <<<< Warning   3: Incorrect level in ax2grf!   (   0)\n");
  const VelState* s = qqgglb();
  EXPECT_EQ(s->core.level, 0);
  // The setting made before velini is stored, and velini resets it.
  EXPECT_EQ(s->axes.ax2grf_on, 1);
  metafl("gksl");
  velini();
  EXPECT_EQ(s->axes.ax2grf_on, 0);
  velfin();
}

}  // namespace
