// Text output: where the ink lands, in which colour, and what is left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <thread>
#include <vector>

#include "text_canvas.h"

namespace velmor::win::testing {
namespace {

// Far enough from the edges of the 140 by 140 canvas for the text to fit both to the right of this
// point and, when turned, above it.
constexpr int kX = 60, kY = 60;

TEST(TextOut, InkLiesBelowAndRightAtZeroAboveAndRightAt900) {
  for (const char* face : {"Tahoma", "Cambria", "Arial"}) {
    SCOPED_TRACE(face);
    TextCanvas flat(140, 140);
    ASSERT_TRUE(flat.use(face, 22));
    const int ascent = flat.metrics().tmAscent;
    ASSERT_TRUE(TextOutA(flat.dc, kX, kY, "HEH", 3));
    Ink ink = flat.ink();
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.left, kX);
    EXPECT_GE(ink.top, kY);
    // H and E have no descenders, so the lowest ink is the row just above the base line at kY +
    // ascent.
    EXPECT_NEAR(ink.bottom, kY + ascent - 1, 1);  // sits on the base line

    TextCanvas up(140, 140);
    ASSERT_TRUE(up.use(face, 22, 900));
    ASSERT_TRUE(TextOutA(up.dc, kX, kY, "HEH", 3));
    Ink turned = up.ink();
    ASSERT_GT(turned.count, 0);
    EXPECT_GE(turned.left, kX);
    EXPECT_LE(turned.bottom, kY);
    // After the quarter turn the distance below the origin becomes the distance to its right, so
    // the ascent now bounds the ink on that side.
    EXPECT_NEAR(turned.right, kX + ascent - 1, 1);
    // A quarter turn moves the same pixels: (x, y) of the flat text lands
    // at (y + kX - kY, kX + kY - 1 - x), with the same grey level give or
    // take the rasteriser's rounding.
    int worst = 0;
    for (int y = 0; y < flat.height; ++y)
      for (int x = 0; x < flat.width; ++x) {
        // The flat pixel (60, 80) lands at (80, 59), for example. Columns beyond 119 would map to
        // a negative row and are skipped.
        int tx = y + kX - kY, ty = kX + kY - 1 - x;
        if (tx < 0 || ty < 0 || tx >= up.width || ty >= up.height) continue;
        // The text is grey on white, so the low byte, blue, stands for all three channels.
        int a = flat.surface().at(x, y) & 0xFF, b = up.surface().at(tx, ty) & 0xFF;
        worst = std::max(worst, std::abs(a - b));
      }
    EXPECT_LE(worst, 8);
  }
}

TEST(TextOut, AnsiByteDrawsLikeItsCharacter) {
  const struct {
    const char* bytes;
    char16_t unit;
  } cases[] = {{"\xe1", u'\u00e1'}, {"\x80", u'\u20ac'}, {"\x8a", u'\u0160'}};
  for (const auto& c : cases) {
    TextCanvas a(40, 40), w(40, 40);
    ASSERT_TRUE(a.use("Cambria", 22));
    ASSERT_TRUE(w.use("Cambria", 22));
    ASSERT_TRUE(TextOutA(a.dc, 5, 5, c.bytes, 1));
    ASSERT_TRUE(TextOutW(w.dc, 5, 5, &c.unit, 1));
    // Without this check two blank canvases would pass as equal.
    EXPECT_GT(a.ink().count, 0);
    EXPECT_EQ(a.pixels(), w.pixels()) << int(c.unit);
  }
}

TEST(TextOut, DrawsInTheTextColourAndOnlyTheGlyphs) {
  // On black, every bit of colour in a pixel comes from the text.
  TextCanvas canvas(60, 40, 0x000000);
  ASSERT_TRUE(canvas.use("Arial", 30));
  SetTextColor(canvas.dc, RGB(255, 0, 0));
  ASSERT_TRUE(TextOutA(canvas.dc, 2, 2, "Ho", 2));
  bool full = false;
  for (std::uint32_t p : canvas.pixels()) {
    EXPECT_EQ(p & 0x00FFFF, 0u);  // red blended onto black: no green, no blue
    // At least one pixel must be covered fully. The surface holds 0x00RRGGBB while RGB(255, 0, 0)
    // is 0x0000FF, so a missed swap of red and blue would show here and in the check above.
    full = full || p == 0xFF0000;
  }
  EXPECT_TRUE(full);
  Ink ink = canvas.ink();
  EXPECT_GT(ink.count, 0);
  // Ink that filled its whole bounding box would mean that the background had been painted as
  // well.
  EXPECT_LT(ink.count, (ink.right - ink.left + 1) * (ink.bottom - ink.top + 1));
}

TEST(TextOut, OpaqueModeFillsTheCellsInWhite) {
  // White cells and blue glyphs both differ from black, so the ink box measures the painted cells.
  TextCanvas canvas(80, 40, 0x000000);
  ASSERT_TRUE(canvas.use("Arial", 20));
  SetBkMode(canvas.dc, OPAQUE);
  SetTextColor(canvas.dc, RGB(0, 0, 255));
  const int width = canvas.extent("Hi");
  ASSERT_TRUE(TextOutA(canvas.dc, 10, 5, "Hi", 2));
  Ink ink = canvas.ink();
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.top, 5);
  // The cells start exactly at the given point and cover the extent by the cell height: rows 5 to
  // 24 for a height of 20.
  EXPECT_EQ(ink.right, 10 + width - 1);
  EXPECT_EQ(ink.bottom, 5 + 20 - 1);
  EXPECT_EQ(canvas.surface().at(10, 5), 0xFFFFFFu);
}

