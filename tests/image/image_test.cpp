// Colour images and the colour bar in the test window: each pixel takes
// the cell under its centre, values map onto the colour table over a
// range, holes stay transparent, the bar shows the range with its axis,
// and the checks of the routines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "axes/axis_plot_fixture.h"
#include "lib/image/image.h"
#include "lib/run/run.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

const double kNan = std::numeric_limits<double>::quiet_NaN();

class ImagePlot : public AxisPlotTest {
 protected:
  std::size_t after(std::size_t before, const char* text) const {
    return messages.text().find(text, before);
  }
};

}  // namespace

TEST(ColourScale, ValuesMapOntoTheTablesIndicesInEqualParts) {
  VelState s{};
  s.draw.colour_min = 1;
  s.draw.colour_max = 254;
  const ValueRange r{0.0, 254.0};  // one value unit per index
  struct Case {
    double v;
    int index;
  };
  for (const Case c : {Case{0.0, 1}, Case{0.999, 1}, Case{1.0, 2}, Case{253.9, 254},
                       Case{254.0, 254}, Case{-5.0, 1}, Case{1e300, 254}, Case{-INFINITY, 1},
                       Case{kNan, -1}}) {
    EXPECT_EQ(scale_colour(&s, c.v, r), c.index) << c.v;
  }
}

// A 2 x 2 image over the whole axis system: the cell borders lie at x = 5
// and y = 0, which are plot x 1289.5 and plot y 1100.5; a pixel whose
// centre p * 2969 / 799 lies at or past a border belongs to the next cell.
// The cell of a hole shows what was there (white), as does the page just
// outside the axis system.
TEST_F(ImagePlot, EachPixelTakesTheCellUnderItsCentre) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double z[] = {0.0, 1.0, 2.0, kNan};  // row y < 0 first
  colimg(z, 2, 2, 0.0, 10.0, -1.1, 1.1);
  flush();
  const double f = 799.0 / 2969.0;
  const ValueRange range{0.0, 2.0};
  int checked = 0;
  for (int y = kTop - 3; y <= kBottom + 3; ++y) {
    for (int x = kLeft - 3; x <= kRight + 3; ++x) {
      const bool inside = x >= kLeft && x <= kRight && y >= kTop && y <= kBottom;
      // Right of and above the frame (the axes with their ticks are on
      // the other sides).
      const bool outside = (x > kRight + 2 && y >= kTop - 3) || (y < kTop - 2 && x >= kLeft - 3);
      if (!inside && !outside) continue;  // the frame
      win::COLORREF want = kWhite;
      if (inside) {
        const int i = x / f >= 1289.5 ? 1 : 0;
        const int j = y / f >= 1100.5 ? 0 : 1;
        const double v = z[i + 2 * j];
        if (!std::isnan(v)) want = table_colour(scale_colour(s, v, range));
      }
      if (pixel(x, y) != want) {
        ADD_FAILURE() << "pixel " << x << "," << y;
        return;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 190000);
  EXPECT_EQ(s->core.warning_count, 0);
}

// zscale's range holds for images (values beyond it take its ends) and the
// colour bar; without it the bar shows the last plot's range.
TEST_F(ImagePlot, TheColourBarShowsTheRangeBesideTheAxisSystem) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double z[] = {-3.0, 0.5, 9.0};
  zscale(0.0, 1.0);
  colimg(z, 3, 1, 0.0, 10.0, -1.1, 1.1);
  clrbar(0.0, 0.5);
  flush();
  const int row = (kTop + kBottom) / 2;
  EXPECT_EQ(pixel(kLeft + 10, row), table_colour(s->draw.colour_min));
  EXPECT_EQ(pixel(kRight - 10, row), table_colour(s->draw.colour_max));
  // The bar: 120 plot units right of the axis system (which ends at 2279),
  // 60 wide, as high as the axis system, the lowest colour at the bottom.
  // A pixel takes the colour of the value at its centre, 1400 plot units
  // from 0 at the bar's lower edge (plot y 1800.5) to 1 at its upper.
  const int bar = px(2279 + 120 + 30);
  const double f = 799.0 / 2969.0;
  for (int y = px(401) + 1; y < px(1800); ++y) {
    const double v = (1800.5 - y / f) / 1400.0;
    ASSERT_EQ(pixel(bar, y), table_colour(scale_colour(s, v, ValueRange{0.0, 1.0}))) << y;
  }
  // Its labels stand right of it.
  EXPECT_FALSE(marked(px(2279 + 180 + 10), px(401) - 10, px(2279 + 400), px(1800) + 10, kWhite)
                   .empty());
  EXPECT_EQ(s->core.warning_count, 0);
}

