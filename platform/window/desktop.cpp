// The desktop controls: display choice, the off-screen desktop's settings,
// the simulated user's input, snapshots and a fresh start for tests.
#include "platform/detail/fail_safe.h"
#include "platform/desktop.h"

#include "platform/window/layer.h"

namespace velmor::win::desktop {
using namespace detail;

namespace {

// Character a virtual key gives without modifiers, 0 for none.
int key_character(int virtual_key) {
  // The codes of the letter and digit keys equal the upper-case letter and the digit, so only
  // letters need a shift: 'A' (65) gives 'a' (97), while '7' stays '7'.
  if (virtual_key >= 'A' && virtual_key <= 'Z') return virtual_key - 'A' + 'a';
  if (virtual_key >= '0' && virtual_key <= '9') return virtual_key;
  switch (virtual_key) {
    case VK_RETURN:
    case VK_ESCAPE:
    case 0x08:  // backspace
    case 0x09:  // tab
    case 0x20:  // space
      return virtual_key;
    default:
      return 0;
  }
}

// Takes the lock itself, which is not recursive, so callers must not hold it. From here an
// injected event goes the same way as one fetched from the display and ends up in the queue of the
// window's own thread.
void inject(const DisplayEvent& event) {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  handle_event_locked(st, event);
}

}  // namespace

// Asking for the kind opens the display when none is open yet, after which configure_offscreen can
// no longer succeed.
DisplayKind display_kind() {
  return fail_safe<DisplayKind>(DisplayKind::None, [&]() -> DisplayKind {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    return display_locked(st).kind();
  });
}

// The settings are read when the display is opened, on first use. They can therefore be changed
// only before that or after reset_for_tests, and false is returned while a display exists.
bool configure_offscreen(int width, int height, int bits) {
  return fail_safe<bool>(false, [&]() -> bool {
    constexpr int kMaxDesktopSide = 16384;
    if (width <= 0 || height <= 0 || width > kMaxDesktopSide || height > kMaxDesktopSide)
      return false;
    if (bits != 32 && bits != 8 && bits != 4) return false;
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    if (st.display) return false;
    st.offscreen = OffscreenConfig{width, height, bits};
    return true;
  });
}

// Drops the windows without sending WM_DESTROY to their procedures. The serial counter and
// areas_put run on, so a test should compare areas_put before and after rather than expect it to
// start at zero.
void reset_for_tests() {
  fail_safe_void([&] {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    // forget_window_locked erases from st.windows, which would invalidate the iterator of a loop
    // over the map, so the windows are collected first. They go before the classes, queues and
    // display because forgetting a window still updates all three.
    std::vector<WindowPtr> windows;
    for (auto& [hwnd, window] : st.windows) windows.push_back(window);
    for (const WindowPtr& window : windows) forget_window_locked(st, window);
    st.classes.clear();
    st.queues.clear();
    st.display.reset();
    st.offscreen = OffscreenConfig{};
    st.last_snapshot_window = nullptr;
    st.snapshots_written = 0;
  });
}

HWND current_window() {
  return fail_safe<HWND>(nullptr, [&]() -> HWND {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    // Thread 0 matches the windows of every thread.
    WindowPtr w = newest_window_locked(st, 0);
    return w ? w->handle : nullptr;
  });
}

void inject_mouse(HWND hwnd, UINT message, int x, int y) {
  fail_safe_void([&] {
    DisplayEvent event;
    event.window = hwnd;
    event.x = x;
    event.y = y;
    switch (message) {
      case WM_MOUSEMOVE: event.type = DisplayEvent::Type::Motion; break;
      case WM_LBUTTONDOWN: event.type = DisplayEvent::Type::ButtonDown; event.button = 1; break;
      case WM_LBUTTONUP: event.type = DisplayEvent::Type::ButtonUp; event.button = 1; break;
      case WM_MBUTTONDOWN: event.type = DisplayEvent::Type::ButtonDown; event.button = 2; break;
      case WM_MBUTTONUP: event.type = DisplayEvent::Type::ButtonUp; event.button = 2; break;
      case WM_RBUTTONDOWN: event.type = DisplayEvent::Type::ButtonDown; event.button = 3; break;
      case WM_RBUTTONUP: event.type = DisplayEvent::Type::ButtonUp; event.button = 3; break;
      // Any other message is dropped before it reaches inject.
      default: return;
    }
    inject(event);
  });
}

void inject_key(HWND hwnd, int virtual_key) {
  fail_safe_void([&] {
    DisplayEvent event;
    event.type = DisplayEvent::Type::KeyDown;
    event.window = hwnd;
    event.virtual_key = virtual_key;
    // The character travels in lParam of WM_KEYDOWN. WM_CHAR follows only if the program calls
    // TranslateMessage, and a key with character 0 gives none.
    event.character = key_character(virtual_key);
    inject(event);
  });
}

// Posts WM_CHAR directly, with no key message before it. It bypasses handle_event_locked, so the
// check for a window being destroyed is repeated here.
void inject_char(HWND hwnd, int character) {
  fail_safe_void([&] {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    WindowPtr w = find_window_locked(st, hwnd);
    if (!w || w->destroying) return;
    post_locked(st, w->thread, make_message(w.get(), WM_CHAR, static_cast<WPARAM>(character), 1));
  });
}

void inject_close_box(HWND hwnd) {
  fail_safe_void([&] {
    DisplayEvent event;
    event.type = DisplayEvent::Type::CloseBox;
    event.window = hwnd;
    inject(event);
  });
}

void inject_expose(HWND hwnd, RECT area) {
  fail_safe_void([&] {
    DisplayEvent event;
    event.type = DisplayEvent::Type::Exposure;
    event.window = hwnd;
    event.area = area;
    inject(event);
  });
}

bool write_snapshot(HWND hwnd, const char* path) {
  return fail_safe<bool>(false, [&]() -> bool {
    SurfacePtr copy;
    {
      LayerState& st = layer();
      std::lock_guard<std::mutex> guard(st.lock);
      WindowPtr w = find_window_locked(st, hwnd);
      if (!w) return false;
      // The surface is copied under the lock and written after its release, so that slow file
      // output does not hold up other threads.
      copy = std::make_shared<Surface>(*w->surface);
    }
    return write_png(*copy, path);
  });
}

bool close_enabled(HWND hwnd) {
  return fail_safe<bool>(false, [&]() -> bool {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    WindowPtr w = find_window_locked(st, hwnd);
    // MF_ENABLED is zero, so a grayed or disabled bit in close_state makes this false.
    return w && w->close_state == MF_ENABLED;
  });
}

long long areas_put() {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  return st.areas_put;
}

bool display_shares_memory() {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  return display_locked(st).shares_memory();
}

void sync_display() {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  // Areas still waiting for a batch go to the display first, otherwise the sync would not cover
  // them.
  flush_puts_locked(st);
  display_locked(st).sync();
}

}  // namespace velmor::win::desktop
