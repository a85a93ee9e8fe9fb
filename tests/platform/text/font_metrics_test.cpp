// Text metrics and extents of real fonts, through a memory context.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "text_canvas.h"

namespace velmor::win::testing {
namespace {

const char* const kFaces[] = {"Tahoma", "Cambria", "Arial", "Times", "Courier"};

// A positive lfHeight asks for the whole cell, ascent plus descent with the internal leading
// included. A negative one asks for the em, which the next test covers.
TEST(FontMetrics, CellHeightIsTheRequestedPositiveHeight) {
  const struct {
    const char* face;
    int height;
  } exact[] = {{"Tahoma", 13}, {"Tahoma", 16}, {"Tahoma", 22}, {"Cambria", 16},
               {"Cambria", 22}, {"Arial", 13},  {"Arial", 16},  {"Arial", 17},
               {"Times", 16},   {"Courier", 16}};
  for (const auto& c : exact) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
    TextCanvas canvas(4, 4);
    ASSERT_TRUE(canvas.use(c.face, c.height));
    TEXTMETRICA tm = canvas.metrics();
    EXPECT_EQ(tm.tmHeight, c.height);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmInternalLeading, 0);
    EXPECT_GE(tm.tmExternalLeading, 0);
    SIZE s{};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc, "x", 1, &s));
    // The height of an extent is that of the cell, not of the ink: "x" has no ascender and still
    // measures the full tmHeight.
    EXPECT_EQ(s.cy, tm.tmHeight);
  }
  // Where no size of the face gives the height exactly (Tahoma's VDMX table
  // skips some cells), the cell is the largest below it.
  for (const char* face : kFaces)
    for (int h = 6; h <= 60; ++h) {
      SCOPED_TRACE(std::string(face) + " " + std::to_string(h));
      TextCanvas canvas(4, 4);
      ASSERT_TRUE(canvas.use(face, h));
      TEXTMETRICA tm = canvas.metrics();
      EXPECT_LE(tm.tmHeight, h);
      // The cell may fall short of the request by two pixels at most: asking for 60 may give 58,
      // 59 or 60.
      EXPECT_GE(tm.tmHeight, h - 2);
      EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    }
}

TEST(FontMetrics, EmHeightIsTheRequestedNegativeHeight) {
  // Without a VDMX table (these faces have none) the cell less the internal
  // leading is the em.
  for (const char* face : {"Cambria", "Arial", "Times"})
    for (int em : {9, 12, 15, 20, 41}) {
      SCOPED_TRACE(std::string(face) + " " + std::to_string(em));
      TextCanvas canvas(4, 4);
      ASSERT_TRUE(canvas.use(face, -em));
      TEXTMETRICA tm = canvas.metrics();
      // The sign selects the meaning and the magnitude is the size: a request of -20 gives a cell
      // of 20 plus the internal leading.
      EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, em);
      EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    }
}

TEST(FontMetrics, ZeroAndHugeHeights) {
  TextCanvas canvas(8, 8);
  ASSERT_TRUE(canvas.use("Arial", 0));
  // Height zero stands for a default size, a cell of 16 pixels here.
  EXPECT_EQ(canvas.metrics().tmHeight, 16);
  // INT_MIN has no positive counterpart in 32 bits, so its sign cannot simply be dropped. The
  // bounds below show that huge requests are capped to a size that can still be drawn, not
  // refused.
  for (LONG h : {LONG{INT_MAX}, LONG{INT_MIN}, LONG{100000}, LONG{-100000}}) {
    SCOPED_TRACE(h);
    ASSERT_TRUE(canvas.use("Arial", h));
    TEXTMETRICA tm = canvas.metrics();
    EXPECT_GT(tm.tmHeight, 500);
    EXPECT_LE(tm.tmHeight, 1300);
    EXPECT_TRUE(TextOutA(canvas.dc, 0, 0, "W", 1));
  }
}

