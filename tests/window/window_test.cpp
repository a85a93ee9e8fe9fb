#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/core/convert.h"
#include "tests/window/window_fixture.h"
#include "velmor.h"

namespace {

using win::desktop::inject_close_box;
using win::desktop::inject_key;
using win::desktop::inject_mouse;

// ------------------------------------------------------------------ opening

TEST_F(WindowTest, DefaultSizeOfDevice72SitsAtTheLowerRightOfTheDesktop) {
  open(32, kStore, /*win_mode=*/0);
  const int fx = win::GetSystemMetrics(win::SM_CXFRAME);
  const int fy = win::GetSystemMetrics(win::SM_CYFRAME);
  EXPECT_EQ(out.w, 1280);
  EXPECT_EQ(out.h, 905);
  EXPECT_EQ(out.x, 1920 - 1280 - fx);
  EXPECT_EQ(out.y, 1080 - 905 - fy);
  EXPECT_EQ(out.usable_w, 1280);
  EXPECT_EQ(out.usable_h, 905);
}

// Default place of every window device on a 1920 x 1080 desktop (1280 x 905
// for the landscape page), and the nearly full-screen size of device 80.
TEST_F(WindowTest, DefaultPlaceAndSizeOfEachDevice) {
  const int c = win::GetSystemMetrics(win::SM_CYCAPTION);
  const int fx = win::GetSystemMetrics(win::SM_CXFRAME);
  const int fy = win::GetSystemMetrics(win::SM_CYFRAME);
  const int top = c + fy - 1;
  const int full_w = 1920 - 2 * fx;
  const int full_h = 1080 - c - 2 * fy + 1;
  const int full_landscape_h = jqqrnd(full_w / (2969.0 / 2099.0));
  const int full_portrait_w = jqqrnd(full_h * 2099.0 / 2969.0);
  struct Case {
    int device;
    bool portrait;
    int x, y, w, h;
  } cases[] = {
      {73, false, 1920 - 1280 - fx, top, 1280, 905},
      {74, false, fx, top, 1280, 905},
      {75, false, fx, 1080 - 905 - fy, 1280, 905},
      {76, false, 320, 87 + c / 2, 1280, 905},
      {77, false, fx + 120, top + 67, 1280, 905},
      {78, false, fx + 240, top + 135, 1280, 905},
      {79, false, fx + 360, top + 202, 1280, 905},
      // Taller than the desktop: raised to the top edge.
      {80, false, fx, top, full_w, full_landscape_h},
      {72, true, 1920 - 509 - fx, 1080 - 720 - fy, 509, 720},
      {80, true, 1920 - full_portrait_w - fx, 1080 - full_h - fy, full_portrait_w, full_h},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.device);
    page_w = k.portrait ? 2099.0 : 2969.0;
    page_h = k.portrait ? 2969.0 : 2099.0;
    open(32, kNoStore, /*win_mode=*/0, 0, 0, k.device);
    EXPECT_EQ(out.x, k.x);
    EXPECT_EQ(out.y, k.y);
    EXPECT_EQ(out.w, k.w);
    EXPECT_EQ(out.h, k.h);
  }
}

TEST_F(WindowTest, GivenGeometryGivesTheUsableSizeAndAWorkingTitle) {
  open(32, kStore, 1, 800, 600);
  win::RECT r{};
  ASSERT_TRUE(win::GetClientRect(d()->hwnd, &r));
  EXPECT_EQ(r.right - r.left, 799);
  EXPECT_EQ(r.bottom - r.top, 599);
  EXPECT_EQ(out.usable_w, 800);
  EXPECT_EQ(out.usable_h, 600);
  EXPECT_EQ(out.depth, 32);
  EXPECT_EQ(title(d()->hwnd), "VELMOR 1 / Working");
  EXPECT_FALSE(win::desktop::close_enabled(d()->hwnd));
  EXPECT_EQ(g()->clip_right, 799);
  EXPECT_EQ(g()->clip_bottom, 599);
}

