// The Windows metrics computed from font tables, on small table fixtures.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/text/win_metrics.h"

namespace velmor::win::text {
namespace {

// A sans serif whose OS/2 and hhea extents agree, with a small line gap.
FaceTables sans() {
  FaceTables t;
  t.units_per_em = 2048;
  t.win_ascent = 1854;
  t.win_descent = 434;
  t.hhea_ascender = 1854;
  t.hhea_descender = -434;
  t.hhea_line_gap = 67;
  return t;
}

// A serif face whose cell is 1.3 em, so some cell heights cannot be met.
FaceTables tall() {
  FaceTables t;
  t.units_per_em = 1000;
  t.win_ascent = 1050;
  t.win_descent = 250;
  t.hhea_ascender = 900;
  t.hhea_descender = -250;
  t.hhea_line_gap = 300;
  return t;
}

struct Case {
  const char* name;
  FaceTables tables;
  int lf_height;
  WinMetrics expected;  // ppem, ascent, descent, height, internal, external
};

TEST(WinMetrics, SizesAndCellsFromTheTables) {
  FaceTables with_vdmx = sans();
  with_vdmx.vdmx = {{12, 12, -3}, {13, 13, -3}, {14, 14, -4}};
  const Case cases[] = {
      // The cell 13 takes ppem 12; the descent takes what the rounded ascent
      // leaves, so the cell is exactly 13 and not 11 + 3.
      {"cell 13", sans(), 13, {12, 11, 2, 13, 1, 0}},
      {"cell 16", sans(), 16, {14, 13, 3, 16, 2, 0}},
      {"em 12", sans(), -12, {12, 11, 2, 13, 1, 0}},
      // External leading: line gap 300 less the 150 units the OS/2 cell
      // exceeds the hhea one, at 17/1000.
      {"tall cell 22", tall(), 22, {17, 18, 4, 22, 5, 3}},
      // No size gives a cell of 11: the largest below it (10) is taken.
      {"tall cell 11", tall(), 11, {8, 8, 2, 10, 2, 1}},
      {"vdmx exact", with_vdmx, 16, {13, 13, 3, 16, 2, 0}},
      {"vdmx largest below", with_vdmx, 17, {13, 13, 3, 16, 2, 0}},
      {"vdmx by em", with_vdmx, -14, {14, 14, 4, 18, 2, 0}},
      {"beyond the vdmx sizes", with_vdmx, 40, {36, 33, 7, 40, 4, 1}},
      {"below the vdmx sizes", with_vdmx, 10, {9, 8, 2, 10, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WinMetrics m = compute_win_metrics(c.tables, c.lf_height);
    EXPECT_EQ(m.ppem, c.expected.ppem);
    EXPECT_EQ(m.ascent, c.expected.ascent);
    EXPECT_EQ(m.descent, c.expected.descent);
    EXPECT_EQ(m.height, c.expected.height);
    EXPECT_EQ(m.internal_leading, c.expected.internal_leading);
    EXPECT_EQ(m.external_leading, c.expected.external_leading);
  }
}

TEST(WinMetrics, CellNeverExceedsTheRequestAndIsTheLargestThatFits) {
  for (const FaceTables& t : {sans(), tall()}) {
    for (int h = 1; h <= 300; ++h) {
      SCOPED_TRACE(h);
      WinMetrics m = compute_win_metrics(t, h);
      EXPECT_EQ(m.height, m.ascent + m.descent);
      EXPECT_LE(m.height, h);
      EXPECT_GE(m.ppem, 1);
      if (m.ppem > 1) {
        WinMetrics larger = compute_win_metrics(t, -(m.ppem + 1));
        EXPECT_GT(larger.height, h);
      }
    }
  }
}

TEST(WinMetrics, FontWithoutWinExtentsUsesHhea) {
  FaceTables t = sans();
  t.win_ascent = t.win_descent = 0;
  WinMetrics m = compute_win_metrics(t, 16);
  EXPECT_EQ(m.ppem, 14);
  EXPECT_EQ(m.height, 16);
}

// VDMX: version, numRecs, numRatios, ratio ranges, group offsets, groups.
std::vector<std::uint8_t> vdmx_table(std::vector<std::uint8_t> ratio_1, std::vector<std::uint8_t> ratio_2) {
  std::vector<std::uint8_t> t = {0, 1, 0, 2, 0, 2};
  t.insert(t.end(), ratio_1.begin(), ratio_1.end());
  t.insert(t.end(), ratio_2.begin(), ratio_2.end());
  // Offsets: group A at 18, group B at 34.
  t.insert(t.end(), {0, 18, 0, 34});
  // Group A: two records (ppem 20, 18 / -5) and (ppem 10, 9 / -2), unsorted.
  t.insert(t.end(), {0, 2, 10, 20, 0, 20, 0, 18, 0xFF, 0xFB, 0, 10, 0, 9, 0xFF, 0xFE});
  // Group B: one record (ppem 7, 7 / -1).
  t.insert(t.end(), {0, 1, 7, 7, 0, 7, 0, 7, 0xFF, 0xFF});
  return t;
}

TEST(WinMetrics, VdmxGroupForSquarePixels) {
  // The first range is 2:1 only; the second covers 1:1.
  auto table = vdmx_table({1, 2, 1, 1}, {1, 1, 1, 1});
  auto records = parse_vdmx(table.data(), table.size());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].ppem, 7);

  // A catch-all range (all zero) serves too; records come sorted by size.
  table = vdmx_table({1, 0, 0, 0}, {1, 1, 1, 1});
  records = parse_vdmx(table.data(), table.size());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].ppem, 10);
  EXPECT_EQ(records[1].ppem, 20);
  EXPECT_EQ(records[1].y_max, 18);
  EXPECT_EQ(records[1].y_min, -5);
}

TEST(WinMetrics, MalformedVdmxGivesNoRecords) {
  auto table = vdmx_table({1, 0, 0, 0}, {1, 1, 1, 1});
  for (std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{12}, std::size_t{20}, table.size() - 17})
    EXPECT_TRUE(parse_vdmx(table.data(), size).empty()) << size;
  EXPECT_TRUE(parse_vdmx(nullptr, 100).empty());
  // A record of size 0 is dropped, the rest of its group kept.
  table[23] = 0;
  auto records = parse_vdmx(table.data(), table.size());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].ppem, 10);
  table[15] = 0xF0;  // group offset far beyond the table
  EXPECT_TRUE(parse_vdmx(table.data(), table.size()).empty());
}

}  // namespace
}  // namespace velmor::win::text
