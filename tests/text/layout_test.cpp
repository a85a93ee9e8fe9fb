// Placing, advancing and measuring texts, and their out-of-page reports, with
// a made-up window-font width table (code c is c - 30 pixels wide).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "text_fixture.h"

TEST_F(FakeFontTest, LengthIsTheWidthsAndInnerGapsRoundedOnce) {
  const struct {
    const char* text;
    int length;
  } cases[] = {
      {"", 0},        {"    ", 0},       // nothing to measure
      {"A", 35},      {"AB", 35 + 3 + 36},  // the gap is 0.1 x height
      {"A  ", 35},    {" A", 2 + 3 + 35}, {"A A", 35 + 3 + 2 + 3 + 35},
      {"\xA1", 161 - 30},                 // STAN bytes index the table
      {"\x01", 2},                        // control codes measure as blanks
  };
  for (const auto& c : cases) EXPECT_EQ(nlmess(c.text), c.length) << c.text;
  // At 0.75 pixels per plot unit "A" is 46.67 units wide: "AA" is 96 (96.33
  // rounded once), not 97 (47 + 3 + 47).
  s->core.device_scale = 0.75;
  EXPECT_EQ(nlmess("A"), 47);
  EXPECT_EQ(nlmess("AA"), 96);
  EXPECT_EQ(msgs.text(), "");
}

TEST_F(FakeFontTest, TextsUpTo256CodesAreMeasuredLongerOnesRejected) {
  EXPECT_EQ(nlmess(std::string(256, 'A').c_str()), 256 * 35 + 255 * 3);
  EXPECT_EQ(nlmess(std::string(257, 'A').c_str()), 0);
  EXPECT_EQ(msgs.text(),
            " <<<< Warning 174: Not enough space in array in test!   (" + std::string(257, 'A') + ")\n");
  // The same text again is not reported again; another one is.
  messag(std::string(257, 'A').c_str(), 100, 100);
  EXPECT_EQ(s->core.warning_count, 1);
  messag(std::string(258, 'A').c_str(), 100, 100);
  EXPECT_EQ(s->core.warning_count, 2);
}

TEST_F(FakeFontTest, MeasuringLeavesThePenWhereItWas) {
  messag("A", 100, 100);
  const auto after = pen();
  EXPECT_EQ(nlmess("ABC"), 35 + 3 + 36 + 3 + 37);
  EXPECT_EQ(pen(), after);
  EXPECT_EQ(s->text.measure_only, 0);
}

TEST_F(FakeFontTest, PenStartsOneHeightBelowTheCornerAndContinuesAt999) {
  s->draw.plot_shift_x = 7;
  s->draw.plot_shift_y = 11;
  messag("A", 100, 200);
  EXPECT_DOUBLE_EQ(pen().first, 107 + 35 + 3);
  EXPECT_DOUBLE_EQ(pen().second, 211 + 29);
  messag("B", 999, 999);
  EXPECT_DOUBLE_EQ(pen().first, 107 + 35 + 3 + 36 + 3);
  EXPECT_DOUBLE_EQ(pen().second, 211 + 29);
  // An internal caller never continues: its (999, 999) is (1000, 999).
  dtext(s, "B", 999, 999, 0, 30);
  EXPECT_DOUBLE_EQ(pen().first, 1007 + 36 + 3);
  EXPECT_DOUBLE_EQ(pen().second, 999 + 11 + 29);
}

TEST_F(FakeFontTest, GlyphsBeyondTheFontOrTheTableAreBlanks) {
  const struct {
    int code;
    int coding;
    int alphabet;  // current and base alphabet
    int maxglyph;
    double advance;
  } cases[] = {
      {65, kCodingStan, 1, 231, 35 + 3},
      {1000, kCodingStan, 1, 231, 2 + 3},   // above the highest glyph
      {1000, kCodingStan, 1, 5000, 2 + 3},  // above the width table
      {65, kCodingStan, 1, 0, 2 + 3},       // a font without glyphs
      {65, kCodingStan, 0, 231, 2 + 3},     // no valid alphabet
      {-5, kCodingStan, 1, 231, 2 + 3},
      {65, kCodingIso1, 1, 0, 35 + 3},      // other codings index by code
      {10, kCodingIso1, 1, 231, 2 + 3},
      {300, kCodingUtf8, 1, 231, 0 + 3},    // measured on demand: no window here
  };
  for (const auto& c : cases) {
    TextState& t = s->text;
    t.chacod = c.coding;
    t.alphabet = t.base_alphabet = c.alphabet;
    t.alph_maxglyph[1] = c.maxglyph;
    t.text_pen_x = 0.0;
    alfcha(s, c.code);
    EXPECT_DOUBLE_EQ(t.text_pen_x, c.advance) << c.code << " " << c.maxglyph;
    EXPECT_EQ(t.alphabet, c.alphabet);
  }
}

TEST_F(FakeFontTest, TextsOffThePageAreReportedAndCountedEvenWhenSilent) {
  messag("Label text", -10, 100);
  messag("AAAA", 2960, 100);  // ends at 2960 + 4 x 35 + 3 x 3
  messag("inside", 100, 100);
  EXPECT_EQ(msgs.text(),
            " <<<< Warning: Startpoint (  -10/  100) in MESSAG out of page - (Label te).\n"
            " <<<< Warning: Endpoint   ( 3109/  129) in MESSAG out of page - (AAAA).\n");
  EXPECT_EQ(s->core.warning_count, 2);

  const std::string printed = msgs.text();
  s->core.warnings_on = 0;
  messag("Label text", -10, 100);
  s->core.warnings_on = 1;
  s->core.msg_unit = 0;
  messag("Label text", 100, 3000);  // starts and ends below the page
  EXPECT_EQ(s->core.warning_count, 5);
  EXPECT_EQ(msgs.text(), printed) << "printed while silent";
}

TEST_F(FakeFontTest, SettingsAndTheirChecks) {
  height(0);
  height(10001);
  EXPECT_EQ(s->text.height, 30);
  chacod("utf8");
  EXPECT_EQ(s->text.chacod, kCodingUtf8);
  chacod("latin");
  EXPECT_EQ(s->text.chacod, kCodingUtf8);
  chacod("iso2");
  EXPECT_EQ(s->text.chacod, kCodingIso2);
  linesp(2.5);
  EXPECT_EQ(s->text.linesp, 2.5);
  EXPECT_EQ(msgs.text(),
            " <<<< Warning   2: Incorrect parameter in height!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in height!   (10001)\n"
            " <<<< Warning   2: Incorrect parameter in chacod!   (latin)\n");
  s->text.font_kind = kFontVector;
  height(10000);
  angle(30);
  EXPECT_EQ(s->text.height, 10000);
  EXPECT_DOUBLE_EQ(s->text.angle_sin, std::sin(30 * s->core.deg2rad));
  EXPECT_DOUBLE_EQ(s->text.angle_cos, std::cos(30 * s->core.deg2rad));
}

TEST(WindowFontCodes, StanLettersBecomeTheirLatin1Bytes) {
  const struct {
    int code, coding, sent;
  } cases[] = {
      {126, kCodingStan, 126}, {127, kCodingStan, 196}, {153, kCodingStan, 225},
      {185, kCodingStan, 161}, {190, kCodingStan, 254}, {191, kCodingStan, 32},
      {262, kCodingStan, 32},  {225, kCodingIso2, 225}, {269, kCodingUtf8, 269},
  };
  for (const auto& c : cases) EXPECT_EQ(qqgiso(c.code, c.coding, 1), c.sent) << c.code;
}
