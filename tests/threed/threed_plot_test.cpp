// Three-dimensional axis systems in the test window: the checks of box3d,
// view3d and graf3d, the levels, the eye's position, the box's visible
// edges with the axes outside it, curves and symbols cut to the box, and the
// 2-D routines of level 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "axes/axis_plot_fixture.h"
#include "lib/threed/threed.h"
#include "lib/window/window.h"
#include "velmor.h"

namespace {

const double kNan = std::numeric_limits<double>::quiet_NaN();

class Threed : public AxisPlotTest {
 protected:
  // The box over -1..1 in each axis, so that user and box units agree
  // (box3d's default sides of 2), at (400, 1800), 1800 x 1500 plot units.
  void open_cube() {
    ASSERT_NO_FATAL_FAILURE(open());
    axspos(400, 1800);
    axslen(1800, 1500);
    graf3d(-1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5);
    ASSERT_EQ(s->core.level, 3);
    flush();
    pens.clear();
  }
  void flush() {
    qqstrk(s);
    qqwdrw(s, 0, 0, kPenFlush);
  }
  // The window pixel of a point in user coordinates.
  std::pair<int, int> pixel_of(double x, double y, double z) const {
    const Projected p = project3(s, x, y, z);
    return {px(p.x), px(p.y)};
  }
  bool ink_near(std::pair<int, int> p, int r) const {
    return !marked(p.first - r, p.second - r, p.first + r + 1, p.second + r + 1, kWhite).empty();
  }
};

}  // namespace

TEST_F(Threed, BadBoxesAndViewpointsAreRefusedAndChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(open());
  const std::string w2 = " <<<< Warning   2: Incorrect parameter in box3d!\n";
  for (const double len : {0.0, -1.0, kNan, double{INFINITY}}) {
    box3d(len, 1.0, 1.0);
    box3d(1.0, 1.0, len);
  }
  EXPECT_EQ(s->threed.box_len[0], 2.0);
  EXPECT_EQ(s->threed.box_len[2], 2.0);
  struct View {
    double az, el, dist;
  };
  // The default box's corners lie sqrt(3) from its centre.
  for (const View v : {View{kNan, 30, 8}, View{30, 90.5, 8}, View{30, -91, 8}, View{30, 30, 1.73},
                       View{30, 30, -8}, View{30, 30, INFINITY}, View{INFINITY, 0, 8}}) {
    view3d(v.az, v.el, v.dist);
  }
  EXPECT_EQ(s->threed.azimuth, 30.0);
  EXPECT_EQ(s->threed.elevation, 30.0);
  EXPECT_EQ(s->threed.distance, 8.0);
  std::string expected;
  for (int i = 0; i < 8; ++i) expected += w2;
  for (int i = 0; i < 7; ++i) expected += " <<<< Warning  33: Incorrect viewpoint in view3d!\n";
  EXPECT_EQ(messages.text(), expected);
  view3d(-400.0, -90.0, 1.74);  // any azimuth; straight up from below, just outside
  EXPECT_EQ(s->threed.distance, 1.74);
}

