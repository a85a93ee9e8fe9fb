// Windows: creation and destruction messages, the outer frame to client
// geometry, titles, classes and the rejection of bad handles.
#include <cstring>
#include <functional>

#include "platform/detail/objects.h"
#include "tests/platform/window/window_fixture.h"
#include "tests/support/latin1_locale.h"

namespace velmor::win::testing {
namespace {

using WinWindowLifeTest = WinLayerTest;

// SetUp clears the log, so the single record also shows that creating a window hands its procedure
// nothing besides WM_CREATE. Its window_alive was taken inside recording_proc, before
// CreateWindowExA had returned the handle.
TEST_F(WinWindowLifeTest, CreateMessageArrivesBeforeCreateReturnsWithTheWindowUsable) {
  HWND hwnd = make_window(320, 200);
  ASSERT_NE(hwnd, nullptr);
  ASSERT_EQ(received().size(), 1u);
  EXPECT_EQ(received()[0].message, WM_CREATE);
  EXPECT_EQ(received()[0].hwnd, hwnd);
  EXPECT_TRUE(received()[0].window_alive);
  EXPECT_EQ(desktop::current_window(), hwnd);
}

TEST_F(WinWindowLifeTest, CreateRefusedByTheProcedureFailsAndLeavesNoWindow) {
  // recording_proc returns this value for WM_CREATE, and -1 refuses the window. SetUp puts it back
  // to 0, so the refusal does not leak into the next case.
  create_result() = -1;
  EXPECT_EQ(make_window(100, 100), nullptr);
  // A refused window still gets its WM_DESTROY, exactly once, although the caller never receives a
  // handle.
  EXPECT_EQ(count_of(WM_DESTROY), 1);
  EXPECT_EQ(desktop::current_window(), nullptr);
}

TEST_F(WinWindowLifeTest, DestroyDeliversDestroyWhileAliveThenTheHandleIsDead) {
  HWND hwnd = make_window(100, 100);
  ASSERT_TRUE(DestroyWindow(hwnd));
  ASSERT_EQ(count_of(WM_DESTROY), 1);
  // The flag was recorded while the procedure handled the message, so the handle may die only
  // after WM_DESTROY has been delivered. The IsWindow call below asks again after that.
  EXPECT_TRUE(received().back().window_alive);
  EXPECT_FALSE(IsWindow(hwnd));
  // A second destroy must fail without sending another WM_DESTROY, hence the count is checked
  // again and stays at 1.
  EXPECT_FALSE(DestroyWindow(hwnd));
  EXPECT_EQ(count_of(WM_DESTROY), 1);
  EXPECT_EQ(detail::window_surface(hwnd), nullptr);
}

TEST_F(WinWindowLifeTest, CurrentWindowIsTheNewestThatStillExists) {
  HWND first = make_window(100, 100);
  HWND second = make_window(100, 100);
  EXPECT_EQ(desktop::current_window(), second);
  DestroyWindow(second);
  EXPECT_EQ(desktop::current_window(), first);
}

TEST_F(WinWindowLifeTest, SurfaceOutlivesItsWindowForContextsStillHoldingIt) {
  HWND hwnd = make_window(10, 10);
  // This shared pointer stands for a context that still holds the surface. Destroying the window
  // must clear the surface's window field, because the handle kept there would otherwise be a dead
  // one.
  detail::SurfacePtr surface = detail::window_surface(hwnd);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->window, hwnd);
  DestroyWindow(hwnd);
  EXPECT_EQ(surface->window, nullptr);
  // The whole surface is marked changed first. Only then does the empty area at the end show that
  // present cleared it, even with no window to show it on.
  surface->touch(0, 0, 10, 10);
  detail::present(*surface);  // nothing to show any more, and no harm
  EXPECT_EQ(surface->dirty.right, surface->dirty.left);
}

using WinWindowGeometryTest = WinLayerTest;

TEST_F(WinWindowGeometryTest, ClientAreaIsTheOuterFrameLessTheFrameMetrics) {
  // These three metrics are the constants make_window builds in: 2 * 4 = 8 is added to the width
  // and 23 + 2 * 4 = 31 to the height. If they change, the fixture's arithmetic must follow.
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 23);
  EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
  EXPECT_EQ(GetSystemMetrics(SM_CYFRAME), 4);
  // The window device asks for a client of 799 x 599 with outer size
  // (width - 1 + 2 fx) x (height + c - 1 + 2 fy).
  HWND hwnd = CreateWindowExA(0, "testwin", "t", WS_OVERLAPPEDWINDOW, 46, 24, 799 + 8, 599 + 31,
                              nullptr, nullptr, nullptr, nullptr);
  // The -1 values make the checks for 0 meaningful: left and top must really be written by
  // GetClientRect.
  RECT rect{-1, -1, -1, -1};
  ASSERT_TRUE(GetClientRect(hwnd, &rect));
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 799);
  EXPECT_EQ(rect.bottom, 599);
  detail::SurfacePtr surface = detail::window_surface(hwnd);
  EXPECT_EQ(surface->width, 799);
  EXPECT_EQ(surface->height, 599);
}

