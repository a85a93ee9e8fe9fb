// The test program in a real X11 window: it opens the 800 x 600 window at the
// requested place, shows the waiting title, and ends when the right mouse
// button is released over the window.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "support/xvfb.h"

namespace {

std::string read_all(std::FILE* f) {
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
  return out;
}

// Output of a shell command run against the server.
std::string capture(const XvfbServer& server, const std::string& command) {
  std::string line = "DISPLAY=" + server.display() + " " + command + " 2>/dev/null";
  std::FILE* p = popen(line.c_str(), "r");
  if (!p) return "";
  std::string out = read_all(p);
  pclose(p);
  return out;
}

// The id of the window whose title is exactly `title`, waiting up to 20 s.
std::string wait_for_window(const XvfbServer& server, const std::string& title) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    std::string id = capture(server, "xdotool search --name '^" + title + "$'");
    if (!id.empty()) return id.substr(0, id.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return "";
}

}  // namespace

TEST(TestPlotX11, ShowsItsWindowAndEndsOnTheRightButton) {
  if (!XvfbServer::installed() || access("/usr/bin/xdotool", X_OK) != 0)
    GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbServer server;
  ASSERT_TRUE(server.ok());

  const std::string command = "DISPLAY=" + server.display() + " VELMOR_DISPLAY=x11 " +
                              std::string(VELMOR_TEST_BIN_DIR) + "/velmor-testplot";
  std::FILE* program = popen(command.c_str(), "r");
  ASSERT_NE(program, nullptr);

  const std::string id = wait_for_window(server, "VELMOR 1 / Click MB2 to continue \\.\\.\\.");
  ASSERT_FALSE(id.empty()) << "no waiting window appeared";

  // The client area is one pixel short of the window size in each direction,
  // as on Windows; its top left corner is at the requested place.
  const std::string info = capture(server, "xwininfo -id " + id);
  EXPECT_NE(info.find("Width: 799"), std::string::npos) << info;
  EXPECT_NE(info.find("Height: 599"), std::string::npos) << info;
  EXPECT_NE(info.find("Absolute upper-left X:  50"), std::string::npos) << info;

  // White background: reverse screen mode.
  const std::string pixel =
      capture(server, "import -window " + id + " -crop 1x1+400+590 txt:- | tail -n 1");
  EXPECT_NE(pixel.find("#FFFFFF"), std::string::npos) << pixel;

  // The left button does not end the wait; the right button does.
  server.run("xdotool mousemove --window " + id + " 400 300 click 1");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(wait_for_window(server, "VELMOR 1 / Click MB2 to continue \\.\\.\\.").empty());
  server.run("xdotool mousemove --window " + id + " 400 300 click 3");

  const std::string out = read_all(program);
  const int status = pclose(program);
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("END OF VELMOR / VERSION 10.0"), std::string::npos) << out;
}
