// The font registry and the glyphs of the complex font.
#include <algorithm>

#include "lib/core/level.h"
#include "lib/text/hershey_tables.h"
#include "text/vector_font_fixture.h"
#include "velmor.h"

namespace vfont_test {
namespace {

TEST_F(VectorFontTest, ComplexCapitalAIsTheTellingRow) {
  complx_load(s);
  select(36, 1);
  EXPECT_EQ(strokes(34), "(0,0)-(6,0); (2,0)-(9,21)-(16,0); (12,0)-(18,0); (15,0)-(9,18); (4,6)-(13,6)");
}

TEST_F(VectorFontTest, ComplexSpaceAdvancesByBlankWidthPlusQuarterHeight) {
  complx_load(s);
  for (int h : {1, 21, 30, 36, 101}) {
    select(h, 1);
    const double advance = vector_glyph(s, 1) + s->text.char_gap;
    EXPECT_DOUBLE_EQ(advance, 9.0 * (h - 1) / 20 + h / 4.0) << "height " << h;
  }
}

TEST_F(VectorFontTest, ComplexGlyphWidthIsItsRightmostPoint) {
  complx_load(s);
  select(21, 1);
  EXPECT_DOUBLE_EQ(vector_glyph(s, 34), 18.0 * 20 / 20);  // "A" reaches x = 18
}

TEST_F(VectorFontTest, FontLoadsRegisterSixAlphabetsWithTheirMetrics) {
  velalf_load(s);
  const TextState& t = s->text;
  EXPECT_EQ(t.vec_font, 1);
  EXPECT_EQ(t.alph_count, 6);
  EXPECT_EQ(t.blank_width, 6);
  for (int a : {1, 2, 4}) EXPECT_EQ(t.alph_ref_w[a] * 100 + t.alph_ref_h[a], 607) << a;
  for (int a : {3, 5, 6}) EXPECT_EQ(t.alph_ref_w[a] * 100 + t.alph_ref_h[a], 2021) << a;
  EXPECT_EQ(t.alph_first[1], 0);
  EXPECT_EQ(t.alph_first[4], 0);  // italic borrows the base glyphs: fixed width
  EXPECT_NE(t.alph_first[6], 0);
  EXPECT_EQ(t.alph_index[6], kHersheyCyrillic.index);
  lcsets(s, nullptr, nullptr, 0, nullptr, 0, 99);  // a seventh alphabet has no place
  EXPECT_EQ(t.alph_count, 6);

  complx_load(s);
  EXPECT_EQ(t.vec_font, 3);
  EXPECT_EQ(t.alph_count, 6);
  EXPECT_EQ(t.blank_width, 9);
  EXPECT_EQ(t.alph_maxglyph[1], 231);
  EXPECT_EQ(t.alph_maxglyph[2], 116);
  for (int a = 1; a <= 6; ++a) {
    EXPECT_EQ(t.alph_ref_w[a] * 100 + t.alph_ref_h[a], 2021) << a;
    EXPECT_DOUBLE_EQ(t.alph_spacing[a], 0.25) << a;
  }
}

// Both fonts' glyph indexes come from the process's store after the first
// load; each must be what indexing the alphabet afresh gives, also after
// the other font was loaded in between.
TEST_F(VectorFontTest, RepeatedLoadsGiveTheIndexOfAFreshWalk) {
  for (void (*load)(VelState*) : {complx_load, velalf_load, complx_load, velalf_load}) {
    load(s);
    TextState fresh = s->text;
    for (int a = 1; a <= 6; ++a) {
      index_glyphs(fresh, a);
      EXPECT_TRUE(std::equal(std::begin(fresh.alph_record[a]), std::end(fresh.alph_record[a]),
                             std::begin(s->text.alph_record[a])))
          << "font " << s->text.vec_font << " alphabet " << a;
      EXPECT_TRUE(std::equal(std::begin(fresh.alph_extent[a]), std::end(fresh.alph_extent[a]),
                             std::begin(s->text.alph_extent[a])))
          << "font " << s->text.vec_font << " alphabet " << a;
    }
  }
}

TEST_F(VectorFontTest, LoadingOutsideLevelsOneToThreeWarnsAndLoadsNothing) {
  s->text.vec_font = 0;
  s->core.level = 0;
  const int before = s->core.warning_count;
  complx();
  EXPECT_EQ(s->text.vec_font, 0);
  EXPECT_GT(s->core.warning_count, before);
  s->core.level = 2;
  complx();
  EXPECT_EQ(s->text.vec_font, 3);
}

// Accented letters are their base letter plus a mark: every segment of the
// base letter is drawn again, and more besides.
TEST_F(VectorFontTest, AccentedLettersContainTheirBaseLetter) {
  complx_load(s);
  select(21, 1);
  struct Case {
    int accented, base;
  };
  for (Case c : {Case{127, 'A'}, Case{154, 'e'}, Case{192, 'L'}, Case{193, 'L'}, Case{188, 'd'},
                 Case{262, 's'}}) {
    const std::string base = segments(c.base - 31);
    const std::string accented = ' ' + segments(c.accented - 31);
    std::size_t from = 0;
    for (std::size_t at; (at = base.find(' ', from)) != std::string::npos; from = at + 1) {
      EXPECT_NE(accented.find(' ' + base.substr(from, at - from + 1)), std::string::npos)
          << "code " << c.accented << " lacks " << base.substr(from, at - from);
    }
    EXPECT_GT(accented.size(), base.size() + 1) << "code " << c.accented;
  }
}

TEST_F(VectorFontTest, EveryCodePageLetterOfTheComplexFontHasStrokes) {
  complx_load(s);
  select(21, 1);
  for (int code = 33; code <= 262; ++code) {
    EXPECT_NE(strokes(code - 31), "") << "code " << code;
  }
  EXPECT_EQ(strokes(263 - 31), "");  // past the last glyph: the end record
}

}  // namespace
}  // namespace vfont_test
