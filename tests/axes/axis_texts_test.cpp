// Labels and names of the test plot in its window, drawn in a window font:
// the marked pixels lie where the axes put the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "axes/axis_plot_fixture.h"
#include "lib/axes/number_labels.h"
#include "lib/text/text.h"
#include "support/test_plot_sequence.h"
#include "velmor.h"

namespace {

struct Box {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
};

class AxisTexts : public AxisPlotTest {
 protected:
  // Steps 2 to 11 of the test program.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(open());
    test_plot::axis_settings();
    test_plot::axis_system();
    ASSERT_EQ(s->core.level, 2);
    sendbf();
  }

  // Width of an axis name at the name height.
  int name_width(const char* text) {
    qqheight(s, 40);
    const int w = nlmess(text);
    qqheight(s, 36);
    return w;
  }

  // Bounds of the pixels in the plot rectangle that differ from white.
  Box marked_box(int x0, int y0, int x1, int y1) {
    Box b;
    for (const auto& [x, y] : marked(px(x0), px(y0), px(x1) + 1, px(y1) + 1, kWhite)) {
      b.x0 = std::min(b.x0, x);
      b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x);
      b.y1 = std::max(b.y1, y);
    }
    return b;
  }
};

// In pixels of the test window; the ink of a window-font text may begin a
// pixel after its corner and reach a few pixels past its measured width.
TEST_F(AxisTexts, TestPlotLabelsAndNamesLieInTheirPlaces) {
  // X labels hang from row 1854, each centred under its major tick.
  const Box x_labels = marked_box(200, 1832, 2400, 1915);
  EXPECT_EQ(x_labels.y0, px(1854));
  EXPECT_LE(x_labels.y1, px(1854 + 36));
  for (int v = 0; v <= 10; ++v) {
    const int tick = 300 + (v * 1979) / 10;
    const Box label = marked_box(tick - 60, 1832, tick + 60, 1915);
    EXPECT_NEAR((label.x0 + label.x1) / 2.0, px(tick), 2.5) << v;
  }

  // The X name's top is 30 below the labels, centred on the axis.
  const Box x_name = marked_box(200, 1916, 2400, 2099);
  EXPECT_NEAR(x_name.y0, px(1920), 1);
  EXPECT_LE(x_name.y1, px(1920 + 40));
  const int w = name_width("Osa X");
  EXPECT_NEAR(x_name.x0, px(300 + (1980 - w) / 2), 1);
  EXPECT_LE(x_name.x1, px(300 + (1980 - w) / 2 + w) + 4);

  // Y labels end at 246, each centred on its major tick.
  const char* texts[] = {"-1.0", "-0.5", "0.0", "0.5", "1.0"};
  const int ticks_y[] = {1736, 1418, 1100, 783, 465};
  int widest = 0;
  for (int i = 0; i < 5; ++i) {
    const int width = nlmess(texts[i]);
    widest = std::max(widest, width);
    const Box label = marked_box(160, ticks_y[i] - 25, 268, ticks_y[i] + 25);
    // The ink ends at 246 and lies within the measured width; a leading
    // minus sign's side bearing starts it a few pixels into that width.
    EXPECT_NEAR(label.x1, px(246), 1) << texts[i];
    EXPECT_GE(label.x0, px(246 - width) - 1) << texts[i];
    EXPECT_NEAR((label.y0 + label.y1) / 2.0, px(ticks_y[i]), 1) << texts[i];
  }
  EXPECT_EQ(maxnuy(s, 1.1, -1.0, 0.5, kAxisY), widest);

  // The Y name reads upwards in a column of height 40 that ends 30 before
  // the widest label, centred on the Y axis.
  const int column = 300 - 84 - widest - 40;
  const Box y_name = marked_box(0, 380, 300 - 30 - 24 - widest - 6, 1830);
  EXPECT_GE(y_name.x0, px(column) - 1);
  EXPECT_LE(y_name.x1, px(column + 40));
  const int wy = name_width("Osa Y");
  EXPECT_NEAR(y_name.y1, px(1800 - (1400 - wy) / 2), 1);
  EXPECT_GE(y_name.y0, px(1800 - (1400 - wy) / 2 - wy) - 4);
}

}  // namespace