// A size at the top of the integer range neither overflows the outer frame
// nor costs more than a desktop: the client area is held at the desktop's
// size (usable size one more, as for every window).
TEST_F(WindowTest, LargestGivenSizeIsHeldAtTheDesktop) {
  open(32, kNoStore, 1, INT_MAX, INT_MAX);
  ASSERT_NE(d()->hwnd, nullptr);
  EXPECT_EQ(out.usable_w, 1921);
  EXPECT_EQ(out.usable_h, 1081);
  EXPECT_EQ(g()->clip_right, 1920);
}

// A window placed at the end of the integer range still takes the simulated
// user's click at its centre and closes.
TEST_F(WindowTest, WindowAtTheEndOfTheIntegerRangeEndsItsWaitOnTheClick) {
  for (int x : {INT_MAX, INT_MIN}) {
    open(32, kNoStore, 1, 800, 600);
    out.x = x;
    qqwini(s, 72, page_w, page_h, 1, &out.x, &out.y, &out.w, &out.h, &out.depth, 0, &out.usable_w,
           &out.usable_h, kNoStore, kReverse);
    win::HWND hwnd = d()->hwnd;
    ASSERT_NE(hwnd, nullptr);
    qqwfin(s, 0);
    EXPECT_FALSE(win::IsWindow(hwnd)) << x;
  }
}

TEST_F(WindowTest, NoStoreModeDrawsOnTheWindowBeforeAnyMessageIsPumped) {
  open(32, kNoStore);
  qqwclr(s, 0x010000FF);
  qqwdrw(s, 5, 7, 3);
  qqwdrw(s, 30, 7, 2);
  qqwdrw(s, 0, 0, kPenFlush);
  win::HDC screen = win::GetDC(d()->hwnd);
  for (int x = 5; x <= 30; ++x) EXPECT_EQ(win::GetPixel(screen, x, 7), 0x000000FFu) << x;
  win::ReleaseDC(d()->hwnd, screen);
}

TEST_F(WindowTest, StoreModeShowsThePictureAtAnUpdate) {
  open(32, kStore);
  qqwclr(s, 0x010000FF);
  qqwdrw(s, 5, 7, 3);
  qqwdrw(s, 30, 7, 2);
  win::HDC screen = win::GetDC(d()->hwnd);
  EXPECT_NE(win::GetPixel(screen, 10, 7), 0x000000FFu);
  qqwsbf(s);
  EXPECT_EQ(win::GetPixel(screen, 10, 7), 0x000000FFu);
  EXPECT_EQ(win::GetPixel(screen, 30, 7), 0x000000FFu) << "the update flushes";
  win::ReleaseDC(d()->hwnd, screen);
}

TEST_F(WindowTest, WindowParameters) {
  open(32, kStore);
  struct Case {
    int code, value;
    std::int32_t WindowGlobals::*field;
  } cases[] = {{11, 3, &WindowGlobals::clip_left},
               {12, 4, &WindowGlobals::clip_top},
               {13, 70, &WindowGlobals::clip_right},
               {14, 80, &WindowGlobals::clip_bottom}};
  for (const Case& c : cases) {
    qqwext(s, c.code, c.value);
    EXPECT_EQ(g()->*c.field, c.value) << c.code;
  }
  s->core.widget_mode = 7;
  qqwext(s, 0, 0);
  EXPECT_EQ(s->core.widget_mode, 0);
  qqwext(s, 31, 1);
  EXPECT_EQ(g()->callback_language, 1);

  int value = 0;
  EXPECT_EQ(qqwwid(s, 0, &value, 0),
            static_cast<int>(reinterpret_cast<std::intptr_t>(d()->hwnd)));
  EXPECT_EQ(qqwwid(s, 11, &value, 0), -1);
}

