// Picks the display: VELMOR_DISPLAY=headless forces the off-screen desktop,
// VELMOR_DISPLAY=x11 forces X11 (and ends the process when it cannot open),
// otherwise X11 when DISPLAY is set and reachable, else off-screen. Any other
// VELMOR_DISPLAY value is named and ignored.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display/display.h"

namespace velmor::win::detail {

namespace {

// Where the pictures of off-screen windows go, for the notes below.
const char* snapshot_note() {
  const char* file = std::getenv("VELMOR_SNAPSHOT");
  return file != nullptr && *file != '\0' ? file : nullptr;
}

// Written into a buffer of the caller's: the note must not need memory.
const char* unreachable_note(char* note, std::size_t size, const char* name) {
  const char* file = snapshot_note();
  if (file != nullptr) {
    std::snprintf(note, size,
                  "velmor: the X display \"%s\" cannot be reached; windows are drawn off-screen "
                  "and their picture goes to %s",
                  name, file);
  } else {
    std::snprintf(note, size,
                  "velmor: the X display \"%s\" cannot be reached; windows are drawn off-screen "
                  "and shown nowhere (VELMOR_SNAPSHOT=FILE.png keeps their picture)",
                  name);
  }
  return note;
}

}  // namespace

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
  if (choice && *choice) {
    std::fprintf(stderr,
                 "velmor: VELMOR_DISPLAY=\"%s\" is not a display choice (x11 or headless); "
                 "it is ignored\n",
                 choice);
  }
  const char* name = std::getenv("DISPLAY");
  if (name && *name) {
    if (auto x11 = make_x11_display()) return x11;
    char note[1024];
    return make_offscreen_display(config, unreachable_note(note, sizeof note, name));
  }
  return make_offscreen_display(config);
}

}  // namespace velmor::win::detail
