// Surfaces in a three-dimensional axis system on the test window: the mesh
// leaves out the lines a wall hides, filled cells nearer the eye cover
// those behind them from either side, holes stay empty, outlines and the
// colour bar's range, and the checks of the routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "axes/axis_plot_fixture.h"
#include "lib/image/image.h"
#include "lib/threed/threed.h"
#include "lib/window/window.h"
#include "support/convex_hull.h"
#include "velmor.h"

namespace {

const double kNan = std::numeric_limits<double>::quiet_NaN();

class SurfacePlot : public AxisPlotTest {
 protected:
  // A box over 0..4, 0..3 and 0..3 seen from the azimuth at 20 degrees
  // above the XY plane.
  void open_box(double azimuth) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(enter_box(azimuth));
  }
  void enter_box(double azimuth) {
    axspos(400, 1800);
    axslen(1800, 1500);
    view3d(azimuth, 20.0, 8.0);
    graf3d(0.0, 4.0, 0.0, 1.0, 0.0, 3.0, 0.0, 1.0, 0.0, 3.0, 0.0, 1.0);
    ASSERT_EQ(s->core.level, 3);
    qqstrk(s);
    qqwdrw(s, 0, 0, kPenFlush);
    pens.clear();
  }
  win::COLORREF at(double x, double y, double z) const {
    const Projected p = project3(s, x, y, z);
    return pixel(px(p.x), px(p.y));
  }
  win::COLORREF table_colour(double v, const ValueRange& r) const {
    return PlotTest::table_colour(scale_colour(s, v, r));
  }
};

// Rows at y = 0 .. 3; a wall at y = 1.
const double kX[] = {0.0, 1.0, 2.5, 4.0};  // uneven
const double kY[] = {0.0, 1.0, 2.0, 3.0};

std::vector<double> rows(const double (&z)[4]) {
  std::vector<double> m;
  for (double v : z)
    for (int i = 0; i < 4; ++i) m.push_back(v);
  return m;
}

}  // namespace

TEST_F(SurfacePlot, TheMeshLeavesOutTheLinesTheWallHides) {
  struct Case {
    double azimuth;
    double seen_y, hidden_y;  // rows whose middle is seen, hidden
  };
  for (const Case c : {Case{0.0, 0.0, 2.0}, Case{180.0, 3.0, 0.0}}) {
    SCOPED_TRACE(c.azimuth);
    ASSERT_NO_FATAL_FAILURE(open_box(c.azimuth));
    const double wall[4] = {0.0, c.azimuth == 0.0 ? 3.0 : 0.0, c.azimuth == 0.0 ? 0.0 : 3.0, 0.0};
    const std::vector<double> z = rows(wall);
    color("red");
    surmsh(kX, 4, kY, 4, z.data());
    flush();
    const win::COLORREF red = pixel(0, 0) == kWhite ? win::RGB(255, 0, 0) : 0;
    EXPECT_EQ(at(1.75, c.seen_y, 0.0), red);
    EXPECT_EQ(at(1.75, c.hidden_y, 0.0), kWhite);
    EXPECT_EQ(messages.text().find("<<<< Warning"), std::string::npos) << messages.text();
    velfin();
    win::desktop::reset_for_tests();
  }
}

// Rows z = 1, 3, 3, 0: a slope up to a plateau and a slope down behind it.
// From the front the near slope covers the far one, from behind the other
// way round; the cells are painted from the far side to the near one.
TEST_F(SurfacePlot, CellsNearerTheEyeCoverThoseBehind) {
  struct Case {
    double azimuth;
    double probe_y, probe_z;  // middle of the cell that is covered
    double covering;          // mean of the cell that covers it
  };
  for (const Case c : {Case{0.0, 2.5, 1.5, 2.0}, Case{180.0, 0.5, 2.0, 1.5}}) {
    SCOPED_TRACE(c.azimuth);
    ASSERT_NO_FATAL_FAILURE(open_box(c.azimuth));
    const double z4[4] = {1.0, 3.0, 3.0, 0.0};
    const std::vector<double> z = rows(z4);
    zscale(0.0, 3.0);
    surclr(kX, 4, kY, 4, z.data());
    flush();
    EXPECT_EQ(at(1.75, c.probe_y, c.probe_z), table_colour(c.covering, {0.0, 3.0}));
    velfin();
    win::desktop::reset_for_tests();
  }
}

