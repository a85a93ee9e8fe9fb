// The 16-bit words of the vector-font tables: a point or a stroke offset is
// one word with x in the low byte and y in the high byte, each signed 8-bit.
#pragma once

#include <cstdint>

constexpr std::int16_t pack_glyph_word(int x, int y) {
  return static_cast<std::int16_t>(
      static_cast<std::uint16_t>(((y & 0xff) << 8) | (x & 0xff)));
}

constexpr int glyph_word_x(std::int16_t word) {
  return static_cast<std::int8_t>(static_cast<std::uint16_t>(word) & 0xff);
}

constexpr int glyph_word_y(std::int16_t word) {
  return static_cast<std::int8_t>((static_cast<std::uint16_t>(word) >> 8) & 0xff);
}
