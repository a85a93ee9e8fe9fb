// Title lines and their height as settings, and the title drawn above the
// axis system.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "axis_plot_fixture.h"
#include "lib/text/text.h"
#include "velmor.h"

namespace {

class TitlePlot : public AxisPlotTest {};

}  // namespace

TEST_F(TitlePlot, LineNumberSelectsTheLineAndItsUnderline) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const std::string long_line(140, 'x');
  titlin("first", 1);
  titlin("second", -2);
  titlin(long_line.c_str(), 4);
  titlin(nullptr, 3);
  const AxesState& a = s->axes;
  EXPECT_STREQ(a.title_line[0], "first");
  EXPECT_STREQ(a.title_line[1], "second");
  EXPECT_STREQ(a.title_line[2], "");
  EXPECT_EQ(a.title_line[3], long_line.substr(0, 132));
  EXPECT_EQ(std::string(a.title_underline, 4), "0100");
  titlin("again", 2);
  EXPECT_EQ(a.title_underline[1], '0');
  EXPECT_EQ(messages.text(), "");
}

TEST_F(TitlePlot, BadLineNumbersAndHeightsWarnAndChangeNothing) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  titlin("kept", 1);
  for (int n : {5, 0, -5, INT_MIN}) titlin("lost", n);
  htitle(50);
  for (int h : {0, 10001, -1}) htitle(h);
  EXPECT_STREQ(s->axes.title_line[0], "kept");
  EXPECT_EQ(s->axes.htitle, 50);
  htitle(10000);
  EXPECT_EQ(s->axes.htitle, 10000);
  EXPECT_EQ(messages.text(),
            " <<<< Warning   2: Incorrect parameter in titlin!   (   5)\n"
            " <<<< Warning   2: Incorrect parameter in titlin!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in titlin!   (   5)\n"
            " <<<< Warning   2: Incorrect parameter in titlin!   (2147483647)\n"
            " <<<< Warning   2: Incorrect parameter in htitle!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in htitle!   (10001)\n"
            " <<<< Warning   2: Incorrect parameter in htitle!   (  -1)\n");
}

TEST_F(TitlePlot, TitleNeedsAnAxisSystem) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  s->core.level = 1;
  titlin("Title", -3);
  title_();
  qqstrk(s);
  EXPECT_EQ(messages.text(), " <<<< Warning   3: Incorrect level in title!   (   1)\n");
  EXPECT_TRUE(pens.empty());
}

// velini empties the lines and clears the height; through the by-reference
// entry points the text keeps its trailing blanks up to its length.
TEST_F(TitlePlot, VeliniClearsTheSettings) {
  ASSERT_NO_FATAL_FAILURE(open_axis_system());
  const int line = -4, height = 70;
  titlin_("Title  xyz", &line, 7);
  htitle_(&height);
  EXPECT_STREQ(s->axes.title_line[3], "Title  ");
  s->core.err_stream = messages.stream();
  velfin();
  velini();
  for (int k = 0; k < 4; ++k) {
    EXPECT_STREQ(s->axes.title_line[k], "") << k;
    EXPECT_EQ(s->axes.title_underline[k], '0') << k;
  }
  EXPECT_EQ(s->axes.htitle, 0);
}

namespace {

// The test program's title settings, through the by-reference entry points.
class TestPlotTitle : public AxisPlotTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(open_axis_system());
    chacod_("iso2", 4);
    winfnt_("Cambria", 7);
    const int h = 50;
    htitle_(&h);
    pens.clear();
  }

  // Width of text at height h in the current font.
  int width_at(const char* text, int h) {
    const int before = s->text.height;
    height(h);
    const int w = nlmess(text);
    height(before);
    return w;
  }

  // "Test základních procedur" in ISO-8859-2, 24 bytes.
  // Rows above the frame of the axis system, which lies on row px(401) = 108.
  static constexpr int kTitleBand = 100;
  static constexpr int kClientWidth = 799;
  static constexpr char kTitle[] = "Test z\xE1kladn\xED" "ch procedur";
};

}  // namespace

TEST_F(TestPlotTitle, LineThreeIsDrawnFromRow175CentredOverTheXAxis) {
  const int line = 3;
  titlin_(kTitle, &line, 24);
  title_();
  qqstrk(s);
  EXPECT_EQ(s->text.height, 36);
  EXPECT_TRUE(pens.empty());  // window-font characters, no underline

  const int w = width_at(kTitle, 50);
  ASSERT_GT(w, 0);
  const int x = (1980 - w) / 2 + 300;
  const Pixels text = marked(0, 0, kClientWidth, kTitleBand, kWhite);
  ASSERT_FALSE(text.empty());
  int left = 800, right = 0, top = 600, bottom = 0;
  for (const auto& [u, v] : text) {
    left = std::min(left, u), right = std::max(right, u);
    top = std::min(top, v), bottom = std::max(bottom, v);
  }
  EXPECT_NEAR(left, px(x), 2);
  EXPECT_NEAR(right, px(x + w), 2);
  // Capitals from row 175 down to the base line at 224; the descender of p below.
  EXPECT_NEAR(top, px(175), 1);
  EXPECT_GT(bottom, px(224));
  EXPECT_LT(bottom, px(224 + 25));
  EXPECT_EQ(messages.text(), "");
}

// Lines 1 and 4 alone lie at rows 25 and 250; underlines run 1.2 h below the
// line's top and h / 2 beyond both ends of its text.
TEST_F(TestPlotTitle, LinesKeepTheirPlacesAndUnderlinesReachBeyondTheText) {
  titlin("Top", -1);
  titlin("   ", -2);  // measures 0: skipped like an empty line
  titlin("Bottom line", -4);
  title();
  qqstrk(s);
  const int w1 = width_at("Top", 50), w4 = width_at("Bottom line", 50);
  const int x1 = (1980 - w1) / 2 + 300, x4 = (1980 - w4) / 2 + 300;
  EXPECT_EQ(pens, std::vector<PenCommand>({{px(x1 - 25), px(85), kPenMove, 255},
                                           {px(x1 + w1 + 25), px(85), kPenDraw, 255},
                                           {px(x4 - 25), px(310), kPenMove, 255},
                                           {px(x4 + w4 + 25), px(310), kPenDraw, 255}}));
}

TEST_F(TestPlotTitle, EmptyTitleDrawsNothingAndKeepsTheHeight) {
  height(30);
  title();
  qqstrk(s);
  EXPECT_EQ(s->text.height, 30);
  EXPECT_TRUE(pens.empty());
  EXPECT_TRUE(marked(0, 0, kClientWidth, kTitleBand, kWhite).empty());
}
