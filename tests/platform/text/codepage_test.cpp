// Bytes of the "A" text calls to characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/codepage.h"

namespace velmor::win::text {
namespace {

// The cases sit at the borders of the range 0x80 to 0x9F, the part where this code page departs
// from Latin-1. Bytes on either side, such as 0x7F and 0xA0, keep their value.
TEST(Codepage, Cp1252) {
  const struct {
    unsigned char byte;
    char32_t expected;
  } cases[] = {
      {0x41, U'A'},     {0x7F, 0x7F},     {0x80, 0x20AC},  // euro sign
      {0x81, 0x81},     {0x8D, 0x8D},     {0x8F, 0x8F},    // unassigned: themselves
      {0x90, 0x90},     {0x9D, 0x9D},     {0x8A, 0x0160},  {0x96, 0x2013},
      {0x9F, 0x0178},   {0xA0, 0xA0},     {0xE1, 0xE1},    {0xFF, 0xFF},
  };
  for (const auto& c : cases) EXPECT_EQ(cp1252_to_unicode(c.byte), c.expected) << int(c.byte);
}

// In the first case four units become three characters: 0xD835 and 0xDC00 join to U+1D400.
TEST(Codepage, WideUnitsTakeASurrogatePairAsOneCharacter) {
  const struct {
    std::u16string units;
    std::u32string characters;
  } cases[] = {
      {u"a\U0001D400b", U"a\U0001D400b"},
      {u"\U0001F600\U0010FFFF", U"\U0001F600\U0010FFFF"},
      {u"\u010D", U"\u010D"},
      // Surrogates without their partner stand as they are.
      {{0xD835, u'a'}, {0xD835, U'a'}},
      {{0xDC00, 0xD835}, {0xDC00, 0xD835}},
      {{u'a', 0xD835}, {U'a', 0xD835}},
  };
  for (const auto& c : cases) {
    // The leftover 'x' shows that decode_units replaces the contents of the vector and does not
    // append.
    std::vector<char32_t> out{U'x'};
    decode_units(c.units.data(), static_cast<int>(c.units.size()), out);
    EXPECT_EQ(std::u32string(out.begin(), out.end()), c.characters);
  }
  std::vector<char32_t> out{U'x'};
  // A null pointer is accepted with a count of zero, and the old contents still go.
  decode_units(nullptr, 0, out);
  EXPECT_TRUE(out.empty());
}

TEST(Codepage, OnlyAnsiAndDefaultSetsAreMapped) {
  EXPECT_EQ(byte_to_unicode(0x80, ANSI_CHARSET), char32_t{0x20AC});
  EXPECT_EQ(byte_to_unicode(0x80, 1), char32_t{0x20AC});
  EXPECT_EQ(byte_to_unicode(0x80, 2), char32_t{0x80});  // symbol set: the byte itself
}

}  // namespace
}  // namespace velmor::win::text
