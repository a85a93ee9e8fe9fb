// Grid plots under unusual scales: axes that run downwards, grids whose
// coordinates fall, values and coordinates near the ends of the double
// range. The same picture comes out in every direction, and values whose
// differences overflow still find their places and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axes/axis_plot_fixture.h"
#include "lib/axes/axis_system.h"
#include "velmor.h"

namespace {

class UnusualGrid : public AxisPlotTest {
 protected:
  int plot_x(double u) const {
    double x = 0.0, y = 0.0;
    qqpos2(s, u, 0.0, &x, &y);
    return px(x);
  }
  // The colour-table index a fraction t (0..1) of the way through the
  // table, counted in equal parts as values map onto it.
  int index_at(double t) const {
    const int first = s->draw.colour_min, count = s->draw.colour_max - first + 1;
    return first + static_cast<int>(t * count);
  }
  int middle_row() const { return (kTop + kBottom) / 2; }
};

// A ramp over two grid columns: z runs from z0 at x0 to z1 at x1, the same
// along Y; it is 0 half way.
struct Ramp {
  const char* what;
  double axis_x[4], axis_y[4];
  double x0, x1, z0, z1;
};

const Ramp kRamps[] = {
    {"rising axes and grid", {0, 10, 0, 2}, {-1.1, 1.1, -1, 0.5}, 0, 10, -1, 1},
    {"falling axes", {10, 0, 10, -2}, {1.1, -1.1, 1, -0.5}, 0, 10, -1, 1},
    {"a falling grid", {0, 10, 0, 2}, {-1.1, 1.1, -1, 0.5}, 10, 0, 1, -1},
    {"falling axes and grid", {10, 0, 10, -2}, {1.1, -1.1, 1, -0.5}, 10, 0, 1, -1},
    {"values whose difference overflows", {0, 10, 0, 2}, {-1.1, 1.1, -1, 0.5}, 0, 10, -1.7e308,
     1.7e308},
    {"tiny values", {0, 10, 0, 2}, {-1.1, 1.1, -1, 0.5}, 0, 10, -1e-300, 1e-300},
    {"huge coordinates", {-1e300, 1e300, -1e300, 5e299}, {-1.1, 1.1, -1, 0.5}, -1e300, 1e300, -1,
     1},
};

}  // namespace

// The line of level 0 stands half way along the ramp; the lower and the
// upper region fill their halves in the colours of their middles (a quarter
// and three quarters of the table); an image of two cells shows the ends of
// the table.
TEST_F(UnusualGrid, RampsComeOutTheSameInEveryDirectionAndScale) {
  ASSERT_NO_FATAL_FAILURE(open());
  axspos(300, 1800);
  for (const Ramp& r : kRamps) {
    SCOPED_TRACE(r.what);
    graf(r.axis_x[0], r.axis_x[1], r.axis_x[2], r.axis_x[3], r.axis_y[0], r.axis_y[1], r.axis_y[2],
         r.axis_y[3]);
    ASSERT_EQ(s->core.level, 2) << messages.text();
    erase();
    flush();
    pens.clear();
    const double x[] = {r.x0, r.x1}, y[] = {-1.1, 1.1}, z[] = {r.z0, r.z1, r.z0, r.z1};
    const double levels[] = {r.z0 < r.z1 ? r.z0 : r.z1, 0.0, r.z0 < r.z1 ? r.z1 : r.z0};
    // Quarter way from the lower and from the higher end of the ramp.
    const double half = r.x0 / 2 + r.x1 / 2, near0 = r.x0 + (half - r.x0) / 2,
                 near1 = r.x1 + (half - r.x1) / 2;
    const double low = r.z0 < r.z1 ? near0 : near1, high = r.z0 < r.z1 ? near1 : near0;

    conlin(x, 2, y, 2, z, &levels[1], 1);
    flush();
    EXPECT_FALSE(pens.empty());
    for (const PenCommand& p : pens) EXPECT_EQ(p.x, plot_x(half));

    confil(x, 2, y, 2, z, levels, 3);
    flush();
    EXPECT_EQ(pixel(plot_x(low), middle_row()), table_colour(index_at(0.25)));
    EXPECT_EQ(pixel(plot_x(high), middle_row()), table_colour(index_at(0.75)));

    colimg(z, 2, 1, r.x0, r.x1, -1.1, 1.1);
    flush();
    EXPECT_EQ(pixel(plot_x(low), middle_row()), table_colour(s->draw.colour_min));
    EXPECT_EQ(pixel(plot_x(high), middle_row()), table_colour(s->draw.colour_max));
    endgrf();
  }
  EXPECT_EQ(s->core.warning_count, 0) << messages.text();
}

// Grid steps below the precision of the coordinates make them repeat: the
// grid is refused with a warning, not drawn folded.
TEST_F(UnusualGrid, StepsLostToPrecisionAreRefused) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double x[] = {5.0, 5.0 + 1e-300, 5.0 + 2e-300}, y[] = {-1.0, 0.0, 1.0};
  const double z[9] = {0, 1, 2, 0, 1, 2, 0, 1, 2}, levels[] = {0.5, 1.5};
  conlin(x, 3, y, 3, z, levels, 2);
  confil(x, 3, y, 3, z, levels, 2);
  surmsh(x, 3, y, 3, z);
  qqstrk(s);
  EXPECT_TRUE(pens.empty());
  const std::string& text = messages.text();
  EXPECT_NE(text.find("Warning   2: Incorrect parameter in conlin"), std::string::npos) << text;
  EXPECT_NE(text.find("Warning   2: Incorrect parameter in confil"), std::string::npos) << text;
}
