// Filled areas: solid fills and hatches of the shading patterns, fills
// between curves cut to the axis system, the legend's shaded samples, and
// the checks of the routines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "draw/colour_symbol_fixture.h"
#include "lib/core/convert.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"

namespace {

class FillTest : public PlotTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(open()); }

  bool ink(double x, double y) {
    flush();
    return pixel(px(x), px(y)) != kWhite;
  }
  int ink_count() {
    flush();
    return static_cast<int>(marked(0, 0, 799, 599, kWhite).size());
  }

  // The axis system of the test program: X 0..10, Y -1..1, inside
  // (300, 401)..(2279, 1800); nothing of it drawn.
  void axis_system() {
    axspos(300, 1800);
    graf(0.0, 10.0, 0.0, 1.0, -1.0, 1.0, -1.0, 0.5);
  }
};

// A rectangle from (1000, 800) to (1600, 1200) in plot units.
const int kRectX[] = {1000, 1600, 1600, 1000};
const int kRectY[] = {800, 800, 1200, 1200};

}  // namespace

TEST_F(FillTest, SolidAreaFillsItsInsideAndItsOutlineOnly) {
  color("red");
  areaf(kRectX, kRectY, 4);
  EXPECT_TRUE(ink(1300, 1000));
  EXPECT_TRUE(ink(1001, 801));
  EXPECT_TRUE(ink(1600, 1200));  // the outline
  EXPECT_FALSE(ink(1300, 1220));
  EXPECT_FALSE(ink(980, 1000));
  // Every pixel of the rectangle's box is ink, nothing beyond it.
  const int w = px(1600) - px(1000) + 1, h = px(1200) - px(800) + 1;
  EXPECT_EQ(ink_count(), w * h);
  EXPECT_EQ(s->core.warning_count, 0);
}

// Hatch lines lie on multiples of their spacing from the page's origin, at
// the pattern's angle; crossed patterns have both sets.
TEST_F(FillTest, HatchesLieOnMultiplesOfTheirSpacingAtTheirAngle) {
  struct Case {
    int angle, cross;
    bool rows, columns;  // lines along x at y = 40 k, along y at x = 40 k
  };
  for (const Case c : {Case{0, 0, true, false}, Case{90, 0, false, true}, Case{0, 1, true, true},
                       Case{270, 0, false, true}}) {
    SCOPED_TRACE(c.angle);
    erase();
    color("red");
    mypat(c.angle, 40, c.cross);
    const double x[] = {1010, 1590, 1590, 1010}, y[] = {810, 810, 1190, 1190};
    dareaf(x, y, 4);
    EXPECT_EQ(ink(1320, 1000), c.rows || c.columns);  // 33 * 40, 25 * 40
    EXPECT_EQ(ink(1303, 1200 - 40 * 2), c.rows);      // on a row, between columns
    EXPECT_EQ(ink(1200, 1019), c.columns);            // on a column, between rows
    EXPECT_FALSE(ink(1221, 1021));                    // between both
  }
  EXPECT_EQ(s->core.warning_count, 0);
}

// Pattern 0 leaves the inside empty, 16 fills it; the legend uses the same
// patterns for its shaded samples.
TEST_F(FillTest, PatternNumbersFromEmptyToSolid) {
  color("red");
  shdpat(0);
  areaf(kRectX, kRectY, 4);
  EXPECT_FALSE(ink(1300, 1000));
  EXPECT_TRUE(ink(1000, 1000));
  shdpat(4);  // horizontal lines 24 units apart
  areaf(kRectX, kRectY, 4);
  EXPECT_TRUE(ink(1300, 24 * 40));
  EXPECT_FALSE(ink(1300, 24 * 40 + 12));
  shdpat(16);
  areaf(kRectX, kRectY, 4);
  EXPECT_TRUE(ink(1300, 24 * 40 + 12));
  EXPECT_EQ(s->core.warning_count, 0);
}