TEST_F(WinWindowGeometryTest, DesktopSizeAndDepthFollowTheOffscreenSettings) {
  // Settings are accepted only until the desktop is in use. The class registered in SetUp does not
  // count as use, but the queries below do, so the later call with 800 x 600 is refused.
  ASSERT_TRUE(desktop::configure_offscreen(1024, 768, 8));
  EXPECT_EQ(desktop::display_kind(), desktop::DisplayKind::Offscreen);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  EXPECT_EQ(detail::desktop_bits(), 8);
  EXPECT_FALSE(desktop::configure_offscreen(800, 600, 32));  // desktop already in use
  desktop::reset_for_tests();
  // The reset has made the desktop fresh again, so this refusal comes from the arguments and not
  // from being late. The defaults read next show that neither this call nor the earlier 1024 x 768
  // x 8 left a trace.
  EXPECT_FALSE(desktop::configure_offscreen(800, 600, 16));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(detail::desktop_bits(), 32);
}

TEST_F(WinWindowGeometryTest, OversizedOrInvertedFramesGiveABoundedClientArea) {
  HWND huge = CreateWindowExA(0, "testwin", "", 0, 0, 0, 2000000000, 2000000000, nullptr,
                              nullptr, nullptr, nullptr);
  // The frame comes off even with style 0: -50 - 8 = -58 and 3 - 31 = -28, and both are raised to
  // 1. A client area therefore has at least one pixel.
  HWND tiny = CreateWindowExA(0, "testwin", "", 0, 0, 0, -50, 3, nullptr, nullptr, nullptr,
                              nullptr);
  RECT rect;
  ASSERT_TRUE(GetClientRect(huge, &rect));
  EXPECT_EQ(rect.right, 1920) << "held at the desktop's size";
  EXPECT_EQ(rect.bottom, 1080);
  ASSERT_TRUE(GetClientRect(tiny, &rect));
  EXPECT_EQ(rect.right, 1);
  EXPECT_EQ(rect.bottom, 1);
}

TEST_F(WinWindowGeometryTest, ClientSurfaceStartsInTheClassBackground) {
  ASSERT_NE(register_class("darkwin", BLACK_BRUSH), 0);
  detail::SurfacePtr white = detail::window_surface(make_window(4, 3));
  detail::SurfacePtr black = detail::window_surface(make_window(4, 3, "darkwin"));
  // ASSERT stops at the first wrong pixel, which gives one failure instead of one for each pixel.
  for (std::uint32_t p : white->pixels) ASSERT_EQ(p, 0xFFFFFFu);
  for (std::uint32_t p : black->pixels) ASSERT_EQ(p, 0x000000u);
}

using WinDrawingBatchTest = WinLayerTest;

// Drawing on a window reaches the display per call by default; a batch holds
// the areas back until its limit, GdiFlush, or the next reading of messages.
TEST_F(WinDrawingBatchTest, ABatchShowsItsCallsTogetherAndNeverLeavesThemBehind) {
  HWND hwnd = make_window(60, 40);
  HDC dc = GetDC(hwnd);
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  auto fill = [&](int x) {
    RECT box{x, 0, x + 5, 5};
    FillRect(dc, &box, brush);
  };
  // areas_put is a running total, so each step is measured as the difference across its action.
  // The steps share the batch, and their order matters.
  auto puts_after = [&](const std::function<void()>& action) {
    const long long before = desktop::areas_put();
    action();
    return desktop::areas_put() - before;
  };
  EXPECT_EQ(puts_after([&] { fill(0), fill(10); }), 2) << "one area per call without a batch";
  EXPECT_EQ(GdiSetBatchLimit(3), 1u);
  // Two calls stay below the limit of 3 and remain pending. The next step relies on them: its
  // single fill is the third call, and all three go out as one area.
  EXPECT_EQ(puts_after([&] { fill(0), fill(10); }), 0);
  EXPECT_EQ(puts_after([&] { fill(20); }), 1) << "the third call fills the batch";
  EXPECT_EQ(puts_after([&] { fill(0), GdiFlush(); }), 1);
  EXPECT_EQ(puts_after([&] {
              fill(30);
              MSG msg;
              PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
            }),
            1)
      << "reading messages shows what was drawn";
  // The return value is the previous limit, as with the 1 returned above. Nothing is pending here,
  // since the message reading has just emptied the batch.
  EXPECT_EQ(GdiSetBatchLimit(0), 3u);
  EXPECT_EQ(puts_after([&] { fill(40); }), 1) << "0 restores showing each call at once";
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
}

