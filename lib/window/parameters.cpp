// Reading and setting single window parameters.
#include <cstdint>

#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

namespace {

constexpr int kCodeWindow = 0;
constexpr int kCodeCallbackLanguage = 31;

int read_parameter(const WindowData* d, int code, int* value) {
  int result = -1;
  if (code == kCodeWindow && d != nullptr) {
    // Handles are small table values, so they fit the caller's integer.
    result = static_cast<int>(reinterpret_cast<std::intptr_t>(d->hwnd));
  }
  if (value != nullptr) *value = result;
  return result;
}

void set_parameter(WindowGlobals* g, int code, int value) {
  switch (code) {
    case kCodeWindow: break;  // drawing goes to the library's own window
    case 11: g->clip_left = value; break;
    case 12: g->clip_top = value; break;
    case 13: g->clip_right = value; break;
    case 14: g->clip_bottom = value; break;
    case kCodeCallbackLanguage: g->callback_language = static_cast<std::uint8_t>(value); break;
    default: break;  // features the device does not offer
  }
}

}  // namespace

int qqwwid(VelState* s, int code, int* value, int set) {
  WindowGlobals* g = qqwglobals(s);
  if (set == 0) return read_parameter(g != nullptr ? g->data : nullptr, code, value);
  if (g != nullptr && value != nullptr) set_parameter(g, code, *value);
  return 0;
}

void qqwext(VelState* s, int code, int value) {
  qqwwid(s, code, &value, 1);
  if (code < 2 && s != nullptr) s->core.widget_mode = code;
}
