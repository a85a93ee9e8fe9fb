// Walking the index table and placing strokes: small hand-made tables, each
// on the heap at its exact size so that a read past its end is caught.
#include <memory>
#include <vector>

#include "text/vector_font_fixture.h"

namespace vfont_test {
namespace {

std::int16_t pt(int x, int y) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(((y & 0xFF) << 8) | (x & 0xFF)));
}

class GlyphWalkTest : public VectorFontTest {
 protected:
  // Font 3 with one alphabet made of the given tables; 1 plot unit per
  // glyph unit at height 2.
  void use(std::vector<std::int16_t> coords, std::vector<std::int16_t> index, int maxglyph = 50) {
    coords_ = std::make_unique<std::int16_t[]>(coords.size());
    std::copy(coords.begin(), coords.end(), coords_.get());
    index_ = std::make_unique<std::int16_t[]>(index.size());
    std::copy(index.begin(), index.end(), index_.get());
    lcinit(s, 3);
    lcsets(s, coords.empty() ? nullptr : coords_.get(), nullptr, static_cast<int>(coords.size()),
           index.empty() ? nullptr : index_.get(), static_cast<int>(index.size()), maxglyph);
    s->text.alph_ref_w[1] = 1;
    s->text.alph_ref_h[1] = 1;
    select(2, 1);
  }

  std::unique_ptr<std::int16_t[]> coords_;
  std::unique_ptr<std::int16_t[]> index_;
};

const std::vector<std::int16_t> kSquare = {pt(0, 0), pt(4, 0), pt(4, 4), pt(0, 4)};

TEST_F(GlyphWalkTest, DamagedTablesGiveEmptyOrShortenedGlyphs) {
  struct Case {
    const char* what;
    std::vector<std::int16_t> index;
    int glyph;
    const char* drawn;
  };
  const Case cases[] = {
      {"the first record", {3, 2, 1, 0}, 2, "0,0>4,0 "},
      {"past the end record", {3, 2, 1, 0}, 3, ""},
      {"no end record", {3, 2, 1}, 9, ""},
      {"a record longer than the table", {9, 2, 1}, 2, "0,0>4,0 "},
      {"a header cut by the table's end", {3, 2}, 2, ""},
      {"an offset word cut off", {3, -2, 1}, 2, ""},
      {"a negative record length", {-4, 2, 1, 0}, 2, ""},
      {"a stroke past the coordinates", {3, 6, 3, 0}, 2, "0,4>4,4 "},
      {"a stroke before the coordinates", {3, 2, -1, 0}, 2, ""},
      {"a record walk past a huge length", {32767, 2, 1, 0}, 3, ""},
  };
  for (const Case& c : cases) {
    use(kSquare, c.index);
    EXPECT_EQ(segments(c.glyph), c.drawn) << c.what;
  }
}

TEST_F(GlyphWalkTest, AFontWithoutTablesDrawsEmptyGlyphs) {
  use({}, {});
  EXPECT_EQ(segments(2), "");
  EXPECT_EQ(segments(40), "");
  EXPECT_DOUBLE_EQ(vector_glyph(s, 40), 0.0);
}

TEST_F(GlyphWalkTest, IndexAboveTheHighestGlyphDrawsTheBlank) {
  use(kSquare, {3, 2, 1, 3, 2, 1, 0}, 2);
  EXPECT_EQ(segments(3), "");
  EXPECT_DOUBLE_EQ(vector_glyph(s, 3), 9.0);  // the blank of font 3
}

// The default font's own base glyphs all have the same width; codes above
// its last glyph up to the limit find the end record: nothing is drawn and
// the pen advances by that width.
TEST_F(GlyphWalkTest, DefaultFontEndRecordAdvancesByTheFixedWidth) {
  const std::vector<std::int16_t> index = {3, 2, 1, 0};
  index_ = std::make_unique<std::int16_t[]>(index.size());
  std::copy(index.begin(), index.end(), index_.get());
  coords_ = std::make_unique<std::int16_t[]>(kSquare.size());
  std::copy(kSquare.begin(), kSquare.end(), coords_.get());
  lcinit(s, 1);
  lcsets(s, coords_.get(), nullptr, 4, index_.get(), 4, 132);
  select(30, 1);
  for (int code = 134; code <= 163; ++code) {
    log.clear();
    EXPECT_DOUBLE_EQ(vector_glyph(s, code - 31), 29.0) << code;
    qqstrk(s);
    EXPECT_TRUE(log.empty()) << code;
  }
  EXPECT_DOUBLE_EQ(vector_glyph(s, 2), 29.0);  // narrow ink, same advance
}

// A stroke offset counts in half units; points turn with the text angle
// about the pen, y towards the top of the text.
TEST_F(GlyphWalkTest, StrokesArePlacedWithHalvedOffsetsAlongTheTextDirection) {
  use({pt(0, 0), pt(2, 0)}, {4, -2, 1, pt(3, 4), 0});
  select(11, 1);  // 10 plot units per glyph unit
  struct Case {
    double sin, cos;
    const char* pens;
  };
  for (Case c : {Case{0.0, 1.0, "M1015,980 D1035,980"}, Case{1.0, 0.0, "M980,985 D980,965"}}) {
    s->text.angle_sin = c.sin;
    s->text.angle_cos = c.cos;
    s->text.text_pen_x = 1000.0;
    s->text.text_pen_y = 1000.0;
    log.clear();
    EXPECT_DOUBLE_EQ(vector_glyph(s, 2), 35.0);
    EXPECT_EQ(commands(), c.pens) << "sin " << c.sin;
  }
  s->text.measure_only = 1;
  log.clear();
  EXPECT_DOUBLE_EQ(vector_glyph(s, 2), 35.0);
  EXPECT_EQ(commands(), "");
}

}  // namespace
}  // namespace vfont_test