TEST_F(Threed, Graf3dChecksEachAxisAndEntersLevelThreeOnlyWhenItCanDraw) {
  ASSERT_NO_FATAL_FAILURE(open());
  const double ok[12] = {0, 1, 0, 0.5, 0, 1, 0, 0.5, 0, 1, 0, 0.5};
  struct Case {
    int index;  // the value of ok replaced
    double value;
    const char* warning;
  };
  for (const Case c : {Case{7, 0.0, "  9: Step equal zero"},
                       Case{9, 0.0,
                            " 10: Begin and end of scaling are equal in graf3d!\n"
                            " <<<< Warning  50: Incorrect sign for step"},
                       Case{4, kNan, "  2: Incorrect parameter"},
                       Case{11, INFINITY, "  2: Incorrect parameter"},
                       Case{0, -1.7e308, "  2: Incorrect parameter"}}) {
    double v[12];
    std::copy(ok, ok + 12, v);
    v[c.index] = c.value;
    if (c.index == 0) v[1] = 1.7e308;  // a length beyond the doubles
    const std::size_t before = messages.text().size();
    graf3d(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
    EXPECT_EQ(messages.text().substr(before),
              std::string(" <<<< Warning ") + c.warning + " in graf3d!\n");
    EXPECT_EQ(s->core.level, 1) << c.index;
  }
  // A box made larger after view3d encloses the eye.
  view3d(30, 30, 2.0);
  box3d(1.0, 1.0, 6.0);
  graf3d(0, 1, 0, 0.5, 0, 1, 0, 0.5, 0, 1, 0, 0.5);
  EXPECT_EQ(s->core.level, 1);
  box3d(1.0, 1.0, 1.0);
  // A first label outside the scaling is reported and drawn.
  const std::size_t before = messages.text().size();
  graf3d(0, 1, 0, 0.5, 0, 1, 0, 0.5, 0, 1, 2, 0.5);
  EXPECT_EQ(s->core.level, 3);
  graf3d(0, 1, 0, 0.5, 0, 1, 0, 0.5, 0, 1, 0, 0.5);  // not at level 3
  endgrf();
  EXPECT_EQ(s->core.level, 1);
  curv3d(ok, ok, ok, 2);  // not at level 1
  const std::string text = messages.text();
  EXPECT_NE(text.find(" <<<< Warning  33: Incorrect viewpoint in graf3d!\n"), std::string::npos);
  EXPECT_EQ(text.substr(before),
            " <<<< Warning  12: Startlabel out of scaling in graf3d!\n"
            " <<<< Warning   3: Incorrect level in graf3d!   (   3)\n"
            " <<<< Warning   3: Incorrect level in curv3d!   (   1)\n");
}

// The default viewpoint, 30 degrees round from the low-Y side and 30 up at
// a distance of 8: the eye in user coordinates of axes scaled 5 or 0.5 user
// units to the box's unit.
TEST_F(Threed, TheEyeLiesWhereTheViewpointPutsItInUserCoordinates) {
  ASSERT_NO_FATAL_FAILURE(open());
  graf3d(0, 10, 0, 2, -1, 0, -1, 0.5, 5, 6, 5, 0.5);
  double x = 0, y = 0, z = 0;
  eye_position(s, &x, &y, &z);
  const double c = std::cos(M_PI / 6), h = 0.5;
  EXPECT_NEAR(x, 5.0 + 5.0 * 8 * h * c, 1e-9);
  EXPECT_NEAR(y, -0.5 - 0.5 * 8 * c * c, 1e-9);
  EXPECT_NEAR(z, 5.5 + 0.5 * 8 * h, 1e-9);
  // The corner nearest the eye is the least deep, the farthest the deepest.
  const double near = project3(s, 10, -1, 6).depth, far = project3(s, 0, 0, 5).depth;
  for (int k = 0; k < 8; ++k) {
    const double d = project3(s, k & 1 ? 10 : 0, k & 2 ? 0 : -1, k & 4 ? 6 : 5).depth;
    EXPECT_GE(d, near);
    EXPECT_LE(d, far);
  }
  EXPECT_GT(near, 0.0);
}

// From the front (azimuth 0, elevation 0) X runs to the right, Z up and Y
// away from the eye; the middle of the box is the middle of the rectangle.
TEST_F(Threed, SeenFromTheFrontXRunsRightZUpAndYAway) {
  ASSERT_NO_FATAL_FAILURE(open());
  axspos(400, 1800);
  axslen(1800, 1500);
  view3d(0.0, 0.0, 10.0);
  graf3d(-1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1);
  const Projected mid = project3(s, 0, 0, 0);
  EXPECT_NEAR(mid.x, 400 + 1799 / 2.0, 1e-9);
  EXPECT_NEAR(mid.y, 1800 - 1499 / 2.0, 1e-9);
  EXPECT_GT(project3(s, 1, 0, 0).x, mid.x + 100);
  EXPECT_NEAR(project3(s, 1, 0, 0).y, mid.y, 1e-9);
  EXPECT_LT(project3(s, 0, 0, 1).y, mid.y - 100);
  EXPECT_NEAR(project3(s, 0, 0, 1).x, mid.x, 1e-9);
  EXPECT_NEAR(project3(s, 0, 1, 0).x, mid.x, 1e-9);
  EXPECT_GT(project3(s, 0, 1, 0).depth, mid.depth);
  // Perspective: the far face looks smaller than the near one.
  EXPECT_LT(project3(s, 1, 1, 0).x, project3(s, 1, -1, 0).x);
  // A descending X axis runs from the left at its begin to the right.
  endgrf();
  graf3d(1, -1, 1, -1, -1, 1, -1, 1, -1, 1, -1, 1);
  ASSERT_EQ(s->core.level, 3);
  EXPECT_LT(project3(s, 1, 0, 0).x, mid.x - 100);
  EXPECT_EQ(messages.text(), "");
}

// The three edges at the corner behind the box are not drawn, the others
// are; ticks, labels and names all lie outside the box.
TEST_F(Threed, TheVisibleEdgesAreDrawnWithTheAxesOutsideTheBox) {
  ASSERT_NO_FATAL_FAILURE(open());
  axspos(400, 1800);
  axslen(1800, 1500);
  name("X name", "X");
  name("Y name", "Y");
  name("Z name", "Z");
  graf3d(-1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5);
  flush();
  // The eye is on the high-X, low-Y, high-Z side: the far corner is
  // (-1, 1, -1); points of its edges near it are behind the box's faces, away
  // from the visible edges.
  for (const auto& hidden :
       {pixel_of(-0.5, 1, -1), pixel_of(-1, 0.5, -1), pixel_of(-1, 1, -0.5)}) {
    EXPECT_FALSE(ink_near(hidden, 2)) << hidden.first << "," << hidden.second;
  }
  for (const auto& seen : {pixel_of(0, -1, -1), pixel_of(1, 0, -1), pixel_of(-1, -1, 0),
                           pixel_of(1, -1, 0), pixel_of(0, 1, 1), pixel_of(-1, 0, 1),
                           pixel_of(1, 0, 1), pixel_of(0, -1, 1), pixel_of(1, 1, 0)}) {
    EXPECT_TRUE(ink_near(seen, 1)) << seen.first << "," << seen.second;
  }
  // Inside the outline of the projected box there is nothing but its edges:
  // each inked pixel there lies on the line of a visible edge.
  const int edges[9][6] = {{-1, -1, -1, 1, -1, -1}, {1, -1, -1, 1, 1, -1}, {-1, -1, -1, -1, -1, 1},
                           {1, -1, -1, 1, -1, 1},   {1, 1, -1, 1, 1, 1},   {-1, -1, 1, 1, -1, 1},
                           {1, -1, 1, 1, 1, 1},     {-1, 1, 1, 1, 1, 1},   {-1, -1, 1, -1, 1, 1}};
  auto on_edge = [&](int x, int y) {
    for (const auto& e : edges) {
      const auto a = pixel_of(e[0], e[1], e[2]), b = pixel_of(e[3], e[4], e[5]);
      const double dx = b.first - a.first, dy = b.second - a.second;
      const double t = std::clamp(((x - a.first) * dx + (y - a.second) * dy) / (dx * dx + dy * dy),
                                  0.0, 1.0);
      if (std::hypot(a.first + t * dx - x, a.second + t * dy - y) <= 1.5) return true;
    }
    return false;
  };
  // The outline: the six corners other than the nearest and the farthest.
  const std::pair<int, int> outline[6] = {pixel_of(-1, -1, -1), pixel_of(1, -1, -1),
                                          pixel_of(1, 1, -1),   pixel_of(1, 1, 1),
                                          pixel_of(-1, 1, 1),   pixel_of(-1, -1, 1)};
  auto inside_outline = [&](int x, int y) {
    int sign = 0;
    for (int i = 0; i < 6; ++i) {
      const auto a = outline[i], b = outline[(i + 1) % 6];
      const double cross =
          (b.first - a.first) * double(y - a.second) - (b.second - a.second) * double(x - a.first);
      const int side = cross > 0 ? 1 : cross < 0 ? -1 : 0;
      if (side == 0) return false;
      if (sign != 0 && side != sign) return false;
      sign = side;
    }
    return true;
  };
  int outside = 0;
  for (const auto& [x, y] : marked(0, 0, 799, 599, kWhite)) {
    if (inside_outline(x, y)) {
      EXPECT_TRUE(on_edge(x, y)) << x << "," << y;
    } else {
      ++outside;
    }
  }
  EXPECT_GT(outside, 500);  // ticks, labels and three names
}

// Ticks start on their edge where the perspective puts their values,
// unequally spaced in the picture: the X axis along y = z = -1, the Y axis
// along x = 1, z = -1, the Z axis up x = y = -1.
TEST_F(Threed, TicksStartWhereTheirValuesAreSeenOnTheEdge) {
  ASSERT_NO_FATAL_FAILURE(open());
  axspos(400, 1800);
  axslen(1800, 1500);
  ticks(1, "XYZ");
  view3d(30.0, 30.0, 3.0);  // strong perspective
  graf3d(-1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5);
  flush();
  auto moved_to = [&](std::pair<int, int> p) {
    for (const PenCommand& c : pens)
      if (c.pen == kPenMove && c.x == p.first && c.y == p.second) return true;
    return false;
  };
  for (const double v : {-0.5, 0.0, 0.5}) {
    EXPECT_TRUE(moved_to(pixel_of(v, -1, -1))) << "X " << v;
    EXPECT_TRUE(moved_to(pixel_of(1, v, -1))) << "Y " << v;
    EXPECT_TRUE(moved_to(pixel_of(-1, -1, v))) << "Z " << v;
  }
  // The picture's middle of the X edge is not where its value 0 is seen.
  const auto a = pixel_of(-1, -1, -1), b = pixel_of(1, -1, -1), zero = pixel_of(0, -1, -1);
  EXPECT_GT(std::abs((a.first + b.first) / 2 - zero.first), 3);
}

TEST_F(Threed, CurvesAreCutWhereTheyLeaveTheBox) {
  ASSERT_NO_FATAL_FAILURE(open_cube());
  // Up through the box from below to above; the pens are the window's pixels.
  const double x[] = {0.0, 0.0}, y[] = {0.0, 0.0}, z[] = {-3.0, 2.0};
  curv3d(x, y, z, 2);
  flush();
  const auto bottom = pixel_of(0, 0, -1), top = pixel_of(0, 0, 1);
  ASSERT_EQ(pens.size(), 2u);
  EXPECT_EQ(pens[0], (PenCommand{bottom.first, bottom.second, kPenMove, pens[0].colour}));
  EXPECT_EQ(pens[1], (PenCommand{top.first, top.second, kPenDraw, pens[1].colour}));
  pens.clear();
  // In, out and in again; a point that is not a number breaks the line; a
  // segment wholly outside draws nothing.
  const double x2[] = {0.0, 0.5, 3.0, 0.5, 0.0, kNan, 0.2, 0.4, 5.0, 6.0};
  const double y2[] = {0.0, 0.0, 0.0, 0.5, 0.5, 0.0, 0.2, 0.2, 5.0, 5.0};
  const double z2[] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2, 5.0, 5.0};
  curv3d(x2, y2, z2, 10);
  flush();
  const auto at = [&](double a, double b, double c, int pen) {
    const auto p = pixel_of(a, b, c);
    return PenCommand{p.first, p.second, pen, pens.empty() ? 0 : pens[0].colour};
  };
  // The crossing out at x = 1 lies on (0.5,0,0)->(3,0,0); the way back in
  // on (3,0,0)->(0.5,0.5,0) at x = 1, y = 0.4; the last crossing out on
  // (0.4,0.2,0.2)->(5,5,5) at x = 1.
  const double w = 0.2 + 4.8 * 0.6 / 4.6;
  const std::vector<PenCommand> expected = {
      at(0, 0, 0, kPenMove),       at(0.5, 0, 0, kPenDraw),     at(1, 0, 0, kPenDraw),
      at(1, 0.4, 0, kPenMove),     at(0.5, 0.5, 0, kPenDraw),   at(0, 0.5, 0, kPenDraw),
      at(0.2, 0.2, 0.2, kPenMove), at(0.4, 0.2, 0.2, kPenDraw), at(1, w, w, kPenDraw)};
  EXPECT_EQ(pens, expected);
  EXPECT_EQ(messages.text(), "");
}

