// Drawing the legend: its box, frame, samples and placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "legend_fixture.h"
#include "lib/draw/colour.h"
#include "lib/text/text.h"
#include "velmor.h"

namespace {

// The window's colour reference of a true colour 0x01BBGGRR.
win::COLORREF ref_of_true(int value) { return static_cast<win::COLORREF>(value & 0xFFFFFF); }

// Bounding box of the pixels of one colour in the rectangle.
struct Bounds {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
};

}  // namespace

class LegendDraw : public LegendTest {
 protected:
  Bounds pixels_of(win::COLORREF c, int x0, int y0, int x1, int y1) const {
    Bounds b;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (pixel(x, y) == c) b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x),
                                   std::max(b.y1, y)};
    return b;
  }

  // Bounding box of the pixels that are not background.
  Bounds inked(int x0, int y0, int x1, int y1) const {
    Bounds b;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (pixel(x, y) != kWhite) b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x),
                                        std::max(b.y1, y)};
    return b;
  }

  // The frame of a box with its upper left corner at (x, y) and w x h: one
  // outline to (x + w - 3, y + h - 3), in pixels.
  std::string frame(int x, int y, int w, int h) const {
    const int x0 = px(x), y0 = px(y), x1 = px(x + w - 3), y1 = px(y + h - 3);
    const auto at = [](char c, int a, int b) {
      return std::string(1, c) + std::to_string(a) + "," + std::to_string(b);
    };
    return at('M', x0, y0) + " " + at('D', x1, y0) + " " + at('D', x1, y1) + " " +
           at('D', x0, y1) + " " + at('D', x0, y0);
  }

  // Five passes of a sample line from x to x1 at row y: offsets 0, +1, -1, +2, -2.
  std::string thick_line(int x, int x1, int y) const {
    std::string text;
    for (int row : {y, y - 1, y + 1, y - 2, y + 2}) {
      if (!text.empty()) text += ' ';
      text += "M" + std::to_string(px(x)) + "," + std::to_string(px(row)) + " D" +
              std::to_string(px(x1)) + "," + std::to_string(px(row));
    }
    return text;
  }
};

TEST_F(LegendDraw, TestPlotLegend) {
  winfnt("Arial Narrow");  // the test program's legend font
  test_plot_legend();
  // The box moves left by dx: at the test program's place (2299, 401) the
  // box, as wide as this face makes it, would reach past the page.
  const int dx = -300;
  legpos(2299 + dx, 401);
  const int text_colour = s->draw.current_colour;
  const int rgb = intrgb(0.4, 0.8, 0.3);
  const int widest = nlmess("0.3*sin(x)+0.7*cos(x)");
  const int w = jqqint(widest + 75.0) + 150 + 2;
  EXPECT_EQ(nylegn(buf), 257);
  EXPECT_EQ(nxlegn(buf), w);

  legend(buf, 3);  // the position of legpos wins over the code
  EXPECT_EQ(messages.text(), "");
  EXPECT_EQ(s->legend.legend_maxlen, widest);
  // The frame in colour 256, then the two lines, each in its own colour.
  std::vector<int> colours;
  for (const PenCommand& p : pens)
    if (p.colour != text_colour && (colours.empty() || colours.back() != p.colour))
      colours.push_back(p.colour);
  EXPECT_EQ(colours, (std::vector<int>{256, rgb, s->draw.named_colours[7]}));
  EXPECT_EQ(pens_except(text_colour), frame(2299 + dx, 401, w, 257) + " " +
                                          thick_line(2337 + dx, 2457 + dx, 529) + " " +
                                          thick_line(2337 + dx, 2457 + dx, 604));
  // The orange plus of size 24 (6 pixels) centred on (2397 + dx, 454).
  const Bounds plus = pixels_of(0x0080FF, px(2300 + dx), px(402), px(2460 + dx), px(650));
  EXPECT_EQ(plus.x0, px(2397 + dx) - 3);
  EXPECT_EQ(plus.x1, px(2397 + dx) + 3);
  EXPECT_EQ(plus.y0, px(454) - 3);
  EXPECT_EQ(plus.y1, px(454) + 3);
  // The lines show in their colours; the frame, in the background colour, does not.
  EXPECT_EQ(pixel(px(2400 + dx), px(529)), ref_of_true(rgb));
  EXPECT_EQ(pixel(px(2400 + dx), px(604)), 0xFF00FFu);
  EXPECT_EQ(pixel(px(2299 + dx), px(500)), kWhite);

  // The texts start at x 2487 + dx with their tops at 439, 514 and 589 and
  // their base lines at 468, 543 and 618, right of the samples (which end at
  // 2457 + dx); the third is the longest.
  Bounds ink[3];
  for (int k = 0; k < 3; ++k) {
    const int top = 439 + 75 * k;
    ink[k] = inked(px(2470 + dx), px(top - 30), 799, px(top + 45));
    EXPECT_NEAR(ink[k].x0, px(2487 + dx), 1) << k;
    EXPECT_GE(ink[k].y0, px(top) - 1) << k;
    EXPECT_LE(ink[k].y0, px(top + 12)) << k;
    EXPECT_GE(ink[k].y1, px(top + 29)) << k;
    EXPECT_LE(ink[k].y1, px(top + 29) + 4) << k;
  }
  EXPECT_GT(ink[2].x1, ink[0].x1);

  // The caller's colour, symbol height and line style are back, the
  // buffer flushed and the offset cleared.
  EXPECT_EQ(s->draw.current_colour, text_colour);
  EXPECT_EQ(s->draw.symbol_height, 36);
  EXPECT_EQ(s->draw.line_offset, 0.0);
  EXPECT_EQ(s->draw.buf_count, 0);
  EXPECT_EQ(s->draw.pattern_len, 1);
}

