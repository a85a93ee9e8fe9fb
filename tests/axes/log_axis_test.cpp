// Logarithmic axes: ticks at decades and their multiples, a label step that
// keeps labels apart, positions of values, and the warnings for values a
// logarithmic axis cannot show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "axes/axis_pen_log_fixture.h"
#include "lib/axes/axes.h"
#include "lib/axes/axis_system.h"
#include "lib/run/run.h"
#include "lib/text/text.h"
#include "support/msg_capture.h"
#include "velmor.h"

namespace {

struct Tick {
  int at, length;
  bool operator==(const Tick&) const = default;
};

// Axes drawn at one pixel per plot unit, without a window, on the default
// page with the axis defaults; the X axis at (300, 1800), 1980 units long.
class LogAxis : public AxisPenLogTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(AxisPenLogTest::SetUp());
    use_text_defaults();
    ax2grf();
    axspos(300, 1800);
  }

  // The ticks below the X axis, in the order drawn: a move and a draw from
  // the axis downwards.
  std::vector<Tick> x_ticks() {
    qqstrk(s);
    std::vector<Tick> out;
    for (std::size_t i = 0; i + 1 < log.size(); ++i) {
      const auto& a = log[i];
      const auto& b = log[i + 1];
      if (a.pen != kPenMove || b.pen != kPenDraw || a.x != b.x) continue;
      if (a.y == 1800 && b.y > 1800) out.push_back({a.x, b.y - a.y});
      if (b.y == 1800 && a.y > 1800) out.push_back({a.x, a.y - b.y});
    }
    return out;
  }
};

int x_of(double decades) { return static_cast<int>(300.5 + decades * 1979.0 / 3.0); }

}  // namespace

