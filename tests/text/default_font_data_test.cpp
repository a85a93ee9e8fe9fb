// The default font's glyph tables: the packed words of known glyphs, the
// shape of every record, and where the glyphs lie on the 6 x 7 grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/text/font_tables.h"
#include "lib/text/glyph_words.h"

namespace {

struct RawStroke {
  int n = 0, first = 0;
  bool has_offset = false;
  int offset_x2 = 0, offset_y2 = 0;  // half units
  std::vector<std::pair<int, int>> points;
};

// Position of glyph index i's record, walking from the start of the table.
int record_at(const AlphabetTables& t, int i) {
  int at = 0;
  for (int skip = i - 2; skip > 0; --skip) at += t.index[at];
  return at;
}

// The strokes of a record, read the way the format says; the caller has
// checked that the record is well formed.
std::vector<RawStroke> strokes_of(const AlphabetTables& t, int i) {
  std::vector<RawStroke> out;
  const int at = record_at(t, i), end = at + t.index[at];
  for (int w = at + 1; w < end;) {
    RawStroke s;
    s.n = t.index[w];
    s.first = t.index[w + 1];
    w += 2;
    if (s.n < 0) {
      s.has_offset = true;
      s.offset_x2 = glyph_word_x(t.index[w]);
      s.offset_y2 = glyph_word_y(t.index[w]);
      ++w;
    }
    for (int k = 0; k < std::abs(s.n); ++k) {
      const std::int16_t word = kDefaultFontBase.coords[s.first - 1 + k];
      s.points.emplace_back(glyph_word_x(word), glyph_word_y(word));
    }
    out.push_back(s);
  }
  return out;
}

struct Box {
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
};

// The glyph's extent on the grid, offsets included.
Box box_of(const AlphabetTables& t, int i) {
  Box b;
  for (const RawStroke& s : strokes_of(t, i)) {
    for (auto [x, y] : s.points) {
      const double gx = x + s.offset_x2 / 2.0, gy = y + s.offset_y2 / 2.0;
      b.x0 = std::min(b.x0, gx);
      b.x1 = std::max(b.x1, gx);
      b.y0 = std::min(b.y0, gy);
      b.y1 = std::max(b.y1, gy);
    }
  }
  return b;
}

// Absolute points of a glyph, stroke by stroke, in half units.
std::vector<std::vector<std::pair<int, int>>> drawn_points(const AlphabetTables& t, int i, int shift_x2) {
  std::vector<std::vector<std::pair<int, int>>> out;
  for (const RawStroke& s : strokes_of(t, i)) {
    std::vector<std::pair<int, int>> stroke;
    for (auto [x, y] : s.points) stroke.emplace_back(2 * x + s.offset_x2 + shift_x2, 2 * y + s.offset_y2);
    out.push_back(stroke);
  }
  return out;
}

void expect_stroke(const RawStroke& s, std::vector<std::pair<int, int>> points, int offset_x2,
                   int offset_y2) {
  EXPECT_EQ(s.n, -static_cast<int>(points.size()));
  EXPECT_TRUE(s.has_offset);
  EXPECT_EQ(s.points, points);
  EXPECT_EQ(s.offset_x2, offset_x2);
  EXPECT_EQ(s.offset_y2, offset_y2);
}

// Walks every record: lengths, stroke headers, point ranges, offset words,
// and the zero record as the table's last word.
void check_records(const AlphabetTables& t, int expected_records) {
  const int ncoord = kDefaultFontBase.ncoord;
  int at = 0, records = 0;
  while (true) {
    ASSERT_LT(at, t.nindex) << "walk ran past the table without a zero record";
    const int length = t.index[at];
    if (length == 0) break;
    ASSERT_GE(length, 1) << "record " << records;
    ASSERT_LE(at + length, t.nindex) << "record " << records;
    int w = at + 1;
    while (w < at + length) {
      ASSERT_LE(w + 2, at + length) << "stroke header cut off in record " << records;
      const int n = t.index[w], first = t.index[w + 1];
      EXPECT_GE(std::abs(n), 2) << "record " << records;
      EXPECT_GE(first, 1) << "record " << records;
      EXPECT_LE(first - 1 + std::abs(n), ncoord) << "record " << records;
      w += 2;
      if (n < 0) {
        ASSERT_LT(w, at + length) << "offset word cut off in record " << records;
        EXPECT_NE(t.index[w], 0) << "a zero offset is written as a plain stroke, record " << records;
        ++w;
      }
    }
    EXPECT_EQ(w, at + length) << "strokes do not fill record " << records;
    at += length;
    ++records;
  }
  EXPECT_EQ(at, t.nindex - 1) << "the zero record is the table's last word";
  EXPECT_EQ(records, expected_records);
}

TEST(DefaultFontData, KnownGlyphsDecodeToTheirPackedWords) {
  const auto bang = strokes_of(kDefaultFontBase, 2);
  ASSERT_EQ(bang.size(), 2u);
  EXPECT_EQ(kDefaultFontBase.index[record_at(kDefaultFontBase, 2)], 7);
  expect_stroke(bang[0], {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 5, 0);
  expect_stroke(bang[1], {{0, 0}, {0, 4}}, 6, 6);

  const auto a = strokes_of(kDefaultFontBase, 34);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(kDefaultFontBase.index[record_at(kDefaultFontBase, 34)], 7);
  expect_stroke(a[0], {{0, 0}, {0, 6}, {1, 7}, {3, 7}, {4, 6}, {4, 0}}, 2, 0);
  expect_stroke(a[1], {{0, 0}, {4, 0}}, 2, 8);

  // A point word holds x in the low byte and y in the high byte.
  EXPECT_EQ(static_cast<std::uint16_t>(pack_glyph_word(1, 7)), 0x0701);
  EXPECT_EQ(static_cast<std::uint16_t>(pack_glyph_word(-1, -2)), 0xFEFF);
}

TEST(DefaultFontData, EveryRecordIsWellFormedAndTheWalkEndsAtTheZeroRecord) {
  ASSERT_NE(kDefaultFontBase.coords, nullptr);
  EXPECT_EQ(kDefaultFontBase.maxglyph, 132);
  ASSERT_NO_FATAL_FAILURE(check_records(kDefaultFontBase, 101));

  // The Greek alphabet borrows the base coordinates.
  EXPECT_EQ(kDefaultFontGreek.coords, nullptr);
  EXPECT_EQ(kDefaultFontGreek.ncoord, 0);
  EXPECT_EQ(kDefaultFontGreek.maxglyph, 95);
  ASSERT_NO_FATAL_FAILURE(check_records(kDefaultFontGreek, 52));
}

// Extents by kind of character: x always within the cell, y as the grid
// gives it (capitals and digits 0..7, small letters 5 high with ascenders
// to 7 and descenders to -2, umlauts above).
TEST(DefaultFontData, BaseGlyphsLieInTheirCellAndTheirHeightRange) {
  ASSERT_NO_FATAL_FAILURE(check_records(kDefaultFontBase, 101));
  struct Range {
    std::string codes;
    double y0, y1;
  } ranges[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 0, 7},
      {"acemnorsuvwxz", 0, 5},
      {"bdhiklt", 0, 7},
      {"gpqy", -2, 5},
      {"j", -2, 7},
      {"\x7f\x80\x81", 0, 9},   // A O U umlaut
      {"\x82\x83\x84", 0, 7},   // a o u umlaut
      {"\x85", 0, 7},           // sharp s
      {"!?%&", 0, 7},
      {"$", -1, 8},
      {"()[]{}|", -1, 7},
      {"_", -1, -1},
  };
  for (const Range& r : ranges) {
    for (unsigned char c : r.codes) {
      const Box b = box_of(kDefaultFontBase, c - 31);
      EXPECT_EQ(b.y0, r.y0) << "code " << int(c);
      EXPECT_EQ(b.y1, r.y1) << "code " << int(c);
    }
  }
  for (int code = 33; code <= 133; ++code) {
    const Box b = box_of(kDefaultFontBase, code - 31);
    ASSERT_LE(b.x0, b.x1) << "code " << code << " draws nothing";
    EXPECT_GE(b.x0, 0) << "code " << code;
    EXPECT_LE(b.x1, 6) << "code " << code;
    EXPECT_GE(b.y0, -2) << "code " << code;
    EXPECT_LE(b.y1, 9) << "code " << code;
  }
}

// The Greek letters in the layout of the Greek code tables: capitals from
// index 2 (code 65) and small letters from 28 (code 97) in alphabetical
// order, except zeta on Z (27 and 53), final sigma on 51, and 25, 26, 52
// empty. The letters that look like Latin ones are the Latin glyphs set one
// unit further right.
TEST(DefaultFontData, GreekLettersSitWhereTheGreekMappingPutsThem) {
  ASSERT_NO_FATAL_FAILURE(check_records(kDefaultFontGreek, 52));
  struct Twin {
    int greek_index;
    char latin;
    int shift_x2;
  } twins[] = {
      {2, 'A', 2},  {3, 'B', 2},  {6, 'E', 2},  {7, 'H', 2},  {9, 'I', 0},
      {10, 'K', 2}, {12, 'M', 2}, {13, 'N', 2}, {15, 'O', 2}, {17, 'P', 2},
      {19, 'T', 2}, {20, 'Y', 2}, {22, 'X', 2}, {27, 'Z', 2}, {39, 'v', 2},
      {41, 'o', 2},
  };
  for (const Twin& t : twins) {
    EXPECT_EQ(drawn_points(kDefaultFontGreek, t.greek_index, 0),
              drawn_points(kDefaultFontBase, t.latin - 31, t.shift_x2))
        << "Greek index " << t.greek_index << " against " << t.latin;
  }
  for (int j = 2; j <= 53; ++j) {
    const bool letter = j != 25 && j != 26 && j != 52;
    const Box b = box_of(kDefaultFontGreek, j);
    if (!letter) {
      EXPECT_GT(b.x0, b.x1) << "Greek index " << j << " is empty";
      continue;
    }
    EXPECT_EQ(b.x0, 2) << "Greek index " << j << " starts two units into its advance";
    EXPECT_LE(b.x1, 7) << "Greek index " << j;
    if (j <= 24 || j == 27) {
      EXPECT_EQ(b.y0, 0) << "Greek capital " << j;
      EXPECT_EQ(b.y1, 7) << "Greek capital " << j;
    }
    EXPECT_GE(b.y0, -2) << "Greek index " << j;
    EXPECT_LE(b.y1, 7) << "Greek index " << j;
  }
}

}  // namespace
