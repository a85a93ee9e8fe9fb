#include "tests/window/window_fixture.h"

namespace {

constexpr int kFullTable = 1;  // any table other than SMAL (0) and VGA (7)

class TrueColourDisplay : public WindowTest {};

TEST_F(TrueColourDisplay, ValuesBecomeColourReferences) {
  open(32, kStore);
  std::int32_t table[256];
  distinct_table(table);
  qqwvlt(s, kFullTable, table);
  struct Case {
    int value;
    win::COLORREF ref;
  } cases[] = {
      {0, ref_of(table[0])},
      {37, ref_of(table[37])},
      {256, ref_of(table[0])},     // indices count modulo 256
      {256 + 5, ref_of(table[5])},
      {-1, ref_of(table[255])},    // negative ones too
      {0x010080FF, 0x000080FF},    // true colour: red 255, green 128, blue 0
      {0x01123456, 0x00123456},
  };
  for (const Case& c : cases) {
    qqwclr(s, c.value);
    EXPECT_EQ(d()->colour, c.ref) << std::hex << c.value;
    qqwfll(s, 1, 1, 2, 2, c.value);
    EXPECT_EQ(pixel(1, 1), c.ref) << std::hex << c.value;
    EXPECT_EQ(g()->last_value, c.value);
  }
}

TEST_F(TrueColourDisplay, EntryZeroIsTheBackgroundBeforeAnyTableIsLoaded) {
  open(32, kStore);
  EXPECT_EQ(d()->colour_model, kModelTrueColour);
  qqwclr(s, 256);
  EXPECT_EQ(d()->colour, 0x00FFFFFFu);
  EXPECT_EQ(pixel(0, 0), 0x00FFFFFFu);
}

// On palette displays a full colour table is spread over the palette; the
// value drawn must show the table entry that the palette slot was loaded with.
struct PaletteCase {
  int value;
  int palette_index;
  int table_entry;
};

class PaletteDisplay : public WindowTest {
 protected:
  void check(int bits, int table_id, const std::vector<PaletteCase>& cases) {
    open(bits, kStore);
    std::int32_t table[256];
    distinct_table(table);
    qqwvlt(s, table_id, table);
    for (const PaletteCase& c : cases) {
      qqwfll(s, 3, 3, 4, 4, c.value);
      EXPECT_EQ(d()->colour, win::PALETTEINDEX(static_cast<win::WORD>(c.palette_index)))
          << "value " << c.value;
      EXPECT_EQ(pixel(4, 4), ref_of(table[c.table_entry])) << "value " << c.value;
    }
  }
};

TEST_F(PaletteDisplay, EightBitsHold129EntriesOfAFullTable) {
  check(8, kFullTable,
        {{0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 2, 3}, {100, 50, 99}, {254, 127, 253},
         {255, 128, 255}, {256 + 3, 2, 3}});
  EXPECT_EQ(d()->colour_model, kModelPalette129);
  EXPECT_EQ(d()->colour_count, 129);
  EXPECT_EQ(out.depth, 8);
}

// 300 is index 44: without reducing it first it would ask for slot 16 of a
// 16-entry palette.
TEST_F(PaletteDisplay, FourBitsHold16EntriesOfAFullTable) {
  check(4, kFullTable,
        {{0, 0, 0}, {1, 1, 1}, {128, 8, 137}, {254, 14, 254}, {255, 15, 255}, {300, 3, 40}});
  EXPECT_EQ(d()->colour_model, kModelPalette16);
  EXPECT_EQ(d()->colour_count, 16);
}

TEST_F(PaletteDisplay, SmallAndVgaTablesUseTheirEntriesDirectly) {
  check(8, kTableSmall, {{0, 0, 0}, {5, 5, 5}, {8, 8, 8}, {16, 8, 8}, {9, 1, 1}});
}

TEST_F(PaletteDisplay, VgaTableOnFourBits) {
  check(4, kTableVga, {{0, 0, 0}, {15, 15, 15}, {17, 1, 1}});
}

TEST_F(PaletteDisplay, TrueColourValuesTakeTheNearestTableEntry) {
  open(8, kStore);
  std::int32_t table[256];
  distinct_table(table);
  qqwvlt(s, kFullTable, table);
  const std::int32_t e = table[99];  // red 99: palette slot 50 shows entry 99
  const int v = 0x01000000 | ((e & 0xFF) << 16) | (e & 0xFF00) | ((e >> 16) & 0xFF);
  qqwclr(s, v);
  EXPECT_EQ(d()->colour, win::PALETTEINDEX(50));
  EXPECT_EQ(g()->pen_rgb[0], 99);
}

// Index of the nearest entry: searched upwards when blue > 0, downwards
// otherwise, so ties go to the lower index or to the higher one.
TEST(NearestEntry, TiesAndBlackAndWhite) {
  WindowGlobals g{};
  g.table_id = kFullTable;
  auto put = [&g](int i, int r, int gr, int b) {
    g.table_red[i] = static_cast<std::uint8_t>(r);
    g.table_green[i] = static_cast<std::uint8_t>(gr);
    g.table_blue[i] = static_cast<std::uint8_t>(b);
  };
  for (int i = 0; i < 256; ++i) put(i, 200, 200, 200);
  put(0, 10, 10, 10);
  put(3, 100, 50, 10);
  put(5, 100, 50, 30);  // (100, 50, 20) is 10 away from both 3 and 5
  put(7, 100, 90, 0);
  put(9, 100, 70, 0);   // (100, 80, 0) is 10 away from both 7 and 9
  put(255, 0, 0, 0);
  struct Case {
    int r, gr, b, index;
  } cases[] = {
      {100, 50, 20, 3}, {100, 80, 0, 9}, {100, 50, 30, 5},
      {0, 0, 0, 255},  // entry 0 is not black, the last one is
      {255, 255, 255, 1},  // no white entry: nearest grey, first from below
  };
  for (const Case& c : cases)
    EXPECT_EQ(qqgind(&g, c.r, c.gr, c.b), c.index) << c.r << "," << c.gr << "," << c.b;

  put(0, 255, 255, 255);
  EXPECT_EQ(qqgind(&g, 255, 255, 255), 0);
  g.table_id = kTableSmall;  // last entry 8
  put(0, 10, 10, 10);
  put(8, 0, 0, 0);
  EXPECT_EQ(qqgind(&g, 0, 0, 0), 8);
}

}  // namespace
