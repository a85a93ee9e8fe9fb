// Window fonts in the test program's window: the cell height, the face from
// the name, re-creation at every height and angle, the width table, and the
// placement, clipping and output of single characters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "text_fixture.h"

namespace {

// Ink of a text drawn with its upper left corner at plot (x, y), in the
// pixel rectangle around it.
constexpr int kX = 500, kY = 500;

}  // namespace

TEST(WindowFontPixels, CellHeightsAtTheTestWindowsScale) {
  const struct {
    int height, pixels;
  } cases[] = {{24, 13}, {29, 16}, {30, 13}, {36, 16}, {40, 17}, {50, 22}, {1, 1}};
  for (const auto& c : cases) EXPECT_EQ(window_font_pixels(c.height, kTestScale), c.pixels) << c.height;
  // Below a quarter pixel per plot unit the factor 2 holds for every height.
  EXPECT_EQ(window_font_pixels(100, 0.2), 40);
  EXPECT_EQ(window_font_pixels(1, 0.01), 1) << "a cell of 0 pixels would be the default size";
}

TEST_F(TextWindowTest, FontIsCreatedAtTheCellHeightOfTheCurrentHeight) {
  EXPECT_DOUBLE_EQ(s->core.device_scale, kTestScale);
  height(30);
  ASSERT_NO_FATAL_FAILURE(use_font("Tahoma"));
  EXPECT_EQ(font()->request.lfHeight, 13);
  const win::HFONT first = d()->win_font;
  // The same height set after the font: a new font, the old one deleted.
  height(50);
  height(30);
  EXPECT_NE(d()->win_font, first);
  EXPECT_EQ(font()->request.lfHeight, 13);
  EXPECT_EQ(win::text::font_object(first), nullptr);
  EXPECT_STREQ(s->text.win_font_name, "Tahoma");
  win::TEXTMETRICA tm{};
  ASSERT_TRUE(win::GetTextMetricsA(d()->dc, &tm));
  EXPECT_EQ(d()->win_font_leading, tm.tmInternalLeading + tm.tmExternalLeading);
  EXPECT_EQ(msgs.text(), "");
}

TEST_F(TextWindowTest, FaceWeightAndSlantFromTheName) {
  const struct {
    const char* name;
    const char* face;
    int weight;
    int italic;
  } cases[] = {
      {"Arial Narrow", "Arial", 0, 0},
      {"Courier New Bold", "Courier", 700, 0},
      {"Times New Roman Italic", "Times", 0, 1},
      {"Cambria Bold Italic", "Cambria Bold Italic", 700, 1},
      {"arial", "arial", 0, 0},  // the words are compared case-sensitively
      {"Tahoma      ", "Tahoma", 0, 0},
      {"Some Family Name That Runs To Forty Chars", "Some Family Name That Runs To F", 0, 0},
  };
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(use_font(c.name));
    EXPECT_STREQ(font()->request.lfFaceName, c.face) << c.name;
    EXPECT_EQ(font()->request.lfWeight, c.weight) << c.name;
    EXPECT_EQ(font()->request.lfItalic, c.italic) << c.name;
    EXPECT_EQ(font()->request.lfCharSet, 0);
  }
  EXPECT_STREQ(s->text.win_font_name, "Some Family Name That Runs To Forty Chars");
}

TEST_F(TextWindowTest, WidthTableIsMeasuredOncePerFontUnderItsCoding) {
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  win::SIZE size{};
  ASSERT_TRUE(win::GetTextExtentPoint32A(d()->dc, "W", 1, &size));
  EXPECT_EQ(s->text.win_char_width['W' - 32], 10 * size.cx);
  // Under STAN code 225 has no character: the blank's width. Under ISO2 it
  // is the letter, once the font has been made again.
  const int blank = s->text.win_char_width[0];
  EXPECT_EQ(s->text.win_char_width[225 - 32], blank);
  chacod("iso2");
  EXPECT_EQ(s->text.win_char_width[225 - 32], blank) << "measured before the coding changed";
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  ASSERT_TRUE(win::GetTextExtentPoint32A(d()->dc, "\xE1", 1, &size));
  EXPECT_EQ(s->text.win_char_width[225 - 32], 10 * size.cx);
  EXPECT_NE(10 * size.cx, blank);
}

