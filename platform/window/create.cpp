// Creating and destroying windows. The create message reaches the window
// procedure before CreateWindowExA returns, the destroy message before the
// handle becomes invalid.
#include <algorithm>
#include <climits>
#include <new>

#include "platform/detail/fail_safe.h"
#include "platform/window/layer.h"

namespace velmor::win {
using namespace detail;

namespace {

inline constexpr DWORD kVisibleStyle = 0x10000000;  // WS_VISIBLE

int clamp_to_int(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

long long largest_client_side(int desktop_side) {
  return std::clamp(desktop_side, 1, kMaxClientSide);
}

// Outer frame to client area: the frame metrics are taken off each side and
// the caption off the top.
void place_client(WindowObject& w, const Display& display, int x, int y, int width, int height,
                  std::uint64_t serial) {
  if (x == CW_USEDEFAULT) {
    int step = static_cast<int>(serial % 8) * 32;
    x = 64 + step;
    y = 64 + step;
  }
  if (width == CW_USEDEFAULT) {
    width = display.width() * 3 / 4;
    height = display.height() * 3 / 4;
  }
  // An overlapped window grows no larger than its largest tracking size,
  // which gives it at most the desktop's size as client area.
  long long cw = static_cast<long long>(width) - 2 * kFrameWidth;
  long long ch = static_cast<long long>(height) - kCaptionHeight - 2 * kFrameHeight;
  w.client_w = static_cast<int>(std::clamp<long long>(cw, 1, largest_client_side(display.width())));
  w.client_h = static_cast<int>(std::clamp<long long>(ch, 1, largest_client_side(display.height())));
  w.client_x = clamp_to_int(static_cast<long long>(x) + kFrameWidth);
  w.client_y = clamp_to_int(static_cast<long long>(y) + kCaptionHeight + kFrameHeight);
}

// A thread that has ended receives no more messages: its queue is forgotten,
// so that threads coming and going leave nothing behind.
void forget_queue(void*) {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  st.queues.erase(GetCurrentThreadId());
}

DWORD queue_owner_index() {
  static const DWORD index = FlsAlloc(forget_queue);
  return index;
}

// Builds the window and its display window; null when the class is unknown
// or the surface or display window cannot be had.
WindowPtr build_window(LPCSTR class_name, LPCSTR title, int x, int y, int width, int height) {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  auto cls = st.classes.find(lower_case(class_name));
  if (cls == st.classes.end()) return nullptr;
  Display& display = display_locked(st);

  auto w = std::make_shared<WindowObject>();
  w->thread = GetCurrentThreadId();
  w->proc = cls->second.proc;
  w->class_key = cls->first;
  w->title = title ? title : "";
  w->background = cls->second.background;
  w->serial = st.next_serial++;
  place_client(*w, display, x, y, width, height, w->serial);
  // Everything that needs memory is had before the window is registered, so
  // that running out of it leaves the tables as they were.
  w->surface = std::make_shared<Surface>(w->client_w, w->client_h, w->background);
  w->menu_object = std::make_unique<MenuObject>();
  WindowPlacement placement{w->client_x, w->client_y, w->client_w, w->client_h, w->background,
                            w->title};
  // The thread's queue exists from its first window on: posting the quit
  // message when a window is destroyed then never needs memory. It goes
  // when the thread ends.
  queue_locked(st, w->thread);
  FlsSetValue(queue_owner_index(), &st);

  w->handle = static_cast<HWND>(handle_create(Kind::Window, w.get()));
  try {
    w->menu_object->window = w->handle;
    w->system_menu = static_cast<HMENU>(handle_create(Kind::Menu, w->menu_object.get()));
    st.windows.emplace(w->handle, w);
  } catch (...) {
    if (w->system_menu) handle_release(w->system_menu, Kind::Menu);
    handle_release(w->handle, Kind::Window);
    throw;
  }
  w->surface->window = w->handle;
  ++cls->second.windows;

  bool opened = false;
  try {
    opened = display.open_window(w->handle, placement);
  } catch (...) {
  }
  if (!opened) {
    forget_window_locked(st, w);
    return nullptr;
  }
  return w;
}

}  // namespace

HWND CreateWindowExA(DWORD, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y,
                     int width, int height, HWND, HMENU, HINSTANCE, void* param) {
  return fail_safe<HWND>(nullptr, [&]() -> HWND {
    if (!class_name) return nullptr;
    WindowPtr w = build_window(class_name, title, x, y, width, height);
    if (!w) return nullptr;
    HWND hwnd = w->handle;
    // The creation parameter comes as lParam, in place of a creation record.
    LRESULT result = w->proc(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(param));
    if (result == -1) {
      DestroyWindow(hwnd);
      return nullptr;
    }
    if (!IsWindow(hwnd)) return nullptr;  // destroyed while being created
    if (style & kVisibleStyle) ShowWindow(hwnd, SW_SHOW);
    return hwnd;
  });
}

BOOL DestroyWindow(HWND hwnd) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    LayerState& st = layer();
    WindowPtr w;
    {
      std::lock_guard<std::mutex> guard(st.lock);
      w = find_window_locked(st, hwnd);
      // Only the owning thread destroys a window, and only once.
      if (!w || w->destroying || w->thread != GetCurrentThreadId()) return FALSE;
      w->destroying = true;
    }
    w->proc(hwnd, WM_DESTROY, 0, 0);
    std::lock_guard<std::mutex> guard(st.lock);
    if (find_window_locked(st, hwnd) == w) forget_window_locked(st, w);
    return TRUE;
  });
}

BOOL IsWindow(HWND hwnd) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    return find_window_locked(st, hwnd) ? TRUE : FALSE;
  });
}

}  // namespace velmor::win
