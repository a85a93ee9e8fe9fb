// Title lines and their height as settings, and the title drawn above the
// axis system.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "axis_plot_fixture.h"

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