TEST_F(Threed, SymbolsAndMarkersAreDrawnAtPointsInsideTheBoxOnly) {
  ASSERT_NO_FATAL_FAILURE(open_cube());
  sym3d(21, 0.5, 0.5, 0.5);
  sym3d(21, 0.5, 0.5, 1.5);
  sym3d(21, kNan, 0.0, 0.0);
  sym3d(99, 0.0, 0.0, 0.0);
  flush();
  EXPECT_TRUE(ink_near(pixel_of(0.5, 0.5, 0.5), 0));
  EXPECT_FALSE(ink_near(pixel_of(0.5, 0.5, 1.5), 3));
  EXPECT_FALSE(ink_near(pixel_of(0.0, 0.0, 0.0), 3));
  EXPECT_EQ(messages.text(), " <<<< Warning   2: Incorrect parameter in sym3d!   (  99)\n");
  // Markers only, at every second point.
  crvmrk(21, 2, "noline");
  const double x[] = {-0.5, 0.0, 0.5, 0.6}, y[] = {0.0, 0.0, 0.0, 0.0}, z[] = {-0.5, 0.0, 3.0, 0.5};
  curv3d(x, y, z, 4);
  flush();
  EXPECT_TRUE(ink_near(pixel_of(-0.5, 0.0, -0.5), 0));
  EXPECT_FALSE(ink_near(pixel_of(0.0, 0.0, 0.0), 3));
  EXPECT_FALSE(ink_near(pixel_of(0.5, 0.0, 1.0), 3));  // where (0.5, 0, 3) would be cut
}

