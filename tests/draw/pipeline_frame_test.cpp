// Frames: the direct path to the window device, the vector path through the
// pipeline, and frames of absurd size.
#include <climits>
#include <cmath>

#include "tests/draw/pipeline_pen_log.h"

namespace pipeline_test {
namespace {

class Frame : public PenLogTest {
 protected:
  void SetUp() override {
    PenLogTest::SetUp();
    s->draw.frmclr = -1;
  }
};

TEST_F(Frame, FramesInsideTheWindowGoStraightToTheDevice) {
  const struct {
    int x, y, w, h, t;
    const char* expected;
  } cases[] = {
      {10, 10, 5, 4, 1, "M10,10 D14,10 D14,13 D10,13 D10,10"},
      {10, 10, 5, 4, 2,
       "M10,10 D14,10 D14,13 D10,13 D10,10 M9,9 D15,9 D15,14 D9,14 D9,9"},
      {10, 10, 5, 4, -2,
       "M10,10 D14,10 D14,13 D10,13 D10,10 M11,11 D13,11 D13,12 D11,12 D11,11"},
  };
  for (const auto& c : cases) {
    log.clear();
    dframe(s, c.x, c.y, c.w, c.h, c.t, 0.0);
    EXPECT_EQ(commands(), c.expected) << c.t;
  }
  EXPECT_EQ(s->draw.vector_count, 0);  // the direct path bypasses xjdraw
}

TEST_F(Frame, RotatedOrCutFramesAreDrawnThroughThePipeline) {
  dframe(s, 50, 50, 11, 6, 1, 90.0);
  EXPECT_EQ(commands(), "M50,50 D50,40 D55,40 D55,50 D50,50");

  log.clear();
  set_clip(0, 0, 100, 100);
  dframe(s, -5, 10, 20, 10, 1, 0.0);
  EXPECT_EQ(commands(), "M0,10 D14,10 D14,19 D0,19");
}

// However thick or far away, and whatever the sign of its size, a frame
// draws only rings that can be seen, and nothing lands outside the clipping
// window.
TEST_F(Frame, HugeFramesStayInsideTheWindowAndEnd) {
  set_clip(0, 0, 100, 100);
  const struct {
    int x, y, w, h, t;
    double angle;
  } cases[] = {
      {10, 10, 50, 40, 2000000000, 0.0},   {10, 10, 50, 40, -2000000000, 0.0},
      {10, 10, 50, 40, 2000000000, 30.0},  {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MIN, 0.0},
      {INT_MIN, 0, INT_MAX, 5, INT_MAX, 45.0}, {-1, 10, 20, 10, -3, 0.0},
      {10, 10, 50, 40, 2000000000, NAN},
      {150, 10, -100, 40, 1, 0.0},         {101, 10, 0, 40, 1, 0.0},
      {10, 150, 40, -100, 2, 0.0},         {10, 10, INT_MIN, 40, 1, 0.0},
  };
  for (const auto& c : cases) {
    log.clear();
    dframe(s, c.x, c.y, c.w, c.h, c.t, c.angle);
    qqstrk(s);
    EXPECT_LT(log.size(), 10000u) << c.t;
    for (const Pen& p : log) {
      ASSERT_TRUE(p.x >= 0 && p.x <= 100 && p.y >= 0 && p.y <= 100)
          << c.x << " " << c.t << " " << c.angle << ": " << p.x << "," << p.y;
    }
  }
}

TEST_F(Frame, ThickFrameFillsTheWindowUpToItsEdges) {
  set_clip(0, 0, 100, 100);
  dframe(s, 10, 10, 50, 40, 2000000000, 0.0);
  qqstrk(s);
  bool left = false, right = false, bottom = false;
  for (const Pen& p : log) {
    left |= p.x == 0;
    right |= p.x == 100;
    bottom |= p.y == 100;
  }
  EXPECT_TRUE(left && right && bottom);
}

}  // namespace
}  // namespace pipeline_test
