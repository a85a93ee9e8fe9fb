// The finish of a plot: show the picture, tell the user how to go on, and
// pump window messages until the windows are dismissed.
#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

// The mode is the last decimal digit of the code given to qqwfin, and the digits before it are a
// key choice or a delay. Code 25 gives mode 5 with key choice 2, so the title asks for ESC. Code
// 50004 gives mode 4 with 5000 ms, shown as 5 seconds.
constexpr int kModeKeepOpen = 2;
constexpr int kModeCloseAtOnce = 3;
constexpr int kModeDelay = 4;
constexpr int kModeKeysOnly = 5;

void set_finish_title(const WindowData* d, int delay_ms) {
  const int n = d->current + 1;
  const int mode = d->finish_state;
  const bool keys_only = mode == kModeKeysOnly;
  const char* format = "VELMOR %d / Click MB2 to continue ...";
  if (mode == kModeKeepOpen) {
    format = "VELMOR %d";
  } else if (mode == kModeDelay) {
    format = "VELMOR %d / Delay time %d seconds";
  } else if (d->finish_keys == 1) {
    format = keys_only ? "VELMOR %d / Press RETURN to continue ..."
                       : "VELMOR %d / Click MB2 or RETURN to continue ...";
  } else if (d->finish_keys == 2) {
    format = keys_only ? "VELMOR %d / Press ESC to continue ..."
                       : "VELMOR %d / Click MB2 or ESC to continue ...";
  } else if (keys_only) {
    format = "VELMOR %d";
  }
  // Formats with one %d ignore the extra argument. Seconds are truncated, so 1500 ms reads as 1.
  qqwtitle(d->hwnd, format, n, delay_ms / 1000);
}

void pump_until_quit() {
  win::MSG msg{};
  // GetMessageA gives 0 for the quit message and -1 for an error; testing for more than 0 ends the
  // loop on both.
  while (win::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
}

}  // namespace

void qqwfin(VelState* s, int code) {
  WindowGlobals* g = qqwglobals(s);
  WindowData* d = g != nullptr ? g->data : nullptr;
  if (d == nullptr || !qqwisopen(d, d->device_window - 1)) return;

  d->finish_state = static_cast<std::uint8_t>(code % 10);
  int delay_ms = 0;
  if (d->finish_state != kModeDelay) {
    d->finish_keys = static_cast<std::uint8_t>(code / 10);
  } else {
    delay_ms = code / 10;
  }

  // The move draws the pending polyline and marks the pen as only moved, so no stray dot appears
  // at (0, 0).
  qqwdrw(s, 0, 0, 3);
  qqwdrw(s, 0, 0, kPenFlush);
  if (d->store_mode != 1 && !qqwblit(d, d->current)) qqwlost(s);

  if (d->current != d->device_window - 1) qqwsel(s, d->device_window);
  qqsclbut(g, 1);
  set_finish_title(d, delay_ms);
  d->create_pending = 0;

  if (d->finish_state == kModeKeepOpen) {
    for (std::uint8_t& state : d->window_state)
      if (state != kWindowClosed) state = kWindowKept;
    d->finish_state = kFinishIdle;
    return;
  }

  // Set before the closes below, because destroying the current window is what ends a wait in
  // progress.
  d->waiting = 1;
  if (d->finish_state == kModeCloseAtOnce || d->shown == 0) {
    qqwwcls(g);
  } else if (d->finish_state == kModeDelay) {
    win::Sleep(static_cast<win::DWORD>(delay_ms));
    qqwwcls(g);
  }
  pump_until_quit();
  d->waiting = 0;
  d->finish_state = kFinishIdle;
}
