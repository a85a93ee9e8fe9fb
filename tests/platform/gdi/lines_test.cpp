// Width-1 lines: which pixels a polyline sets, tie rules, and clipping of
// far-away coordinates.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/win.h"
#include "tests/platform/gdi/canvas.h"

namespace velmor::win {
namespace {

using testing::Canvas;
using testing::rows;

TEST(Polyline, LeavesOutOnlyTheFinalPixelAndDrawsInnerVertices) {
  Canvas c(6, 5);
  ASSERT_TRUE(c.polyline({{0, 0}, {4, 0}, {4, 3}, {1, 3}}));
  EXPECT_EQ(c.picture(), rows({"#####.",
                               "....#.",
                               "....#.",
                               "..###.",
                               "......"}));
}

TEST(Polyline, OnePixelMoveDrawsItsStartPixelAndZeroLengthDrawsNothing) {
  Canvas c(4, 3);
  ASSERT_TRUE(c.polyline({{1, 1}, {2, 1}}));
  ASSERT_TRUE(c.polyline({{3, 2}, {3, 2}}));
  EXPECT_EQ(c.picture(), rows({"....",
                               ".#..",
                               "...."}));
}

TEST(Polyline, FewerThanTwoPointsOrBadContextFails) {
  Canvas c(3, 3);
  POINT p{1, 1};
  EXPECT_FALSE(Polyline(c.dc, &p, 1));
  EXPECT_FALSE(Polyline(c.dc, nullptr, 2));
  POINT two[2] = {{0, 0}, {2, 2}};
  EXPECT_FALSE(Polyline(nullptr, two, 2));
  EXPECT_FALSE(Polyline(reinterpret_cast<HDC>(std::uintptr_t{0x123456789}), two, 2));
  EXPECT_EQ(c.picture(), rows({"...", "...", "..."}));
}

// Where the exact line passes halfway between two pixels, the upper one of a
// mostly horizontal line and the left one of a mostly vertical line is taken,
// whichever way the line runs.
TEST(Polyline, TiesGoToTheUpperOrLeftPixel) {
  struct Case {
    POINT from, to;
    std::string expected;
  };
  const Case cases[] = {
      {{0, 0}, {4, 2}, rows({"##...", "..##.", "....."})},
      {{4, 2}, {0, 0}, rows({".#...", "..##.", "....#"})},
      {{0, 2}, {4, 0}, rows({"...#.", ".##..", "#...."})},
      {{0, 0}, {2, 4}, rows({"#..", "#..", ".#.", ".#.", "..."})},
      {{2, 4}, {0, 0}, rows({"...", "#..", ".#.", ".#.", "..#"})},
      {{0, 0}, {3, 3}, rows({"#...", ".#..", "..#.", "...."})},
      {{3, 0}, {0, 3}, rows({"...#", "..#.", ".#..", "...."})},
  };
  for (const Case& k : cases) {
    Canvas c(static_cast<int>(k.expected.find('\n')), static_cast<int>(k.expected.size() / (k.expected.find('\n') + 1)));
    c.polyline({k.from, k.to});
    EXPECT_EQ(c.picture(), k.expected) << "from " << k.from.x << "," << k.from.y << " to " << k.to.x
                                       << "," << k.to.y;
  }
}

// The pixels of a segment on a W x H surface worked out one column (or row)
// at a time from the exact line, independently of the rasteriser's walk.
std::vector<bool> exact_pixels(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                               int w, int h) {
  __extension__ typedef __int128 Wide;
  std::vector<bool> set(static_cast<std::size_t>(w) * h, false);
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t n = x_major ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
  const int limit = x_major ? w : h;
  for (int major = 0; major < limit; ++major) {
    const std::int64_t start = x_major ? x0 : y0;
    const std::int64_t i = (x_major ? dx : dy) < 0 ? start - major : major - start;
    if (i < 0 || i >= n) continue;
    // minor = start + i * d / n, exact halves to the smaller value: floor(q + 1/2) unless q + 1/2 is whole.
    const std::int64_t d = x_major ? dy : dx;
    const Wide num = Wide{2} * i * d + n;  // 2n (q + 1/2)
    const Wide den = Wide{2} * n;
    Wide fl = num / den;
    if (num % den != 0 && num < 0) --fl;
    if (num % den == 0) --fl;  // exact half: the smaller pixel
    const std::int64_t minor = (x_major ? y0 : x0) + static_cast<std::int64_t>(fl);
    const std::int64_t x = x_major ? major : minor, y = x_major ? minor : major;
    if (x >= 0 && y >= 0 && x < w && y < h) set[static_cast<std::size_t>(y * w + x)] = true;
  }
  return set;
}

TEST(Polyline, FarAwayEndPointsClipToThePixelsOfTheVisiblePart) {
  struct Case {
    std::int32_t x0, y0, x1, y1;
  };
  const Case cases[] = {
      {-2000000000, -1000000000, 2000000000, 1000000007},
      {2000000000, 1999999999, -2000000000, -1999999999},
      {-2147483647 - 1, 5, 2147483647, 12},
      {7, -2147483647 - 1, 13, 2147483647},
      {-1000000000, 2000000000, 1000000000, -2000000000},
      {-30, 45, 50, -3},
      {19, -7, -3, 20},
      {3, 3, 3000000, 29},
      {-5, 10, 25, 10},
      {10, -5, 10, 40},
  };
  constexpr int kW = 24, kH = 20;
  for (const Case& k : cases) {
    Canvas c(kW, kH);
    ASSERT_TRUE(c.polyline({{k.x0, k.y0}, {k.x1, k.y1}}));
    const std::vector<bool> expected = exact_pixels(k.x0, k.y0, k.x1, k.y1, kW, kH);
    std::string want, got = c.picture();
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) want += expected[static_cast<std::size_t>(y * kW + x)] ? '#' : '.';
      want += '\n';
    }
    EXPECT_NE(want.find('#'), std::string::npos) << "case should cross the surface";
    EXPECT_EQ(got, want) << k.x0 << "," << k.y0 << " -> " << k.x1 << "," << k.y1;
  }
}

TEST(Polyline, DrawsWithTheSelectedPenAndNullPenDrawsNothing) {
  Canvas c(4, 2);
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  SelectObject(c.dc, red);
  c.polyline({{0, 0}, {3, 0}});
  EXPECT_EQ(GetPixel(c.dc, 1, 0), RGB(255, 0, 0));
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  c.polyline({{0, 1}, {3, 1}});
  EXPECT_EQ(c.picture(), rows({"ooo.", "...."}));
  DeleteObject(red);
}

}  // namespace
}  // namespace velmor::win
