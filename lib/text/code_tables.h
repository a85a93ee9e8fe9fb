// Tables that map the upper half of the 8-bit codings and two Unicode blocks
// onto the glyph codes of the vector fonts.
#pragma once

#include <cstdint>

// A glyph code and the alphabet that draws it; code 0 is the blank.
struct GlyphCode {
  std::int16_t code;
  std::int8_t alphabet;
};

// Base-alphabet glyph codes of the bytes 160..255 of ISO 8859-1, -2 and -3
// (0: no such character).
std::int32_t iso1_glyph(std::int32_t byte);
std::int32_t iso2_glyph(std::int32_t byte);
std::int32_t iso3_glyph(std::int32_t byte);

// Glyph codes and alphabets of the bytes 160..255 of ISO 8859-5, KOI8-R and
// ISO 8859-7, and of the Unicode characters U+0400..U+045F and
// U+0386..U+03CE; every other code gives the blank of alphabet 1.
GlyphCode iso5_glyph(std::int32_t byte);
GlyphCode koi8_glyph(std::int32_t byte);
GlyphCode iso7_glyph(std::int32_t byte);
GlyphCode unicode_glyph(std::int32_t code);