// A cell takes the colour of its corners' mean also where their sum would
// overflow, and a grid given from its far ends colours the same cell alike.
TEST_F(SurfacePlot, CellsOfHugeValuesAndFallingGridsTakeTheirMeansColour) {
  ASSERT_NO_FATAL_FAILURE(open());
  axspos(400, 1800);
  axslen(1800, 1500);
  view3d(30.0, 20.0, 8.0);
  graf3d(0.0, 4.0, 0.0, 1.0, 0.0, 3.0, 0.0, 1.0, -8e307, 8e307, -8e307, 4e307);
  ASSERT_EQ(s->core.level, 3) << messages.text();
  flush();
  const double rising_x[] = {0.0, 4.0}, rising_y[] = {0.0, 3.0};
  const double falling_x[] = {4.0, 0.0}, falling_y[] = {3.0, 0.0};
  const double rising_z[] = {8e307, 8e307, -8e307, 8e307};  // mean 4e307
  const double falling_z[] = {8e307, -8e307, 8e307, 8e307};  // the same corners
  const ValueRange range{-8e307, 8e307};
  double cx = 0.0, cy = 0.0;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      const Projected p = project3(s, rising_x[i], rising_y[j], rising_z[i + 2 * j]);
      cx += p.x / 4.0;
      cy += p.y / 4.0;
    }
  surclr(rising_x, 2, rising_y, 2, rising_z);
  flush();
  const int three_quarters = s->draw.colour_min + 3 * (s->draw.colour_max - s->draw.colour_min + 1) / 4;
  EXPECT_EQ(pixel(px(cx), px(cy)), PlotTest::table_colour(three_quarters));
  EXPECT_EQ(scale_colour(s, 4e307, range), three_quarters);
  erase();
  surclr(falling_x, 2, falling_y, 2, falling_z);
  flush();
  EXPECT_EQ(pixel(px(cx), px(cy)), PlotTest::table_colour(three_quarters));
  EXPECT_EQ(s->core.warning_count, 0) << messages.text();
}

TEST_F(SurfacePlot, HolesStayEmptyAndOutlinesTakeTheCurrentColour) {
  ASSERT_NO_FATAL_FAILURE(open_box(0.0));
  std::vector<double> z(16, 1.0);
  z[5] = kNan;  // node (1, 1): the four cells around it are holes
  const int fore = s->draw.current_colour;
  surlin("on");
  surclr(kX, 4, kY, 4, z.data());
  flush();
  EXPECT_EQ(at(0.5, 0.5, 1.0), kWhite);
  EXPECT_EQ(at(1.75, 1.5, 1.0), kWhite);
  EXPECT_NE(at(3.25, 2.5, 1.0), kWhite);
  bool outlined = false;
  for (const PenCommand& p : pens) outlined = outlined || (p.pen == kPenDraw && p.colour == fore);
  EXPECT_TRUE(outlined);
  EXPECT_EQ(s->draw.current_colour, fore);
  // A constant matrix colours through one unit either side of its value.
  EXPECT_EQ(s->image.used_min, 0.0);
  EXPECT_EQ(s->image.used_max, 2.0);
}

TEST_F(SurfacePlot, TheColourBarShowsTheMatrixOwnRange) {
  ASSERT_NO_FATAL_FAILURE(open_box(30.0));
  const double z4[4] = {-1.0, 0.5, 2.0, 4.0};
  const std::vector<double> z = rows(z4);
  surclr(kX, 4, kY, 4, z.data());
  EXPECT_EQ(s->image.used_min, -1.0);
  EXPECT_EQ(s->image.used_max, 4.0);
  clrbar(-1.0, 1.0);
  EXPECT_TRUE(messages.text().empty()) << messages.text();
}

