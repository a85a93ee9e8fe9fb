// Contexts and the objects selected into them: what SelectObject hands back,
// memory bitmaps and block copies, stale handles, device facts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/desktop.h"
#include "platform/win.h"
#include "tests/platform/gdi/canvas.h"

namespace velmor::win {
namespace {

using testing::Canvas;
using testing::rows;

// A handle value that is not null but belongs to no object, for the calls that must refuse unknown
// handles.
HGDIOBJ bogus() { return reinterpret_cast<HGDIOBJ>(std::uintptr_t{0x7777'0000'0001}); }

TEST(SelectObject, ReturnsTheObjectItReplaces) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);

  // A new memory context starts with the stock black pen and white brush, so these are the first
  // objects handed back.
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), pen);
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), brush);
  // The context's own first bitmap has to be kept and put back, because a bitmap cannot be deleted
  // while it is selected.
  HGDIOBJ first_bitmap = SelectObject(dc, bitmap);
  ASSERT_NE(first_bitmap, nullptr);
  EXPECT_EQ(SelectObject(dc, first_bitmap), bitmap);

  // Failures give null and change nothing.
  EXPECT_EQ(SelectObject(dc, nullptr), nullptr);
  EXPECT_EQ(SelectObject(dc, bogus()), nullptr);
  EXPECT_EQ(SelectObject(nullptr, pen), nullptr);
  // Palettes are selected with SelectPalette; SelectObject refuses even the stock one.
  EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_PALETTE)), nullptr);
  // Getting the white pen back shows that none of the four failed calls changed the selection.
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(WHITE_PEN));

  DeleteDC(dc);
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteObject(bitmap);
}

TEST(SelectObject, ABitmapGoesIntoOneMemoryContextAtATime) {
  HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(a, 3, 3);
  HGDIOBJ original = SelectObject(a, bitmap);
  ASSERT_NE(original, nullptr);
  // The bitmap is still held by the first context, so the second one refuses it until the original
  // is selected back there.
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  EXPECT_FALSE(DeleteObject(bitmap));  // still selected: it stays
  EXPECT_EQ(SetPixel(a, 1, 1, RGB(9, 9, 9)), RGB(9, 9, 9));
  SelectObject(a, original);
  EXPECT_NE(SelectObject(b, bitmap), nullptr);
  // The pixel set through the first context is read through the second: the picture belongs to the
  // bitmap and not to the context.
  EXPECT_EQ(GetPixel(b, 1, 1), RGB(9, 9, 9));
  DeleteDC(b);  // deleting the context frees the bitmap for deletion
  EXPECT_TRUE(DeleteObject(bitmap));
  DeleteDC(a);
}

TEST(Handles, DeletedAndForeignHandlesFailWithoutCrashing) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 2);
  SelectObject(dc, bitmap);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  // Unlike a bitmap, a pen or brush can be deleted while it is selected. Its handle is dead from
  // then on, so a second deletion fails.
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(bogus()));
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DeleteObject(dc));  // a context is not a drawing object
  EXPECT_EQ(SelectObject(dc, pen), nullptr);
  RECT r{0, 0, 4, 2};
  EXPECT_EQ(FillRect(dc, &r, brush), 0);

  // The deleted pen and brush read as the defaults: a black line, white fill.
  POINT line[2] = {{0, 0}, {4, 0}};
  EXPECT_TRUE(Polyline(dc, line, 2));
  EXPECT_EQ(GetPixel(dc, 2, 0), RGB(0, 0, 0));

  // Stock objects survive deletion.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  // The context still hands back the deleted pen's handle as the previous object, although it has
  // been drawing with the default in its place.
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);

  EXPECT_TRUE(DeleteDC(dc));
  // Once the context is gone, each call reports failure in its own way: FALSE, 0, a null handle or
  // CLR_INVALID.
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(dc, 0, 0, 0), CLR_INVALID);
  EXPECT_FALSE(Ellipse(dc, 0, 0, 2, 2));
  EXPECT_FALSE(Polygon(dc, line, 2));
  EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), 0);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 0);
  EXPECT_EQ(CreateCompatibleDC(reinterpret_cast<HDC>(bogus())), nullptr);
  EXPECT_EQ(ReleaseDC(nullptr, dc), 0);
  // The bitmap was still selected when its context was deleted, and that deletion released it.
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Pixels, SetPixelGivesTheColourSetAndOutsideIsInvalid) {
  Canvas c(3, 2);
  EXPECT_EQ(SetPixel(c.dc, 2, 1, RGB(10, 20, 30)), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(c.dc, 2, 1), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(c.dc, 0, 0), RGB(255, 255, 255));
  // One step past the right and the bottom edge, one before the left, and the smallest int. That
  // last value is written as a difference because 2147483648 does not fit an int literal.
  for (POINT p : {POINT{3, 0}, POINT{0, 2}, POINT{-1, 0}, POINT{0, -2147483647 - 1}}) {
    EXPECT_EQ(SetPixel(c.dc, p.x, p.y, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc, p.x, p.y), CLR_INVALID);
  }
}

