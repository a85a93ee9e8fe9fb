#include "tests/window/window_fixture.h"

namespace {

constexpr win::COLORREF kWhite = 0x00FFFFFF;
constexpr int kRed = 0x010000FF;
constexpr int kW = 200;  // room for 61 points three pixels apart
constexpr int kH = 90;

class PenCommands : public WindowTest {
 protected:
  void SetUp() override {
    open(32, kStore, 1, kW, kH);
    qqwclr(s, kRed);
  }
};

// In no-store mode a polyline and its end pixel go to the screen as one
// area, at once.
class NoStorePenCommands : public WindowTest {
 protected:
  void SetUp() override {
    open(32, kNoStore, 1, kW, kH);
    qqwclr(s, kRed);
  }
};

TEST_F(NoStorePenCommands, APolylineReachesTheScreenAsOneArea) {
  qqwdrw(s, 10, 10, 3);
  for (int x : {40, 40, 70}) qqwdrw(s, x, 30, 2);
  const long long before = win::desktop::areas_put();
  qqwdrw(s, 0, 0, kPenFlush);
  EXPECT_EQ(win::desktop::areas_put() - before, 1);
}

TEST_F(PenCommands, DrawToThePenPositionSetsExactlyOnePixel) {
  ASSERT_EQ(marked(0, 0, kW, kH, kWhite), 0);
  qqwdrw(s, 10, 10, 3);
  qqwdrw(s, 10, 10, 2);
  qqwdrw(s, 0, 0, kPenFlush);
  EXPECT_EQ(marked(0, 0, kW, kH, kWhite), 1);
  EXPECT_EQ(pixel(10, 10), 0x000000FFu);
}

// Points three pixels apart, so a polyline that restarted at the 51st point
// would leave a gap after the 50th.
TEST_F(PenCommands, FullBufferGoesOutAtTheFiftiethPointAndContinuesWithoutGap) {
  const int y = 20;
  auto px = [](int k) { return 2 + 3 * k; };
  qqwdrw(s, px(0), y, 3);
  for (int k = 1; k <= 48; ++k) qqwdrw(s, px(k), y, 2);
  EXPECT_EQ(marked(0, 0, kW, kH, kWhite), 0) << "49 points are still pending";

  qqwdrw(s, px(49), y, 2);
  EXPECT_EQ(marked(0, y, kW, y + 1, kWhite), px(49) - px(0) + 1);
  EXPECT_EQ(pixel(px(49) + 1, y), kWhite);

  for (int k = 50; k <= 60; ++k) qqwdrw(s, px(k), y, 2);
  EXPECT_EQ(pixel(px(50), y), kWhite) << "the rest waits for the flush";
  qqwdrw(s, 0, 0, kPenFlush);
  EXPECT_EQ(marked(0, y, kW, y + 1, kWhite), px(60) - px(0) + 1);
  EXPECT_EQ(marked(0, 0, kW, kH, kWhite), px(60) - px(0) + 1);
}

// A colour change flushes; with nothing pending that must not invent a pen
// position for a later draw.
TEST_F(PenCommands, DrawWithoutMoveSinceOpeningIsIgnored) {
  qqwclr(s, kRed);
  qqwdrw(s, 30, 30, 2);
  qqwdrw(s, 60, 40, 2);
  qqwdrw(s, 0, 0, kPenFlush);
  EXPECT_EQ(marked(0, 0, kW, kH, kWhite), 0);
}

TEST(PenCommandsWithoutWindow, DrawingOperationsDoNothing) {
  int status = 0;
  VelState* s = qqsglb(0, &status);
  std::int32_t table[256] = {};
  for (int pass = 0; pass < 2; ++pass) {
    qqwdrw(s, 1, 1, 3);
    qqwdrw(s, 5, 5, 2);
    qqwdrw(s, 0, 0, kPenFlush);
    qqwclr(s, 3);
    qqwvlt(s, 1, table);
    qqwfll(s, 0, 0, 10, 10, 1);
    qqwers(s);
    qqwpol(s, 3, 0, 1);
    qqwpol(s, 1, 1, 2);
    qqwpol(s, 0, 0, 9);
    qqwsbf(s);
    qqwfin(s, 0);
    // Second pass: records exist, but their window has been closed.
    if (pass == 0) {
      ASSERT_TRUE(win::desktop::configure_offscreen(640, 480, 32));
      int x = 0, y = 0, w = 50, h = 50, depth = 0, uw = 0, uh = 0;
      qqwini(s, 72, 2969.0, 2099.0, 1, &x, &y, &w, &h, &depth, 0, &uw, &uh, kStore, kReverse);
      qqwwcls(s->window.win_state);
      EXPECT_EQ(s->window.win_state->data->hwnd, nullptr);
    }
  }
  EXPECT_EQ(win::desktop::current_window(), nullptr);
}

}  // namespace
