// Which display the layer takes from VELMOR_DISPLAY and DISPLAY.
#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
}  // namespace velmor::win::desktop
