// Logarithmic axes of three-dimensional axis systems: the box runs linearly
// in the decimal logarithms of the values, with ticks at decades and their
// multiples and labels at decades; curves are straight and cut in those
// logarithms, values that are not positive break them; non-positive limits
// are replaced as on 2-D axes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "axes/axis_plot_fixture.h"
#include "lib/threed/box_axes.h"
#include "lib/threed/projection.h"
#include "lib/threed/threed.h"
#include "velmor.h"

namespace {

using Pixel = std::pair<int, int>;

class LogBox : public AxisPlotTest {
 protected:
  // The axes named in log are logarithmic over 1..1000, the others linear
  // over -1..1, in the default cube seen from azimuth 30, elevation 30.
  void open_box(const char* log) {
    if (s->core.level == 3) endgrf();
    axspos(400, 1800);
    axslen(1800, 1500);
    scltyp("lin", "XYZ");
    if (*log != '\0') scltyp("log", log);
    double k[3][4];
    for (int i = 0; i < 3; ++i) {
      const bool is_log = std::string(log).find("XYZ"[i]) != std::string::npos;
      lo[i] = is_log ? 1.0 : -1.0;
      hi[i] = is_log ? 1000.0 : 1.0;
      const double scaling[4] = {lo[i], hi[i], lo[i], is_log ? 1.0 : 0.5};
      std::copy(scaling, scaling + 4, k[i]);
    }
    graf3d(k[0][0], k[0][1], k[0][2], k[0][3], k[1][0], k[1][1], k[1][2], k[1][3], k[2][0],
           k[2][1], k[2][2], k[2][3]);
    ASSERT_EQ(s->core.level, 3);
    flush();
  }
  void flush() {
    qqstrk(s);
    qqwdrw(s, 0, 0, kPenFlush);
  }
  Pixel pixel_of(double x, double y, double z) const {
    const Projected p = project3(s, x, y, z);
    return {px(p.x), px(p.y)};
  }
  // The point of axis k's edge at value v: X along (v, lo, lo), Y along
  // (hi, v, lo), Z along (lo, lo, v), where the view above puts the axes.
  Pixel on_edge(int k, double v) const {
    if (k == 0) return pixel_of(v, lo[1], lo[2]);
    if (k == 1) return pixel_of(hi[0], v, lo[2]);
    return pixel_of(lo[0], lo[1], v);
  }
  bool moved_to(Pixel p) const {
    return std::any_of(pens.begin(), pens.end(), [&](const PenCommand& c) {
      return c.pen == kPenMove && c.x == p.first && c.y == p.second;
    });
  }
  PenCommand pen_at(double x, double y, double z, int pen) const {
    const Pixel p = pixel_of(x, y, z);
    return PenCommand{p.first, p.second, pen, pens.empty() ? 0 : pens[0].colour};
  }
  double lo[3]{}, hi[3]{};
};

}  // namespace

TEST_F(LogBox, LogAxesRunInDecadesWithTicksAndLabelsAtDecades) {
  ASSERT_NO_FATAL_FAILURE(open());
  for (const char* log : {"X", "Y", "Z", "XZ", "XYZ"}) {
    SCOPED_TRACE(log);
    pens.clear();
    ASSERT_NO_FATAL_FAILURE(open_box(log));
    const BoxAxesLayout layout = box_axes_layout(s);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      const bool is_log = lo[k] > 0.0;
      // 10 lies a third along the box's side of 2, 100 two thirds.
      double at[3] = {0.0, 0.0, 0.0};
      at[k] = is_log ? 10.0 : -1.0 / 3.0;
      EXPECT_NEAR(box_point(s, at[0], at[1], at[2]).v[k], -1.0 / 3.0, 1e-12);
      if (!is_log) continue;
      for (const double v : {1.0, 10.0, 100.0, 1000.0, 2.0, 5.0, 30.0, 900.0}) {
        EXPECT_TRUE(moved_to(on_edge(k, v))) << v;
      }
      // A label for each decade, each nearer its own decade along the edge
      // than any other.
      ASSERT_EQ(layout.label_index[k], (std::vector<int>{0, 1, 2, 3}));
      const Pixel a = on_edge(k, 1.0), b = on_edge(k, 1000.0);
      const double dx = b.first - a.first, dy = b.second - a.second;
      const auto along = [&](double x, double y) { return (x - a.first) * dx + (y - a.second) * dy; };
      for (int i = 0; i < 4; ++i) {
        const LabelBox& box = layout.labels[k][static_cast<std::size_t>(i)];
        const double c = along(0.5 * (box.x0 + box.x1) * 799.0 / 2969.0,
                               0.5 * (box.y0 + box.y1) * 799.0 / 2969.0);
        int nearest = 0;
        for (int d = 1; d < 4; ++d) {
          const Pixel p = on_edge(k, std::pow(10.0, d)), q = on_edge(k, std::pow(10.0, nearest));
          if (std::fabs(along(p.first, p.second) - c) < std::fabs(along(q.first, q.second) - c))
            nearest = d;
        }
        EXPECT_EQ(nearest, i);
      }
    }
    EXPECT_EQ(messages.text(), "");
  }
}

