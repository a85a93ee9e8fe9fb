// Symbols: the height setting, the table, the window's pixel shapes, and the
// choice between one window call and clipped vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "colour_symbol_fixture.h"
#include "lib/core/convert.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/draw/symbol.h"
#include "lib/window/window.h"

namespace {

class SymbolPlot : public PlotTest {};

using Pixels = std::vector<std::pair<int, int>>;

}  // namespace

TEST(SymbolTable, ShapesHaveTheirPolylinesAndCirclesTheirRadius) {
  const std::vector<std::vector<int>> counts = {
      {5},  {9},  {4},  {2, 2},  {2, 2},  {5},  {4},  {5, 2, 2},  {2, 2, 2, 2}, {5, 2, 2},
      {9, 2, 2}, {4, 4}, {5, 2, 2}, {9, 2, 2}, {5, 4}, {19}, {5}, {9}, {4}, {5}, {4}, {19},
      {10}, {10}};
  int xs[kSymbolMaxPoints], ys[kSymbolMaxPoints];
  for (int n = 0; n < kSymbolCount; ++n) {
    ASSERT_EQ(symbol_polyline_count(n), static_cast<int>(counts[n].size())) << n;
    for (int k = 0; k < symbol_polyline_count(n); ++k) {
      const int m = symbol_polyline(n, k, xs, ys);
      ASSERT_EQ(m, counts[n][k]) << n << "/" << k;
      const bool open = m == 2 || n == 15 || n == 21 || n >= 22;
      if (!open) {
        EXPECT_TRUE(xs[0] == xs[m - 1] && ys[0] == ys[m - 1]) << n << "/" << k;
      }
      for (int i = 0; i < m; ++i) {
        EXPECT_LE(std::abs(xs[i]), 50);
        EXPECT_LE(std::abs(ys[i]), 50);
        if (n == 15 || n >= 21) {
          EXPECT_NEAR(std::hypot(xs[i], ys[i]), 50.0, 1.5) << n << "/" << i;
        }
      }
    }
  }
  EXPECT_EQ(symbol_polyline(3, 1, xs, ys), 2);
  EXPECT_EQ(std::vector<int>({xs[0], ys[0], xs[1], ys[1]}), std::vector<int>({0, -50, 0, 50}));
  EXPECT_EQ(symbol_polyline(22, 0, xs, ys), 10);
  EXPECT_EQ(std::vector<int>({xs[9], ys[9]}), std::vector<int>({-49, 0}));
  EXPECT_EQ(symbol_polyline_count(24), 0);
  EXPECT_EQ(symbol_polyline_count(-1), 0);
  for (int n = 0; n < kSymbolCount; ++n)
    EXPECT_EQ(symbol_filled(n), (n >= 16 && n <= 21) || n == 23) << n;
}

TEST_F(SymbolPlot, HeightMustLieInOneToTenThousand) {
  open();
  const struct {
    int height;
    int result;
  } cases[] = {{1, 1}, {10000, 10000}, {0, 10000}, {10001, 10000}, {-5, 10000}, {24, 24}};
  for (const auto& c : cases) {
    hsymbl(c.height);
    EXPECT_EQ(s->draw.symbol_height, c.result) << c.height;
  }
  EXPECT_EQ(s->core.warning_count, 3);
  EXPECT_NE(messages.text().find(" <<<< Warning   2: Incorrect parameter in hsymbl!   (10001)\n"),
            std::string::npos);
}

// Wholly inside the clipping window: one window call, drawn in pixels, the
// point buffer left as it was.
TEST_F(SymbolPlot, PlusInsideTheClippingWindowIsOneWindowCall) {
  open();
  hsymbl(24);
  qqmove(s, 2000, 1500);
  symbol(3, 1000, 1000);
  EXPECT_TRUE(pens.empty());
  EXPECT_EQ(s->draw.buf_count, 1);

  const int x = px(1000), y = px(1000);  // size trunc(24 f + 0.5) = 6
  Pixels expected;
  for (int v = y - 3; v <= y + 3; ++v)
    for (int u = x - 3; u <= x + 3; ++u)
      if (u == x || v == y) expected.emplace_back(u, v);
  EXPECT_EQ(marked(x - 10, y - 10, x + 11, y + 11, kWhite), expected);
  EXPECT_EQ(pixel(x, y), kBlack);
}

