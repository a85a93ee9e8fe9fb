// Opens a window of the window device on the off-screen desktop and reads its
// pixels back.
#pragma once

#include <gtest/gtest.h>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"
#include "platform/desktop.h"
#include "platform/win.h"

namespace win = velmor::win;

inline constexpr int kStore = 0;
inline constexpr int kNoStore = 1;
inline constexpr int kPixmap = 3;
inline constexpr int kReverse = 2;  // white background

struct Opened {
  int x, y, w, h;
  int depth;
  int usable_w, usable_h;
};

class WindowTest : public ::testing::Test {
 protected:
  VelState* s = nullptr;
  Opened out{};
  bool configured = false;  // the off-screen desktop is set up already
  double page_w = 2969.0;   // page size in plot units as the window sees it
  double page_h = 2099.0;

  // A window of the given geometry (win_mode 1) or the default one
  // (win_mode 0) on a 1920 x 1080 desktop of `bits` colour bits.
  void open(int bits, int x11mod, int win_mode = 1, int w = 120, int h = 90, int device = 72) {
    if (!configured) {
      ASSERT_TRUE(win::desktop::configure_offscreen(1920, 1080, bits));
    }
    configured = true;
    int status = 0;
    s = qqsglb(0, &status);
    ASSERT_NE(s, nullptr);
    out = Opened{50, 50, w, h, 0, 0, 0};
    qqwini(s, device, page_w, page_h, win_mode, &out.x, &out.y, &out.w, &out.h, &out.depth, 0,
           &out.usable_w, &out.usable_h, x11mod, kReverse);
  }

  WindowData* d() { return s->window.win_state->data; }
  WindowGlobals* g() { return s->window.win_state; }

  // The pixel as 0x00BBGGRR, from the drawing surface.
  win::COLORREF pixel(int x, int y) { return win::GetPixel(d()->dc, x, y); }

  // Number of pixels in the rectangle that differ from the background.
  int marked(int x0, int y0, int x1, int y1, win::COLORREF background) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pixel(x, y) != background;
    return n;
  }

  std::string title(win::HWND hwnd) {
    char text[128] = {};
    win::GetWindowTextA(hwnd, text, sizeof text);
    return text;
  }
};

// A colour table of 256 distinct entries 0x00RRGGBB.
inline void distinct_table(std::int32_t table[256]) {
  for (int i = 0; i < 256; ++i) table[i] = (i << 16) | ((255 - i) << 8) | ((i * 7) & 0xFF);
}

// The colour reference 0x00BBGGRR of a table entry 0x00RRGGBB.
inline win::COLORREF ref_of(std::int32_t entry) {
  return win::RGB(static_cast<win::BYTE>(entry >> 16), static_cast<win::BYTE>(entry >> 8),
                  static_cast<win::BYTE>(entry));
}