TEST_F(LogBox, CurvesAreStraightAndCutInTheLogarithmsAndBreakAtValuesNotPositive) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(open_box("X"));
  pens.clear();
  // From 0.1 to 1000 in X, -1 to 1 in Y: the box begins at X = 1, a quarter
  // of the way in decades, where Y is -0.5.
  const double x[] = {0.1, 1000.0}, y[] = {-1.0, 1.0}, z[] = {0.0, 0.0};
  curv3d(x, y, z, 2);
  flush();
  EXPECT_EQ(pens, (std::vector<PenCommand>{pen_at(1.0, -0.5, 0.0, kPenMove),
                                           pen_at(1000.0, 1.0, 0.0, kPenDraw)}));
  EXPECT_EQ(messages.text(), "");
  // A value of 0 or below on the log axis leaves a gap, reported once.
  pens.clear();
  const double x2[] = {1.0, 10.0, 0.0, 100.0, 1000.0, -5.0, 2.0};
  const double y2[] = {0.0, 0.0, 0.0, 0.0, 0.5, 0.5, 0.5};
  const double z2[] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  curv3d(x2, y2, z2, 7);
  flush();
  EXPECT_EQ(pens, (std::vector<PenCommand>{
                      pen_at(1.0, 0.0, 0.0, kPenMove), pen_at(10.0, 0.0, 0.0, kPenDraw),
                      pen_at(100.0, 0.0, 0.0, kPenMove), pen_at(1000.0, 0.5, 0.0, kPenDraw)}));
  EXPECT_EQ(messages.text(), " <<<< Warning  27: Non positive values for log scaling in curv3d!\n");
  const Projected off = project3(s, -1.0, 0.0, 0.0);
  EXPECT_TRUE(std::isnan(off.x) && std::isnan(off.y));
}

TEST_F(LogBox, NonPositiveLimitsOfALogAxisAreReplacedWithWarnings) {
  struct Case {
    double begin, end, first;
    const char* report;
    double decades_begin, decades_end;
  };
  const Case cases[] = {
      {0.0, 100.0, 1.0, " <<<< Warning  23: Non positive minimum for log scaling (set to 0.1)", -1.0,
       2.0},
      {0.01, -5.0, 0.01, " <<<< Warning  24: Non positive maximum for log scaling (set to 1.0)", -2.0,
       0.0},
  };
  ASSERT_NO_FATAL_FAILURE(open());
  axspos(400, 1800);
  axslen(1800, 1500);
  scltyp("log", "Z");
  for (const Case& c : cases) {
    if (s->core.level == 3) endgrf();
    const std::size_t before = messages.text().size();
    graf3d(-1, 1, -1, 0.5, -1, 1, -1, 0.5, c.begin, c.end, c.first, 1.0);
    EXPECT_EQ(messages.text().substr(before), std::string(c.report) + " in graf3d!\n");
    ASSERT_EQ(s->core.level, 3);
    EXPECT_DOUBLE_EQ(s->threed.za, c.decades_begin);
    EXPECT_DOUBLE_EQ(s->threed.ze, c.decades_end);
  }
}

TEST_F(LogBox, GridLinesOfALogAxisLieAtDecadesAndTheirMultiples) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(open_box("Z"));
  // From the high-X, low-Y, high-Z side the faces behind are x = -1 and
  // y = 1; the line at the top, z = 1000, would lie on a drawn edge.
  const auto expected_at = [&](const std::vector<double>& values) {
    std::vector<std::pair<Pixel, Pixel>> lines;
    for (const double v : values) {
      lines.push_back(std::minmax(pixel_of(-1, -1, v), pixel_of(-1, 1, v)));
      lines.push_back(std::minmax(pixel_of(-1, 1, v), pixel_of(1, 1, v)));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  };
  const auto drawn = [&] {
    flush();
    std::vector<std::pair<Pixel, Pixel>> lines;
    Pixel at{};
    for (const PenCommand& p : pens) {
      if (p.pen == kPenDraw) lines.push_back(std::minmax(at, Pixel{p.x, p.y}));
      at = {p.x, p.y};
    }
    std::sort(lines.begin(), lines.end());
    pens.clear();
    return lines;
  };
  pens.clear();
  grid("major", "z");
  EXPECT_EQ(drawn(), expected_at({1.0, 10.0, 100.0}));
  std::vector<double> multiples;
  for (const double decade : {1.0, 10.0, 100.0}) {
    for (int m = 2; m <= 9; ++m) multiples.push_back(m * decade);
  }
  grid("minor", "z");
  EXPECT_EQ(drawn(), expected_at(multiples));
  EXPECT_EQ(messages.text(), "");
}