TEST(Pixels, RowsReadInBulkAreThePixelsAndBadRangesCopyNothing) {
  Canvas c(3, 3);
  SetPixel(c.dc, 0, 1, RGB(10, 20, 30));
  SetPixel(c.dc, 2, 2, RGB(1, 2, 3));
  // Two rows of three pixels at three bytes each, filled with 7 so that a byte left unwritten
  // would show.
  std::vector<BYTE> rgb(3 * 3 * 2, 7);
  // Rows come top to bottom with red first and no padding between them. Pixel (0, 1) therefore
  // fills bytes 0 to 2, and pixel (2, 2) fills bytes 9 + 6 = 15 to 17.
  ASSERT_TRUE(GetRowsRGB(c.dc, 1, 2, rgb.data()));
  const std::vector<BYTE> expected = {10, 20, 30, 255, 255, 255, 255, 255, 255,
                                      255, 255, 255, 255, 255, 255, 1, 2, 3};
  EXPECT_EQ(rgb, expected);
  // The surface has rows 0 to 2. The first range starts inside and runs one row over, which must
  // fail whole and not copy the part that fits. In the last one top + count does not fit an int.
  const struct {
    int top, count;
  } bad[] = {{2, 2}, {-1, 1}, {0, -1}, {3, 1}, {0, 2147483647}, {2147483647, 1}};
  std::vector<BYTE> untouched(3 * 3 * 3, 7);
  for (const auto& b : bad) {
    EXPECT_FALSE(GetRowsRGB(c.dc, b.top, b.count, untouched.data())) << b.top << " " << b.count;
  }
  EXPECT_EQ(untouched, std::vector<BYTE>(3 * 3 * 3, 7));
  EXPECT_FALSE(GetRowsRGB(nullptr, 0, 1, untouched.data()));
  EXPECT_FALSE(GetRowsRGB(c.dc, 0, 1, nullptr));
}