TEST_F(FillTest, FillsBetweenCurvesAreCutToTheAxisSystem) {
  s->core.level = 1;
  axis_system();
  color("red");
  // From y = 0 up to a line that leaves the axis system at the top.
  const double x[] = {-2.0, 12.0}, y[] = {3.0, 3.0};
  fillbs(x, y, 2, 0.0);
  EXPECT_TRUE(ink(1000, 1000));
  EXPECT_TRUE(ink(2270, 420));
  EXPECT_FALSE(ink(1000, 1300));  // below the base line
  EXPECT_FALSE(ink(1000, 380));   // above the axis system
  EXPECT_FALSE(ink(2300, 1000));  // right of it
  // Between two curves that cross: the two lenses, not what lies outside.
  erase();
  const double xs[] = {0.0, 10.0}, lo[] = {-1.0, 1.0}, hi[] = {1.0, -1.0};
  fillcv(xs, lo, 2, xs, hi, 2);
  EXPECT_TRUE(ink(600, 1100));   // x = 1.5, y = 0
  EXPECT_FALSE(ink(1289, 600));  // above both at the crossing
  EXPECT_FALSE(ink(1289, 1600));
  EXPECT_EQ(s->core.warning_count, 0);
}

// On a logarithmic axis a point at 0 or below has no place in an outline:
// it is left out, with warning 27 once per call.
TEST_F(FillTest, PointsOffALogarithmicAxisAreLeftOutWithAWarning) {
  s->core.level = 1;
  scltyp("log", "xy");
  axspos(300, 1800);
  graf(1.0, 1000.0, 1.0, 1.0, 1.0, 1000.0, 1.0, 1.0);
  ASSERT_EQ(s->core.level, 2);
  color("red");
  const double x[] = {10.0, 0.0, 100.0}, y[] = {100.0, 500.0, 100.0};
  fillbs(x, y, 3, 10.0);  // the square from 10 to 100 on both axes
  EXPECT_TRUE(ink(nxposn(30.0), nyposn(30.0)));
  EXPECT_FALSE(ink(nxposn(50.0), nyposn(300.0)));
  EXPECT_EQ(s->core.warning_count, 1);
  erase();
  const double x2[] = {10.0, 50.0, 100.0}, y2[] = {10.0, -1.0, 10.0};
  fillcv(x, y, 3, x2, y2, 3);  // one warning for both curves
  EXPECT_TRUE(ink(nxposn(30.0), nyposn(30.0)));
  EXPECT_FALSE(ink(nxposn(50.0), nyposn(300.0)));
  EXPECT_FALSE(ink(nxposn(50.0), nyposn(5.0)));
  EXPECT_EQ(s->core.warning_count, 2);
}

TEST_F(FillTest, LargeAreasKeepTheirRoomAndFillAlikeEveryTime) {
  // Areas of many points are made and cut in room that the record keeps
  // until velfin: the same area fills the same pixels before and after a
  // larger one has used the room, and a curve that leaves the axis system
  // is cut as well.
  s->core.level = 1;
  axis_system();
  color("red");
  auto wave = [](int n, double amplitude, std::vector<double>* x, std::vector<double>* y) {
    x->resize(n);
    y->resize(n);
    for (int i = 0; i < n; ++i) {
      (*x)[i] = -1.0 + 12.0 * i / (n - 1);
      (*y)[i] = amplitude * std::sin((*x)[i] * 2.3);
    }
  };
  std::vector<double> x, y, bx, by;
  wave(20000, 0.8, &x, &y);
  wave(60000, 1.4, &bx, &by);
  erase();  // the axes, so that the pictures hold the areas only
  fillbs(x.data(), y.data(), static_cast<int>(x.size()), 0.0);
  flush();
  const auto first = marked(0, 0, 799, 599, kWhite);
  ASSERT_NE(s->draw.polygon_room, nullptr);
  erase();
  fillcv(bx.data(), by.data(), static_cast<int>(bx.size()), x.data(), y.data(),
         static_cast<int>(x.size()));
  erase();
  fillbs(x.data(), y.data(), static_cast<int>(x.size()), 0.0);
  flush();
  EXPECT_EQ(marked(0, 0, 799, 599, kWhite), first);
  EXPECT_TRUE(ink(nxposn(1.0), nyposn(0.4)));
  EXPECT_FALSE(ink(nxposn(1.0), nyposn(-0.4)));
  EXPECT_EQ(s->core.warning_count, 0);
  velfin();
  EXPECT_EQ(s->draw.polygon_room, nullptr);
}