TEST_F(SymbolPlot, SizeOfOnePixelSetsOnePixel) {
  open();
  hsymbl(4);  // 4 f = 1.08: size 1
  symbol(15, 1000, 1000);
  EXPECT_EQ(marked(px(1000) - 5, px(1000) - 5, px(1000) + 6, px(1000) + 6, kWhite),
            Pixels({{px(1000), px(1000)}}));
}

// Within half a symbol of the clipping window's edge the symbol goes
// through the pipeline and only its inside part is drawn.
TEST_F(SymbolPlot, SymbolAtTheClippingEdgeIsDrawnAsClippedVectors) {
  open();
  hsymbl(24);
  s->draw.clip_xmin = 1000;
  symbol(3, 1005, 1500);
  qqstrk(s);
  const std::vector<PenCommand> expected = {
      {px(1000), px(1500), kPenMove, 255}, {px(1017), px(1500), kPenDraw, 255},
      {px(1005), px(1488), kPenMove, 255}, {px(1005), px(1512), kPenDraw, 255}};
  EXPECT_EQ(pens, expected);
  EXPECT_TRUE(marked(px(1000) - 6, px(1500) - 6, px(1000), px(1500) + 6, kWhite).empty());
}

TEST_F(SymbolPlot, CentreOffThePageIsReportedAndDrawn) {
  open();
  symbol(3, -5, 1000);
  qqstrk(s);
  EXPECT_EQ(messages.text(), " >>>> (-5/1000) out of page in symbol!\n");
  EXPECT_EQ(s->core.warning_count, 1);
  // Only the right arm of the plus lies on the page.
  EXPECT_EQ(pens, std::vector<PenCommand>({{0, px(1000), kPenMove, 255},
                                           {px(13), px(1000), kPenDraw, 255}}));

  s->core.msg_unit = 0;
  symbol(3, 1000, 2100);
  EXPECT_EQ(s->core.warning_count, 2);
  EXPECT_EQ(messages.text(), " >>>> (-5/1000) out of page in symbol!\n");
}

TEST_F(SymbolPlot, NumbersOutsideTheTableWarnAndDrawNothing) {
  open();
  for (int n : {24, -1}) symbol(n, 1000, 1000);
  for (int n : {24, -1, 1000}) dsymbl(s, n, 1000, 1000);
  qqstrk(s);
  EXPECT_EQ(messages.text(), " <<<< Warning   2: Incorrect parameter in symbol!   (  24)\n"
                             " <<<< Warning   2: Incorrect parameter in symbol!   (  -1)\n");
  EXPECT_TRUE(pens.empty());
  EXPECT_TRUE(marked(px(1000) - 10, px(1000) - 10, px(1000) + 11, px(1000) + 11, kWhite).empty());
}

// Filled triangle as vectors: the outline, then one horizontal line every
// 0.75 plot units from its left to its right edge, in a zigzag. A device
// that is a screen but not the window takes the vector path; at 100 pixels
// per plot unit the pen commands show the lines' plot positions.
TEST_F(SymbolPlot, FilledTriangleAsVectorsIsFilledWithLinesThreeQuartersOfAUnitApart) {
  open();
  s->core.device = 151;
  s->core.device_scale = 100.0;
  symbol(18, 1000, 1000);
  qqstrk(s);
  ASSERT_GE(pens.size(), 4u);
  const std::vector<PenCommand> outline(pens.begin(), pens.begin() + 4);
  EXPECT_EQ(outline, std::vector<PenCommand>({{100000, 98200, kPenMove, 255},
                                              {101800, 101800, kPenDraw, 255},
                                              {98200, 101800, kPenDraw, 255},
                                              {100000, 98200, kPenDraw, 255}}));
  const std::size_t spans = (pens.size() - 4) / 2;
  ASSERT_EQ(spans, 48u);  // 982.5, 983.25, ..., 1017.75
  for (std::size_t j = 0; j < spans; ++j) {
    SCOPED_TRACE(j);
    const PenCommand& a = pens[4 + 2 * j];
    const PenCommand& b = pens[5 + 2 * j];
    const double y = 982.5 + 0.75 * j;
    const double half = (y - 982.0) / 2.0;
    const int left = jqqrnd((1000.0 - half) * 100.0), right = jqqrnd((1000.0 + half) * 100.0);
    EXPECT_EQ(a.pen, kPenMove);
    EXPECT_EQ(b.pen, kPenDraw);
    EXPECT_EQ(a.y, jqqrnd(y * 100.0));
    EXPECT_EQ(b.y, a.y);
    EXPECT_NEAR(j % 2 == 0 ? a.x : b.x, left, 1);
    EXPECT_NEAR(j % 2 == 0 ? b.x : a.x, right, 1);
  }
}