TEST_F(WindowTest, FillsAreBoundedAndPolygonsWithoutRoomAreDropped) {
  open(32, kStore);
  qqwfll(s, 100, 80, 0x7FFFFFFF, 0x7FFFFFFF, 0x010000FF);
  EXPECT_EQ(pixel(119, 89), 0x000000FFu);
  EXPECT_EQ(pixel(99, 89), 0x00FFFFFFu);

  qqwpol(s, 1 << 30, 0, 1);
  for (int i = 0; i < 4; ++i) qqwpol(s, 10 * i, 10 * i, 2);
  qqwpol(s, 0, 0, 9);
  qqwpol(s, -5, 0, 1);
  qqwpol(s, 1, 1, 2);
  qqwpol(s, 0, 0, 9);
  EXPECT_EQ(marked(0, 0, 100, 80, 0x00FFFFFF), 0);

  qqwclr(s, 0x0100FF00);
  qqwpol(s, 3, 0, 1);
  qqwpol(s, 10, 10, 2);
  qqwpol(s, 50, 10, 2);
  qqwpol(s, 10, 50, 2);
  qqwpol(s, 99, 99, 2);  // more than room was reserved for: ignored
  qqwpol(s, 0, 0, 9);
  EXPECT_EQ(pixel(20, 20), 0x0000FF00u);
  EXPECT_EQ(pixel(60, 60), 0x00FFFFFFu);

  qqwers(s);
  EXPECT_EQ(marked(0, 0, 120, 90, 0x00FFFFFF), 0);
}

void open_without_memory() {
  qqwcalloc = [](std::size_t, std::size_t) -> void* { return nullptr; };
  int status = 0;
  VelState* s = qqsglb(0, &status);
  int x = 0, y = 0, w = 50, h = 50, depth = 0, uw = 0, uh = 0;
  qqwini(s, 72, 2969.0, 2099.0, 1, &x, &y, &w, &h, &depth, 0, &uw, &uh, kStore, kReverse);
}

TEST(WindowRecords, MissingMemoryEndsTheProcessWithAFailureCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(open_without_memory(), ::testing::ExitedWithCode(EXIT_FAILURE),
              "Not enough memory for windows output");
}

// ------------------------------------------------------------ finish wait
//
// A probe window of the test's own runs a script from inside the finish wait:
// step k is a message to the probe that notes whether the wait has already
// been told to end (the quit message is pending), gives input k and posts
// step k + 1; the step after the last input only notes. The off-screen
// desktop's simulated user acts only on an empty queue, so it never decides
// a step that is still to come.

enum class Input { RightButton, LeftButton, Return, Escape, CloseBox, Character };

constexpr win::UINT kStep = 0x0400 + 1;

struct Script {
  win::HWND library = nullptr;
  win::HWND probe = nullptr;
  std::vector<Input> inputs;
  std::vector<bool> ended_at;  // per step: the quit message was pending
  std::string title_seen;
};
Script script;

void give(win::HWND hwnd, Input input) {
  switch (input) {
    case Input::RightButton:
      inject_mouse(hwnd, win::WM_RBUTTONDOWN, 3, 4);
      inject_mouse(hwnd, win::WM_RBUTTONUP, 3, 4);
      break;
    case Input::LeftButton:
      inject_mouse(hwnd, win::WM_LBUTTONDOWN, 3, 4);
      inject_mouse(hwnd, win::WM_LBUTTONUP, 3, 4);
      break;
    case Input::Return: inject_key(hwnd, win::VK_RETURN); break;
    case Input::Escape: inject_key(hwnd, win::VK_ESCAPE); break;
    case Input::CloseBox: inject_close_box(hwnd); break;
    case Input::Character: win::desktop::inject_char(hwnd, 'q'); break;
  }
}

bool quit_pending() {
  win::MSG m{};
  return win::PeekMessageA(&m, nullptr, win::WM_QUIT, win::WM_QUIT, win::PM_NOREMOVE) &&
         m.message == win::WM_QUIT;
}

win::LRESULT probe_proc(win::HWND hwnd, win::UINT message, win::WPARAM step, win::LPARAM lp) {
  if (message != kStep) return win::DefWindowProcA(hwnd, message, step, lp);
  const auto k = static_cast<std::size_t>(step);
  script.ended_at.push_back(quit_pending());
  if (k == 0) {
    char text[128] = {};
    win::GetWindowTextA(script.library, text, sizeof text);
    script.title_seen = text;
  }
  if (k < script.inputs.size()) {
    give(script.library, script.inputs[k]);
    win::PostMessageA(hwnd, kStep, static_cast<win::WPARAM>(k + 1), 0);
  }
  return 0;
}