// A range whose span overflows still runs through the whole table in the
// image and the bar, from the lowest colour at the bar's bottom to the
// highest at its top. (The bar's axis may warn about such labels.)
TEST_F(ImagePlot, AnImageAndItsBarOfValuesNearTheDoubleRangesEndsSpanTheTable) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double z[] = {-1.7e308, 0.0, 1.7e308};
  colimg(z, 3, 1, 0.0, 10.0, -1.1, 1.1);
  clrbar(-1.5e308, 5e307);
  flush();
  const int row = (kTop + kBottom) / 2, first = s->draw.colour_min, last = s->draw.colour_max;
  EXPECT_EQ(pixel(kLeft + 10, row), table_colour(first));
  EXPECT_EQ(pixel(kRight - 10, row), table_colour(last));
  // Each pixel of the bar at the index of its centre's share of the height.
  const int bar = px(2279 + 120 + 30), count = last - first + 1;
  const double f = 799.0 / 2969.0;
  for (int y = px(401) + 1; y < px(1800); ++y) {
    const double share = (1800.5 - y / f) / 1400.0;
    ASSERT_EQ(pixel(bar, y), table_colour(first + static_cast<int>(share * count))) << y;
  }
  // Cells over a rectangle whose width overflows meet half way, at X = 0:
  // the axis system (0 to 10) lies in the second cell.
  colimg(z, 2, 1, -1.7e308, 1.7e308, -1.1, 1.1);
  flush();
  EXPECT_EQ(pixel(kLeft + 10, row), table_colour(last));
}

// clrpos moves the bar (its corner, width and height) in 2-D and 3-D axis
// systems; the place beside the axis system stays empty; clrpos with no
// width and height, and resall, put the bar back there.
TEST_F(ImagePlot, TheColourBarGoesWhereClrposPutsIt) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  zscale(0.0, 1.0);
  clrpos(2500, 1300, 100, 600);
  clrbar(0.0, 0.5);
  flush();
  const double f = 799.0 / 2969.0;
  for (int y = px(701) + 1; y < px(1300); ++y) {
    const double v = (1300.5 - y / f) / 600.0;
    ASSERT_EQ(pixel(px(2550), y), table_colour(scale_colour(s, v, ValueRange{0.0, 1.0}))) << y;
  }
  // Nothing above or below it, nor in the default place.
  EXPECT_TRUE(marked(px(2505), px(401) - 5, px(2595), px(700) - 1, kWhite).empty());
  EXPECT_TRUE(marked(px(2505), px(1300) + 2, px(2595), px(1800) + 5, kWhite).empty());
  EXPECT_TRUE(marked(px(2279 + 125), px(401), px(2279 + 175), px(1800), kWhite).empty());

  // Inside a 3-D axis system (level 3) as well.
  endgrf();
  graf3d(0.0, 1.0, 0.0, 0.5, 0.0, 1.0, 0.0, 0.5, 0.0, 1.0, 0.0, 0.5);
  ASSERT_EQ(s->core.level, 3);
  clrpos(2500, 2050, 100, 300);
  clrbar(0.0, 0.5);
  flush();
  const int y = px(1900);
  EXPECT_EQ(pixel(px(2550), y),
            table_colour(scale_colour(s, (2050.5 - y / f) / 300.0, ValueRange{0.0, 1.0})));
  EXPECT_EQ(s->core.warning_count, 0);

  const auto expect_beside_axis_system = [&] {
    const BarPlace p = colour_bar_place(s);
    EXPECT_EQ(p.x, s->axes.axis_pos_x + s->axes.axis_len[kAxisX] + 120);
    EXPECT_EQ(p.y, s->axes.axis_pos_y);
    EXPECT_EQ(p.w, 60);
    EXPECT_EQ(p.h, s->axes.axis_len[kAxisY]);
  };
  clrpos(-5, 99999, 0, 0);  // the corner is not used
  expect_beside_axis_system();
  EXPECT_EQ(s->core.warning_count, 0);
  clrpos(2500, 2050, 100, 300);
  resall(s);
  expect_beside_axis_system();
}

