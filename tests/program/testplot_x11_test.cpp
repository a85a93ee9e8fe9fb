// The test program in a real X11 window under a private Xvfb: the titles while
// it draws and while it waits, the window's place and size, its picture
// against the off-screen picture of a headless run, and the two ways the
// wait ends (the right mouse button and the close box) with the protocol
// box printed once the window is gone.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/png_picture.h"
#include "support/xvfb.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "support/x11_probe.h"

namespace {

constexpr const char* kWorking = "VELMOR 1 / Working";
constexpr const char* kWaiting = "VELMOR 1 / Click MB2 to continue ...";
constexpr const char* kProtocol = "END OF VELMOR / VERSION 10.0";

const std::string kProgram = std::string(VELMOR_TEST_BIN_DIR) + "/velmor-testplot";

Picture window_picture(::Display* dpy, ::Window w, int width, int height) {
  Picture out;
  XImage* image = XGetImage(dpy, w, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return out;
  out.width = width;
  out.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      out.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
  XDestroyImage(image);
  return out;
}

// The program's standard output, read line by line as it comes.
class ProgramRun {
 public:
  explicit ProgramRun(const std::string& command) : pipe_(popen(command.c_str(), "r")) {}
  ~ProgramRun() {
    if (pipe_) pclose(pipe_);
  }
  bool started() const { return pipe_ != nullptr; }
  // Reads until a line holds `text` (true) or the output ends (false).
  bool read_until(const std::string& text) {
    char line[512];
    while (std::fgets(line, sizeof line, pipe_)) {
      output_ += line;
      if (std::strstr(line, text.c_str())) return true;
    }
    return false;
  }
  // Reads the rest and returns the exit status.
  int finish() {
    read_until("\x01 never printed");
    const int status = pclose(pipe_);
    pipe_ = nullptr;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& output() const { return output_; }

 private:
  std::FILE* pipe_;
  std::string output_;
};

class TestPlotX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbServer::installed() || access("/usr/bin/xdotool", X_OK) != 0)
      GTEST_SKIP() << "Xvfb or xdotool is not installed";
    server_ = std::make_unique<XvfbServer>();
    ASSERT_TRUE(server_->ok()) << "Xvfb did not start";
    probe_ = XOpenDisplay(server_->display().c_str());
    ASSERT_NE(probe_, nullptr);
  }
  void TearDown() override {
    if (probe_) XCloseDisplay(probe_);
  }

  std::string x11_command() const {
    return "DISPLAY=" + server_->display() + " VELMOR_DISPLAY=x11 " + kProgram;
  }

  // Waits for the program's window with that title; 0 when none comes.
  ::Window wait_for(const char* title) { return await_window(probe_, title); }

  // Waits for the window to leave the server: the program's flushed destroy
  // request may still be unread when the probe's own request is served.
  bool goes_away(::Window w) {
    return eventually([&] { return !exists(w); });
  }

  bool exists(::Window w) {
    XSync(probe_, False);
    ::Window root, parent, *children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(probe_, DefaultRootWindow(probe_), &root, &parent, &children, &count))
      for (unsigned i = 0; i < count; ++i) found = found || children[i] == w;
    if (children) XFree(children);
    return found;
  }

  void click(::Window w, int button) {
    server_->run("xdotool mousemove --window " + std::to_string(w) + " 400 300 click " +
                 std::to_string(button));
  }

  std::unique_ptr<XvfbServer> server_;
  ::Display* probe_ = nullptr;
};

TEST_F(TestPlotX11, DrawsTheOffscreenPictureAndEndsOnTheRightButtonOnly) {
  const std::string reference_path =
      (std::filesystem::temp_directory_path() / ("velmor_testplot_" + std::to_string(getpid()) + ".png"))
          .string();
  const std::string headless =
      "VELMOR_DISPLAY=headless VELMOR_SNAPSHOT=" + reference_path + " " + kProgram + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(headless.c_str()), 0);
  Picture reference;
  ASSERT_TRUE(read_png(reference_path, reference));
  std::filesystem::remove(reference_path);

  ProgramRun run(x11_command());
  ASSERT_TRUE(run.started());
  EXPECT_NE(wait_for(kWorking), 0u) << "no window titled " << kWorking << " while drawing";
  const ::Window w = wait_for(kWaiting);
  ASSERT_NE(w, 0u) << "no window titled " << kWaiting;

  // The client area is one pixel short of the window size in each
  // direction, its top left corner at the requested place.
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(probe_, w, &attributes));
  EXPECT_EQ(attributes.width, 799);
  EXPECT_EQ(attributes.height, 599);
  EXPECT_EQ(attributes.x, 50);
  EXPECT_EQ(attributes.y, 51);

  const Picture shown = window_picture(probe_, w, 799, 599);
  ASSERT_EQ(reference.width, 799);
  ASSERT_EQ(reference.height, 599);
  ASSERT_EQ(shown.pixels.size(), reference.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) differing += shown.pixels[i] != reference.pixels[i];
  EXPECT_EQ(differing, 0) << "pixels of the window that differ from the off-screen picture";

  click(w, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(window_titled(probe_, kWaiting), w) << "a left click ends nothing";

  click(w, 3);
  ASSERT_TRUE(run.read_until(kProtocol)) << run.output();
  EXPECT_TRUE(goes_away(w)) << "the window stays after the protocol box";
  EXPECT_EQ(run.finish(), 0) << run.output();
}

TEST_F(TestPlotX11, TheCloseBoxEndsTheWait) {
  ProgramRun run(x11_command());
  ASSERT_TRUE(run.started());
  const ::Window w = wait_for(kWaiting);
  ASSERT_NE(w, 0u) << "no window titled " << kWaiting;
  send_close_box(probe_, w);
  ASSERT_TRUE(run.read_until(kProtocol)) << run.output();
  EXPECT_TRUE(goes_away(w));
  EXPECT_EQ(run.finish(), 0) << run.output();
}

// A batch job with a display: VELMOR_NOWAIT ends the final wait by itself.
TEST_F(TestPlotX11, TheNoWaitVariableEndsTheRunWithoutTheUser) {
  ProgramRun run("DISPLAY=" + server_->display() + " VELMOR_NOWAIT=1 timeout " +
                 std::to_string(kPatienceSeconds) + " " + kProgram);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.read_until(kProtocol)) << run.output();
  EXPECT_EQ(window_titled(probe_, kWaiting), 0u) << "the window waited for the user";
  EXPECT_EQ(run.finish(), 0) << run.output();
}

}  // namespace
