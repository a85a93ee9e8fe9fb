// The line width: lines of several pixels on the window, their joins, and
// the symbols and frames that take the width.
#include <gtest/gtest.h>

#include "draw/colour_symbol_fixture.h"
#include "lib/core/convert.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"

namespace {

class LineWidth : public PlotTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(open()); }
  // Rows of ink in column x.
  int rows_at(int x) {
    flush();
    return static_cast<int>(marked(x, 0, x + 1, 599, kWhite).size());
  }
};

}  // namespace

TEST_F(LineWidth, LinesAreAsManyPixelsWideAsTheWidthGives) {
  // 799 / 2969 pixels per plot unit.
  const struct {
    int width, pixels;
  } cases[] = {{0, 1}, {1, 1}, {5, 1}, {6, 2}, {8, 2}, {20, 5}, {100, 27}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    erase();
    penwid(c.width);
    line(1000, 1000, 2000, 1000);
    line(1500, 1200, 1500, 1900);
    EXPECT_EQ(rows_at(px(1300)), c.pixels);
    flush();
    EXPECT_EQ(marked(0, px(1500), 799, px(1500) + 1, kWhite).size(),
              static_cast<std::size_t>(c.pixels));
  }
  EXPECT_EQ(s->core.warning_count, 0);
}

// The ends reach half the width past the points, which fills the outer
// corner of a right angle; symbols and frames are drawn with the width too.
TEST_F(LineWidth, CornersSymbolsAndFramesTakeTheWidth) {
  penwid(20);  // 5 pixels
  strtqq(s, 1000, 1000);
  connqq(s, 2000, 1000);
  connqq(s, 2000, 1800);
  flush();
  EXPECT_NE(pixel(px(2000) + 2, px(1000) - 2), kWhite);
  EXPECT_EQ(pixel(px(2000) + 3, px(1000) - 3), kWhite);

  erase();
  penwid(0);
  hsymbl(200);
  symbol(0, 500, 500);
  dframe(s, 1200, 300, 400, 400, 1, 0.0);
  flush();
  const int thin_symbol = static_cast<int>(marked(0, 0, px(800), 599, kWhite).size());
  const int thin_frame = static_cast<int>(marked(px(800), 0, 799, 599, kWhite).size());
  erase();
  penwid(20);
  symbol(0, 500, 500);
  dframe(s, 1200, 300, 400, 400, 1, 0.0);
  flush();
  EXPECT_GE(marked(0, 0, px(800), 599, kWhite).size(), 4u * thin_symbol);
  EXPECT_GE(marked(px(800), 0, 799, 599, kWhite).size(), 4u * thin_frame);
}

TEST_F(LineWidth, BadWidthsWarnAndChangeNothing) {
  penwid(8);
  for (int bad : {-1, 1001}) {
    penwid(bad);
    EXPECT_EQ(s->draw.pen_width, 8);
  }
  EXPECT_EQ(s->core.warning_count, 2);
  // velini starts with the thinnest line again.
  velfin();
  velini();
  EXPECT_EQ(s->draw.pen_width, 0);
  EXPECT_EQ(s->draw.wide_pixels, 1);
}