TEST_F(LogAxis, MajorTicksAtDecadesAndMinorTicksAtTheirMultiples) {
  scltyp("log", "x");
  graf(1.0, 1000.0, 1.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  const std::vector<Tick> ticks = x_ticks();
  ASSERT_EQ(ticks.size(), 4u + 3u * 8u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(ticks[k], (Tick{x_of(k), 24})) << k;
  for (int decade = 0; decade < 3; ++decade) {
    for (int m = 2; m <= 9; ++m) {
      const Tick& t = ticks[4 + decade * 8 + (m - 2)];
      EXPECT_EQ(t, (Tick{x_of(decade + std::log10(m)), 16})) << decade << " " << m;
    }
  }
  EXPECT_EQ(nxposn(100.0), x_of(2.0));
  EXPECT_EQ(nxposn(1.0), 300);
  EXPECT_EQ(messages.text(), "");
}

TEST_F(LogAxis, LabelStepGrowsWithTheDecadesSoLabelsDoNotCrowd) {
  struct Case {
    double begin, end, step;
    const char* format;
    double drawn_step;
  };
  const Case cases[] = {
      {1e-3, 1e7, 1.0, "auto", 1.0},     // 198 units a decade: room for every label
      {1e-50, 1e50, 1.0, "auto", 10.0},  // 20 units a decade
      {1e-300, 1e300, 1.0, "auto", 100.0},  // 3.3 units a decade
      {1e-300, 1e300, 3.0, "auto", 100.0},
      {1e-50, 1e50, 20.0, "auto", 20.0},  // the caller's wider step stays
      {1e-50, 1e50, 1.0, "text", 1.0},    // one text per decade, as asked
      {1e-50, 1e50, 1.0, "none", 1.0},
      {1.0, 1e12, 2.4, "auto", 2.0},  // whole decades
  };
  for (const Case& c : cases) {
    s->core.level = 1;
    labfmt(c.format, "x");
    scltyp("log", "x");
    graf(c.begin, c.end, c.begin, c.step, 0.0, 1.0, 0.0, 1.0);
    ASSERT_EQ(s->core.level, 2);
    EXPECT_EQ(s->axes.scale_t[kAxisX][3], c.drawn_step) << c.begin << " " << c.format;
    endgrf();
  }
  // Labels a decade apart on the Y axis need twice the character height.
  scltyp("log", "y");
  labfmt("auto", "x");
  axslen(1980, 721);
  graf(1.0, 10.0, 1.0, 1.0, 1.0, 1e10, 1.0, 1.0);
  EXPECT_EQ(s->axes.scale_t[kAxisY][3], 1.0);
  endgrf();
  axslen(1980, 700);
  graf(1.0, 10.0, 1.0, 1.0, 1.0, 1e10, 1.0, 1.0);
  EXPECT_EQ(s->axes.scale_t[kAxisY][3], 2.0);
}

TEST_F(LogAxis, NonPositiveLimitsAreReplacedWithWarnings) {
  struct Case {
    double begin, end, first;
    const char* report;
    double stored_begin, stored_end, stored_first;
  };
  const Case cases[] = {
      {0.0, 100.0, 1.0,
       " <<<< Warning  23: Non positive minimum for log scaling (set to 0.1) in graf!\n", 0.1,
       100.0, 1.0},
      {0.01, -5.0, 0.01,
       " <<<< Warning  24: Non positive maximum for log scaling (set to 1.0) in graf!\n", 0.01,
       1.0, 0.01},
      {1.0, 100.0, 0.0, " <<<< Warning  12: Startlabel out of scaling in graf!\n", 1.0, 100.0,
       1.0},
  };
  scltyp("log", "x");
  for (const Case& c : cases) {
    s->core.level = 1;
    const std::size_t before = messages.text().size();
    graf(c.begin, c.end, c.first, 1.0, 0.0, 1.0, 0.0, 1.0);
    EXPECT_EQ(messages.text().substr(before), c.report);
    ASSERT_EQ(s->core.level, 2);
    EXPECT_EQ(s->axes.xa, c.stored_begin);
    EXPECT_EQ(s->axes.xe, c.stored_end);
    EXPECT_EQ(s->axes.xor_, c.stored_first);
  }
  // Both limits not positive: 0.1 to 1.0.
  s->core.level = 1;
  graf(-1.0, -1.0, -1.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  EXPECT_EQ(s->core.level, 2);
  EXPECT_EQ(s->axes.xe, 1.0);
}

TEST_F(LogAxis, ValuesALogAxisCannotShowAreReportedAndNotDrawn) {
  scltyp("log", "y");
  graf(0.0, 10.0, 0.0, 1.0, 1.0, 1000.0, 1.0, 1.0);
  s->core.msg_unit = 6;
  const std::size_t before = messages.text().size();
  qqstrk(s);
  log.clear();
  const double x[4] = {1.0, 2.0, 3.0, 4.0}, y[4] = {10.0, -1.0, 100.0, 200.0};
  curve(x, y, 4);
  // The point without a position breaks the curve: only 3 to 4 is drawn.
  EXPECT_EQ(commands(), "M498,1334 M894,867 D1092,727");
  log.clear();
  rline(1.0, 10.0, 2.0, 0.0);
  rlsymb(3, 5.0, -2.0);
  EXPECT_EQ(nyposn(0.0), 0);
  EXPECT_EQ(nyposn(1000.0), 401);
  EXPECT_EQ(commands(), "");
  const std::string text = messages.text().substr(before);
  const std::string w27 = " <<<< Warning  27: Non positive values for log scaling in ";
  EXPECT_NE(text.find(w27 + "curve!\n"), std::string::npos) << text;
  EXPECT_NE(text.find(w27 + "rline!\n"), std::string::npos);
  EXPECT_NE(text.find(w27 + "rlsymb!\n"), std::string::npos);
  EXPECT_NE(text.find(w27 + "nyposn!\n"), std::string::npos);
  EXPECT_TRUE(linear_scaling_needed(s, false, true));
  EXPECT_FALSE(linear_scaling_needed(s, true, false));
  EXPECT_NE(messages.text().find("Warning  13: Linear scaling must be used"), std::string::npos);
}
