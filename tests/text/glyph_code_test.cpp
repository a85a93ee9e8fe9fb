// Character codes to glyph codes and alphabets under the codings, and the
// Cyrillic and Greek layouts they land on.
#include <set>

#include "lib/text/code_tables.h"
#include "text/vector_font_fixture.h"

namespace vfont_test {
namespace {

enum { kStan = 0, kIso1, kIso2, kIso3, kIso5, kKoi8, kUtf8, kIso7 };

TEST_F(VectorFontTest, GlyphCodesOfTheCodings) {
  struct Case {
    int coding, code, glyph, alphabet;
  };
  const Case cases[] = {
      {kStan, 20, 32, 1},     {kStan, 193, 193, 1},   {kStan, 300, 300, 1},
      {kIso1, 161, 185, 1},   {kIso1, 191, 186, 1},   {kIso1, 233, 154, 1},
      {kIso1, 215, 32, 1},    {kIso1, 247, 32, 1},    {kIso1, 169, 32, 1},
      {kIso1, 140, 32, 1},    {kIso2, 0xA3, 192, 1},  {kIso2, 0xD0, 187, 1},
      {kIso2, 0xF0, 188, 1},  {kIso2, 0xFB, 239, 1},  {kIso2, 0xE4, 130, 1},
      {kIso2, 0xA4, 32, 1},   {kIso3, 0xA1, 249, 1},  {kIso3, 0xB9, 244, 1},
      {kIso3, 0xAA, 196, 1},  {kIso3, 0xFE, 262, 1},  {kIso3, 0xA5, 32, 1},
      {kIso5, 176, 65, 6},    {kIso5, 177, 66, 6},    {kIso5, 178, 86, 6},
      {kIso5, 161, 92, 6},    {kIso5, 0xA6, 'I', 1},  {kIso5, 150, 32, 1},
      {kKoi8, 193, 97, 6},    {kKoi8, 194, 98, 6},    {kKoi8, 192, 117, 6},
      {kKoi8, 0xE1, 65, 6},   {kKoi8, 0xB3, 92, 6},   {kKoi8, 0x90, 32, 1},
      {kIso7, 193, 65, 2},    {kIso7, 194, 66, 2},    {kIso7, 195, 67, 2},
      {kIso7, 198, 90, 2},    {kIso7, 182, 127, 2},   {kIso7, 0xD2, 32, 1},
      {kIso7, 140, 32, 1},    {kUtf8, 225, 153, 1},   {kUtf8, 0x0405, 'S', 1},
      {kUtf8, 0x0406, 'I', 1}, {kUtf8, 0x0416, 72, 6}, {kUtf8, 0x044E, 117, 6},
      {kUtf8, 0x03A9, 87, 2}, {kUtf8, 0x03C2, 120, 2}, {kUtf8, 0x0141, 32, 1},
      {kUtf8, 0x2116, 32, 1},
  };
  for (const Case& c : cases) {
    s->text.chacod = c.coding;
    std::int32_t alphabet = 1;
    EXPECT_EQ(qqgcod(s, c.code, &alphabet), c.glyph) << "coding " << c.coding << " code " << c.code;
    EXPECT_EQ(alphabet, c.alphabet) << "coding " << c.coding << " code " << c.code;
  }
}

// Every letter of the Cyrillic and Greek blocks must reach a glyph of its
// own in its alphabet; the 8-bit codings share these tables.
TEST_F(VectorFontTest, CyrillicAndGreekLettersLandOnDistinctGlyphs) {
  complx_load(s);
  struct Block {
    int alphabet;
    std::vector<int> letters;
  };
  std::vector<int> cyrillic = {0x0401, 0x0451};
  for (int u = 0x0410; u <= 0x044F; ++u) cyrillic.push_back(u);
  std::vector<int> greek;
  for (int u = 0x0386; u <= 0x03CE; ++u) {
    if (u != 0x0387 && u != 0x038B && u != 0x038D && u != 0x03A2) greek.push_back(u);
  }
  for (const Block& b : {Block{6, cyrillic}, Block{2, greek}}) {
    std::set<std::string> drawn;
    for (int u : b.letters) {
      const GlyphCode g = unicode_glyph(u);
      ASSERT_EQ(g.alphabet, b.alphabet) << std::hex << u;
      s->text.alph_loaded = 0;
      select(21, b.alphabet);
      std::int32_t index = g.code - 31;
      ASSERT_LE(index, s->text.alph_maxglyph[b.alphabet]) << std::hex << u;
      bool use_base = false;
      gcspec(s, &index, &use_base);
      EXPECT_FALSE(use_base) << std::hex << u;
      const std::string picture = strokes(index);
      EXPECT_NE(picture, "") << std::hex << u;
      EXPECT_TRUE(drawn.insert(picture).second) << std::hex << u << " repeats a glyph";
    }
  }
}

// ISO 8859-7 193 is the Greek capital alpha, drawn like the Latin A; the
// same byte under STAN is the letter Ľ of the complex font and a blank in
// the default font.
TEST_F(VectorFontTest, Iso7AlphaAgainstStan193) {
  complx_load(s);
  select(21, 1);
  const std::string latin_a = segments('A' - 31);
  const std::string l_caron = segments(193 - 31);

  s->text.chacod = kIso7;
  std::int32_t alphabet = 1;
  const std::int32_t glyph = qqgcod(s, 193, &alphabet);
  ASSERT_EQ(alphabet, 2);
  select(21, 2);
  EXPECT_EQ(segments(glyph - 31), latin_a);

  s->text.chacod = kStan;
  alphabet = 1;
  EXPECT_EQ(qqgcod(s, 193, &alphabet), 193);
  select(21, 1);
  EXPECT_EQ(segments(193 - 31), l_caron);

  velalf_load(s);
  select(21, 1);
  log.clear();
  const double blank = vector_glyph(s, 193 - 31);
  qqstrk(s);
  EXPECT_TRUE(log.empty());
  EXPECT_DOUBLE_EQ(blank, 6 * 20.0 / 6);  // the blank: above the limit of 132
}

}  // namespace
}  // namespace vfont_test
