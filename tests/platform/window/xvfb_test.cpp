// The X11 display under a real X server: the window, its title, what is
// drawn on it and the close box as a second X client sees them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/win.h"
#include "tests/support/xvfb.h"

// Xlib last: its macros (None, Expose ...) would clash with names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/support/x11_probe.h"

namespace velmor::win {
namespace {

std::vector<MSG>& seen() {
  static std::vector<MSG> messages;
  return messages;
}

LRESULT logging_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  seen().push_back(MSG{hwnd, message, wparam, lparam, 0, {0, 0}});
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

const MSG* find_seen(UINT message) {
  for (const MSG& m : seen())
    if (m.message == message) return &m;
  return nullptr;
}

bool contains(UINT message) { return find_seen(message) != nullptr; }

// Pumps the window's messages until the condition holds (false on timeout).
bool pump_until(const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPatienceSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  }
  return true;
}

unsigned long pixel_at(::Display* dpy, ::Window w, int x, int y) {
  XImage* image = XGetImage(dpy, w, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0xFFFFFFFFul;
  unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return p;
}

void send_to(::Display* dpy, ::Window w, XEvent& event, long mask) {
  XSendEvent(dpy, w, False, mask, &event);
  XSync(dpy, False);
}

void send_button(::Display* dpy, ::Window w, int type, unsigned button, int x, int y) {
  XEvent e{};
  e.xbutton.type = type;
  e.xbutton.window = w;
  e.xbutton.button = button;
  e.xbutton.x = x;
  e.xbutton.y = y;
  e.xbutton.same_screen = True;
  send_to(dpy, w, e, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask);
}

void send_key(::Display* dpy, ::Window w, KeySym sym, unsigned state = 0) {
  XEvent e{};
  e.xkey.type = KeyPress;
  e.xkey.window = w;
  e.xkey.state = state;
  e.xkey.keycode = XKeysymToKeycode(dpy, sym);
  e.xkey.same_screen = True;
  send_to(dpy, w, e, KeyPressMask);
}

// A left click: it follows what was sent before it in order, so once it
// arrives everything sent earlier has been handled.
void send_marker_click(::Display* dpy, ::Window w) { send_button(dpy, w, ButtonPress, Button1, 5, 6); }

TEST(WinXvfbTest, WindowShowsItsSizeTitleAndDrawingAndClosesOnlyWhileCloseIsEnabled) {
  if (!XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
  XvfbServer server;
  ASSERT_TRUE(server.ok()) << "Xvfb did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("VELMOR_DISPLAY", "x11", 1);
  desktop::reset_for_tests();
  ASSERT_EQ(desktop::display_kind(), desktop::DisplayKind::X11);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);

  WNDCLASSA wc{};
  wc.lpfnWndProc = logging_proc;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = "xvfbwin";
  ASSERT_NE(RegisterClassA(&wc), 0);
  // Outer frame at (46, 24), 807 x 630: the client is 799 x 599 at (50, 51).
  const char* title = "VELMOR 1 / Working";
  HWND hwnd = CreateWindowExA(0, "xvfbwin", title, WS_OVERLAPPEDWINDOW, 46, 24, 807, 630,
                              nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  ShowWindow(hwnd, SW_SHOWNORMAL);

  ::Display* probe = XOpenDisplay(server.display().c_str());
  ASSERT_NE(probe, nullptr);
  ::Window xw = await_window(probe, title);
  ASSERT_NE(xw, 0u) << "no window titled " << title;
  XWindowAttributes attributes;
  ASSERT_TRUE(eventually(
      [&] {
        XGetWindowAttributes(probe, xw, &attributes);
        return attributes.map_state == IsViewable;
      }));
  EXPECT_EQ(attributes.width, 799);
  EXPECT_EQ(attributes.height, 599);
  EXPECT_EQ(attributes.x, 50);
  EXPECT_EQ(attributes.y, 51);

  // Drawing reaches the screen at once, with no message loop running.
  HDC dc = GetDC(hwnd);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT box{10, 20, 110, 70};
  FillRect(dc, &box, red);
  SetPixel(dc, 300, 300, RGB(0, 0, 255));
  ASSERT_TRUE(eventually([&] { return pixel_at(probe, xw, 300, 300) == 0x0000FFul; }));
  struct Probe {
    int x, y;
    unsigned long rgb;
  };
  const Probe expected[] = {{10, 20, 0xFF0000}, {109, 69, 0xFF0000}, {110, 70, 0x000000},
                            {9, 20, 0x000000},  {0, 0, 0x000000},    {798, 598, 0x000000},
                            {300, 300, 0x0000FF}};
  for (const Probe& p : expected)
    EXPECT_EQ(pixel_at(probe, xw, p.x, p.y), p.rgb) << p.x << "," << p.y;
  // The first exposure of the new window paints but erases nothing.
  ASSERT_TRUE(pump_until([] { return contains(WM_PAINT); }));
  for (const Probe& p : expected)
    EXPECT_EQ(pixel_at(probe, xw, p.x, p.y), p.rgb) << "after paint " << p.x << "," << p.y;

  // Input: buttons with client coordinates, keys with their virtual keys
  // and characters.
  seen().clear();
  send_button(probe, xw, ButtonRelease, Button3, 12, 34);
  send_key(probe, xw, XK_Return);
  send_key(probe, xw, XK_Left);
  send_key(probe, xw, XK_q);
  send_key(probe, xw, XK_5, ShiftMask);  // '%', whose code is that of the left arrow
  send_key(probe, xw, XK_comma);
  send_marker_click(probe, xw);
  ASSERT_TRUE(pump_until([] { return contains(WM_LBUTTONDOWN); }));
  const MSG* right = find_seen(WM_RBUTTONUP);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(GET_X_LPARAM(right->lParam), 12);
  EXPECT_EQ(GET_Y_LPARAM(right->lParam), 34);
  std::vector<std::pair<UINT, WPARAM>> keys;
  for (const MSG& m : seen())
    if (m.message == WM_KEYDOWN || m.message == WM_CHAR) keys.emplace_back(m.message, m.wParam);
  const std::vector<std::pair<UINT, WPARAM>> expected_keys = {
      {WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 13}, {WM_KEYDOWN, VK_LEFT}, {WM_KEYDOWN, 'Q'},
      {WM_CHAR, 'q'},          {WM_KEYDOWN, '5'},  {WM_CHAR, '%'},      {WM_KEYDOWN, 0xBC},
      {WM_CHAR, ','}};
  EXPECT_EQ(keys, expected_keys);

  // Close greyed: the close box does nothing.
  seen().clear();
  EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_GRAYED);
  send_close_box(probe, xw);
  send_marker_click(probe, xw);
  ASSERT_TRUE(pump_until([] { return contains(WM_LBUTTONDOWN); }));
  EXPECT_FALSE(contains(WM_CLOSE));
  EXPECT_TRUE(IsWindow(hwnd));

  // Close enabled: the close message comes and the window goes.
  EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_ENABLED);
  send_close_box(probe, xw);
  ASSERT_TRUE(pump_until([] { return contains(WM_CLOSE); }));
  EXPECT_FALSE(IsWindow(hwnd));
  ReleaseDC(hwnd, dc);
  DeleteObject(red);
  // The destroy request is flushed, yet the server may serve the probe first.
  EXPECT_TRUE(eventually([&] { return window_titled(probe, title) == 0; }));
  XCloseDisplay(probe);
  desktop::reset_for_tests();
}

// A window of the logging class on the X server of DISPLAY, shown.
HWND open_logged_window(const char* title, int x = 0, int y = 0, int w = 200, int h = 200) {
  desktop::reset_for_tests();
  WNDCLASSA wc{};
  wc.lpfnWndProc = logging_proc;
  wc.lpszClassName = "logwin";
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowExA(0, "logwin", title, 0, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
  ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

enum class Doing { Waiting, Drawing };

[[noreturn]] void lose_the_server_while(Doing doing, XvfbServer& server) {
  HWND hwnd = open_logged_window("lost");
  server.stop();
  MSG msg;
  if (doing == Doing::Waiting)
    for (;;) GetMessageA(&msg, nullptr, 0, 0);
  HDC dc = GetDC(hwnd);
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  for (int k = 0;; ++k) {
    RECT box{k % 100, 0, k % 100 + 50, 50};
    FillRect(dc, &box, brush);
  }
}

TEST(WinXvfbTest, LosingTheServerEndsTheProcessWithAMessageInsteadOfHanging) {
  if (!XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
  setenv("VELMOR_DISPLAY", "x11", 1);
  for (Doing doing : {Doing::Waiting, Doing::Drawing}) {
    XvfbServer server;
    ASSERT_TRUE(server.ok()) << "Xvfb did not start";
    setenv("DISPLAY", server.display().c_str(), 1);
    EXPECT_EXIT(lose_the_server_while(doing, server), ::testing::ExitedWithCode(1),
                "connection to the X server was lost")
        << (doing == Doing::Waiting ? "waiting" : "drawing");
  }
}

// Without a window manager the pointer goes where xdotool puts it, and the
// buttons are the server's own (XTest), so X's implicit grab applies.
TEST(WinXvfbTest, ARightButtonReleasedOutsideTheWindowIsNotTheWindows) {
  if (!XvfbServer::installed() || access("/usr/bin/xdotool", X_OK) != 0)
    GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbServer server;
  ASSERT_TRUE(server.ok()) << "Xvfb did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("VELMOR_DISPLAY", "x11", 1);
  // Client area 200 x 150 at (104, 127) on the screen.
  HWND hwnd = open_logged_window("buttons", 100, 100, 208, 181);
  ::Display* probe = XOpenDisplay(server.display().c_str());
  ASSERT_NE(probe, nullptr);
  ::Window xw = await_window(probe, "buttons");
  ASSERT_NE(xw, 0u);
  seen().clear();
  ASSERT_EQ(server.run("xdotool mousemove 150 150 mousedown 3 mousemove 10 10 mouseup 3 "
                       "mousemove 160 160 mousedown 3 mouseup 3"),
            0);
  ASSERT_TRUE(pump_until([] { return contains(WM_RBUTTONUP); }));
  int downs = 0;
  std::vector<LPARAM> ups;
  for (const MSG& m : seen()) {
    downs += m.message == WM_RBUTTONDOWN;
    if (m.message == WM_RBUTTONUP) ups.push_back(m.lParam);
  }
  EXPECT_EQ(downs, 2);
  ASSERT_EQ(ups.size(), 1u) << "only the release over the window";
  EXPECT_EQ(GET_X_LPARAM(ups[0]), 160 - 104);
  EXPECT_EQ(GET_Y_LPARAM(ups[0]), 160 - 127);
  DestroyWindow(hwnd);
  XCloseDisplay(probe);
  desktop::reset_for_tests();
}

// Pixels reach the screen alike through shared memory and through the
// connection, also when many puts follow each other without a pause.
TEST(WinXvfbTest, ManyPutsShowTheSurfaceWithAndWithoutSharedMemory) {
  if (!XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
  setenv("VELMOR_DISPLAY", "x11", 1);
  for (bool shared : {true, false}) {
    XvfbServer server("1280x1024x24", shared ? "" : "-extension", shared ? "" : "MIT-SHM");
    ASSERT_TRUE(server.ok()) << "Xvfb did not start";
    setenv("DISPLAY", server.display().c_str(), 1);
    HWND hwnd = open_logged_window("puts", 0, 0, 308, 231);  // client 300 x 200
    EXPECT_EQ(desktop::display_shares_memory(), shared);
    HDC dc = GetDC(hwnd);
    HBRUSH brushes[] = {CreateSolidBrush(RGB(255, 0, 0)), CreateSolidBrush(RGB(0, 0, 255))};
    for (int k = 0; k < 2000; ++k) {
      RECT box{k % 290, (k * 7) % 190, k % 290 + 10, (k * 7) % 190 + 10};
      FillRect(dc, &box, brushes[k % 2]);
    }
    ::Display* probe = XOpenDisplay(server.display().c_str());
    ASSERT_NE(probe, nullptr);
    ::Window xw = await_window(probe, "puts");
    ASSERT_NE(xw, 0u);
    XSync(probe, False);
    auto matches = [&] {
      XImage* image = XGetImage(probe, xw, 0, 0, 300, 200, AllPlanes, ZPixmap);
      if (!image) return false;
      bool same = true;
      for (int y = 0; y < 200 && same; ++y)
        for (int x = 0; x < 300 && same; ++x)
          same = (XGetPixel(image, x, y) & 0xFFFFFF) == (GetPixel(dc, x, y) == RGB(255, 0, 0)   ? 0xFF0000ul
                                                         : GetPixel(dc, x, y) == RGB(0, 0, 255) ? 0x0000FFul
                                                                                                : 0xFFFFFFul);
      XDestroyImage(image);
      return same;
    };
    EXPECT_TRUE(eventually(matches)) << (shared ? "shared memory" : "connection");
    ReleaseDC(hwnd, dc);
    for (HBRUSH b : brushes) DeleteObject(b);
    XCloseDisplay(probe);
    desktop::reset_for_tests();
  }
}

// Windows opened one after the other show their drawing alike whether they
// get a fresh shared segment or the larger one of a window closed before.
TEST(WinXvfbTest, WindowsAfterAClosedOneShowTheirDrawing) {
  if (!XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
  XvfbServer server;
  ASSERT_TRUE(server.ok()) << "Xvfb did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("VELMOR_DISPLAY", "x11", 1);
  ::Display* probe = XOpenDisplay(server.display().c_str());
  ASSERT_NE(probe, nullptr);
  desktop::reset_for_tests();
  WNDCLASSA wc{};
  wc.lpfnWndProc = logging_proc;
  wc.lpszClassName = "sizes";
  RegisterClassA(&wc);
  struct Size {
    int w, h;  // client area
  };
  for (const Size size : {Size{300, 200}, Size{120, 90}, Size{400, 250}}) {
    HWND hwnd = CreateWindowExA(0, "sizes", "sized", 0, 0, 0, size.w + 8, size.h + 31, nullptr,
                                nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    HDC dc = GetDC(hwnd);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT box{size.w - 20, size.h - 10, size.w, size.h};  // the bottom right corner
    FillRect(dc, &box, red);
    SetPixel(dc, 1, 1, RGB(0, 0, 255));
    desktop::sync_display();
    ::Window xw = await_window(probe, "sized");
    ASSERT_NE(xw, 0u);
    EXPECT_EQ(pixel_at(probe, xw, size.w - 1, size.h - 1), 0xFF0000ul) << size.w << " x " << size.h;
    EXPECT_EQ(pixel_at(probe, xw, size.w - 21, size.h - 1), 0xFFFFFFul) << size.w << " x " << size.h;
    EXPECT_EQ(pixel_at(probe, xw, 1, 1), 0x0000FFul) << size.w << " x " << size.h;
    ReleaseDC(hwnd, dc);
    DeleteObject(red);
    DestroyWindow(hwnd);
  }
  XCloseDisplay(probe);
  desktop::reset_for_tests();
}

// Drawing is collected for a moment before it is sent, but a change of the
// title made after it never reaches the server first: a program that tells
// its progress in the title shows the drawing by then.
TEST(WinXvfbTest, DrawingReachesTheScreenBeforeATitleSetAfterIt) {
  if (!XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
  XvfbServer server;
  ASSERT_TRUE(server.ok()) << "Xvfb did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("VELMOR_DISPLAY", "x11", 1);
  HWND hwnd = open_logged_window("drawing", 0, 0, 308, 231);  // client 300 x 200
  ::Display* probe = XOpenDisplay(server.display().c_str());
  ASSERT_NE(probe, nullptr);
  ::Window xw = await_window(probe, "drawing");
  ASSERT_NE(xw, 0u);
  HDC dc = GetDC(hwnd);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  for (int k = 0; k < 200; ++k) {
    RECT box{k, k % 190, k + 10, k % 190 + 10};
    FillRect(dc, &box, red);
  }
  SetWindowTextA(hwnd, "drawn");
  ASSERT_TRUE(eventually([&] { return window_titled(probe, "drawn") == xw; }));
  // The server handled the title, so it handled every put before it.
  EXPECT_EQ(pixel_at(probe, xw, 208, 199 % 190 + 9), 0xFF0000ul) << "the last box";
  ReleaseDC(hwnd, dc);
  DeleteObject(red);
  XCloseDisplay(probe);
  desktop::reset_for_tests();
}

int host_error_code = 0;
int host_errors(::Display*, XErrorEvent* e) {
  host_error_code = e->error_code;
  return 0;
}
int host_lost(::Display*) {
  std::fprintf(stderr, "the host's own handler\n");
  std::_Exit(7);
}

// Provokes an error on the host's connection, then loses its server.
[[noreturn]] void use_xlib_beside_the_library(XvfbServer& host_server,
                                              const std::string& library_display) {
  XSetErrorHandler(host_errors);
  XSetIOErrorHandler(host_lost);
  ::Display* host = XOpenDisplay(host_server.display().c_str());
  setenv("DISPLAY", library_display.c_str(), 1);
  open_logged_window("library");
  XMapWindow(host, 0x7FFFFFF);  // no such window
  XSync(host, False);
  if (host_error_code != BadWindow) std::_Exit(3);
  host_server.stop();
  XSync(host, False);
  std::_Exit(4);
}

// A host program that uses Xlib itself keeps its handlers for its own
// connections: the library handles only the errors of its connection.
TEST(WinXvfbTest, ErrorsOfAHostsOwnConnectionReachTheHostsHandlers) {
  if (!XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
  XvfbServer host_server;
  XvfbServer library_server;
  ASSERT_TRUE(host_server.ok() && library_server.ok()) << "Xvfb did not start";
  setenv("VELMOR_DISPLAY", "x11", 1);
  EXPECT_EXIT(use_xlib_beside_the_library(host_server, library_server.display()),
      ::testing::ExitedWithCode(7), "the host's own handler");
}

}  // namespace
}  // namespace velmor::win