// At level 3 the colour bar stands right of the axis rectangle, the title
// above it, and curv3d's line goes into the legend.
TEST_F(Threed, TwoDimensionalRoutinesOfLevelThreeUseTheAxisRectangle) {
  ASSERT_NO_FATAL_FAILURE(open_cube());
  zscale(0.0, 1.0);
  clrbar(0.0, 0.5);
  flush();
  // The bar: 120 plot units right of the rectangle's right end (2199), 60 wide.
  const int bar_x = px(2200 + 120 + 30);
  EXPECT_FALSE(marked(bar_x, px(400), bar_x + 1, px(1700), kWhite).empty());
  EXPECT_TRUE(marked(px(2215), px(400), px(2300), px(1700), kWhite).empty());
  setrgb(1.0, 0.0, 0.0);
  const double x[] = {0.0, 0.5}, y[] = {0.0, 0.5}, z[] = {0.0, 0.5};
  curv3d(x, y, z, 2);
  EXPECT_EQ(s->legend.legpat_colour[0], s->draw.current_colour);
  EXPECT_EQ(s->axes.legend_curve_no, 2);
  EXPECT_EQ(messages.text(), "");
}

// grid at level 3: at the ticks of the named axes, lines across the three
// faces the eye sees from inside, each running from edge to edge; a line
// that would lie on an edge the box draws is left out.
TEST_F(Threed, GridLinesLieOnTheBackFacesOfTheBox) {
  struct Case {
    double az, el;
    const char* copt;
    const char* caxes;
    int ticks;
    double back[3];  // the box coordinate of each axis' face behind
    double values[3][5];  // per axis the values with lines; NaN ends the list
  };
  const double n = kNan;
  const Case cases[] = {
      // The eye on the high-X, low-Y, high-Z side: the lines at x = 1,
      // y = -1 and z = 1 would lie on drawn edges.
      {30, 30, "major", "xyz", 1, {-1, 1, -1},
       {{-1, -0.5, 0, 0.5, n}, {-0.5, 0, 0.5, 1, n}, {-1, -0.5, 0, 0.5, n}}},
      // From below on the low-X, high-Y side: the top is behind.
      {210, -30, "ALL", "zX", 1, {1, -1, 1},
       {{-0.5, 0, 0.5, 1, n}, {n}, {-0.5, 0, 0.5, 1, n}}},
      {30, 30, "minor", "y", 2, {-1, 1, -1}, {{n}, {-0.75, -0.25, 0.25, 0.75, n}, {n}}},
  };
  ASSERT_NO_FATAL_FAILURE(open());
  axspos(400, 1800);
  axslen(1800, 1500);
  for (const Case& c : cases) {
    if (s->core.level == 3) endgrf();
    ticks(c.ticks, "XYZ");
    view3d(c.az, c.el, 8.0);
    graf3d(-1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5);
    flush();
    pens.clear();
    color("red");
    grid(c.copt, c.caxes);
    flush();
    using Segment = std::pair<std::pair<int, int>, std::pair<int, int>>;
    std::vector<Segment> expected, drawn;
    for (int k = 0; k < 3; ++k) {
      for (const double v : c.values[k]) {
        if (std::isnan(v)) break;
        for (int face = 0; face < 3; ++face) {
          if (face == k) continue;
          double a[3], b[3];
          a[k] = b[k] = v;
          a[face] = b[face] = c.back[face];
          a[3 - k - face] = -1.0;
          b[3 - k - face] = 1.0;
          expected.push_back(std::minmax(pixel_of(a[0], a[1], a[2]), pixel_of(b[0], b[1], b[2])));
        }
      }
    }
    std::pair<int, int> at{};
    for (const PenCommand& p : pens) {
      EXPECT_EQ(p.colour, s->draw.current_colour);
      if (p.pen == kPenDraw) drawn.push_back(std::minmax(at, std::pair<int, int>{p.x, p.y}));
      at = {p.x, p.y};
    }
    std::sort(expected.begin(), expected.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, expected) << c.az << " " << c.el << " " << c.copt;
  }
  EXPECT_EQ(messages.text(), "");
}

