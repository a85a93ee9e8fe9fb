// The changed-area bookkeeping of a surface and the colour resolution that
// every drawing call goes through.
#include <gtest/gtest.h>

#include <vector>

#include "platform/detail/objects.h"
#include "platform/win.h"

namespace velmor::win::detail {
namespace {

bool same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(SurfaceTouch, GrowsTheDirtyAreaClippedToTheSurface) {
  struct Case {
    std::vector<RECT> touches;
    RECT expected;  // right <= left: nothing dirty
  };
  const Case cases[] = {
      {{{2, 3, 4, 5}}, {2, 3, 4, 5}},
      {{{2, 3, 4, 5}, {6, 1, 7, 2}}, {2, 1, 7, 5}},
      {{{-5, -5, 100, 100}}, {0, 0, 10, 8}},
      {{{3, 3, 3, 6}, {12, 0, 20, 4}, {0, -4, 5, 0}}, {0, 0, 0, 0}},
      {{{4, 4, 5, 5}, {-2147483647 - 1, 7, 2147483647, 9}}, {0, 4, 10, 8}},
  };
  for (const Case& k : cases) {
    Surface s(10, 8, 0);
    for (const RECT& r : k.touches) s.touch(r.left, r.top, r.right, r.bottom);
    const bool empty = s.dirty.right <= s.dirty.left || s.dirty.bottom <= s.dirty.top;
    if (k.expected.right <= k.expected.left)
      EXPECT_TRUE(empty);
    else
      EXPECT_TRUE(same(s.dirty, k.expected))
          << s.dirty.left << "," << s.dirty.top << "," << s.dirty.right << "," << s.dirty.bottom;
  }
}

TEST(ResolveColour, PlainReferencesGiveTheirRgbAndIndexesTheDefaultPalette) {
  DcObject dc;  // no palette selected: the default one applies
  EXPECT_EQ(resolve_colour(dc, RGB(0x12, 0x34, 0x56)), 0x123456u);
  EXPECT_EQ(resolve_colour(dc, PALETTEINDEX(13)), 0xFF0000u);   // the static red
  EXPECT_EQ(resolve_colour(dc, PALETTEINDEX(20)), 0x000000u);   // beyond the 20 entries: entry 0
  EXPECT_EQ(resolve_colour(dc, PALETTEINDEX(19)), 0xFFFFFFu);
}

}  // namespace
}  // namespace velmor::win::detail