// The tables come from the process's store once a font has been made: each
// must be the table of the font made now, whichever fonts came between.
TEST_F(TextWindowTest, WidthTablesOfFontsMadeAgainAreThoseOfTheFontMadeNow) {
  const struct {
    const char* name;
    int height;
    const char* coding;
  } fonts[] = {{"Arial", 36, "stan"}, {"Times", 36, "stan"}, {"Arial", 80, "stan"},
               {"Arial", 36, "iso2"}, {"Arial Bold", 36, "stan"}};
  for (int round = 0; round < 2; ++round) {
    for (const auto& f : fonts) {
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.height) + " " + f.coding);
      chacod(f.coding);
      height(f.height);
      ASSERT_NO_FATAL_FAILURE(use_font(f.name));
      for (int c = 32; c < 32 + kWinCharWidths; ++c) {
        const char byte = static_cast<char>(qqgiso(c, s->text.chacod, 1) & 0xFF);
        win::SIZE size{};
        ASSERT_TRUE(win::GetTextExtentPoint32A(d()->dc, &byte, 1, &size));
        ASSERT_EQ(s->text.win_char_width[c - 32], 10 * size.cx) << "code " << c;
      }
    }
  }
}

TEST_F(TextWindowTest, ByteE1IsABlankUnderStanAndALetterUnderIso2) {
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  messag("\xE1", kX, kY);
  EXPECT_EQ(ink(), 0);
  EXPECT_EQ(nlmess("\xE1"), std::lround(table_width(32)));
  chacod("iso2");
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  messag("\xE1", kX, kY);
  EXPECT_GT(ink(), 10);
  EXPECT_EQ(nlmess("\xE1"), std::lround(table_width(225)));
  EXPECT_EQ(msgs.text(), "");
}

TEST_F(TextWindowTest, Utf8SequencesAreOneCodeAndBadOnesAreNotDrawn) {
  chacod("iso1");
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  const int latin1 = nlmess("\xE1");
  chacod("utf8");
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  EXPECT_EQ(nlmess("\xC3\xA1"), latin1);
  EXPECT_GT(latin1, 0);
  messag("x\xA1y", kX, kY);
  EXPECT_EQ(ink(), 0);
  EXPECT_EQ(nlmess("x\xA1y"), 0);
  // Reported once, with the text, though drawn and measured.
  EXPECT_EQ(msgs.text(), " <<<< Warning 174: Syntax error in UTF string in messag!   (x\xA1y)\n");
}

TEST_F(TextWindowTest, Utf8CodeAbove255IsMeasuredWhenDrawnAndSentAsUnicode) {
  chacod("utf8");
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  win::SIZE size{};
  const win::WCHAR c_caron[] = {0x010D};
  ASSERT_TRUE(win::GetTextExtentPoint32W(d()->dc, c_caron, 1, &size));
  EXPECT_EQ(jqqcln(s, 0x010D), 10 * size.cx);
  EXPECT_EQ(nlmess("\xC4\x8D"), std::lround(size.cx / kTestScale));
  // Each character is looked for in its own cell, which the other leaves
  // white: sent through the byte path, where a code above 255 is a blank,
  // it would leave none.
  const auto ink_of_cell = [&](int x) {
    const int left = static_cast<int>(x * kTestScale) - 2;
    const int top = static_cast<int>(kY * kTestScale) - 2;
    return ink(left, top, left + 30, top + 30);
  };
  messag("\xC4\x8D", kX, kY);
  EXPECT_GT(ink_of_cell(kX), 10);
  const int other_cell = kX + 200;
  EXPECT_EQ(ink_of_cell(other_cell), 0);
  messag("\xF0\x9F\x98\x80", other_cell, kY);  // a code above the basic plane
  EXPECT_GT(ink_of_cell(other_cell), 10);
}