TEST(BitBlt, MemoryContextKeepsItsDrawingUntilCopied) {
  Canvas back(5, 4), front(5, 4);
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  // The right and bottom edges are not filled, so this covers the four pixels from (1, 1) to (2,
  // 2).
  RECT r{1, 1, 3, 3};
  FillRect(back.dc, &r, black);
  EXPECT_EQ(front.picture(), rows({".....", ".....", ".....", "....."}));
  ASSERT_TRUE(BitBlt(front.dc, 0, 0, 5, 4, back.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(front.picture(), back.picture());
  EXPECT_FALSE(BitBlt(front.dc, 0, 0, 5, 4, back.dc, 0, 0, 0x00EE0086));  // only SRCCOPY
  EXPECT_FALSE(BitBlt(front.dc, 0, 0, 5, 4, nullptr, 0, 0, SRCCOPY));
}

TEST(BitBlt, ClipsOnBothSides) {
  struct Case {
    // Target corner, size, then source corner. A source pixel (px, py) lands at (px - sx + x, py -
    // sy + y): in the first case (1, 1) goes to (0, 0) and (3, 2) to (2, 1). In the case with the
    // smallest int as x, the target ends at column -1 and nothing is visible.
    int x, y, w, h, sx, sy;
    std::string expected;
  };
  // The source has one black pixel at (1, 1) and one at (3, 2).
  const Case cases[] = {
      {-1, -1, 5, 4, 0, 0, rows({"#.....", "..#...", "......", "......"})},
      {2, 1, 100, 100, 0, 0, rows({"......", "......", "...#..", ".....#"})},
      {0, 0, 6, 4, -3, -2, rows({"......", "......", "......", "....#."})},
      {0, 0, 3, 3, 2, 1, rows({"......", ".#....", "......", "......"})},
      {-2147483647 - 1, 0, 2147483647, 4, 0, 0, rows({"......", "......", "......", "......"})},
      {0, 0, -3, 4, 0, 0, rows({"......", "......", "......", "......"})},
  };
  for (const Case& k : cases) {
    Canvas src(5, 3), dst(6, 4);
    SetPixel(src.dc, 1, 1, 0);
    SetPixel(src.dc, 3, 2, 0);
    // A copy that is clipped away entirely, or has a negative width, still counts as success and
    // leaves the target white.
    ASSERT_TRUE(BitBlt(dst.dc, k.x, k.y, k.w, k.h, src.dc, k.sx, k.sy, SRCCOPY));
    EXPECT_EQ(dst.picture(), k.expected) << k.x << "," << k.y << " " << k.w << "x" << k.h
                                         << " from " << k.sx << "," << k.sy;
  }
}

TEST(BitBlt, OverlappingCopyWithinOneSurface) {
  Canvas c(4, 4);
  SetPixel(c.dc, 0, 0, 0);
  SetPixel(c.dc, 1, 1, 0);
  // Source and target overlap. The copy must act as if the source were read first: a plain
  // top-down copy would find the new black pixel at (2, 2) and carry it on to (3, 3).
  ASSERT_TRUE(BitBlt(c.dc, 1, 1, 3, 3, c.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(c.picture(), rows({"#...", ".#..", "..#.", "...."}));
}

TEST(CreateCompatibleBitmap, EmptySizesGiveOnePixelAndBadSizesFail) {
  HDC dc = CreateCompatibleDC(nullptr);
  struct Case {
    int w, h;
    int expect_w;  // 0: fails
  };
  // A zero in either direction gives a bitmap one pixel wide, even when the width asked for was 5,
  // while negative sizes fail. 60000 x 60000 is 3.6 billion pixels, more than a 32-bit int can
  // count.
  const Case cases[] = {{7, 3, 7}, {0, 5, 1}, {5, 0, 1}, {-1, 5, 0}, {5, -2147483647 - 1, 0},
                        {100000, 1, 0}, {60000, 60000, 0}, {2147483647, 2147483647, 0}};
  for (const Case& k : cases) {
    HBITMAP bitmap = CreateCompatibleBitmap(dc, k.w, k.h);
    if (k.expect_w == 0) {
      EXPECT_EQ(bitmap, nullptr) << k.w << "x" << k.h;
      continue;
    }
    ASSERT_NE(bitmap, nullptr) << k.w << "x" << k.h;
    HGDIOBJ old = SelectObject(dc, bitmap);
    // The width is measured from outside: the last expected column can be read and the one after
    // it cannot.
    EXPECT_NE(GetPixel(dc, k.expect_w - 1, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, k.expect_w, 0), CLR_INVALID);
    SelectObject(dc, old);
    DeleteObject(bitmap);
  }
  EXPECT_EQ(CreateCompatibleBitmap(reinterpret_cast<HDC>(bogus()), 2, 2), nullptr);
  DeleteDC(dc);
}

TEST(ScreenContext, ReportsTheDesktopAndIgnoresDrawing) {
  ASSERT_TRUE(desktop::configure_offscreen(640, 480, 32));
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 640);
  EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 480);
  EXPECT_EQ(GetDeviceCaps(screen, PLANES), 1);
  POINT line[2] = {{0, 0}, {10, 10}};
  // Drawing on the screen context reports success but leaves nothing to read back: (1, 1) lies on
  // the line and is still invalid.
  EXPECT_TRUE(Polyline(screen, line, 2));
  EXPECT_EQ(GetPixel(screen, 1, 1), CLR_INVALID);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  // A screen context can be released once; the second release finds it gone.
  EXPECT_EQ(ReleaseDC(nullptr, screen), 0);
}

TEST(ScreenContext, DepthDecidesThePaletteCaps) {
  struct Case {
    int bits;
    bool palette;
    int size_palette, num_colours;
  };
  const Case cases[] = {{4, true, 16, 16}, {8, true, 256, 20}, {32, false, 0, -1}};
  for (const Case& k : cases) {
    // Each depth needs a new desktop, so the previous one, also that of an earlier test, is
    // dropped first.
    desktop::reset_for_tests();
    ASSERT_TRUE(desktop::configure_offscreen(320, 200, k.bits));
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // A memory context made from the screen reports the same depth and palette facts as the
    // screen.
    for (HDC dc : {screen, memory}) {
      EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), k.bits);
      EXPECT_EQ((GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0, k.palette) << k.bits;
      EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), k.size_palette) << k.bits;
      EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), k.num_colours) << k.bits;
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
  }
  desktop::reset_for_tests();
}

TEST(Attributes, SettersReturnThePreviousValueAndRefuseUnknownModes) {
  Canvas c(1, 1);
  // The previous values show what a new context starts with: black text, opaque background and
  // alternate filling.
  EXPECT_EQ(SetTextColor(c.dc, RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(SetTextColor(c.dc, 0), RGB(1, 2, 3));
  EXPECT_EQ(SetBkMode(c.dc, TRANSPARENT), OPAQUE);
  // 0 means refused. The next call gets TRANSPARENT back, so the unknown mode did not replace the
  // one in force.
  EXPECT_EQ(SetBkMode(c.dc, 7), 0);
  EXPECT_EQ(SetBkMode(c.dc, OPAQUE), TRANSPARENT);
  EXPECT_EQ(SetPolyFillMode(c.dc, WINDING), ALTERNATE);
  EXPECT_EQ(SetPolyFillMode(c.dc, 0), 0);
  EXPECT_EQ(GetMapMode(c.dc), MM_TEXT);
  EXPECT_EQ(SetMapMode(c.dc, MM_TEXT), MM_TEXT);
  EXPECT_EQ(SetMapMode(c.dc, 2), 0);  // only device units exist
}

}  // namespace
}  // namespace velmor::win