// The eye is 8 box units (twice the box's side) in front of the box; a node
// far in front of it lies behind the eye, and no line reaches it.
TEST_F(SurfacePlot, NodesBehindTheEyeAreLeftOut) {
  ASSERT_NO_FATAL_FAILURE(open_box(0.0));
  const double x[] = {1.0, 2.0}, y[] = {-20.0, 1.0}, z[] = {1.0, 1.0, 1.0, 1.0};
  ASSERT_LE(project3(s, 1.0, -20.0, 1.0).depth, 0.0);
  surmsh(x, 2, y, 2, z);
  surclr(x, 2, y, 2, z);
  flush();
  // Only the line between the two nodes before the eye is drawn.
  const Projected a = project3(s, 1.0, 1.0, 1.0), b = project3(s, 2.0, 1.0, 1.0);
  int drawn = 0;
  for (const PenCommand& p : pens) {
    drawn += p.pen == kPenDraw;
    EXPECT_GE(p.x, px(a.x) - 1);
    EXPECT_LE(p.x, px(b.x) + 1);
    EXPECT_NEAR(p.y, px(a.y), 1);
  }
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(messages.text().find("<<<< Warning"), std::string::npos) << messages.text();
}

TEST_F(SurfacePlot, BadCallsWarnAndDrawNothing) {
  ASSERT_NO_FATAL_FAILURE(open());
  const std::vector<double> z(16, 0.0);
  surmsh(kX, 4, kY, 4, z.data());
  EXPECT_NE(messages.text().find("Warning   3: Incorrect level in surmsh"), std::string::npos);
  graf(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  surclr(kX, 4, kY, 4, z.data());
  EXPECT_NE(messages.text().find("Warning   3: Incorrect level in surclr"), std::string::npos);
  endgrf();
  ASSERT_NO_FATAL_FAILURE(enter_box(0.0));
  const double down[] = {0.0, 2.0, 1.0, 3.0};
  const struct {
    void (*f)(const double*, int, const double*, int, const double*);
    const double* x;
    int nx;
    const double* zmat;
    const char* expected;
  } cases[] = {
      {surmsh, kX, 0, z.data(), "Warning  30"},     {surclr, kX, -3, z.data(), "Warning  30"},
      {surmsh, kX, 4, nullptr, "Warning  30"},      {surclr, nullptr, 4, z.data(), "Warning  30"},
      {surmsh, down, 4, z.data(), "Warning   2"},   {surclr, down, 4, z.data(), "Warning   2"},
  };
  for (const auto& c : cases) {
    const std::size_t before = messages.text().size();
    c.f(c.x, c.nx, kY, 4, c.zmat);
    EXPECT_NE(messages.text().find(c.expected, before), std::string::npos) << c.expected;
  }
  surlin("sometimes");
  EXPECT_NE(messages.text().find("Warning   2: Incorrect parameter in surlin"), std::string::npos);
  flush();
  EXPECT_TRUE(pens.empty());
}

namespace {

using Pixel = PlanePoint;

// Whether q lies in the convex polygon or within `slack` pixels of it.
bool near_hull(const std::vector<Pixel>& h, Pixel q, double slack) {
  for (std::size_t i = 0; i < h.size(); ++i) {
    const Pixel a = h[i], b = h[(i + 1) % h.size()];
    if (turn(a, b, q) < -slack * std::hypot(b.x - a.x, b.y - a.y)) return false;
  }
  return true;
}

}  // namespace

// A peak above the box's top and a dip below its bottom: the surface is cut
// at both planes, the cut edge lies on them, and the cells and lines within
// the box are drawn as before.
TEST_F(SurfacePlot, SurfacesAreCutAtTheTopAndTheBottomOfTheBox) {
  for (const bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "surclr" : "surmsh");
    ASSERT_NO_FATAL_FAILURE(open_box(0.0));
    std::vector<Pixel> corners;
    for (int c = 0; c < 8; ++c) {
      const Projected p = project3(s, c & 1 ? 4.0 : 0.0, c & 2 ? 3.0 : 0.0, c & 4 ? 3.0 : 0.0);
      corners.push_back(Pixel{p.x * s->core.device_scale, p.y * s->core.device_scale});
    }
    const std::vector<Pixel> box = convex_hull(corners);
    std::vector<win::COLORREF> before;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) before.push_back(pixel(x, y));
    std::vector<double> z(16, 1.5);
    z[1] = 6.0;    // node (1, 0) at the front, far above the box
    z[14] = -4.0;  // node (2, 3) at the back, far below it
    color("red");
    zscale(0.0, 3.0);
    if (filled) surclr(kX, 4, kY, 4, z.data());
    else surmsh(kX, 4, kY, 4, z.data());
    flush();
    int changed = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (pixel(x, y) == before[static_cast<std::size_t>(x + 800 * y)]) continue;
        ++changed;
        ASSERT_TRUE(near_hull(box, Pixel{double(x), double(y)}, 1.5)) << x << ", " << y;
      }
    }
    EXPECT_GT(changed, 0);
    if (filled) {
      // A cell within the box, and the kept part of the cell under the peak.
      EXPECT_EQ(at(3.25, 1.5, 1.5), table_colour(1.5, {0.0, 3.0}));
      EXPECT_EQ(at(0.9, 0.1, 2.8), table_colour((6.0 + 3 * 1.5) / 4.0, {0.0, 3.0}));
    } else {
      // The front line up to the peak is kept to its cut at z = 3.
      EXPECT_EQ(at(0.5, 0.0, 3.75), kWhite);
      EXPECT_EQ(at(1.0 / 6.0, 0.0, 2.25), win::RGB(255, 0, 0));
      EXPECT_EQ(at(3.25, 0.0, 1.5), win::RGB(255, 0, 0));
    }
    velfin();
    win::desktop::reset_for_tests();
  }
}

