// Opens the library's window once per benchmark program on the off-screen
// desktop: 800 x 600 pixels, white background, in the given store mode.
#pragma once

#include <cstdlib>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "platform/desktop.h"
#include "velmor.h"

inline VelState* open_offscreen_window(const char* store_mode) {
  static VelState* s = [store_mode] {
    setenv("VELMOR_DISPLAY", "headless", 1);
    velmor::win::desktop::configure_offscreen(1920, 1080, 32);
    metafl("xwin");
    window(0, 0, 800, 600);
    scrmod("reverse");
    x11mod(store_mode);
    velini();
    return qqgglb();
  }();
  return s;
}