// A Z label that would run into a label of X or Y is left out, the others
// stay where they are: at azimuth 70 the lowest Z label and the first X
// label meet at the corner the two axes share.
TEST_F(Threed, ZLabelsGiveWayToTheLabelsOfXAndY) {
  // The pixels of the cube seen from a viewpoint with the labels of the
  // named axes only.
  auto ink = [&](double az, double el, const char* labelled, Pixels* out) {
    ASSERT_NO_FATAL_FAILURE(open());
    axspos(400, 1800);
    axslen(1800, 1500);
    view3d(az, el, 8.0);
    for (const char* axis : {"X", "Y", "Z"}) {
      if (std::string(labelled).find(axis) == std::string::npos) labfmt("none", axis);
    }
    graf3d(-1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5);
    flush();
    *out = marked(0, 0, 799, 599, kWhite);
    velfin();
    win::desktop::reset_for_tests();
  };
  auto minus = [](const Pixels& a, const Pixels& b) {
    Pixels out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
  };
  struct View {
    double az, el;
    bool all_kept;
  };
  for (const View v : {View{70, 30, false}, View{35, 25, true}, View{160, 30, false}}) {
    Pixels bare, xy, z, all;
    ASSERT_NO_FATAL_FAILURE(ink(v.az, v.el, "", &bare));
    ASSERT_NO_FATAL_FAILURE(ink(v.az, v.el, "XY", &xy));
    ASSERT_NO_FATAL_FAILURE(ink(v.az, v.el, "Z", &z));
    ASSERT_NO_FATAL_FAILURE(ink(v.az, v.el, "XYZ", &all));
    for (Pixels* p : {&bare, &xy, &z, &all}) std::sort(p->begin(), p->end());
    const Pixels xy_labels = minus(xy, bare), z_alone = minus(z, bare), z_labels = minus(all, xy);
    ASSERT_FALSE(z_labels.empty());
    // Left out, never moved: what is drawn of Z is drawn where Z alone puts it.
    EXPECT_TRUE(std::includes(z_alone.begin(), z_alone.end(), z_labels.begin(), z_labels.end()));
    EXPECT_EQ(z_labels == z_alone, v.all_kept) << v.az;
    int nearest = 1 << 20;
    for (const auto& [x, y] : z_labels) {
      for (const auto& [u, w] : xy_labels) nearest = std::min(nearest, std::max(std::abs(x - u), std::abs(y - w)));
    }
    EXPECT_GE(nearest, 3) << v.az;
  }
  EXPECT_EQ(messages.text().find("<<<< Warning"), std::string::npos);
}

