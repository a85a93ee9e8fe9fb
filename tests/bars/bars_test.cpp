// Bar graphs and histograms: where bars stand, grouped, stacked and lying;
// their legend entries; the counts of both histogram forms at the bin edges;
// the step outline; and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "draw/colour_symbol_fixture.h"
#include "lib/axes/axis_system.h"
#include "lib/core/convert.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class BarsTest : public PlotTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(open()); }

  // X 0..10, Y 0..10 inside (300, 401)..(2279, 1800).
  void axis_system() {
    axspos(300, 1800);
    graf(0.0, 10.0, 0.0, 1.0, 0.0, 10.0, 0.0, 1.0);
    ASSERT_EQ(s->core.level, 2);
  }
  // Whether the pixel of user point (x, y) is inked.
  bool ink(double x, double y) {
    flush();
    double px = 0.0, py = 0.0;
    qqpos2(s, x, y, &px, &py);
    return pixel(jqqrnd(px * s->core.device_scale), jqqrnd(py * s->core.device_scale)) != kWhite;
  }
};

}  // namespace

TEST_F(BarsTest, BarsStandFromTheirBaseToTheirValueAtTheirWidth) {
  ASSERT_NO_FATAL_FAILURE(axis_system());
  const double x[] = {2.0, 5.0}, y[] = {4.0, 8.0};
  barwth(1.0);
  barbas(x, y, 2, 1.0);
  EXPECT_TRUE(ink(2.0, 3.9));
  EXPECT_TRUE(ink(1.6, 1.1));
  EXPECT_FALSE(ink(2.0, 4.2));   // above the top
  EXPECT_FALSE(ink(2.0, 0.8));   // below the base
  EXPECT_FALSE(ink(2.7, 2.0));   // beside the bar
  EXPECT_TRUE(ink(5.0, 7.9));
  EXPECT_EQ(s->core.warning_count, 0);
}

TEST_F(BarsTest, GroupsStandSideBySideAndStacksOnThePreviousTops) {
  ASSERT_NO_FATAL_FAILURE(axis_system());
  const double x[] = {5.0}, zero[] = {0.0}, low[] = {3.0}, high[] = {6.0};
  barwth(2.0);
  bargrp(2, 0.0);
  color("red");
  barrng(x, zero, low, 1);   // the left member: 4..5
  color("blue");
  barrng(x, zero, high, 1);  // the right member: 5..6
  flush();
  EXPECT_TRUE(ink(4.5, 2.0));
  EXPECT_FALSE(ink(4.5, 4.0));
  EXPECT_TRUE(ink(5.5, 5.0));
  // A stack: the second part from the first one's top.
  bargrp(1, 0.0);
  const double at[] = {8.0}, top[] = {9.0};
  barrng(at, low, top, 1);
  EXPECT_TRUE(ink(8.0, 8.5));
  EXPECT_FALSE(ink(8.0, 2.0));
  // Each drawing call is a legend entry in its colour, shown shaded; a
  // pattern of the caller's own shows as solid, not as an empty box.
  mypat(30, 20, 1);
  barrng(at, low, top, 1);
  shdpat(5);
  barrng(at, low, top, 1);
  EXPECT_EQ(s->legend.legend_curves, 5);
  EXPECT_EQ(s->legend.legpat_pattern[0], 16);
  EXPECT_EQ(s->legend.legpat_type[0], -1);
  EXPECT_EQ(s->legend.legpat_pattern[3], 16);
  EXPECT_EQ(s->legend.legpat_pattern[4], 5);
}

TEST_F(BarsTest, LyingBarsRunAlongTheXAxis) {
  ASSERT_NO_FATAL_FAILURE(axis_system());
  barori("horizontal");
  barwth(1.0);
  const double y[] = {3.0}, x[] = {6.0};
  barbas(y, x, 1, 0.0);
  EXPECT_TRUE(ink(5.8, 3.0));
  EXPECT_FALSE(ink(6.3, 3.0));
  EXPECT_FALSE(ink(3.0, 4.0));
}

