// The window procedure of the library's windows. It finds the device's
// records through the calling thread's state record, so it runs only on the
// thread that opened the window.
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

// Turns window messages into stored input codes, repaints, and the closing of windows or the end
// of the finish wait. VelProc looks up the records first and leaves every message to the default
// procedure while there are none. Otherwise it branches on the message, and the helpers share the
// one WindowData, mainly last_event, waiting and finish_state. Returning 0 ends a message here,
// while a break passes it on to the default procedure.
constexpr int kEventLeftButton = 5;
constexpr int kEventRightButton = 6;
constexpr int kEventEscape = 27;

// Gives a zero-based index, or -1 when no open window has the handle; callers add 1 to get the
// window number.
int window_index(const WindowData* d, win::HWND hwnd) {
  for (int i = 0; i < kMaxWindows; ++i)
    if (d->hwnds[i] == hwnd && qqwisopen(d, i)) return i;
  return -1;
}

win::LRESULT on_paint(WindowData* d, win::HWND hwnd) {
  win::PAINTSTRUCT ps{};
  win::HDC target = win::BeginPaint(hwnd, &ps);
  // BeginPaint and EndPaint run even when nothing is copied, because they validate the window;
  // without them the system would keep sending WM_PAINT.
  if (d->store_mode != 1 && target != nullptr) {
    for (int i = 0; i < kMaxWindows; ++i) {
      if (!qqwisopen(d, i) || d->hwnds[i] != hwnd || d->dcs[i] == nullptr) continue;
      win::BitBlt(target, 0, 0, d->logical_ws[i], d->logical_hs[i], d->dcs[i], 0, 0,
                  win::SRCCOPY);
    }
  }
  win::EndPaint(hwnd, &ps);
  return 0;
}

win::LRESULT on_close(VelState* s, WindowGlobals* g, win::HWND hwnd) {
  WindowData* d = g->data;
  // device_window counts from one: 3 means index 2, and 0 gives -1, which fails the range check.
  // Closing that window closes all of them, any other only itself.
  const int device_index = d->device_window - 1;
  if (device_index >= 0 && device_index < kMaxWindows && d->hwnds[device_index] == hwnd) {
    qqwwcls(g);
  } else {
    const int i = window_index(d, hwnd);
    if (i >= 0) qqwcls(s, i + 1);
  }
  return 0;
}

// The right button, and RETURN or Esc when the finish keys allow them, end
// the finish wait: mode 0 by closing every window, mode 1 by leaving them open.
void finish_input(WindowGlobals* g) {
  WindowData* d = g->data;
  if (d->waiting != 1) return;
  // kFinishIdle (10) matches neither branch, so input then ends nothing.
  if (d->finish_state == 0) {
    qqwwcls(g);
  } else if (d->finish_state == 1) {
    win::PostQuitMessage(0);
  }
}

win::LRESULT on_key(WindowGlobals* g, win::HWND hwnd, win::UINT message, win::WPARAM key,
                    win::LPARAM lparam) {
  WindowData* d = g->data;
  switch (key) {
    case win::VK_LEFT: d->last_event = 1; return 0;
    case win::VK_UP: d->last_event = 2; return 0;
    case win::VK_RIGHT: d->last_event = 3; return 0;
    case win::VK_DOWN: d->last_event = 4; return 0;
    default: break;
  }
  const bool finishing = d->waiting == 1;
  if (key == win::VK_ESCAPE) {
    // Esc is recorded even outside the finish wait, whereas RETURN goes to the default procedure
    // unless it ends the wait.
    d->last_event = kEventEscape;
    if (finishing && d->finish_keys == 2) finish_input(g);
    return 0;
  }
  if (key == win::VK_RETURN && finishing && d->finish_keys == 1) {
    finish_input(g);
    return 0;
  }
  return win::DefWindowProcA(hwnd, message, key, lparam);
}

}  // namespace

win::LRESULT VelProc(win::HWND hwnd, win::UINT message, win::WPARAM wparam,
                     win::LPARAM lparam) {
  VelState* s = qqgglb();
  WindowGlobals* g = qqwglobals(s);
  WindowData* d = g != nullptr ? g->data : nullptr;
  if (d == nullptr) return win::DefWindowProcA(hwnd, message, wparam, lparam);
  const bool current = hwnd == d->hwnd && hwnd != nullptr;

  switch (message) {
    case win::WM_CREATE:
      // WM_CREATE arrives before the creating call has returned the handle, so hwnd is passed on
      // directly.
      if (d->create_pending == 1) qqwwmc(s, hwnd);
      return 0;
    case win::WM_PAINT:
      return on_paint(d, hwnd);
    case win::WM_CLOSE:
      return on_close(s, g, hwnd);
    case win::WM_DESTROY:
      if (current && d->waiting == 1) win::PostQuitMessage(0);
      return 0;
    case win::WM_RBUTTONUP:
      if (!current) return 0;
      d->last_event = kEventRightButton;
      finish_input(g);
      return 0;
    case win::WM_KEYDOWN:
      return on_key(g, hwnd, message, wparam, lparam);
    case win::WM_CHAR:
      if (current) d->last_event = static_cast<int>(wparam);
      break;
    case win::WM_LBUTTONDOWN:
      if (current) d->last_event = kEventLeftButton;
      break;
    case win::WM_MOUSEMOVE:
      if (current) return 0;
      break;
    default:
      break;
  }
  return win::DefWindowProcA(hwnd, message, wparam, lparam);
}