TEST(FontMetrics, BoldIsHeavierAndWider) {
  TextCanvas canvas(4, 4);
  ASSERT_TRUE(canvas.use("Arial", 16));
  int regular = canvas.extent("abcdefgh");
  ASSERT_TRUE(canvas.use("Arial", 16, 0, FW_BOLD));
  EXPECT_EQ(canvas.metrics().tmWeight, 700);
  EXPECT_GT(canvas.extent("abcdefgh"), regular);
}

TEST(FontMetrics, WidthScalesTheAverageCharacter) {
  TextCanvas canvas(4, 4);
  ASSERT_TRUE(canvas.use("Arial", 20));
  // logfont leaves lfWidth at zero, which keeps the natural proportions of the face. The measured
  // average is then doubled to make an explicit width request.
  const LONG natural = canvas.metrics().tmAveCharWidth;
  const int text = canvas.extent("abcdefghijklmnop");
  LOGFONTA lf = logfont("Arial", 20);
  lf.lfWidth = 2 * natural;
  HFONT wide = CreateFontIndirectA(&lf);
  ASSERT_NE(wide, nullptr);
  // Handing the font to the canvas makes its destructor delete it, once the context is gone.
  canvas.fonts.push_back(wide);
  SelectObject(canvas.dc, wide);
  EXPECT_NEAR(canvas.metrics().tmAveCharWidth, 2 * natural, 1);
  // Advances are rounded to whole pixels one by one, so sixteen of them may drift from the exact
  // double; a tenth of the natural width is allowed for that.
  EXPECT_NEAR(canvas.extent("abcdefghijklmnop"), 2 * text, text / 10);
  EXPECT_EQ(canvas.metrics().tmHeight, 20);
}

TEST(FontExtents, AdvancesAddUp) {
  for (const char* face : kFaces) {
    SCOPED_TRACE(face);
    TextCanvas canvas(4, 4);
    ASSERT_TRUE(canvas.use(face, 16));
    EXPECT_GT(canvas.extent("i"), 0);
    // Advances are whole pixels and no kerning applies, so a string measures exactly the sum of
    // its characters taken alone.
    EXPECT_EQ(canvas.extent("ii"), 2 * canvas.extent("i"));
    const std::string text = "0.3*sin(x)+0.7*cos(x)";
    int sum = 0;
    for (char c : text) sum += canvas.extent(std::string(1, c));
    EXPECT_EQ(canvas.extent(text), sum);
  }
}

TEST(FontExtents, EscapementDoesNotChangeTheExtent) {
  TextCanvas canvas(4, 4);
  for (const char* face : kFaces) {
    SCOPED_TRACE(face);
    ASSERT_TRUE(canvas.use(face, 16));
    int flat = canvas.extent("Axis title 123");
    TEXTMETRICA flat_tm = canvas.metrics();
    // Escapement is in tenths of a degree: 900 is a quarter turn and 450 half of that. The extent
    // is taken along the base line, not from the box around the slanted text, so neither changes
    // it.
    ASSERT_TRUE(canvas.use(face, 16, 900));
    EXPECT_EQ(canvas.extent("Axis title 123"), flat);
    EXPECT_EQ(canvas.metrics().tmHeight, flat_tm.tmHeight);
    ASSERT_TRUE(canvas.use(face, 16, 450));
    EXPECT_EQ(canvas.extent("Axis title 123"), flat);
  }
}

TEST(FontExtents, AnsiBytesMeasureAsTheirCharacters) {
  TextCanvas canvas(4, 4);
  ASSERT_TRUE(canvas.use("Arial", 22));
  const struct {
    const char* bytes;
    char16_t unit;
  } cases[] = {{"\xe1", u'\u00e1'}, {"\x80", u'\u20ac'}, {"\x97", u'\u2014'}};
  for (const auto& c : cases) {
    SIZE a{}, w{};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc, c.bytes, 1, &a));
    ASSERT_TRUE(GetTextExtentPoint32W(canvas.dc, &c.unit, 1, &w));
    EXPECT_EQ(a.cx, w.cx) << int(c.unit);
  }
  // The euro sign is wider than the control code the byte would be read as.
  SIZE euro{}, control{};
  char16_t unit = 0x80;
  GetTextExtentPoint32A(canvas.dc, "\x80", 1, &euro);
  GetTextExtentPoint32W(canvas.dc, &unit, 1, &control);
  EXPECT_NE(euro.cx, control.cx);
}