TEST(TextOut, MissingCharactersDrawTheMissingGlyph) {
  TextCanvas a(40, 40), b(40, 40);
  ASSERT_TRUE(a.use("Arial", 22));
  ASSERT_TRUE(b.use("Arial", 22));
  const char16_t missing_a = 0x4E00, missing_b = 0xE123;
  ASSERT_TRUE(TextOutW(a.dc, 5, 5, &missing_a, 1));
  ASSERT_TRUE(TextOutW(b.dc, 5, 5, &missing_b, 1));
  EXPECT_GT(a.ink().count, 0);
  EXPECT_EQ(a.pixels(), b.pixels());
}

// U+1F600, which DejaVu Sans holds, as the surrogate pair a UTF-16 caller
// passes: one glyph, measured and drawn as one character.
TEST(TextOut, SurrogatePairIsOneCharacter) {
  const char16_t pair[] = {0xD83D, 0xDE00};
  const char16_t missing[] = {0xE123, 0xE123};  // two missing-glyph boxes
  TextCanvas a(60, 40), b(60, 40);
  ASSERT_TRUE(a.use("DejaVu Sans", 22));
  ASSERT_TRUE(b.use("DejaVu Sans", 22));
  SIZE one{}, boxes{}, units{};
  ASSERT_TRUE(GetTextExtentPoint32W(a.dc, pair, 2, &one));
  ASSERT_TRUE(GetTextExtentPoint32W(a.dc, missing, 2, &boxes));
  ASSERT_TRUE(GetTextExtentPoint32W(a.dc, pair, 1, &units));  // the high half alone
  // If the halves were looked up separately, the pair would measure as two missing-glyph boxes.
  EXPECT_NE(one.cx, boxes.cx);
  // A high half without its partner counts as one missing character, narrower than two.
  EXPECT_LT(units.cx, boxes.cx);
  EXPECT_GT(one.cx, 0);
  ASSERT_TRUE(TextOutW(a.dc, 5, 5, pair, 2));
  ASSERT_TRUE(TextOutW(b.dc, 5, 5, missing, 2));
  const Ink ink = a.ink();
  EXPECT_GT(ink.count, 20);
  EXPECT_LE(ink.right - 5, one.cx);  // the face lies within one character's advance
  EXPECT_NE(a.pixels(), b.pixels());
}

