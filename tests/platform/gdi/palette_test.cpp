// Logical palettes: palette-index colours, entries, selection, realisation.
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop.h"
#include "platform/win.h"
#include "tests/platform/gdi/canvas.h"

namespace velmor::win {
namespace {

using testing::Canvas;

// A palette of n entries where entry i is (i, 2i, 3i).
HPALETTE ramp_palette(int n) {
  // The entries follow the LOGPALETTE header directly in memory, so the record is built in a byte
  // buffer with room for n of them behind the struct.
  std::vector<unsigned char> storage(sizeof(LOGPALETTE) + n * sizeof(PALETTEENTRY));
  auto* log = reinterpret_cast<LOGPALETTE*>(storage.data());
  log->palVersion = 0x300;
  log->palNumEntries = static_cast<WORD>(n);
  // The casts keep the low byte only, so large palettes wrap: entry 85 has blue 255, and entry 86
  // has 258 - 256 = 2.
  for (int i = 0; i < n; ++i)
    log->palPalEntry[i] = {static_cast<BYTE>(i), static_cast<BYTE>(2 * i), static_cast<BYTE>(3 * i),
                           PC_NOCOLLAPSE};
  // The palette has its own copy of the entries, as the buffer ends with this function. The caller
  // deletes the handle.
  return CreatePalette(log);
}

TEST(Palette, IndexColoursDrawTheSelectedPalettesEntry) {
  Canvas c(8, 2);
  HPALETTE palette = ramp_palette(16);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(SelectPalette(c.dc, palette, FALSE), GetStockObject(DEFAULT_PALETTE));
  struct Case {
    WORD index;
    COLORREF expected;
  };
  // Index 15 is the last of the 16 entries. An index past the end draws black and does not fail.
  const Case cases[] = {{5, RGB(5, 10, 15)}, {15, RGB(15, 30, 45)}, {16, RGB(0, 0, 0)}, {0xFFFF, RGB(0, 0, 0)}};
  for (const Case& k : cases) EXPECT_EQ(SetPixel(c.dc, 0, 0, PALETTEINDEX(k.index)), k.expected) << k.index;

  // Pens keep the reference: a changed entry shows on the next drawing.
  HPEN pen = CreatePen(PS_SOLID, 1, PALETTEINDEX(3));
  SelectObject(c.dc, pen);
  POINT line[2] = {{0, 1}, {8, 1}};
  Polyline(c.dc, line, 2);
  EXPECT_EQ(GetPixel(c.dc, 4, 1), RGB(3, 6, 9));
  PALETTEENTRY changed{200, 100, 50, 0};
  // The return value is the number of entries changed. The pen is neither recreated nor selected
  // again, yet the same line comes out in the new colour.
  EXPECT_EQ(SetPaletteEntries(palette, 3, 1, &changed), 1u);
  Polyline(c.dc, line, 2);
  EXPECT_EQ(GetPixel(c.dc, 4, 1), RGB(200, 100, 50));

  // Brushes too, through FillRect.
  HBRUSH brush = CreateSolidBrush(PALETTEINDEX(7));
  RECT r{0, 0, 8, 2};
  FillRect(c.dc, &r, brush);
  EXPECT_EQ(GetPixel(c.dc, 7, 1), RGB(7, 14, 21));

  // The stock pen and palette go back in before the test's own are deleted, so that the context is
  // not left holding dead handles.
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectPalette(c.dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE), palette);
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteObject(palette);
}

TEST(Palette, DeletedPaletteFallsBackToTheDefault) {
  Canvas c(1, 1);
  HPALETTE palette = ramp_palette(4);
  SelectPalette(c.dc, palette, FALSE);
  DeleteObject(palette);
  // Index 19 tells the two apart: the four-entry palette would give black for it, while the
  // default palette has white there.
  EXPECT_EQ(SetPixel(c.dc, 0, 0, PALETTEINDEX(19)), RGB(255, 255, 255));
  EXPECT_EQ(SelectPalette(c.dc, palette, FALSE), nullptr);
}

TEST(Palette, EntriesAreClampedToThePaletteSize) {
  HPALETTE palette = ramp_palette(4);
  PALETTEENTRY out[6]{};
  // With a count of 0 and no buffer the call returns the size of the palette.
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 4u);
  // Six entries are asked for from 2 on, but only 2 and 3 exist. The second one delivered is entry
  // 3, with blue 3 * 3 = 9.
  EXPECT_EQ(GetPaletteEntries(palette, 2, 6, out), 2u);
  EXPECT_EQ(out[1].peBlue, 9);
  EXPECT_EQ(GetPaletteEntries(palette, 4, 1, out), 0u);
  const PALETTEENTRY in[6] = {{1, 1, 1, 0}, {2, 2, 2, 0}, {3, 3, 3, 0}};
  // Writing starts at entry 1, so three of the six fit. Entry 0 keeps its zero, and entry 3 takes
  // the third input, whose green is 3.
  EXPECT_EQ(SetPaletteEntries(palette, 1, 6, in), 3u);
  EXPECT_EQ(SetPaletteEntries(palette, 9, 1, in), 0u);
  EXPECT_EQ(SetPaletteEntries(palette, 0, 1, nullptr), 0u);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 4, out), 4u);
  EXPECT_EQ(out[0].peRed, 0);
  EXPECT_EQ(out[3].peGreen, 3);
  EXPECT_TRUE(DeleteObject(palette));
  EXPECT_EQ(GetPaletteEntries(palette, 0, 4, out), 0u);
  EXPECT_EQ(SetPaletteEntries(palette, 0, 1, in), 0u);
}

