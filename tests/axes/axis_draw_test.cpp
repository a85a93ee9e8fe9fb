// The sides of the axis system: axis lines, ticks, where labels and names
// go, what each side draws, and the settings that shape them.
#include "lib/axes/axis_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "axes/axis_pen_log_fixture.h"
#include "lib/axes/axes.h"
#include "lib/run/run.h"
#include "support/msg_capture.h"
#include "velmor.h"

namespace {

struct Segment {
  int x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};

class AxisDraw : public AxisPenLogTest {
 protected:
  // The settings of the test program before its graf.
  void test_plot_settings() {
    hname(40);
    name("Osa X", "X");
    name("Osa Y", "Y");
    ticks(5, "Y");
    ticlen(30, 15);
    axspos(300, 1800);
  }

  void test_plot_graf() { graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5); }

  // Every line of one straight piece that reached the device, its ends in
  // increasing order, so that the drawing direction does not matter. The
  // frame, a polyline of four pieces that goes to the device directly, is
  // left out; frame() holds it.
  std::vector<Segment> segments() {
    qqstrk(s);
    std::vector<Segment> out;
    for (std::size_t i = 0; i + 1 < log.size(); ++i) {
      const bool single = log[i].pen == kPenMove && log[i + 1].pen == kPenDraw &&
                          (i + 2 == log.size() || log[i + 2].pen == kPenMove);
      if (!single) continue;
      Segment g{log[i].x, log[i].y, log[i + 1].x, log[i + 1].y};
      if (std::make_pair(g.x2, g.y2) < std::make_pair(g.x1, g.y1)) {
        std::swap(g.x1, g.x2);
        std::swap(g.y1, g.y2);
      }
      out.push_back(g);
    }
    return out;
  }

  // The polylines of more than one piece, as "M x,y D x,y ..." texts.
  std::vector<std::string> frames() {
    qqstrk(s);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < log.size(); ++i) {
      if (log[i].pen == kPenMove) out.emplace_back();
      if (out.empty()) continue;
      std::string& piece = out.back();
      if (!piece.empty()) piece += ' ';
      piece += log[i].pen == kPenMove ? 'M' : 'D';
      piece += std::to_string(log[i].x);
      piece += ',';
      piece += std::to_string(log[i].y);
    }
    std::erase_if(out,
                  [](const std::string& p) { return std::count(p.begin(), p.end(), 'D') < 2; });
    return out;
  }

  AxisSide lower_x() const {
    const AxesState& a = s->axes;
    return {a.xa, a.xe, a.xor_, a.xstp, a.axis_len[kAxisX], 0, a.axis_pos_x, a.axis_pos_y, kAxisX};
  }
  AxisSide left_y() const {
    const AxesState& a = s->axes;
    return {a.ya, a.ye, a.yor, a.ystp, a.axis_len[kAxisY], 1, a.axis_pos_x, a.axis_pos_y, kAxisY};
  }
};

const std::vector<int> kTestPlotXTicks = {300,  399,  498,  597,  696,  795,  894,
                                          993,  1092, 1191, 1290, 1388, 1487, 1586,
                                          1685, 1784, 1883, 1982, 2081, 2180, 2279};

TEST_F(AxisDraw, TestPlotAxesTicksAndFrame) {
  ax2grf();
  test_plot_settings();
  test_plot_graf();
  const std::vector<Segment> drawn = segments();
  ASSERT_EQ(drawn.size(), 1u + 21u + 1u + 23u);

  EXPECT_EQ(drawn[0], (Segment{300, 1800, 2279, 1800}));
  for (int i = 0; i < 21; ++i) {
    const int end = i % 2 == 0 ? 1830 : 1815;
    EXPECT_EQ(drawn[1 + i], (Segment{kTestPlotXTicks[i], 1800, kTestPlotXTicks[i], end})) << i;
  }

  EXPECT_EQ(drawn[22], (Segment{300, 401, 300, 1800}));
  std::vector<int> major_y;
  for (int i = 0; i < 23; ++i) {
    const Segment& t = drawn[23 + i];
    EXPECT_EQ(t.y1, t.y2);
    EXPECT_EQ(t.x2, 300);
    if (t.x1 == 270) {
      major_y.push_back(t.y1);
    } else {
      EXPECT_EQ(t.x1, 285) << i;
    }
  }
  EXPECT_EQ(drawn[23].y1, 1800);
  EXPECT_EQ(drawn[24].y1, 1736);
  EXPECT_EQ(drawn[45].y1, 401);
  EXPECT_EQ(major_y, (std::vector<int>{1736, 1418, 1100, 783, 465}));

  // The frame lies on the axis lines; nothing is drawn above or right of it.
  EXPECT_EQ(frames(),
            (std::vector<std::string>{"M300,401 D2279,401 D2279,1800 D300,1800 D300,401"}));
  EXPECT_EQ(messages.text(), "");
}