using WinWindowTitleTest = WinLayerTest;

TEST_F(WinWindowTitleTest, TitleIsSetReadAndTruncatedToTheBuffer) {
  HWND hwnd = make_window(50, 50, "testwin", "VELMOR 1 / Working");
  char buffer[64];
  EXPECT_EQ(GetWindowTextA(hwnd, buffer, sizeof buffer), 18);
  EXPECT_STREQ(buffer, "VELMOR 1 / Working");
  ASSERT_TRUE(SetWindowTextA(hwnd, "VELMOR 1 / Click MB2 to continue ..."));
  // Seven bytes hold six characters and the terminator, so the title is cut to "VELMOR" and the
  // returned length is 6, not the full title's length.
  char small[7];
  EXPECT_EQ(GetWindowTextA(hwnd, small, sizeof small), 6);
  EXPECT_STREQ(small, "VELMOR");
  // A null title counts as an empty one. The buffer still holds the old title, so the last check
  // shows that the terminator is written even when the length is 0.
  ASSERT_TRUE(SetWindowTextA(hwnd, nullptr));
  EXPECT_EQ(GetWindowTextA(hwnd, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
}

using WinWindowClassTest = WinLayerTest;

TEST_F(WinWindowClassTest, RegisteringTwiceFailsHarmlessAndUnregisterWaitsForItsWindows) {
  // The black brush makes a wrongly replaced class visible, because the window created below would
  // then start with black pixels.
  EXPECT_EQ(register_class("testwin", BLACK_BRUSH), 0);
  EXPECT_EQ(register_class("TESTWIN", BLACK_BRUSH), 0);  // names ignore case
  HWND hwnd = make_window(10, 10);
  ASSERT_NE(hwnd, nullptr);
  // The first registration still holds: white background.
  EXPECT_EQ(detail::window_surface(hwnd)->pixels[0], 0xFFFFFFu);
  // The class cannot go while one of its windows exists. Once the window is destroyed the same
  // call succeeds, and after that the name is unknown to both creation and unregistering.
  EXPECT_FALSE(UnregisterClassA("testwin", nullptr));
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClassA("testwin", nullptr));
  EXPECT_EQ(make_window(10, 10), nullptr);
  EXPECT_FALSE(UnregisterClassA("testwin", nullptr));
}

// Class names fold the ASCII letters only: under a single-byte locale the
// bytes of UTF-8 names still tell apart names that differ in them.
TEST_F(WinWindowClassTest, NamesFoldOnlyAsciiLettersWhateverTheLocale) {
  Latin1LocaleGuard restore;
  VELMOR_SKIP_WITHOUT_LATIN1_LOCALE();
  const struct {
    const char* registered;
    const char* other;
    bool same;
  } cases[] = {
      {"Fen\xC3\xAAtre", "FEN\xC3\xAATRE", true},
      {"voil\xC3\xA0", "voil\xE3\xA0", false},  // a Latin-1 lower case of the lead byte
      {"\xC3\x80", "\xC3\xA0", false},
      {"na\xC3\xAFve", "NA\xC3\x8FVE", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.other);
    ASSERT_NE(register_class(c.registered, WHITE_BRUSH), 0);
    // Registration gives 0 when the name is already taken, which means the two spellings fold to
    // one name. Otherwise a second class is added, so the window below can be created either way.
    EXPECT_EQ(register_class(c.other, WHITE_BRUSH) == 0, c.same);
    HWND hwnd = make_window(10, 10, c.other);
    EXPECT_NE(hwnd, nullptr);
    DestroyWindow(hwnd);
  }
}

using WinBadHandleTest = WinLayerTest;

TEST_F(WinBadHandleTest, WindowCallsRejectDeadForeignAndNullHandles) {
  HWND dead = make_window(10, 10);
  DestroyWindow(dead);
  // A live menu handle tests the kind of object behind a handle: it is valid, but not a window.
  HMENU menu_as_window = GetSystemMenu(make_window(10, 10), FALSE);
  HWND foreign = reinterpret_cast<HWND>(menu_as_window);
  HWND made_up = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x12345678));
  for (HWND bad : {HWND{nullptr}, dead, foreign, made_up}) {
    SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(bad));
    RECT rect;
    char text[8] = "x";
    MSG msg;
    PAINTSTRUCT ps;
    EXPECT_FALSE(IsWindow(bad));
    EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
    EXPECT_FALSE(SetForegroundWindow(bad));
    EXPECT_FALSE(DestroyWindow(bad));
    EXPECT_FALSE(SetWindowTextA(bad, "t"));
    EXPECT_EQ(GetWindowTextA(bad, text, sizeof text), 0);
    EXPECT_FALSE(GetClientRect(bad, &rect));
    EXPECT_EQ(GetSystemMenu(bad, FALSE), nullptr);
    EXPECT_FALSE(desktop::close_enabled(bad));
    EXPECT_EQ(BeginPaint(bad, &ps), nullptr);
    EXPECT_EQ(detail::window_surface(bad), nullptr);
    EXPECT_FALSE(desktop::write_snapshot(bad, "/dev/null"));
    // Null is left out here because it is a legal argument for these calls, meaning the thread's
    // own messages; GetMessageA could then wait instead of failing.
    if (bad) {
      EXPECT_FALSE(PostMessageA(bad, WM_CLOSE, 0, 0));
      // The error value is -1, distinct from the 0 that stands for WM_QUIT, so a loop testing only
      // for nonzero would keep running on it.
      EXPECT_EQ(GetMessageA(&msg, bad, 0, 0), -1);
      EXPECT_FALSE(PeekMessageA(&msg, bad, 0, 0, PM_REMOVE));
    }
    // These calls have no result to check; the case only requires that they return for a bad
    // handle.
    desktop::inject_close_box(bad);
    desktop::inject_mouse(bad, WM_RBUTTONUP, 1, 1);
    desktop::inject_key(bad, VK_RETURN);
    desktop::inject_char(bad, 'a');
    desktop::inject_expose(bad, RECT{0, 0, 5, 5});
  }
  EXPECT_EQ(EnableMenuItem(nullptr, SC_CLOSE, MF_GRAYED), -1);
  EXPECT_EQ(EnableMenuItem(reinterpret_cast<HMENU>(dead), SC_CLOSE, MF_GRAYED), -1);
}