TEST_F(LegendDraw, PositionCodes) {
  plot_units();
  legini(buf, 2, 10);
  leglin(buf, "a", 1);
  leglin(buf, "b", 2);
  legtit("");
  s->legend.legend_curves = 2;
  const int w = nxlegn(buf);
  const int h = nylegn(buf);
  const int m = 15;
  const struct {
    int nloc, x, y;
  } cases[] = {
      {1, m, 2099 - h - m},        {2, 2969 - w - m, 2099 - h - m}, {3, 2969 - w - m, m},
      {4, m, m},                   {5, 300 + m, 1800 - h - m},      {6, 2279 - w - m, 1800 - h - m},
      {7, 2279 - w - m, 401 + m},  {8, 300 + m, 401 + m},
  };
  for (const auto& c : cases) {
    pens.clear();
    legend(buf, c.nloc);
    ASSERT_FALSE(pens.empty()) << c.nloc;
    EXPECT_EQ(pens.front().pen, 3);
    EXPECT_EQ(std::make_pair(pens.front().x, pens.front().y), std::make_pair(c.x, c.y)) << c.nloc;
  }
  EXPECT_EQ(messages.text(), "");

  // A code outside 1..8 draws nothing, unless legpos has placed the legend.
  pens.clear();
  legend(buf, 9);
  EXPECT_EQ(messages.text(), " <<<< Warning   2: Incorrect parameter in legend!   (   9)\n");
  EXPECT_TRUE(pens.empty());
  legpos(100, 200);
  legend(buf, 9);
  ASSERT_FALSE(pens.empty());
  EXPECT_EQ(std::make_pair(pens.front().x, pens.front().y), std::make_pair(100, 200));
}

TEST_F(LegendDraw, HeightCountsATitleThatIsNotBlank) {
  legini(buf, 3, 21);
  EXPECT_EQ(nylegn(buf), 370);  // "Legende": 1.5 line distances more
  for (const char* blank : {"", "   "}) {
    legtit(blank);
    EXPECT_EQ(nylegn(buf), 257) << '"' << blank << '"';
  }
}

TEST_F(LegendDraw, UndefinedEntriesAreReportedAndDrawnWithoutSample) {
  plot_units();
  legini(buf, 3, 21);
  legtit("");
  legpos(1000, 500);
  legpat(0, 1, -1, 5, -1, 1);
  legpat(0, 1, -1, 6, -1, 3);
  legpat(0, 1, -1, 7, -1, 5);  // beyond the legend's entries: kept, not drawn
  legend(buf, 3);
  EXPECT_EQ(messages.text(),
            " <<<< Warning 149: Undefined legend line in legend!   (   2)\n");
  std::vector<int> colours;
  for (const PenCommand& p : pens)
    if (p.pen == 3) colours.push_back(p.colour);
  EXPECT_EQ(colours, (std::vector<int>{s->draw.current_colour, 5, 6}));  // frame, entries 1, 3
}

TEST_F(LegendDraw, FewerCurvesThanEntriesAreReported) {
  legini(buf, 3, 21);
  s->legend.legend_curves = 1;
  legend(buf, 1);
  EXPECT_EQ(messages.text(),
            " <<<< Warning  42: More legend lines than calls to curve in legend!   (   2)\n");
}

TEST_F(LegendDraw, UndecodableLineIsReportedOnceWithItsText) {
  chacod("utf8");
  legini(buf, 1, 21);
  leglin(buf, "a\xA1", 1);
  (void)nxlegn(buf);
  s->legend.legend_curves = 1;
  legend(buf, 1);
  EXPECT_EQ(messages.text(), " <<<< Warning 174: Syntax error in UTF string in leglin!   (a\xA1)\n");
  EXPECT_EQ(s->core.warning_count, 1);
}

