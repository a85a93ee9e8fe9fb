// The window device in a real X11 window: what a program draws in no-store
// mode is on the screen while it works, also under a window manager that maps
// windows late; a window destroyed by another client ends the wait, and a
// close request sent while the program draws is not acted on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"
#include "tests/support/delayed_map_wm.h"
#include "tests/support/xvfb.h"
#include "velmor.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/support/x11_probe.h"

namespace {

constexpr int kRed = 0x010000FF;
constexpr int kLines = 20;

// Red pixels of the window on the screen; none while it is not mapped.
int red_pixels(::Display* dpy, ::Window w, int width, int height) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(dpy, w, &attributes) || attributes.map_state != IsViewable) return 0;
  XImage* image = XGetImage(dpy, w, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return -1;
  int n = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) n += (XGetPixel(image, x, y) & 0xFFFFFF) == 0xFF0000;
  XDestroyImage(image);
  return n;
}

class X11Window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
    server = std::make_unique<XvfbServer>();
    ASSERT_TRUE(server->ok()) << "Xvfb did not start";
    setenv("DISPLAY", server->display().c_str(), 1);
    setenv("VELMOR_DISPLAY", "x11", 1);
    alarm(60);  // a wait that never ends fails the test instead of hanging it
  }

  // Opens the library's 200 x 150 no-store window and draws 20 red lines of
  // 100 pixels, without handling any message.
  VelState* open_and_draw() {
    metafl("xwin");
    x11mod("nostore");
    scrmod("reverse");
    window(50, 50, 200, 150);
    velini();
    VelState* s = qqgglb();
    qqwclr(s, kRed);
    for (int k = 0; k < kLines; ++k) {
      qqwdrw(s, 10, 10 + 5 * k, 3);
      qqwdrw(s, 109, 10 + 5 * k, 2);
    }
    qqwdrw(s, 0, 0, kPenFlush);
    return s;
  }

  std::unique_ptr<XvfbServer> server;
};

TEST_F(X11Window, DrawingRightAfterVeliniIsOnTheScreenUnderALateMappingManager) {
  DelayedMapWm manager(server->display(), 20);
  ASSERT_TRUE(manager.ok());
  open_and_draw();
  ::Display* probe = XOpenDisplay(server->display().c_str());
  ASSERT_NE(probe, nullptr);
  const ::Window w = await_window(probe, "VELMOR 1 / Working");
  ASSERT_NE(w, 0u);
  EXPECT_TRUE(eventually([&] { return red_pixels(probe, w, 199, 149) == kLines * 100; }))
      << red_pixels(probe, w, 199, 149) << " red pixels while the program works";
  XCloseDisplay(probe);
}

TEST_F(X11Window, AWindowDestroyedByAnotherClientEndsTheWait) {
  ::testing::internal::CaptureStderr();
  VelState* s = open_and_draw();
  ::Display* probe = XOpenDisplay(server->display().c_str());
  ASSERT_NE(probe, nullptr);
  const ::Window w = await_window(probe, "VELMOR 1 / Working");
  ASSERT_NE(w, 0u);
  XDestroyWindow(probe, w);
  XSync(probe, False);
  // Drawing goes on into the lost window until the program finishes.
  for (int k = 0; k < 100; ++k) {
    qqwdrw(s, 10, k, 3);
    qqwdrw(s, 100, k, 2);
    sendbf();
  }
  velfin();
  EXPECT_EQ(s->window.win_state->data->hwnd, nullptr);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors.find("X error"), std::string::npos) << errors;
  XCloseDisplay(probe);
}

// What a window manager's close button sends (WM_DELETE_WINDOW) while the
// title says "Working" reaches a greyed Close: the final wait still waits,
// and only the right button ends it.
TEST_F(X11Window, ACloseRequestWhileDrawingIsDroppedAndTheWaitStillWaits) {
  if (access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not installed";
  VelState* s = open_and_draw();
  ::Display* probe = XOpenDisplay(server->display().c_str());
  ASSERT_NE(probe, nullptr);
  const ::Window w = await_window(probe, "VELMOR 1 / Working");
  ASSERT_NE(w, 0u);
  send_close_box(probe, w);
  XCloseDisplay(probe);
  qqwdrw(s, 10, 140, 3);
  qqwdrw(s, 100, 140, 2);
  qqwdrw(s, 0, 0, kPenFlush);

  std::atomic<bool> clicked{false};
  std::thread user([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    clicked = true;
    server->run("xdotool mousemove --window " + std::to_string(w) + " 100 75 click 3");
  });
  velfin();
  const bool waited = clicked;
  user.join();
  EXPECT_TRUE(waited) << "the wait ended before the right button";
  EXPECT_EQ(s->window.win_state->data->hwnd, nullptr);
}

// A program that closed standard input and output: the connection to the
// server must not take their numbers, or the warnings printed on standard
// output would go into the X protocol stream and hang the next reply.
TEST_F(X11Window, AProgramWithoutStandardStreamsKeepsItsMessagesOutOfTheConnection) {
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(20);  // a hung connection ends the child with SIGALRM
    close(0);
    close(1);
    open_and_draw();
    finmod("nowait");
    for (int k = 0; k < 20; ++k) height(-5);
    velfin();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "");
}

}  // namespace