// The window's own shapes, centred on (60, 60) with size 10 (h = 5).
TEST_F(SymbolPlot, WindowShapesOutlineOrFill) {
  open();
  const int x = 60, y = 60;
  struct Case {
    int n;
    int count;  // marked pixels, -1: not checked
    bool centre, top, bottom, below_centre;
  } cases[] = {
      {0, 40, false, true, true, true},     // square ring 11 x 11
      {16, 121, true, true, true, true},    // filled square
      {2, -1, false, true, true, true},     // apex (x, y - h) up
      {6, -1, false, true, true, true},     // apex (x, y + h) down
      {15, -1, false, true, false, true},   // circle touches y - h .. y + h - 1
      {21, -1, true, true, false, true},    // filled circle
      {22, -1, true, true, false, false},   // upper half with its diameter
      {23, -1, true, true, false, false},   // filled upper half
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    qqsclr(s, 0);
    win::RECT r{x - 10, y - 10, x + 11, y + 11};
    qqwfll(s, r.left, r.top, r.right - r.left, r.bottom - r.top, 0);
    qqsclr(s, 255);
    qqwsym(s, c.n, x, y, 10);
    const Pixels m = marked(x - 10, y - 10, x + 11, y + 11, kWhite);
    if (c.count >= 0) {
      EXPECT_EQ(static_cast<int>(m.size()), c.count);
    }
    EXPECT_EQ(pixel(x, y) == kBlack, c.centre);
    bool top = false, bottom = false, below = false;
    for (const auto& [u, v] : m) {
      top |= v == y - 5;
      bottom |= v == y + 5;
      below |= v > y;
      EXPECT_TRUE(std::abs(u - x) <= 5 && std::abs(v - y) <= 5) << u << "," << v;
    }
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(bottom, c.bottom);
    EXPECT_EQ(below, c.below_centre);
  }
  // The apexes of the two triangles.
  qqwsym(s, 2, 20, 20, 10);
  qqwsym(s, 6, 40, 20, 10);
  EXPECT_EQ(pixel(20, 15), kBlack);
  EXPECT_EQ(pixel(40, 25), kBlack);
}

// Pixel positions from scales or centres far outside the 32-bit range, or
// from a scale that is not a number, saturate instead of being undefined.
TEST_F(SymbolPlot, ExtremeScalesAndCentresGiveDefinedPixels) {
  open();
  s->draw.clip_xmin = s->draw.clip_ymin = -2147483647;
  s->draw.clip_xmax = s->draw.clip_ymax = 2147483647;
  const double nan = std::nan("");
  for (double scale : {1e30, -1e30, nan}) {
    s->core.device_scale = scale;
    for (int n : {3, 16, 21, 23}) {
      symbol(n, 1000, 1000);
      dsymbl(s, n, 2147483600, -2147483600);
    }
  }
  s->core.device_scale = 799.0 / 2969.0;
  s->draw.clip_xmin = s->draw.clip_ymin = 0;
  s->draw.clip_xmax = s->draw.clip_ymax = 1000;
  dsymbl(s, 21, 2147483647, 2147483647);  // across the edge: clipped vectors
  qqstrk(s);
  EXPECT_TRUE(pens.empty());
}