TEST_F(LegendDraw, SymbolOnlyLegendShiftsItsSymbols) {
  // With height 30 the symbols of a legend without lines sit 24 plot units
  // left of the sample's middle; with height 1 their size is 0 and none shows.
  const struct {
    int height;
    int line_type;
    int centre_x;  // plot units, or 0 for no symbol
  } cases[] = {{30, -1, 2397 - 24}, {30, 0, 2397}, {1, -1, 0}};
  for (const auto& c : cases) {
    erase();
    height(c.height);
    legini(buf, 1, 10);
    legtit("");
    legpos(2299, 401);
    color("red");
    legpat(c.line_type, 1, 3, -1, -1, 1);
    color("white");
    legend(buf, 1);
    if (c.centre_x == 0) {
      EXPECT_EQ(pixels_of(0x0000FF, 0, 0, 800, 600).x0, INT_MAX);
      continue;
    }
    // Two pixels above the sample's row only the plus's upright shows.
    const int row = px(454) - 2;
    const Bounds b = pixels_of(0x0000FF, 0, row, 800, row + 1);
    EXPECT_EQ(b.x0, px(c.centre_x)) << c.line_type;
    EXPECT_EQ(b.x1, px(c.centre_x)) << c.line_type;
  }
}

TEST_F(LegendDraw, VeryThickLineDrawsOnlyThePassesThatReachThePage) {
  plot_units();
  legini(buf, 1, 10);
  legpos(1000, 1000);
  legpat(0, INT_MAX, -1, 5, -1, 1);
  legend(buf, 1);
  // One pass per row of the page at the sample's place; each row once.
  std::vector<int> rows(2100, 0);
  for (const PenCommand& p : pens) {
    if (p.colour != 5 || p.pen != 3) continue;
    ASSERT_GE(p.y, 0);
    ASSERT_LE(p.y, 2099);
    rows[p.y] += 1;
  }
  EXPECT_EQ(std::count(rows.begin(), rows.end(), 1), 2100);
}

TEST_F(LegendDraw, WideTitleWidensTheBoxAndCentresTheEntries) {
  winfnt("Arial Narrow");
  plot_units();
  legini(buf, 1, 10);
  leglin(buf, "ab", 1);
  const char* title = "A title far wider than the one short entry";
  legtit(title);
  legpos(100, 200);
  legpat(0, 1, -1, 5, -1, 1);
  const int t = nlmess(title);
  const int entries = nlmess("ab");
  ASSERT_GT(t, jqqint(entries + 75.0) + 150);
  const int w = nxlegn(buf);
  EXPECT_EQ(w, jqqint(t + 75.0) + 2);
  EXPECT_EQ(s->legend.legend_title_wide, 1);
  EXPECT_EQ(nylegn(buf), jqqint(30 + 75.0 + 2 + 112.5 + 0.5));

  // The sample starts where the block of sample and text is centred, on the
  // row below the title.
  const auto sample_start = [&] {
    for (const PenCommand& p : pens)
      if (p.colour == 5 && p.pen == 3) return std::make_pair(p.x, p.y);
    return std::make_pair(-1, -1);
  };
  legend(buf, 1);
  const int centred = 100 + (w - jqqint(entries + 150.0)) / 2;
  EXPECT_EQ(sample_start(), std::make_pair(centred, 200 + 37 + 1 + 112 + 15));

  // A shorter title gives the box its own width back; the entries stay
  // centred until the next legini.
  legtit("t");
  const int narrow = nxlegn(buf);
  EXPECT_EQ(narrow, jqqint(entries + 75.0) + 150 + 2);
  EXPECT_EQ(s->legend.legend_title_wide, 1);
  pens.clear();
  legend(buf, 1);
  EXPECT_EQ(sample_start().first, 100 + (narrow - jqqint(entries + 150.0)) / 2);
  legini(buf, 1, 10);
  EXPECT_EQ(s->legend.legend_title_wide, 0);
}

TEST_F(LegendDraw, ExtremePlacesAndSpacingsStayInRange) {
  // Positions at the ends of the integer range, line spacings that make the
  // line distance huge, infinite or not a number, the largest height and
  // thickness: every length and position is held in range (the sanitizer
  // build checks the arithmetic), and nothing lands outside the page.
  const struct {
    int x, y;
    double spacing;
    int height;
  } cases[] = {
      {INT_MAX, INT_MAX, 2.5, 30},   {INT_MIN, INT_MIN, 2.5, 30}, {100, 100, 1e300, 30},
      {100, 100, -1e300, 10000},     {100, 100, NAN, 30},         {100, 100, INFINITY, 10000},
      {INT_MAX, INT_MIN, -2.5, 10000},
  };
  std::vector<char> store(30 * 80, 'x');
  char* const big = store.data();
  legini(big, 30, 80);
  for (int k = 1; k <= 30; ++k) legpat(k % 8, INT_MAX, k % 22, -1, k % 3 == 0 ? 1 : -1, k);
  for (const auto& c : cases) {
    height(c.height);
    linesp(c.spacing);
    legpos(c.x, c.y);
    legend(big, 1);
    nxlegn(big);
    nylegn(big);
  }
  for (const PenCommand& p : pens) {
    ASSERT_GE(p.x, 0);
    ASSERT_LE(p.x, px(2969));
    ASSERT_GE(p.y, 0);
    ASSERT_LE(p.y, px(2099));
  }
}
