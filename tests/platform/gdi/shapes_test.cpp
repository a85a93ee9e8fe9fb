// Rectangles, polygons, ellipses, arcs and chords: which pixels the brush and
// the pen set.
#include <gtest/gtest.h>

#include "platform/win.h"
#include "tests/platform/gdi/canvas.h"

namespace velmor::win {
namespace {

using testing::Canvas;
using testing::rows;

// A canvas with a red brush selected, so that fills show as 'o' and the
// (black) outline as '#'.
struct RedCanvas : Canvas {
  // Created after the Canvas base and before the constructor body, which then finds both a live dc
  // and a brush to select.
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RedCanvas(int w, int h) : Canvas(w, h) { SelectObject(dc, red); }
  ~RedCanvas() {
    // A brush must not be selected into a context when it is deleted, so the stock white one takes
    // its place first. This body runs before the Canvas destructor, so dc can still be used here.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
  }
};

// The right and bottom edges are exclusive: {1, 1, 4, 3} sets columns 1 to 3 of rows 1 and 2.
// Unlike Ellipse, FillRect does not put swapped corners in order, so the last two cases leave the
// canvas blank just as the zero-width one does.
TEST(FillRect, ExcludesRightColumnAndBottomRowAndEmptyRectsDrawNothing) {
  struct Case {
    RECT rect;
    std::string expected;
  };
  // The second rectangle spans the whole 32-bit range. Its width, 4294967295, does not fit a
  // 32-bit int, so the edges have to be clipped to the surface before any width is taken from
  // them. The lowest value is written as a subtraction because 2147483648 by itself is no int
  // literal.
  const Case cases[] = {
      {{1, 1, 4, 3}, rows({".....", ".ooo.", ".ooo.", "....."})},
      {{-2147483647 - 1, 2, 2147483647, 3}, rows({".....", ".....", "ooooo", "....."})},
      {{3, 1, 3, 4}, rows({".....", ".....", ".....", "....."})},
      {{4, 1, 2, 3}, rows({".....", ".....", ".....", "....."})},
      {{1, 3, 4, 1}, rows({".....", ".....", ".....", "....."})},
  };
  for (const Case& k : cases) {
    Canvas c(5, 4);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Success is reported for the empty and swapped rectangles too; the return value does not tell
    // whether a pixel was set.
    EXPECT_NE(FillRect(c.dc, &k.rect, red), 0);
    EXPECT_EQ(c.picture(), k.expected) << k.rect.left << "," << k.rect.top << "," << k.rect.right
                                       << "," << k.rect.bottom;
    DeleteObject(red);
  }
}

TEST(Polygon, FillsAlternatelyThenOutlinesWithThePen) {
  RedCanvas c(12, 11);
  // Each vertex joins the next but one around the star, so the edges cross and enclose the middle
  // twice. With the alternate rule a pixel is filled when a ray from it crosses an odd number of
  // edges; from the middle it crosses two.
  const POINT star[5] = {{5, 0}, {8, 10}, {0, 3}, {10, 3}, {2, 10}};
  ASSERT_TRUE(Polygon(c.dc, star, 5));
  // The pentagon in the middle is covered twice and stays empty.
  EXPECT_EQ(c.picture(), rows({".....#......",
                               ".....#......",
                               "....#o#.....",
                               "###########.",
                               ".#oo#.#oo#..",
                               "..##..#o#...",
                               "...##.##....",
                               "...#o#o#....",
                               "...##.##....",
                               "..##...##...",
                               "..#.....#..."}));
  // The winding rule counts the direction of the crossings instead. Both turns around the middle
  // run the same way, so the count is not zero and (5, 5), blank in the picture above, becomes
  // red.
  SetPolyFillMode(c.dc, WINDING);
  ASSERT_TRUE(Polygon(c.dc, star, 5));
  EXPECT_EQ(GetPixel(c.dc, 5, 5), RGB(255, 0, 0));
}

TEST(Polygon, FillCoversLeftAndTopEdgesAndThePenTheRest) {
  RedCanvas c(8, 7);
  const POINT square[4] = {{1, 1}, {6, 1}, {6, 5}, {1, 5}};
  // Without a pen the bare fill shows: columns 1 to 5 and rows 1 to 4 for a square from (1, 1) to
  // (6, 5). The column at x = 6 and the row at y = 5 belong to the outline alone.
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  ASSERT_TRUE(Polygon(c.dc, square, 4));
  EXPECT_EQ(c.picture(), rows({"........",
                               ".ooooo..",
                               ".ooooo..",
                               ".ooooo..",
                               ".ooooo..",
                               "........",
                               "........"}));
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  // The square is not cleared in between, so the 'o' pixels here are left from the first call. The
  // pen overwrites column 1 and row 1 of that fill and adds column 6 and row 5.
  SelectObject(c.dc, GetStockObject(NULL_BRUSH));
  ASSERT_TRUE(Polygon(c.dc, square, 4));
  EXPECT_EQ(c.picture(), rows({"........",
                               ".######.",
                               ".#oooo#.",
                               ".#oooo#.",
                               ".#oooo#.",
                               ".######.",
                               "........"}));
  // One point makes no polygon, and a null array is refused even with a plausible count.
  EXPECT_FALSE(Polygon(c.dc, square, 1));
  EXPECT_FALSE(Polygon(c.dc, nullptr, 4));
}

TEST(Polygon, FarAwayVerticesClipWithoutOverflow) {
  RedCanvas c(6, 4);
  // The long edge runs just left of x + y = 3 across the surface.
  const POINT huge[3] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {-2000000000, 2000000006}};
  // The edge from (2000000000, -2000000000) to (-2000000000, 2000000006) spans 4000000000 in x,
  // too much for a signed 32-bit int, and the product of its two spans, about 1.6e19, is too much
  // even for a signed 64-bit one. At y = 0 it passes x = 2.9999999955, which gives three filled
  // pixels and the pen at column 3.
  ASSERT_TRUE(Polygon(c.dc, huge, 3));
  EXPECT_EQ(c.picture(), rows({"ooo#..", "oo#...", "o#....", "#....."}));
}

TEST(Ellipse, TouchesLeftToRightMinusOneAndTopToBottomMinusOne) {
  const std::string expected = rows({"............",
                                     "....####....",
                                     "..##oooo##..",
                                     ".#oooooooo#.",
                                     ".#oooooooo#.",
                                     ".#oooooooo#.",
                                     "..##oooo##..",
                                     "....####....",
                                     "............"});
  // For this box the outline touches columns 1 and 10 and rows 1 and 7. The second entry names the
  // same box from its opposite corner and must give the same picture.
  const RECT boxes[] = {{1, 1, 11, 8}, {11, 8, 1, 1}};  // either corner order
  for (const RECT& b : boxes) {
    RedCanvas c(12, 9);
    ASSERT_TRUE(Ellipse(c.dc, b.left, b.top, b.right, b.bottom));
    EXPECT_EQ(c.picture(), expected);
  }
}

TEST(Ellipse, FlatAndThinEllipsesStillSpanTheirRectangle) {
  RedCanvas c(12, 4);
  // Two rows leave no room for an interior, so the pen covers both in full. The thin ellipse below
  // is one column wide and shows the same for the other direction.
  ASSERT_TRUE(Ellipse(c.dc, 0, 1, 12, 3));
  EXPECT_EQ(c.picture(), rows({"............", "############", "############", "............"}));
  RedCanvas d(3, 5);
  ASSERT_TRUE(Ellipse(d.dc, 1, 0, 2, 5));
  EXPECT_EQ(d.picture(), rows({".#.", ".#.", ".#.", ".#.", ".#."}));
}

// The visible part of a shape is the same whether the rest of it lies on the
// surface or far outside it.
TEST(Ellipse, ClippedPartMatchesTheUnclippedShape) {
  RedCanvas big(300, 200);
  ASSERT_TRUE(Ellipse(big.dc, 3, 5, 297, 196));
  RedCanvas small(40, 30);
  // The same ellipse moved by (-260, -170), so that the small canvas is a window on its lower
  // right part: the box ends at x = 37 and y = 26 there. The largest pixel looked up in the big
  // canvas is (299, 199), its last one.
  ASSERT_TRUE(Ellipse(small.dc, 3 - 260, 5 - 170, 297 - 260, 196 - 170));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(GetPixel(small.dc, x, y), GetPixel(big.dc, x + 260, y + 170)) << x << "," << y;

  RedCanvas far(20, 4);
  // The topmost point lies at x = 0, and over the 20 visible columns so wide a curve drops by far
  // less than a pixel. Row 0 is therefore all outline and the rows below are all fill.
  ASSERT_TRUE(Ellipse(far.dc, -2000000000, 0, 2000000000, 2000000000));
  EXPECT_EQ(far.picture(), rows({"####################", "oooooooooooooooooooo",
                                 "oooooooooooooooooooo", "oooooooooooooooooooo"}));
}

TEST(Arc, RunsCounterClockwiseFromTheStartRadialToTheEndRadial) {
  Canvas c(12, 12);
  // From the rightmost point up to the top: the upper right quarter.
  ASSERT_TRUE(Arc(c.dc, 0, 0, 11, 11, 10, 5, 5, 0));
  EXPECT_EQ(c.picture(), rows({".....###....",
                               "........#...",
                               ".........#..",
                               "..........#.",
                               "..........#.",
                               "..........#.",
                               "............",
                               "............",
                               "............",
                               "............",
                               "............",
                               "............"}));
  // Swapped ends: the other three quarters.
  Canvas d(12, 12);
  // Both end pixels, (5, 0) and (10, 5), belong to the arc whichever is the start, so they appear
  // in this picture and in the one above.
  ASSERT_TRUE(Arc(d.dc, 0, 0, 11, 11, 5, 0, 10, 5));
  EXPECT_EQ(d.picture(), rows({"...###......",
                               "..#.........",
                               ".#..........",
                               "#...........",
                               "#...........",
                               "#.........#.",
                               "#.........#.",
                               "#.........#.",
                               ".#.......#..",
                               "..#.....#...",
                               "...#####....",
                               "............"}));
}

TEST(Arc, EqualEndPointsDrawTheWholeEllipseWithoutFilling) {
  Canvas full(12, 9), arc(12, 9);
  SelectObject(full.dc, GetStockObject(NULL_BRUSH));
  ASSERT_TRUE(Ellipse(full.dc, 1, 1, 11, 8));
  // Start and end on one radial could mean nothing or a full turn; it means the full turn. The
  // point (3, 4) lies inside the ellipse, since it gives just a direction from the centre.
  ASSERT_TRUE(Arc(arc.dc, 1, 1, 11, 8, 3, 4, 3, 4));
  EXPECT_EQ(arc.picture(), full.picture());
}

TEST(Chord, ClosesTheArcWithALineAndFillsIt) {
  RedCanvas c(12, 12);
  // The arc runs from the rightmost point over the top to the leftmost. The closing line is row 5,
  // and the brush fills what lies between the two.
  ASSERT_TRUE(Chord(c.dc, 0, 0, 11, 11, 10, 5, 0, 5));
  EXPECT_EQ(c.picture(), rows({"...#####....",
                               "..#ooooo#...",
                               ".#ooooooo#..",
                               "#ooooooooo#.",
                               "#ooooooooo#.",
                               "###########.",
                               "............",
                               "............",
                               "............",
                               "............",
                               "............",
                               "............"}));
  RedCanvas q(12, 12);
  // The line joins the ends of the arc directly, here as the diagonal from (5, 0) to (10, 5). It
  // does not pass through the centre at (5, 5), so just a thin sliver is filled.
  ASSERT_TRUE(Chord(q.dc, 0, 0, 11, 11, 10, 5, 5, 0));
  EXPECT_EQ(q.picture(), rows({".....###....",
                               "......#o#...",
                               ".......#o#..",
                               "........#o#.",
                               ".........##.",
                               "..........#.",
                               "............",
                               "............",
                               "............",
                               "............",
                               "............",
                               "............"}));
}

}  // namespace
}  // namespace velmor::win