TEST_F(BarsTest, HistogramsCountAtTheirEdgesAlike) {
  // Bin k holds edges[k] <= x < edges[k + 1], the last bin its upper edge;
  // values outside and NaN are not counted.
  const double x[] = {0.0, 0.5, 1.0, 1.99, 2.0, 4.0, -0.1, 4.1, kNaN};
  const double edges[] = {0.0, 1.0, 2.0, 3.0, 4.0};
  const std::vector<double> expected = {2, 2, 1, 1};
  hstmod("none");
  std::vector<double> by_edges(4, -1.0), equal(4, -1.0);
  histog(x, 9, edges, 4, by_edges.data());
  histbn(x, 9, 0.0, 4.0, 4, equal.data());
  EXPECT_EQ(by_edges, expected);
  EXPECT_EQ(equal, expected);
  // Uneven edges.
  const double uneven[] = {0.0, 0.5, 4.0};
  std::vector<double> two(2);
  histog(x, 9, uneven, 2, two.data());
  EXPECT_EQ(two, (std::vector<double>{1, 5}));
  // Bins so narrow that bins per unit overflow to infinity.
  const double tiny[] = {0.0, 1.5e-309, 2.5e-309, 4e-309, 3.99e-309};
  std::vector<double> narrow(4, -1.0);
  histbn(tiny, 5, 0.0, 4e-309, 4, narrow.data());
  EXPECT_EQ(narrow, (std::vector<double>{1, 1, 1, 2}));
  EXPECT_EQ(s->core.warning_count, 0);
}

TEST_F(BarsTest, EqualBinsCountAsTheirEdgesOverManyValues) {
  // Bins of width 1 from 0 to 64 (64 and 70 000 of them: counted a block at
  // a time, and one by one), where both forms place every value exactly:
  // values on and between the edges, outside, NaN and infinite, more than
  // a block of them and not a multiple of the counter sets.
  hstmod("none");
  std::vector<double> x;
  for (int i = 0; i < 5003; ++i) {
    const int k = (i * 7919) % 600;
    x.push_back(k % 97 == 0 ? kNaN : k % 89 == 0 ? HUGE_VAL : (k - 40) / 8.0);
  }
  for (const int nbin : {64, 70000}) {
    std::vector<double> edges(nbin + 1);
    for (int k = 0; k <= nbin; ++k) edges[k] = k;
    std::vector<double> by_edges(nbin, -1.0), equal(nbin, -1.0);
    histog(x.data(), static_cast<int>(x.size()), edges.data(), nbin, by_edges.data());
    histbn(x.data(), static_cast<int>(x.size()), 0.0, nbin, nbin, equal.data());
    EXPECT_EQ(equal, by_edges) << nbin << " bins";
    EXPECT_GT(by_edges[63], 0.0);
  }
  EXPECT_EQ(s->core.warning_count, 0);
}

TEST_F(BarsTest, HistogramsDrawBarsOrASteppedOutline) {
  ASSERT_NO_FATAL_FAILURE(axis_system());
  const double x[] = {1.5, 2.0, 2.0, 4.5};
  double counts[2];
  histbn(x, 4, 1.0, 5.0, 2, counts);  // bins 1..3 and 3..5: 3 and 1
  EXPECT_TRUE(ink(2.0, 2.9));
  EXPECT_FALSE(ink(2.0, 3.2));
  EXPECT_TRUE(ink(4.0, 0.9));
  EXPECT_FALSE(ink(4.0, 1.2));
  qqstrk(s);
  pens.clear();
  hstmod("steps");
  histbn(x, 4, 1.0, 5.0, 2, counts);
  qqstrk(s);
  // One polyline: up at 1, along 3, down to 1 at 3, along, down at 5.
  int moves = 0;
  for (const PenCommand& p : pens) moves += p.pen == kPenMove;
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(pens.size(), 6u);
}

// Equal bins over most of the double range: the last bin ends at the upper
// end of the range, as bars and as steps.
TEST_F(BarsTest, EqualBinsOverAHugeRangeEndAtItsUpperEnd) {
  ASSERT_NO_FATAL_FAILURE(axis_system());
  const double x[] = {1.0, 2.0, 2.0};
  double counts[4];
  for (const char* mode : {"bars", "steps"}) {
    SCOPED_TRACE(mode);
    hstmod(mode);
    histbn(x, 3, -1.7e308, 9.0, 4, counts);
    EXPECT_EQ(counts[3], 3.0);
    if (mode[0] == 'b') {
      EXPECT_TRUE(ink(5.0, 2.0));
      EXPECT_TRUE(ink(8.95, 1.5));
    } else {
      EXPECT_TRUE(ink(9.0, 1.5));  // the bin's right side
    }
    EXPECT_FALSE(ink(9.5, 1.5));
  }
  EXPECT_EQ(s->core.warning_count, 0);
}