class FinishWait : public WindowTest {
 protected:
  // The probe exists before the library's window, so that the desktop's
  // simulated user addresses the library's window.
  void SetUp() override {
    ASSERT_TRUE(win::desktop::configure_offscreen(1920, 1080, 32));
    configured = true;
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = probe_proc;
    wc.lpszClassName = "probe";
    ASSERT_NE(win::RegisterClassA(&wc), 0);
    script.probe = win::CreateWindowExA(0, "probe", "probe", 0, 0, 0, 10, 10, nullptr, nullptr,
                                        nullptr, nullptr);
    ASSERT_NE(script.probe, nullptr);
  }

  // Opens the library's window and runs the finish with the inputs given
  // from inside the wait; returns, per step, whether the wait had ended.
  std::vector<bool> finish(int code, std::vector<Input> inputs, int x11mod = kStore) {
    open(32, x11mod);
    script.library = d()->hwnd;
    d()->last_event = 0;
    script.inputs = std::move(inputs);
    script.ended_at.clear();
    script.title_seen.clear();
    win::MSG stale{};
    while (win::PeekMessageA(&stale, script.probe, 0, 0, win::PM_REMOVE)) {}
    win::PostMessageA(script.probe, kStep, 0, 0);
    qqwfin(s, code);
    return script.ended_at;
  }

  bool library_window_gone() const {
    return !win::IsWindow(script.library) && s->window.win_state->data->hwnd == nullptr;
  }
};