TEST(FontExtents, MissingCharactersMeasureAsTheMissingGlyph) {
  TextCanvas canvas(4, 4);
  ASSERT_TRUE(canvas.use("Arial", 16));
  // An ideograph and a private-use character, neither of them in the face. Equal widths show that
  // both fall back to one glyph.
  const char16_t missing_a = 0x4E00, missing_b = 0xE123;
  SIZE a{}, b{};
  ASSERT_TRUE(GetTextExtentPoint32W(canvas.dc, &missing_a, 1, &a));
  ASSERT_TRUE(GetTextExtentPoint32W(canvas.dc, &missing_b, 1, &b));
  EXPECT_GT(a.cx, 0);
  EXPECT_EQ(a.cx, b.cx);
}

TEST(FontExtents, BadArguments) {
  TextCanvas canvas(4, 4);
  ASSERT_TRUE(canvas.use("Arial", 16));
  // The sevens show that a call with no characters still writes both fields: a width of 0 and the
  // height of the cell.
  SIZE s{7, 7};
  EXPECT_TRUE(GetTextExtentPoint32A(canvas.dc, "abc", 0, &s));
  EXPECT_EQ(s.cx, 0);
  EXPECT_EQ(s.cy, 16);
  // Null text passes with a count of zero, as there is nothing to read; with a count of 3 it
  // fails.
  EXPECT_TRUE(GetTextExtentPoint32A(canvas.dc, nullptr, 0, &s));
  EXPECT_FALSE(GetTextExtentPoint32A(canvas.dc, "abc", -1, &s));
  EXPECT_FALSE(GetTextExtentPoint32A(canvas.dc, nullptr, 3, &s));
  EXPECT_FALSE(GetTextExtentPoint32A(canvas.dc, "abc", 3, nullptr));
  EXPECT_FALSE(GetTextExtentPoint32W(canvas.dc, nullptr, 3, &s));
  EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "abc", 3, &s));
  // A live handle of the wrong kind, here a font, has to be refused just like a null one.
  EXPECT_FALSE(GetTextExtentPoint32A(reinterpret_cast<HDC>(canvas.fonts.back()), "abc", 3, &s));
  TEXTMETRICA tm{};
  EXPECT_FALSE(GetTextMetricsA(canvas.dc, nullptr));
  EXPECT_FALSE(GetTextMetricsA(nullptr, &tm));
}

TEST(FontExtents, ContextWithoutOrWithADeletedFontUsesTheSystemFont) {
  TextCanvas canvas(4, 4);
  TEXTMETRICA tm{};
  // Nothing has been selected yet, so these are the metrics of the system font: 16 pixels high and
  // bold.
  ASSERT_TRUE(GetTextMetricsA(canvas.dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_GE(tm.tmWeight, 700);
  const int system_width = canvas.extent("abc");

  // Made outside canvas.use on purpose: a font in canvas.fonts would be deleted a second time by
  // the destructor.
  HFONT big = make_font("Arial", 40);
  HGDIOBJ previous = SelectObject(canvas.dc, big);
  EXPECT_EQ(previous, GetStockObject(SYSTEM_FONT));
  // Deletion succeeds although the font is still selected. From then on the context measures with
  // the system font again, as the height and the width of "abc" show.
  EXPECT_TRUE(DeleteObject(big));
  ASSERT_TRUE(GetTextMetricsA(canvas.dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(canvas.extent("abc"), system_width);

  // Deleting the stock font leaves it usable.
  DeleteObject(GetStockObject(SYSTEM_FONT));
  EXPECT_TRUE(GetTextMetricsA(canvas.dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
}

}  // namespace
}  // namespace velmor::win::testing