// A wall far above the box, cut at the box's top, no longer hides the row
// behind it that rises above that height.
TEST_F(SurfacePlot, WhatTheCutTakesAwayHidesNothing) {
  ASSERT_NO_FATAL_FAILURE(open_box(0.0));
  const double wall[4] = {0.0, 6.0, 0.0, 2.9};
  const std::vector<double> z = rows(wall);
  color("red");
  surmsh(kX, 4, kY, 4, z.data());
  flush();
  EXPECT_EQ(at(1.75, 3.0, 2.9), win::RGB(255, 0, 0));
  EXPECT_EQ(at(1.75, 1.0, 3.0), kWhite);
}

// On a logarithmic Z axis over 1..1000 the pieces between nodes are
// straight in the logarithms and cut where those reach 3; a value that is
// not positive makes a hole. Cells keep the colour of their values.
TEST_F(SurfacePlot, OnALogZAxisSurfacesAreCutInTheLogarithms) {
  for (const bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "surclr" : "surmsh");
    ASSERT_NO_FATAL_FAILURE(open());
    axspos(400, 1800);
    axslen(1800, 1500);
    view3d(0.0, 20.0, 8.0);
    scltyp("log", "Z");
    graf3d(0.0, 4.0, 0.0, 1.0, 0.0, 3.0, 0.0, 1.0, 1.0, 1000.0, 1.0, 1.0);
    ASSERT_EQ(s->core.level, 3);
    flush();
    std::vector<double> z(16, 10.0);
    z[1] = 1e5;  // node (1, 0) at the front, two decades above the box
    z[7] = 0.0;  // node (3, 1)
    color("red");
    zscale(1.0, 1000.0);
    if (filled) surclr(kX, 4, kY, 4, z.data());
    else surmsh(kX, 4, kY, 4, z.data());
    flush();
    if (filled) {
      // The colour of a cell's mean value; the cells at the node of 0 stay empty.
      EXPECT_EQ(at(3.25, 2.5, 10.0), table_colour(10.0, {1.0, 1000.0}));
      EXPECT_EQ(at(3.25, 0.5, 10.0), kWhite);
    } else {
      // From (0, 0, 10) to (1, 0, 1e5) the logarithm reaches 3 halfway.
      EXPECT_EQ(at(0.45, 0.0, std::pow(10.0, 1.0 + 0.45 * 4.0)), win::RGB(255, 0, 0));
      EXPECT_EQ(at(0.25, 0.0, std::pow(10.0, 2.0)), win::RGB(255, 0, 0));
    }
    EXPECT_EQ(messages.text().find("Warning "), std::string::npos);
    velfin();
    win::desktop::reset_for_tests();
  }
}