TEST(TextOut, CachedGlyphsMatchFreshOnesAtEveryAngle) {
  std::vector<std::uint32_t> first;
  // Each round draws flat text first and turned text last, so the flat drawing is compared after
  // the cache has seen the angles before it. The closing 0 repeats the comparison after 450.
  for (LONG escapement : {0, 900, 450, 0}) {
    TextCanvas canvas(60, 60);
    ASSERT_TRUE(canvas.use("Tahoma", 16, escapement));
    // Selects an unturned font again; the turned one stays at the front of canvas.fonts for the
    // end of the round.
    ASSERT_TRUE(canvas.use("Tahoma", 16));
    ASSERT_TRUE(TextOutA(canvas.dc, 20, 20, "Ag", 2));
    // The first round sets the reference, and so compares with itself.
    if (first.empty()) first = canvas.pixels();
    EXPECT_EQ(canvas.pixels(), first) << escapement;
    SelectObject(canvas.dc, canvas.fonts.front());
    ASSERT_TRUE(TextOutA(canvas.dc, 20, 40, "Ag", 2));  // fill the cache at this angle
  }
}

TEST(TextOut, ClippedAtTheSurfaceEdgesAnywhere) {
  for (LONG escapement : {0, 900, 450, 2700}) {
    SCOPED_TRACE(escapement);
    TextCanvas canvas(30, 30);
    ASSERT_TRUE(canvas.use("Cambria", 40, escapement));
    // At the extremes, adding an advance or an ascent to the position overflows an int. Text that
    // lies wholly off the surface still counts as success.
    const POINT points[] = {{-12, -12}, {20, 20}, {-5, 25}, {INT_MAX, INT_MAX},
                            {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {-1000000, 15}};
    for (POINT p : points) EXPECT_TRUE(TextOutA(canvas.dc, p.x, p.y, "Wg", 2));
  }
  // A glyph straddling the left edge leaves its visible part.
  TextCanvas canvas(30, 30);
  ASSERT_TRUE(canvas.use("Arial", 28));
  ASSERT_TRUE(TextOutA(canvas.dc, -8, 0, "M", 1));
  Ink ink = canvas.ink();
  EXPECT_GT(ink.count, 0);
  // The origin lies 8 pixels outside, yet the glyph is cut at column 0 and not dropped.
  EXPECT_EQ(ink.left, 0);
}

TEST(TextOut, BadArguments) {
  TextCanvas canvas(20, 20);
  ASSERT_TRUE(canvas.use("Arial", 16));
  EXPECT_TRUE(TextOutA(canvas.dc, 2, 2, "abc", 0));
  EXPECT_TRUE(TextOutA(canvas.dc, 2, 2, nullptr, 0));
  EXPECT_FALSE(TextOutA(canvas.dc, 2, 2, "abc", -1));
  EXPECT_FALSE(TextOutA(canvas.dc, 2, 2, nullptr, 2));
  EXPECT_FALSE(TextOutW(canvas.dc, 2, 2, nullptr, 2));
  EXPECT_FALSE(TextOutA(nullptr, 2, 2, "abc", 3));
  // Neither the refused calls nor the ones with zero characters may leave a mark.
  EXPECT_EQ(canvas.ink().count, 0);
}

TEST(TextOut, FontsAreUsableFromSeveralThreads) {
  // Each run has its own canvas and fonts, so the threads meet in nothing but what the platform
  // shares behind the calls. Heights go from 13 to 17, and every third round is turned.
  auto widths = [] {
    TextCanvas canvas(50, 50);
    std::vector<int> table;
    for (int round = 0; round < 20; ++round) {
      canvas.use(round % 2 ? "Tahoma" : "Cambria", 13 + round % 5, round % 3 ? 0 : 900);
      // Values from 256 on wrap to the bytes 0 to 6 in the cast. The string is built with a
      // length, so byte 0 is measured too; one run yields 20 times 231 widths.
      for (int c = 32; c <= 262; ++c) table.push_back(canvas.extent(std::string(1, static_cast<char>(c))));
      TextOutA(canvas.dc, 10, 30, "Axis 0.5", 8);
    }
    return table;
  };
  // A run on one thread, finished before the others start, gives the widths they have to match.
  const std::vector<int> expected = widths();
  std::vector<std::vector<int>> got(4);
  std::vector<std::thread> threads;
  // The vector already has its four elements, so the references stay valid and each thread writes
  // its own.
  for (auto& g : got) threads.emplace_back([&g, &widths] { g = widths(); });
  // All threads must have ended before their results are read.
  for (auto& t : threads) t.join();
  for (const auto& g : got) EXPECT_EQ(g, expected);
}

}  // namespace
}  // namespace velmor::win::testing