TEST_F(TextWindowTest, PenAtAngle0And90) {
  height(30);
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  s->draw.plot_shift_x = 5;
  s->draw.plot_shift_y = 7;
  const double w = table_width('A') + 3.0;
  dtext(s, "A", kX, kY, 0, 30);
  EXPECT_NEAR(s->text.text_pen_x, kX + 5 + w, 1e-9);
  EXPECT_NEAR(s->text.text_pen_y, kY + 7 + 29, 1e-9);
  dtext(s, "A", kX, kY, 90, 30);
  EXPECT_NEAR(s->text.text_pen_x, kX + 5 + 29, 1e-5);
  EXPECT_NEAR(s->text.text_pen_y, kY + 7 - w, 1e-5);
  // The previous height and angle are back, and the font made for them.
  dtext(s, "A", kX, kY, 0, 50);
  EXPECT_EQ(s->text.height, 30);
  EXPECT_EQ(s->text.angle, 0);
  EXPECT_EQ(font()->request.lfEscapement, 0);
  EXPECT_EQ(font()->request.lfHeight, 13);
  EXPECT_EQ(msgs.text(), "");
}

TEST_F(TextWindowTest, AngleGivesTheEscapementAndTextRunsUpwards) {
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  angle(90);
  EXPECT_EQ(font()->request.lfEscapement, 900);
  EXPECT_EQ(d()->win_font_angle, 90);
  messag("HHHH", kX, kY);
  // The text's reference corner in pixels; the characters stand to its
  // right (their cells reach one height right of it) and go up from the
  // bottom of their first cell.
  const int px = std::lround(kX * kTestScale), py = std::lround(kY * kTestScale);
  const int total = ink();
  EXPECT_GT(total, 20);
  EXPECT_EQ(ink(px - 3, 0, px + 12, py + 2), total);
  EXPECT_GT(ink(px - 3, 0, px + 12, py - 20), 0) << "nothing drawn above the first character";
  angle(370);
  EXPECT_EQ(font()->request.lfEscapement, 100);
  EXPECT_EQ(msgs.text(), "");
}

TEST_F(TextWindowTest, CharacterWhoseMiddleIsClippedIsLeftOutWhole) {
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  // At height 36 the middle of the character is at row y + 35 - 18.
  for (int clip_ymax : {kY + 17, kY + 16}) {
    s->draw.clip_ymax = clip_ymax;
    win::RECT all{0, 0, 800, 600};
    win::FillRect(d()->dc, &all, static_cast<win::HBRUSH>(win::GetStockObject(win::WHITE_BRUSH)));
    messag("H", kX, kY);
    if (clip_ymax == kY + 17) {
      EXPECT_GT(ink(), 10);
    } else {
      EXPECT_EQ(ink(), 0);
    }
    EXPECT_NEAR(s->text.text_pen_x, kX + table_width('H') + 3.6, 1e-9) << "the pen advances";
  }
}

TEST_F(TextWindowTest, EmptyAndBlankTextsDrawNothing) {
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  for (const char* text : {"", "    "}) {
    messag(text, kX, kY);
    EXPECT_EQ(nlmess(text), 0);
  }
  EXPECT_EQ(ink(), 0);
  EXPECT_EQ(msgs.text(), "");
  // 256 characters are drawn; this text runs off the right of the page.
  messag(std::string(256, 'i').c_str(), 0, 100);
  EXPECT_GT(ink(), 0);
  EXPECT_EQ(msgs.text().rfind(" <<<< Warning: Endpoint", 0), 0u) << msgs.text();
}