TEST_F(ImagePlot, BadImagesRangesAndBarsWarnAndDrawNothing) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const double z[] = {1.0, 2.0};
  struct Case {
    const char* what;
    void (*call)(const double*);
    const char* expected;
  };
  const Case cases[] = {
      {"no columns", [](const double* m) { colimg(m, 0, 2, 0.0, 1.0, 0.0, 1.0); },
       "Warning  30: Incorrect number of points in colimg"},
      {"no matrix", [](const double*) { colimg(nullptr, 2, 1, 0.0, 1.0, 0.0, 1.0); },
       "Warning  30: Incorrect number of points in colimg"},
      {"an empty rectangle", [](const double* m) { colimg(m, 2, 1, 1.0, 1.0, 0.0, 1.0); },
       "Warning   2: Incorrect parameter in colimg"},
      {"a corner that is no number", [](const double* m) { colimg(m, 2, 1, 0.0, 1.0, kNan, 1.0); },
       "Warning   2: Incorrect parameter in colimg"},
      {"a reversed range", [](const double*) { zscale(2.0, 1.0); },
       "Warning   2: Incorrect parameter in zscale"},
      {"a bar with a step of zero", [](const double*) { clrbar(0.0, 0.0); },
       "Warning   9: Step equal zero in clrbar"},
      {"a bar's step that is no number", [](const double*) { clrbar(0.0, kNan); },
       "Warning   2: Incorrect parameter in clrbar"},
      {"a bar's first label that is infinite", [](const double*) { clrbar(INFINITY, 0.5); },
       "Warning   2: Incorrect parameter in clrbar"},
      {"a bar's corner off the page", [](const double*) { clrpos(-1, 1000, 60, 500); },
       "Warning   2: Incorrect parameter in clrpos"},
      {"a bar's corner below the page", [](const double*) { clrpos(100, 2100, 60, 500); },
       "Warning   2: Incorrect parameter in clrpos"},
      {"a bar of no width", [](const double*) { clrpos(100, 1000, 0, 500); },
       "Warning   2: Incorrect parameter in clrpos"},
      {"a bar wider than the page", [](const double*) { clrpos(100, 1000, 2970, 500); },
       "Warning   2: Incorrect parameter in clrpos"},
      {"a bar of height 1", [](const double*) { clrpos(100, 1000, 60, 1); },
       "Warning  11: Axis length < 2 in clrpos"},
      {"a bar higher than the page", [](const double*) { clrpos(100, 1000, 60, 2100); },
       "Warning   2: Incorrect parameter in clrpos"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = messages.text().size();
    c.call(z);
    EXPECT_NE(after(before, c.expected), std::string::npos) << messages.text();
  }
  flush();
  EXPECT_TRUE(marked(kLeft, kTop, kRight + 1, kBottom + 1, kWhite).empty());
  EXPECT_EQ(s->image.scale_set, 0);
  EXPECT_EQ(s->image.bar_set, 0);
  EXPECT_TRUE(pens.empty());
}
