// Lines, boxes and polygons as pixels of an off-screen 800 x 600 window.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/colour_symbol_fixture.h"
#include "lib/core/convert.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"
#include "platform/desktop.h"
#include "platform/win.h"
#include "velmor.h"

namespace {

// Each test draws in plot units, then reads back window pixels, with px turning a plot coordinate
// into a pixel index. Ink means any pixel that differs from one background sample.
class PipelinePixels : public PlotTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(open("reverse", "store"));
    // Sampled before a test draws, so the bottom right corner still holds the empty window's
    // colour.
    background = pixel(799, 599);
  }

  bool inked(int x, int y) const { return pixel(x, y) != background; }

  int count_marked() {
    int n = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) n += inked(x, y);
    return n;
  }

  win::COLORREF background = 0;
};

// The last point lies at 100 + 10 * 249 = 2590. The pixels just beyond both ends and one in the
// row above must stay blank, so an overlong or thicker line fails too.
TEST_F(PipelinePixels, LongPolylineIsDrawnWithoutGaps) {
  strtqq(s, 100, 1000);
  for (int i = 1; i < 250; ++i) connqq(s, 100 + 10 * i, 1000);
  flush();
  const int row = px(1000);
  for (int x = px(100); x <= px(2590); ++x) ASSERT_TRUE(inked(x, row)) << x;
  EXPECT_FALSE(inked(px(100) - 1, row));
  EXPECT_FALSE(inked(px(2590) + 1, row));
  EXPECT_FALSE(inked(px(1000), row - 1));
}

TEST_F(PipelinePixels, LineOutsideThePageLeavesThePictureAlone) {
  line(-500, 1000, -10, 1000);
  line(1000, -300, 1000, -1);
  flush();
  EXPECT_EQ(count_marked(), 0);
}

TEST_F(PipelinePixels, BoxesAreCutToTheClippingWindow) {
  const struct {
    double x1, y1, x2, y2;
    bool filled;
    double left, top, right, bottom;  // the filled part, plot units
  } cases[] = {
      {600, 500, 700, 800, true, 600, 500, 700, 800},
      {700, 800, 600, 500, true, 600, 500, 700, 800},
      {-1e300, -1e300, 1e300, 1e300, true, 500, 400, 1500, 900},
      {-INFINITY, 450, 800, INFINITY, true, 500, 450, 800, 900},
      {NAN, 500, 700, 800, false, 0, 0, 0, 0},
      {2000, 500, 3000, 800, false, 0, 0, 0, 0},
  };
  // Corners may come in either order, and infinite ones are cut to the window, while a NaN corner
  // or a box wholly to the right of 1500 leaves no ink.
  for (const auto& c : cases) {
    erase();
    s->draw.clip_xmin = 500;
    s->draw.clip_ymin = 400;
    s->draw.clip_xmax = 1500;
    s->draw.clip_ymax = 900;
    dbox(s, c.x1, c.y1, c.x2, c.y2, 0x010000FF);
    if (!c.filled) {
      EXPECT_EQ(count_marked(), 0) << c.x1;
      continue;
    }
    const int l = px(c.left), t = px(c.top), r = px(c.right), b = px(c.bottom);
    EXPECT_EQ(pixel(l, t), 0x000000FFu) << c.x1;
    EXPECT_EQ(pixel(r, b), 0x000000FFu) << c.x1;
    // Both corner pixels belong to the box, hence the + 1; the count over the whole window also
    // catches ink outside it.
    EXPECT_EQ(count_marked(), (r - l + 1) * (b - t + 1)) << c.x1;
  }
}

TEST_F(PipelinePixels, PolygonWithANonFiniteVertexIsNotFilled) {
  const double x[3] = {1000, 2000, 1500};
  const double y[3] = {500, 500, 1500};
  const double bad_y[3] = {500, NAN, 1500};
  // The broken polygon goes first, while a count of zero can still prove that nothing was filled.
  // The second differs only in the middle y.
  xjpoly(s, x, bad_y, 3);
  flush();
  EXPECT_EQ(count_marked(), 0);
  xjpoly(s, x, y, 3);
  // At y = 800 the triangle spans x from 1150 to 1850, so 1500 is well inside.
  EXPECT_TRUE(inked(px(1500), px(800)));
}

TEST_F(PipelinePixels, FrameColourIsUsedForTheFrameOnly) {
  const int colour_before = s->draw.current_colour;
  s->draw.frmclr = 0x010000FF;
  dframe(s, 1000, 500, 400, 300, 1, 0.0);
  s->draw.frmclr = -1;
  line(1000, 1500, 1400, 1500);
  flush();
  EXPECT_EQ(pixel(px(1000), px(500)), 0x000000FFu);
  // The frame's far corner is its last covered unit: 1000 + 400 - 1 and 500 + 300 - 1.
  EXPECT_EQ(pixel(px(1399), px(799)), 0x000000FFu);
  EXPECT_EQ(s->draw.current_colour, colour_before);
  EXPECT_TRUE(inked(px(1200), px(1500)));
  EXPECT_NE(pixel(px(1200), px(1500)), 0x000000FFu);
}

}  // namespace