TEST_F(AxisDraw, UpperAndRightSidesGetLineAndOutwardTicks) {
  test_plot_settings();
  test_plot_graf();
  const std::vector<Segment> drawn = segments();
  ASSERT_EQ(drawn.size(), 2u * (1u + 21u + 1u + 23u));
  EXPECT_EQ(drawn[46], (Segment{300, 401, 2279, 401}));
  for (int i = 0; i < 21; ++i) {
    const int end = i % 2 == 0 ? 371 : 386;
    EXPECT_EQ(drawn[47 + i], (Segment{kTestPlotXTicks[i], end, kTestPlotXTicks[i], 401})) << i;
  }
  EXPECT_EQ(drawn[68], (Segment{2279, 401, 2279, 1800}));
  EXPECT_EQ(drawn[69], (Segment{2279, 1800, 2294, 1800}));
  EXPECT_EQ(drawn[70], (Segment{2279, 1736, 2309, 1736}));
  EXPECT_EQ(drawn[91], (Segment{2279, 401, 2294, 401}));
}

TEST_F(AxisDraw, SidesLeaveEverySettingAsTheyFoundIt) {
  test_plot_settings();
  const AxesState before = s->axes;
  test_plot_graf();
  const AxesState& a = s->axes;
  for (int i = 0; i < kAxisSlots; ++i) {
    EXPECT_EQ(a.ticks[i], before.ticks[i]);
    EXPECT_EQ(a.label_type[i], before.label_type[i]);
    EXPECT_EQ(a.axis_line_on[i], before.axis_line_on[i]);
    EXPECT_STREQ(a.axis_name[i], before.axis_name[i]);
    EXPECT_EQ(a.label_dist[i], 24);
    EXPECT_EQ(a.name_dist[i], 30);
  }
  EXPECT_EQ(a.tick_major, 30);
  EXPECT_EQ(a.tick_minor, 15);
}