// Two axis systems on one page, each graf3d ... endgrf in its own
// rectangle, with what each holds: the page shows each as it is drawn alone.
TEST_F(Threed, AxisSystemsSideBySideOnOnePageEachDrawAsAlone) {
  const double gx[] = {0.0, 1.0, 2.0}, gy[] = {0.0, 1.0, 2.0};
  const double gz[] = {0.0, 1.0, 0.5, 1.0, 2.0, 1.0, 0.5, 1.0, 0.0};
  const double cx[] = {0.0, 2.0, 1.0}, cy[] = {0.0, 2.0, 0.0}, cz[] = {2.0, 0.0, 1.0};
  auto first = [&] {
    axspos(250, 1450);
    axslen(1100, 1100);
    view3d(30.0, 30.0, 8.0);
    graf3d(0.0, 2.0, 0.0, 1.0, 0.0, 2.0, 0.0, 1.0, 0.0, 2.0, 0.0, 1.0);
    dot();
    grid("major", "xyz");
    solid();
    surclr(gx, 3, gy, 3, gz);
    surmsh(gx, 3, gy, 3, gz);
    endgrf();
  };
  auto second = [&] {
    axspos(1700, 1900);
    axslen(1000, 1300);
    view3d(120.0, 20.0, 6.0);
    box3d(1.0, 2.0, 1.5);
    graf3d(0.0, 2.0, 0.0, 1.0, 0.0, 2.0, 0.0, 0.5, 0.0, 2.0, 0.0, 1.0);
    color("red");
    surmsh(gx, 3, gy, 3, gz);
    color("blue");
    curv3d(cx, cy, cz, 3);
    sym3d(21, 1.0, 1.0, 1.0);
    endgrf();
  };
  auto picture = [&](bool a, bool b, const char* store, std::vector<win::COLORREF>* out) {
    ASSERT_NO_FATAL_FAILURE(open("reverse", store));
    name("X", "X");
    if (a) first();
    if (b) second();
    flush();
    for (int y = 0; y < 599; ++y)
      for (int x = 0; x < 799; ++x) out->push_back(pixel(x, y));
    EXPECT_EQ(s->core.level, 1);
    velfin();
    win::desktop::reset_for_tests();
  };
  for (const char* store : {"nostore", "store"}) {
    std::vector<win::COLORREF> alone_a, alone_b, both;
    ASSERT_NO_FATAL_FAILURE(picture(true, false, store, &alone_a));
    ASSERT_NO_FATAL_FAILURE(picture(false, true, store, &alone_b));
    ASSERT_NO_FATAL_FAILURE(picture(true, true, store, &both));
    int differ = 0, inked_a = 0, inked_b = 0;
    for (std::size_t i = 0; i < both.size(); ++i) {
      ASSERT_TRUE(alone_a[i] == kWhite || alone_b[i] == kWhite) << "the rectangles overlap";
      inked_a += alone_a[i] != kWhite;
      inked_b += alone_b[i] != kWhite;
      differ += both[i] != (alone_b[i] != kWhite ? alone_b[i] : alone_a[i]);
    }
    EXPECT_EQ(differ, 0) << store;
    EXPECT_GT(inked_a, 1000);
    EXPECT_GT(inked_b, 1000);
  }
  EXPECT_EQ(messages.text().find("<<<< Warning"), std::string::npos) << messages.text();
}
