// Which display the layer takes from VELMOR_DISPLAY and DISPLAY.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/desktop.h"

namespace velmor::win::desktop {
namespace {

// Each test sets the environment first and then calls reset_for_tests(), so that the next
// display_kind() decides afresh from the new values. The outcome is either the off-screen desktop
// or, when X11 is demanded by name, the end of the process.
TEST(WinDisplayChoiceTest, WithoutAReachableDisplayTheDesktopIsOffscreen) {
  struct Case {
    const char* velmor_display;  // null: unset
    const char* display;
  };
  // The first row pairs headless with a DISPLAY value, so the explicit choice has to win.
  const Case cases[] = {{"headless", ":0"}, {nullptr, nullptr}, {nullptr, ""}, {nullptr, ":9999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display ? c.display : "(unset)");
    if (c.velmor_display) setenv("VELMOR_DISPLAY", c.velmor_display, 1); else unsetenv("VELMOR_DISPLAY");
    if (c.display) setenv("DISPLAY", c.display, 1); else unsetenv("DISPLAY");
    reset_for_tests();
    EXPECT_EQ(display_kind(), DisplayKind::Offscreen);
  }
  reset_for_tests();
}

TEST(WinDisplayChoiceTest, ForcedX11ThatCannotOpenEndsTheProcessClearly) {
  // The statement runs in a child process, so its settings do not leak into later tests.
  EXPECT_EXIT(
      {
        setenv("VELMOR_DISPLAY", "x11", 1);
        setenv("DISPLAY", ":9999", 1);
        reset_for_tests();
        display_kind();
      },
      ::testing::ExitedWithCode(1), "VELMOR_DISPLAY=x11 but the X display \":9999\" cannot be opened");
}

// A server that takes connections and never answers them, as a stopped or
// hung X server does: a listening socket on the TCP port of a free display
// number, which nobody accepts from. Its display name, or "" when no port
// was free.
std::string silent_display(int* fd) {
  for (int n = 100; n < 200; ++n) {
    *fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(*fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(*fd, 4) == 0)
      return "127.0.0.1:" + std::to_string(n);
    close(*fd);
  }
  return "";
}

TEST(WinDisplayChoiceTest, AServerThatNeverAnswersIsUnreachableInsteadOfAHang) {
  int fd = -1;
  const std::string name = silent_display(&fd);
  ASSERT_FALSE(name.empty()) << "no free display port";
  EXPECT_EXIT(
      {
        alarm(60);  // a hang ends the case instead of the run
        unsetenv("VELMOR_DISPLAY");
        setenv("DISPLAY", name.c_str(), 1);
        reset_for_tests();
        std::exit(display_kind() == DisplayKind::Offscreen ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "the X display \"" + name + "\" cannot be reached");
  close(fd);
}

}  // namespace
}  // namespace velmor::win::desktop
