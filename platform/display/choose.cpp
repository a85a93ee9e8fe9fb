// Picks the display: VELMOR_DISPLAY=headless forces the off-screen desktop,
// VELMOR_DISPLAY=x11 forces X11 (and ends the process when it cannot open),
// otherwise X11 when DISPLAY is set and reachable, else off-screen.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display/display.h"

namespace velmor::win::detail {

std::unique_ptr<Display> open_display(const OffscreenConfig& config) {
  const char* choice = std::getenv("VELMOR_DISPLAY");
  if (choice && std::strcmp(choice, "headless") == 0) return make_offscreen_display(config);
  if (choice && std::strcmp(choice, "x11") == 0) {
    if (auto x11 = make_x11_display()) return x11;
    const char* name = std::getenv("DISPLAY");
    std::fprintf(stderr, "velmor: VELMOR_DISPLAY=x11 but the X display \"%s\" cannot be opened\n",
                 name ? name : "");
    std::exit(1);
  }
  const char* name = std::getenv("DISPLAY");
  if (name && *name) {
    if (auto x11 = make_x11_display()) return x11;
  }
  return make_offscreen_display(config);
}

}  // namespace velmor::win::detail
