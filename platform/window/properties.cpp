// What a window shows and reports: visibility, title, client rectangle, the
// system metrics of its frame and the desktop.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/detail/fail_safe.h"
#include "platform/window/layer.h"

namespace velmor::win {
using namespace detail;

BOOL ShowWindow(HWND hwnd, int command) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    WindowPtr w = find_window_locked(st, hwnd);
    if (!w) return FALSE;
    bool was_visible = w->visible;
    bool show = command != SW_HIDE;
    if (show != was_visible) {
      w->visible = show;
      // What was drawn reaches the screen before the change that follows it.
      flush_puts_locked(st);
      display_locked(st).set_visible(hwnd, show);
      // A window that appears shows what was drawn before, and gets painted.
      if (show) {
        const RECT client{0, 0, w->client_w, w->client_h};
        show_area_locked(st, *w, client);
        invalidate_locked(st, *w, client);
      }
    }
    return was_visible ? TRUE : FALSE;
  });
}

BOOL SetForegroundWindow(HWND hwnd) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    if (!find_window_locked(st, hwnd)) return FALSE;
    flush_puts_locked(st);
    display_locked(st).raise(hwnd);
    return TRUE;
  });
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    WindowPtr w = find_window_locked(st, hwnd);
    if (!w) return FALSE;
    w->title = text ? text : "";
    // A title that tells the program's progress never shows ahead of the
    // drawing done before it.
    flush_puts_locked(st);
    display_locked(st).set_title(hwnd, w->title);
    return TRUE;
  });
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  WindowPtr w = find_window_locked(st, hwnd);
  if (!w) {
    buffer[0] = '\0';
    return 0;
  }
  std::size_t n = std::min(w->title.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, w->title.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    if (!rect) return FALSE;
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    WindowPtr w = find_window_locked(st, hwnd);
    if (!w) return FALSE;
    *rect = RECT{0, 0, w->client_w, w->client_h};
    return TRUE;
  });
}

int GetSystemMetrics(int index) {
  return fail_safe<int>(0, [&]() -> int {
    switch (index) {
      case SM_CYCAPTION:
        return kCaptionHeight;
      case SM_CXFRAME:
        return kFrameWidth;
      case SM_CYFRAME:
        return kFrameHeight;
      case SM_CXSCREEN:
        return desktop_width();
      case SM_CYSCREEN:
        return desktop_height();
      default:
        return 0;
    }
  });
}

// ------------------------------------------------------------ system menu
HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  return fail_safe<HMENU>(nullptr, [&]() -> HMENU {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    WindowPtr w = find_window_locked(st, hwnd);
    if (!w) return nullptr;
    if (revert) {  // back to the default menu; no handle is returned
      w->close_state = MF_ENABLED;
      return nullptr;
    }
    return w->system_menu;
  });
}

// Returns the previous state of the item, or -1 when the menu or item does
// not exist. The system menu offers Close only.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  return fail_safe<BOOL>(-1, [&]() -> BOOL {
    constexpr UINT kByPosition = 0x0400;
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    const auto* object = lookup<MenuObject>(menu, Kind::Menu);
    if (!object || item != SC_CLOSE || (flags & kByPosition)) return -1;
    WindowPtr w = find_window_locked(st, object->window);
    if (!w) return -1;
    const UINT previous = w->close_state;
    const UINT state = flags & (MF_GRAYED | MF_DISABLED);
    // Close requests that came while Close was greyed are dropped, also the
    // ones the display still holds: it is read before Close is enabled.
    if ((previous & (MF_GRAYED | MF_DISABLED)) && state == MF_ENABLED)
      pump_all_of_display_locked(st);
    // A window whose display window was destroyed closes once it may.
    if (w->display_lost && (previous & (MF_GRAYED | MF_DISABLED)) && state == MF_ENABLED)
      post_locked(st, w->thread, make_message(w.get(), WM_CLOSE, 0, 0));
    w->close_state = state;
    return static_cast<BOOL>(previous);
  });
}

// ----------------------------------------------------------- the rest
int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT) {
  return fail_safe<int>(0, [&]() -> int {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "Error", text ? text : "");
    std::fflush(stderr);
    return 1;  // IDOK
  });
}

namespace {
struct Resource {
  int unused = 0;
};
}  // namespace

HICON LoadIconA(HINSTANCE, std::uintptr_t) {
  return fail_safe<HICON>(nullptr, [&]() -> HICON {
    static Resource icon;
    static HICON handle = static_cast<HICON>(handle_create(Kind::Icon, &icon));
    return handle;
  });
}

HCURSOR LoadCursorA(HINSTANCE, std::uintptr_t) {
  return fail_safe<HCURSOR>(nullptr, [&]() -> HCURSOR {
    static Resource cursor;
    static HCURSOR handle = static_cast<HCURSOR>(handle_create(Kind::Cursor, &cursor));
    return handle;
  });
}

}  // namespace velmor::win