TEST_F(WinBadHandleTest, NullArgumentsFailWithoutTouchingAnything) {
  // The window is valid, so each failure below that uses it comes from the null argument alone.
  // The last line checks that it survived them all.
  HWND hwnd = make_window(10, 10);
  EXPECT_EQ(RegisterClassA(nullptr), 0);
  WNDCLASSA unnamed{};
  unnamed.lpfnWndProc = recording_proc;
  EXPECT_EQ(RegisterClassA(&unnamed), 0);
  EXPECT_EQ(CreateWindowExA(0, nullptr, "t", 0, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(CreateWindowExA(0, "nosuchclass", "t", 0, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                            nullptr),
            nullptr);
  EXPECT_FALSE(GetClientRect(hwnd, nullptr));
  EXPECT_EQ(GetWindowTextA(hwnd, nullptr, 10), 0);
  EXPECT_EQ(GetMessageA(nullptr, nullptr, 0, 0), -1);
  EXPECT_FALSE(PeekMessageA(nullptr, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(TranslateMessage(nullptr));
  EXPECT_EQ(DispatchMessageA(nullptr), 0);
  EXPECT_EQ(BeginPaint(hwnd, nullptr), nullptr);
  EXPECT_FALSE(EndPaint(hwnd, nullptr));
  EXPECT_FALSE(desktop::write_snapshot(hwnd, nullptr));
  EXPECT_TRUE(IsWindow(hwnd));
}

}  // namespace
}  // namespace velmor::win::testing