TEST(Palette, CreateRefusesNullAndEmpty) {
  EXPECT_EQ(CreatePalette(nullptr), nullptr);
  // A record with no entries is refused just like a null pointer.
  LOGPALETTE empty{0x300, 0, {}};
  EXPECT_EQ(CreatePalette(&empty), nullptr);
}

TEST(Palette, RealizeAndSystemUseOnAPaletteDesktop) {
  ASSERT_TRUE(desktop::configure_offscreen(320, 200, 8));
  Canvas c(1, 1);
  HPALETTE palette = ramp_palette(129);
  SelectPalette(c.dc, palette, FALSE);
  // On an 8-bit desktop the return value counts all 129 entries of the selected palette.
  EXPECT_EQ(RealizePalette(c.dc), 129u);
  // The call returns the previous mode, so the second one both checks the first and restores the
  // static colours. An unknown mode gives SYSPAL_ERROR.
  EXPECT_EQ(SetSystemPaletteUse(c.dc, SYSPAL_NOSTATIC), SYSPAL_STATIC);
  EXPECT_EQ(SetSystemPaletteUse(c.dc, SYSPAL_STATIC), SYSPAL_NOSTATIC);
  EXPECT_EQ(SetSystemPaletteUse(c.dc, 7), SYSPAL_ERROR);
  EXPECT_EQ(RealizePalette(nullptr), GDI_ERROR);
  SelectPalette(c.dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  DeleteObject(palette);
}

TEST(Palette, TrueColourDesktopHasNoSystemPalette) {
  ASSERT_TRUE(desktop::configure_offscreen(320, 200, 32));
  Canvas c(1, 1);
  // At 32 bits there is no system palette to map into: realising yields 0 entries, and a mode
  // accepted on the 8-bit desktop is refused here.
  EXPECT_EQ(RealizePalette(c.dc), 0u);
  EXPECT_EQ(SetSystemPaletteUse(c.dc, SYSPAL_NOSTATIC), SYSPAL_ERROR);
  EXPECT_EQ(GetDeviceCaps(c.dc, SIZEPALETTE), 0);
}

}  // namespace
}  // namespace velmor::win
