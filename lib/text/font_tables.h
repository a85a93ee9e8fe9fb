// The constant glyph tables of the vector fonts, one descriptor per alphabet.
// Coordinates are one word per point (low byte x, high byte y, signed); the
// index table holds one variable-length record per glyph from glyph index 2
// on and ends with a record of length 0.
#pragma once

#include <cstdint>

struct AlphabetTables {
  const std::int16_t* coords;  // null: the base alphabet's coordinates
  std::int32_t ncoord;         // 0: borrowed from the base alphabet
  const std::int16_t* index;   // null: the base alphabet's index table
  std::int32_t nindex;         // 0: borrowed from the base alphabet
  std::int32_t maxglyph;       // highest glyph index
};

// The default font on its 6 x 7 grid: base alphabet (codes 33..133) and
// Greek, designed as data of the library.
extern const AlphabetTables kDefaultFontBase;
extern const AlphabetTables kDefaultFontGreek;
