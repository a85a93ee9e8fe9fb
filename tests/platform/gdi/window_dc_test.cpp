// Contexts on a window's client area: drawing lands on the window itself,
// while a memory context's drawing reaches it only through a block copy.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop.h"
#include "platform/win.h"
#include "tests/platform/gdi/canvas.h"

namespace velmor::win {
namespace {

using testing::Canvas;

class WindowDc : public ::testing::Test {
 protected:
  HWND hwnd = nullptr;
  void SetUp() override {
    setenv("VELMOR_DISPLAY", "headless", 1);
    desktop::reset_for_tests();
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "rastertest";
    ASSERT_NE(RegisterClassA(&wc), 0);
    hwnd = CreateWindowExA(0, "rastertest", "raster", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr,
                           nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
  }
  void TearDown() override { desktop::reset_for_tests(); }
};

TEST_F(WindowDc, MemoryDrawingReachesTheWindowOnlyThroughSrcCopy) {
  HDC window = GetDC(hwnd);
  ASSERT_NE(window, nullptr);
  const COLORREF background = GetPixel(window, 5, 5);
  ASSERT_NE(background, CLR_INVALID);

  Canvas store(20, 20);
  SetPixel(store.dc, 5, 5, RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(window, 5, 5), background);
  ASSERT_TRUE(BitBlt(window, 0, 0, 20, 20, store.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(window, 5, 5), RGB(0, 0, 255));

  // Drawing through the window's context changes the window at once.
  POINT line[2] = {{0, 8}, {10, 8}};
  ASSERT_TRUE(Polyline(window, line, 2));
  EXPECT_EQ(GetPixel(window, 3, 8), RGB(0, 0, 0));
  EXPECT_EQ(ReleaseDC(hwnd, window), 1);
}

TEST_F(WindowDc, ReleaseNeedsTheOwningWindowAndDeadWindowsGiveNoContext) {
  HDC window = GetDC(hwnd);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ReleaseDC(nullptr, window), 0);
  Canvas memory(1, 1);
  EXPECT_EQ(ReleaseDC(nullptr, memory.dc), 0);  // memory contexts go with DeleteDC
  EXPECT_EQ(ReleaseDC(hwnd, window), 1);
  EXPECT_EQ(GetPixel(window, 0, 0), CLR_INVALID);
  ASSERT_TRUE(DestroyWindow(hwnd));
  EXPECT_EQ(GetDC(hwnd), nullptr);
}

}  // namespace
}  // namespace velmor::win
