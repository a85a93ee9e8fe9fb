// Texts in the stroke fonts: the pipeline's advance, measuring that draws
// nothing, and the window font's fallback to the complex font.
#include <gtest/gtest.h>

#include <cmath>

#include "lib/draw/line.h"
#include "lib/text/vector_font.h"
#include "text_fixture.h"

namespace {

int pen_commands = 0;
void count_pen(void*, int, int, int) { ++pen_commands; }

}  // namespace

TEST_F(TextWindowTest, DefaultFontCellsAreOneHeightLessOneWideWithoutGap) {
  ASSERT_EQ(s->text.font_kind, kFontVector);
  height(30);
  EXPECT_EQ(nlmess("A"), 29);
  EXPECT_EQ(nlmess("AA"), 58);
  EXPECT_EQ(nlmess("A A"), 87);
  messag("AB", 500, 500);
  EXPECT_NEAR(s->text.text_pen_x, 500 + 58, 1e-9);
  EXPECT_NEAR(s->text.text_pen_y, 500 + 29, 1e-9);
}

TEST_F(TextWindowTest, MeasuringDrawsNoStrokeAndDrawingDrawsThem) {
  s->draw.pen_observer = count_pen;
  pen_commands = 0;
  EXPECT_GT(nlmess("Osa X"), 0);
  EXPECT_EQ(pen_commands, 0);
  messag("Osa X", 500, 500);
  qqstrk(s);
  EXPECT_GT(pen_commands, 10);
  s->draw.pen_observer = nullptr;
}

TEST_F(TextWindowTest, ComplexFontSpaceAndGap) {
  complx_load(s);
  height(30);
  // The blank is 9 units of 20 across (h - 1), the gap a quarter height.
  s->text.alphabet = s->text.base_alphabet;
  s->text.text_pen_x = 0.0;
  alfcha(s, ' ');
  EXPECT_NEAR(s->text.text_pen_x, 9 * 29.0 / 20 + 7.5, 1e-9);
  EXPECT_EQ(nlmess(" "), 0);
}

TEST_F(TextWindowTest, WindowFontFallsBackToTheComplexFontsLimits) {
  ASSERT_NO_FATAL_FAILURE(use_font("Arial"));
  EXPECT_EQ(s->text.vec_font, 3);
  EXPECT_EQ(s->text.alph_maxglyph[1], 231);
  // Under STAN the letters of the library's code page are measured as the
  // Latin-1 letters they stand for; 153 is a-acute.
  win::SIZE size{};
  ASSERT_TRUE(win::GetTextExtentPoint32A(d()->dc, "\xE1", 1, &size));
  EXPECT_EQ(s->text.win_char_width[153 - 32], 10 * size.cx);
  EXPECT_EQ(nlmess("\x99"), std::lround(size.cx / kTestScale));
}