TEST_F(FinishWait, EachModeShowsItsTitleAndEndsOnItsInput) {
  struct Case {
    int code;
    Input ender;
    const char* title;
    bool closes;
  } cases[] = {
      {0, Input::RightButton, "VELMOR 1 / Click MB2 to continue ...", true},
      {0, Input::CloseBox, "VELMOR 1 / Click MB2 to continue ...", true},
      {10, Input::Return, "VELMOR 1 / Click MB2 or RETURN to continue ...", true},
      {20, Input::Escape, "VELMOR 1 / Click MB2 or ESC to continue ...", true},
      {1, Input::RightButton, "VELMOR 1 / Click MB2 to continue ...", false},
      {11, Input::Return, "VELMOR 1 / Click MB2 or RETURN to continue ...", false},
      {5, Input::CloseBox, "VELMOR 1", true},
      {15, Input::CloseBox, "VELMOR 1 / Press RETURN to continue ...", true},
      {25, Input::CloseBox, "VELMOR 1 / Press ESC to continue ...", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(finish(c.code, {c.ender}), (std::vector<bool>{false, true}));
    EXPECT_EQ(script.title_seen, c.title);
    EXPECT_EQ(library_window_gone(), c.closes);
    EXPECT_EQ(d()->finish_state, kFinishIdle);
    EXPECT_EQ(d()->waiting, 0);
  }
}

TEST_F(FinishWait, OtherInputDoesNotEndTheDefaultWait) {
  for (Input other : {Input::LeftButton, Input::Return, Input::Escape, Input::Character}) {
    EXPECT_EQ(finish(0, {other, Input::RightButton}), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(d()->last_event, 6);
    EXPECT_TRUE(library_window_gone());
  }
}

TEST_F(FinishWait, KeepOpenModeReturnsAtOnceWithTheCloseEntryEnabled) {
  EXPECT_TRUE(finish(2, {}).empty()) << "no message was pumped";
  EXPECT_EQ(title(script.library), "VELMOR 1");
  EXPECT_TRUE(win::desktop::close_enabled(script.library));
  EXPECT_EQ(d()->window_state[0], kWindowKept);
  // A second opening replaces the kept window.
  open(32, kStore);
  EXPECT_FALSE(win::IsWindow(script.library));
  EXPECT_EQ(title(d()->hwnd), "VELMOR 1 / Working");
}

// Had the finish waited for the user, the wait would not have ended before
// the first message was pumped, and the simulated user's right button would
// have set last_event to 6.
TEST_F(FinishWait, ClosingModesDoNotWaitForTheUser) {
  struct Case {
    int code;
    int x11mod;
  } cases[] = {{0, kPixmap}, {3, kStore}, {10 * 50 + 4, kStore}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(finish(c.code, {}, c.x11mod), std::vector<bool>{true});
    if (c.x11mod == kPixmap) {
      EXPECT_EQ(d()->shown, 0);
    }
    EXPECT_TRUE(library_window_gone());
    EXPECT_NE(d()->last_event, 6);
  }
}

}  // namespace

namespace {

// ------------------------------------------------------- repaint and update

TEST_F(WindowTest, UncoveredPartsAreRepaintedOnlyFromTheMemoryBitmap) {
  struct Case {
    int x11mod;
    bool kept;
  } cases[] = {{kStore, true}, {kNoStore, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x11mod);
    open(32, c.x11mod);
    qqwclr(s, 0x010000FF);
    qqwdrw(s, 5, 7, 3);
    qqwdrw(s, 30, 7, 2);
    qqwsbf(s);
    win::desktop::inject_expose(d()->hwnd, win::RECT{0, 0, 60, 60});
    qqwsbf(s);
    win::HDC screen = win::GetDC(d()->hwnd);
    EXPECT_EQ(win::GetPixel(screen, 10, 7) == 0x000000FFu, c.kept);
    win::ReleaseDC(d()->hwnd, screen);
  }
}

TEST(PublicUpdate, SendbfAndWinupdCopyTheStorePictureToTheScreen) {
  ASSERT_TRUE(win::desktop::configure_offscreen(1920, 1080, 32));
  metafl("xwin");
  x11mod("store");
  window(10, 40, 100, 80);
  velini();
  VelState* s = qqgglb();
  ASSERT_NE(s, nullptr);
  WindowData* d = s->window.win_state->data;
  for (void (*update)() : {sendbf, winupd}) {
    qqwclr(s, 0x010000FF);
    const int y = update == sendbf ? 10 : 20;
    qqwdrw(s, 5, y, 3);
    qqwdrw(s, 40, y, 2);
    win::HDC screen = win::GetDC(d->hwnd);
    EXPECT_NE(win::GetPixel(screen, 20, y), 0x000000FFu);
    update();
    EXPECT_EQ(win::GetPixel(screen, 20, y), 0x000000FFu);
    win::ReleaseDC(d->hwnd, screen);
  }
  qqwfin(s, 3);
}

// ------------------------------------------------------- several windows

TEST_F(WindowTest, AnotherDeviceOpensASecondWindowAndTheFinishClosesBoth) {
  open(32, kStore, 1, 120, 90, 72);
  win::HWND first = d()->hwnd;
  open(32, kStore, 1, 120, 90, 73);
  win::HWND second = d()->hwnd;
  ASSERT_NE(first, second);
  EXPECT_EQ(title(first), "VELMOR 1");
  EXPECT_EQ(title(second), "VELMOR 2 / Working");
  EXPECT_EQ(d()->current, 1);

  qqwfin(s, 3);
  EXPECT_FALSE(win::IsWindow(first));
  EXPECT_FALSE(win::IsWindow(second));
  EXPECT_EQ(d()->initialised, 0);
}

// Without memory for the palette the device draws without a colour model.
TEST_F(WindowTest, MissingPaletteMemoryLeavesAWorkingWindow) {
  static int calls = 0;
  qqwcalloc = [](std::size_t n, std::size_t size) -> void* {
    return ++calls == 3 ? nullptr : std::calloc(n, size);
  };
  open(8, kStore);
  qqwcalloc = std::calloc;
  EXPECT_EQ(d()->colour_model, kModelNone);
  EXPECT_EQ(d()->palette, nullptr);
  qqwclr(s, 5);
  qqwdrw(s, 5, 5, 3);
  qqwdrw(s, 20, 5, 2);
  qqwdrw(s, 0, 0, kPenFlush);
  win::HWND hwnd = d()->hwnd;
  ASSERT_NE(hwnd, nullptr);
  qqwfin(s, 3);
  EXPECT_FALSE(win::IsWindow(hwnd));
}

}  // namespace