TEST_F(AxisDraw, SidePartsSwitchOffTheAxisElementsInTurn) {
  name("Osa Y", "Y");
  const struct {
    int parts;
    int line_on, ticks, label_type;
    const char* name;
  } cases[] = {
      {4, 1, 2, 1, "Osa Y"}, {3, 1, 2, 1, ""}, {2, 1, 2, 0, ""}, {1, 1, 0, 0, ""}, {0, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    s->axes.axis_parts[1] = c.parts;  // side 2, the right Y axis
    sgrafp(s, 2, 0);
    const AxesState& a = s->axes;
    EXPECT_EQ(a.axis_line_on[kAxisY], c.line_on) << c.parts;
    EXPECT_EQ(a.ticks[kAxisY], c.ticks) << c.parts;
    EXPECT_EQ(a.label_type[kAxisY], c.label_type) << c.parts;
    EXPECT_STREQ(a.axis_name[kAxisY], c.name) << c.parts;
    EXPECT_EQ(a.ticks[kAxisX], 2) << "the X axis is not touched";
    sgrafp(s, 2, 1);
    EXPECT_EQ(a.axis_line_on[kAxisY], 1);
    EXPECT_EQ(a.ticks[kAxisY], 2);
    EXPECT_EQ(a.label_type[kAxisY], 1);
    EXPECT_STREQ(a.axis_name[kAxisY], "Osa Y");
  }
}

TEST_F(AxisDraw, TestPlotLabelAndNameCorners) {
  test_plot_settings();
  test_plot_graf();
  s->axes.hname = 40;
  const AxisSide x = lower_x();
  settic(s, 0, 0);
  // Centred under their ticks, hanging from below the major ticks.
  EXPECT_EQ(label_corner(s, x, 0.0, 50, 36).x, 275);
  EXPECT_EQ(label_corner(s, x, 0.0, 50, 36).y, 1854);
  EXPECT_EQ(label_corner(s, x, 10.0, 50, 36).x, 2254);
  EXPECT_EQ(label_corner(s, x, 5.0, 51, 36).x, 1264);
  // The name's top is name_dist below the labels, centred on the axis.
  EXPECT_EQ(name_corner(s, x, 36, 100).x, 300 + 940);
  EXPECT_EQ(name_corner(s, x, 36, 100).y, 1920);

  const AxisSide y = left_y();
  settic(s, 1, 0);
  EXPECT_EQ(s->axes.label_dist[kAxisY], -24);
  EXPECT_EQ(s->axes.tick_major, -30);
  // Right-aligned to 246 and centred on their ticks.
  EXPECT_EQ(label_corner(s, y, -1.0, 60, 36).x, 186);
  EXPECT_EQ(label_corner(s, y, -1.0, 60, 36).y, 1717);
  EXPECT_EQ(label_corner(s, y, 1.0, 45, 36).x, 201);
  EXPECT_EQ(label_corner(s, y, 1.0, 45, 36).y, 446);
  // The upward name column ends name_dist left of the widest label.
  EXPECT_EQ(name_corner(s, y, 60, 100).x, 300 - 84 - 60 - 40);
  EXPECT_EQ(name_corner(s, y, 60, 100).y, 1800 - 650);
  settic(s, 0, 0);
  EXPECT_EQ(s->axes.label_dist[kAxisY], 24);
  EXPECT_EQ(s->axes.tick_major, 30);
}

TEST_F(AxisDraw, WithoutTicksLabelsAndNameMoveInByTheTickLength) {
  test_plot_settings();
  ticks(0, "X");
  test_plot_graf();
  for (const Segment& g : segments()) {
    EXPECT_FALSE(g.x1 == g.x2 && g.y1 == 1800) << "tick at x " << g.x1;
  }
  const AxisSide x = lower_x();
  EXPECT_EQ(label_corner(s, x, 0.0, 50, 36).y, 1824);
  EXPECT_EQ(name_corner(s, x, 36, 100).y, 1800 + 54 + 36);
}

TEST_F(AxisDraw, TicksAlternateTheirDrawingDirection) {
  rvline(s, 5, 10, 5, 40);
  rvline(s, 5, 10, 5, 40);
  rvline(s, 5, 10, 5, 40);
  const std::string first = commands();
  EXPECT_TRUE(first == "M5,10 D5,40 M5,40 D5,10 M5,10 D5,40" ||
              first == "M5,40 D5,10 M5,10 D5,40 M5,40 D5,10")
      << first;
}

// Steps far below a plot unit, values of hundreds of digits and values that
// are not numbers: graf finishes, draws a bounded number of lines, and its
// labels stay in their storage.
TEST_F(AxisDraw, AbsurdScalingsDrawBoundedAndSafely) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double a, e, first, step;
  } cases[] = {
      {0.0, 1.0, 0.0, 1e-30},
      {0.0, 1e300, 0.0, 1e-20},
      {-1e308, 1e308, 0.0, 1.0},
      {0.0, 1e300, 0.0, 1e299},
      {-DBL_MAX, 0.0, -DBL_MAX, 1e307},
      {nan, 1.0, 0.0, 0.5},
      {0.0, 1.0, nan, 0.5},
      {0.0, 1.0, 0.0, nan},
      {0.0, inf, 0.0, 1.0},
  };
  for (const auto& c : cases) {
    log.clear();
    s->core.level = 1;
    ticks(1, "XY");
    graf(c.a, c.e, c.first, c.step, 0.0, 1.0, 0.0, 1.0);
    // A NaN, an infinity or a span beyond the doubles makes no axis system;
    // finite extremes draw.
    const bool finite = std::isfinite(c.a) && std::isfinite(c.e) && std::isfinite(c.first) &&
                        std::isfinite(c.step) && std::isfinite(c.e - c.a);
    ASSERT_EQ(s->core.level, finite ? 2 : 1) << c.a << " " << c.e << " " << c.step;
    if (!finite) {
      EXPECT_TRUE(segments().empty()) << c.a << " " << c.e << " " << c.step;
    }
    // Two X sides of at most 10000 ticks, and a few other lines.
    EXPECT_LE(segments().size(), 2 * 10000u + 100u) << c.step;
  }
}

TEST_F(AxisDraw, MarksBeyondTheCapAreReportedOncePerAxis) {
  const std::string x_cut =
      " <<<< Warning 181: Too many labels or ticks, only the first 10000 drawn in graf!   (X)\n";
  const std::string y_cut =
      " <<<< Warning 181: Too many labels or ticks, only the first 10000 drawn in graf!   (Y)\n";
  const struct {
    double x[4], y[4];
    std::string report;
  } cases[] = {
      // Labels from -1e9: ten thousand of them off the page, none reported alone.
      {{0, 10, -1e9, 1}, {0, 1, 0, 1}, " <<<< Warning  12: Startlabel out of scaling in graf!\n" + x_cut},
      // Both axes, whose lower and upper (left and right) sides both cut.
      {{0, 1, 0, 1e-30}, {0, 1, 0, 1e-30}, x_cut + y_cut},
      // Ticks alone: 5000 labels of 1000 ticks each.
      {{0, 5000, 0, 1}, {0, 1, 0, 1}, x_cut},
      {{0, 10, 0, 1}, {-1.1, 1.1, -1, 0.5}, ""},
  };
  for (const auto& c : cases) {
    const std::string before = messages.text();
    log.clear();
    s->core.level = 1;
    s->core.warning_count = 0;
    ticks(c.x[1] == 5000 ? 1000 : 2, "X");
    graf(c.x[0], c.x[1], c.x[2], c.x[3], c.y[0], c.y[1], c.y[2], c.y[3]);
    ASSERT_EQ(s->core.level, 2);
    EXPECT_EQ(messages.text().substr(before.size()), c.report) << c.x[2] << " " << c.x[3];
    EXPECT_EQ(s->core.warning_count, std::count(c.report.begin(), c.report.end(), '\n'));
    EXPECT_LE(segments().size(), 4 * 10000u + 100u) << c.x[3];
  }
}