TEST_F(BarsTest, HistogramsOnALogarithmicAxisOfTheCountsStandOnItsLowerEnd) {
  scltyp("log", "y");
  axspos(300, 1800);
  graf(0.0, 10.0, 0.0, 1.0, 1.0, 1000.0, 1.0, 1.0);
  ASSERT_EQ(s->core.level, 2);
  std::vector<double> x(500, 2.5);  // 500 in the bin 2..3
  x.push_back(7.5);                 // 1 in the bin 7..8
  double counts[10];
  histbn(x.data(), static_cast<int>(x.size()), 0.0, 10.0, 10, counts);
  EXPECT_TRUE(ink(2.5, 1.1));
  EXPECT_TRUE(ink(2.5, 450.0));
  EXPECT_FALSE(ink(2.5, 600.0));
  EXPECT_FALSE(ink(5.5, 1.1));  // an empty bin
  hstmod("steps");
  barori("horizontal");
  endgrf();
  scltyp("lin", "y");
  scltyp("log", "x");
  graf(1.0, 1000.0, 1.0, 1.0, 0.0, 10.0, 0.0, 1.0);
  ASSERT_EQ(s->core.level, 2);
  histbn(x.data(), static_cast<int>(x.size()), 0.0, 10.0, 10, counts);
  // The outline rises from the axis's lower end to the full bin and back.
  EXPECT_TRUE(ink(500.0, 2.5));
  EXPECT_TRUE(ink(100.0, 2.0));
  EXPECT_TRUE(ink(100.0, 3.0));
}

TEST_F(BarsTest, BarsOnALogarithmicValueAxisStandOnItsLowerEndBelowZero) {
  scltyp("log", "y");
  axspos(300, 1800);
  graf(0.0, 10.0, 0.0, 1.0, 1.0, 1000.0, 1.0, 1.0);
  ASSERT_EQ(s->core.level, 2);
  const double x[] = {2.0, 5.0, 8.0}, y[] = {100.0, 0.0, -3.0};
  barwth(1.0);
  barbas(x, y, 3, 0.0);  // the bars of 0 and -3 have no top to show
  EXPECT_TRUE(ink(2.0, 1.1));
  EXPECT_TRUE(ink(2.0, 90.0));
  EXPECT_FALSE(ink(2.0, 120.0));
  EXPECT_FALSE(ink(5.0, 1.1));
  EXPECT_FALSE(ink(8.0, 1.1));
  EXPECT_EQ(s->core.warning_count, 1);
  const double at[] = {8.0, 5.0}, from[] = {10.0, -1.0}, to[] = {20.0, 500.0};
  barrng(at, from, to, 2);  // a positive start stays
  EXPECT_FALSE(ink(8.0, 9.0));
  EXPECT_TRUE(ink(8.0, 11.0));
  EXPECT_TRUE(ink(5.0, 1.1));
  EXPECT_TRUE(ink(5.0, 450.0));
  EXPECT_EQ(s->core.warning_count, 1);
  endgrf();
  scltyp("lin", "y");
  scltyp("log", "x");
  graf(1.0, 1000.0, 1.0, 1.0, 0.0, 10.0, 0.0, 1.0);
  ASSERT_EQ(s->core.level, 2);
  barori("horizontal");
  barbas(x, y, 1, -5.0);
  EXPECT_TRUE(ink(1.1, 2.0));
  EXPECT_TRUE(ink(90.0, 2.0));
  EXPECT_EQ(s->core.warning_count, 1);
  // Upright bars have their positions on the logarithmic axis: a bar whose
  // edge lies at 0 or below is left out, with warning 27 once per call.
  barori("vertical");
  erase();
  const double at_x[] = {100.0, 0.0, -3.0}, height[] = {5.0, 5.0, 5.0};
  barwth(20.0);
  barbas(at_x, height, 3, 0.0);
  EXPECT_TRUE(ink(100.0, 4.0));
  EXPECT_FALSE(ink(5.0, 4.0));
  EXPECT_EQ(s->core.warning_count, 2);
}

TEST_F(BarsTest, BadCallsWarnAndChangeNothing) {
  const double x[] = {1.0, 2.0}, edges[] = {0.0, 2.0, 1.0};
  double counts[2] = {-1.0, -1.0};
  histog(x, 2, edges, 2, counts);   // an edge out of order: warning 2 with its number
  EXPECT_NE(messages.text().find("(   3)"), std::string::npos) << messages.text();
  histbn(x, 2, 1.0, 1.0, 2, counts);
  histbn(x, 2, 0.0, 1.0, 0, counts);
  histbn(x, -1, 0.0, 1.0, 2, counts);
  EXPECT_EQ(counts[0], -1.0);
  barwth(-1.0);
  bargrp(0, 0.0);
  bargrp(2, 0.95);
  barori("diagonal");
  barout(-2);
  hstmod("pie");
  EXPECT_EQ(s->core.warning_count, 10);
  EXPECT_EQ(s->bars.group_size, 1);
  EXPECT_EQ(s->bars.width, 0.0);
  ASSERT_NO_FATAL_FAILURE(axis_system());
  barbas(x, x, 0, 0.0);
  barbas(x, nullptr, 2, 0.0);
  barbas(x, x, 2, kNaN);
  barrng(x, nullptr, x, 2);
  EXPECT_EQ(s->core.warning_count, 14);
  EXPECT_EQ(s->legend.legend_curves, 0);
}