TEST_F(FillTest, LegendSamplesAreShadedWithTheirPattern) {
  s->core.level = 2;
  char buf[2 * 10];
  legini(buf, 2, 10);
  leglin(buf, "solid", 1);
  leglin(buf, "empty", 2);
  legtit("");
  legpos(1000, 800);
  color("red");
  legpat(-1, 1, -1, -1, 16, 1);
  legpat(-1, 1, -1, -1, 0, 2);
  shdpat(5);
  height(30);
  linesp(2.5);
  legend(buf, 1);
  // Line distance 75: the samples run from x 1038 to 1158, their rows are
  // 853 and 928, each 30 units high.
  EXPECT_TRUE(ink(1098, 853));
  EXPECT_FALSE(ink(1098, 928));  // inside the empty one
  EXPECT_TRUE(ink(1038, 928));   // its outline
  // The texts start h = 30 right of the samples, as after sample lines.
  flush();
  EXPECT_TRUE(marked(px(1162), px(835), px(1185), px(945), kWhite).empty());
  EXPECT_FALSE(marked(px(1188), px(838), px(1250), px(868), kWhite).empty());
  EXPECT_EQ(s->fill.pattern.number, 5);              // the caller's pattern is back
}

TEST_F(FillTest, BadCallsWarnAndDrawNothing) {
  s->core.level = 1;
  axis_system();
  const int before = ink_count();
  const double x[] = {1, 2, 3}, y[] = {0.5, 0.1, 0.2};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double xn[] = {1000, nan, 1200};
  struct Case {
    const char* what;
    void (*call)(const double*, const double*, const double*);
    int warning;
  };
  const Case cases[] = {
      {"areaf of two points", [](auto, auto, auto) { areaf(kRectX, kRectY, 2); }, 30},
      {"dareaf without an array", [](auto, auto, auto) { dareaf(nullptr, nullptr, 4); }, 30},
      {"dareaf with a NaN", [](auto xn, auto y, auto) { dareaf(xn, y, 3); }, 2},
      {"fillcv of one point", [](auto x, auto y, auto) { fillcv(x, y, 1, x, y, 3); }, 30},
      {"fillbs at a NaN base", [](auto x, auto y, auto) { fillbs(x, y, 3, NAN); }, 2},
      {"shdpat 17", [](auto, auto, auto) { shdpat(17); }, 2},
      {"mypat of spacing 0", [](auto, auto, auto) { mypat(45, 0, 0); }, 2},
      {"mypat crossed 2", [](auto, auto, auto) { mypat(45, 10, 2); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t from = messages.text().size();
    const int warnings = s->core.warning_count;
    c.call(xn, y, x);
    EXPECT_EQ(s->core.warning_count, warnings + 1);
    char expected[32];
    std::snprintf(expected, sizeof expected, "Warning %3d:", c.warning);
    EXPECT_NE(messages.text().find(expected, from), std::string::npos) << messages.text();
  }
  EXPECT_EQ(ink_count(), before);
  EXPECT_EQ(s->fill.pattern.number, 16);  // unchanged
  // fillcv and fillbs need an axis system.
  endgrf();
  fillbs(x, y, 3, 0.0);
  EXPECT_NE(messages.text().find("Incorrect level in fillbs"), std::string::npos);
}
