// The point buffer, its flushes in chunks, rounding to pixels and breaks at
// points that are not finite numbers.
#include <cmath>
#include <limits>
#include <string>

#include "tests/draw/pipeline_pen_log.h"

namespace pipeline_test {
namespace {

using PipelineBuffer = PenLogTest;

// The buffer holds 100 points. Each later chunk begins with a move to the last point of the one
// before, so the line has no hole: points 0 to 99, 99 to 198 and 198 to 249. These repeated moves
// count as vectors, hence 100 + 100 + 52 = 252.
TEST_F(PipelineBuffer, LongPolylineIsFlushedInChunksSharingTheirEnds) {
  auto point = [](int i) { return std::pair<double, double>(10 + i, 100 + (i % 7)); };
  strtqq(s, point(0).first, point(0).second);
  for (int i = 1; i < 250; ++i) connqq(s, point(i).first, point(i).second);

  std::string expected;
  auto add = [&](char pen, int i) {
    if (!expected.empty()) expected += ' ';
    expected += pen;
    expected += std::to_string(10 + i) + "," + std::to_string(100 + (i % 7));
  };
  add('M', 0);
  for (int i = 1; i <= 99; ++i) add('D', i);
  add('M', 99);
  for (int i = 100; i <= 198; ++i) add('D', i);
  add('M', 198);
  for (int i = 199; i <= 249; ++i) add('D', i);
  EXPECT_EQ(commands(), expected);
  EXPECT_EQ(s->draw.vector_count, 252);
}

TEST_F(PipelineBuffer, LoneStartSendsOneMoveAndZeroLengthLineOneDraw) {
  strtqq(s, 5, 6);
  EXPECT_EQ(commands(), "M5,6");

  log.clear();
  set_pattern({10, 10});
  // Set after set_pattern, which would reset it to 10. A line without length must use up none of
  // the pattern, so the 4 has to survive.
  s->draw.pattern_rest = 4;
  strtqq(s, 5, 6);
  connqq(s, 5, 6);
  EXPECT_EQ(commands(), "M5,6 D5,6");
  EXPECT_EQ(s->draw.pattern_rest, 4);
  EXPECT_EQ(s->draw.pattern_index, 1);
  EXPECT_EQ(s->draw.pattern_gap, 0);
}

// lineqq turns (1, 2) into (101, 12), while qqmove and qqdraw take their coordinates as they are.
TEST_F(PipelineBuffer, PlotShiftIsAddedToLinesButNotToQqmove) {
  s->draw.plot_shift_x = 100;
  s->draw.plot_shift_y = 10;
  lineqq(s, 1, 2, 3, 4);
  qqmove(s, 7, 8);
  qqdraw(s, 9, 8);
  EXPECT_EQ(commands(), "M101,12 D103,14 M7,8 D9,8");
}

// Truncation is towards zero, so -0.4 + 0.5 = 0.1 gives pixel 0. A value too large for an int ends
// at the largest int.
TEST_F(PipelineBuffer, PixelsAreValuePlusHalfTruncated) {
  const struct {
    double v, scale;
    int pixel;
  } cases[] = {
      {0.49, 1.0, 0}, {0.5, 1.0, 1}, {1.49, 1.0, 1}, {-0.4, 1.0, 0},
      {2969.0, 799.0 / 2969.0, 799}, {1e300, 1.0, std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) {
    log.clear();
    s->core.device_scale = c.scale;
    // Calling xjdraw directly keeps the clipping window out of the way, so 1e300 reaches the
    // conversion uncut.
    xjdraw(s, c.v, c.v, kPenMove);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].x, c.pixel) << c.v;
    EXPECT_EQ(log[0].y, c.pixel) << c.v;
  }
}

// One bad coordinate is enough to drop a point. The next finite point starts with a move, and a
// bad point at the end leaves no command. The dash phase survives the break: 5 units are drawn
// before it and the remaining 5, from 30 to 35, after it.
TEST_F(PipelineBuffer, NonFiniteCoordinatesBreakTheLine) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::vector<int> pattern;
    double offset;
    std::vector<std::pair<double, double>> points;
    const char* expected;
  } cases[] = {
      {"solid, NaN inside", {1}, 0.0, {{10, 10}, {20, 10}, {nan, nan}, {30, 10}, {40, 10}},
       "M10,10 D20,10 M30,10 D40,10"},
      {"solid, NaN x only", {1}, 0.0, {{10, 10}, {20, 10}, {nan, 10}, {30, 10}, {40, 10}},
       "M10,10 D20,10 M30,10 D40,10"},
      {"solid, NaN start", {1}, 0.0, {{nan, nan}, {10, 10}, {20, 10}}, "M10,10 D20,10"},
      {"solid, infinite", {1}, 0.0, {{10, 10}, {20, 10}, {inf, 10}, {30, 10}, {-inf, inf}},
       "M10,10 D20,10 M30,10"},
      {"dashed, NaN inside", {10, 10}, 0.0, {{0, 10}, {5, 10}, {nan, nan}, {30, 10}, {40, 10}},
       "M0,10 D5,10 M30,10 D35,10 M40,10"},
      {"offset, NaN inside", {1}, 2.0, {{10, 10}, {20, 10}, {nan, nan}, {30, 10}, {40, 10}},
       "M10,8 D20,8 M30,8 D40,8"},
  };
  for (const auto& c : cases) {
    log.clear();
    set_pattern(c.pattern);
    s->draw.line_offset = c.offset;
    polyline(c.points);
    EXPECT_EQ(commands(), c.expected) << c.name;
    // A NaN in the phase would stay there and spoil the lines drawn later.
    EXPECT_TRUE(std::isfinite(s->draw.pattern_rest)) << c.name;
  }
}

// A positive offset moves a line towards +x up to smaller y, and one towards +y out to larger x.
// The two shifted ends, (200, 98) and (202, 100), are joined by a straight draw, not extended to
// meet at (202, 98).
TEST_F(PipelineBuffer, OffsetSegmentsJoinAtACorner) {
  s->draw.line_offset = 2.0;
  polyline({{100, 100}, {200, 100}, {200, 200}});
  EXPECT_EQ(commands(), "M100,98 D200,98 D202,100 D202,200");
}

TEST_F(PipelineBuffer, ThickLinePassesAreOffsetToBothSides) {
  for (int pass = 1; pass <= 5; ++pass) {
    // Passes 1 to 5 give the offsets 0, 1, -1, 2 and -2, so the line grows outwards from its
    // centre: y = 50, 49, 51, 48, 52.
    s->draw.line_offset = jqqoff(pass);
    inityp(s);
    polyline({{10, 50}, {60, 50}});
  }
  s->draw.line_offset = 0.0;
  polyline({{10, 70}, {60, 70}});
  EXPECT_EQ(commands(),
            "M10,50 D60,50 M10,49 D60,49 M10,51 D60,51 M10,48 D60,48 M10,52 D60,52 "
            "M10,70 D60,70");
  EXPECT_EQ(s->draw.move_pending, 0);
}

}  // namespace
}  // namespace pipeline_test