TEST_F(AxisDraw, UndecodableNamesAndLabelsAreReportedOnceWithTheirText) {
  chacod("utf8");
  name("x\xA1", "X");
  graf(0.0, 10.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  EXPECT_EQ(messages.text(), " <<<< Warning 174: Syntax error in UTF string in graf!   (x\xA1)\n");

  // Fixed labels of more than 256 digits: each is reported once, with its
  // text.
  const std::string before = messages.text();
  name("", "X");
  labfmt("fixed", "X");
  labdec(1, "X");
  s->core.level = 1;
  graf(0.0, 3e300, 0.0, 1e300, 0.0, 1.0, 0.0, 1.0);
  std::string expected;
  for (int i = 1; i <= 3; ++i) {
    char label[400];
    std::snprintf(label, sizeof label, "%.1f", i * 1e300 + 0.0);
    expected += " <<<< Warning 174: Not enough space in array in graf!   (" + std::string(label) + ")\n";
  }
  EXPECT_EQ(messages.text().substr(before.size()), expected);
}

TEST_F(AxisDraw, SettersCheckTheirValues) {
  ticks(7, "xz");
  ticks(3, "ZZZY");  // only three letters count
  ticks(1001, "X");
  ticks(-1, "Y");
  EXPECT_EQ((std::vector<int>(s->axes.ticks, s->axes.ticks + 3)), (std::vector<int>{7, 2, 3}));
  ticlen(0, 15);
  ticlen(10001, 0);
  EXPECT_EQ(s->axes.tick_major, 24);
  EXPECT_EQ(s->axes.tick_minor, 16);
  ticlen(1, 10000);
  EXPECT_EQ(s->axes.tick_major, 1);
  EXPECT_EQ(s->axes.tick_minor, 10000);
  hname(0);
  EXPECT_EQ(s->axes.hname, 36);
  hname(10000);
  EXPECT_EQ(s->axes.hname, 10000);
  const std::string long_name(200, 'n');
  name(long_name.c_str(), "yx");
  name("Osa Z", "Z");
  EXPECT_EQ(std::string(s->axes.axis_name[kAxisX]), std::string(132, 'n'));
  EXPECT_EQ(std::string(s->axes.axis_name[kAxisY]), std::string(132, 'n'));
  EXPECT_STREQ(s->axes.axis_name[kAxisZ], "Osa Z");
  name(nullptr, "X");
  EXPECT_STREQ(s->axes.axis_name[kAxisX], "");
  EXPECT_EQ(messages.text(),
            " <<<< Warning   2: Incorrect parameter in ticks!   (1001)\n"
            " <<<< Warning   2: Incorrect parameter in ticks!   (  -1)\n"
            " <<<< Warning   2: Incorrect parameter in ticlen!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in ticlen!   (10001)\n"
            " <<<< Warning   2: Incorrect parameter in ticlen!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in hname!   (   0)\n");
}

TEST_F(AxisDraw, ByReferenceSettersCutTheirTexts) {
  const int n = 4;
  ticks_(&n, "yxz", 1);
  EXPECT_EQ((std::vector<int>(s->axes.ticks, s->axes.ticks + 3)), (std::vector<int>{2, 4, 2}));
  name_("Osa X and more", "XY", 5, 1);
  EXPECT_STREQ(s->axes.axis_name[kAxisX], "Osa X");
  EXPECT_STREQ(s->axes.axis_name[kAxisY], "");
  const int major = 30, minor = 15, h = 40;
  ticlen_(&major, &minor);
  hname_(&h);
  EXPECT_EQ(s->axes.tick_major, 30);
  EXPECT_EQ(s->axes.tick_minor, 15);
  EXPECT_EQ(s->axes.hname, 40);
}

}  // namespace
