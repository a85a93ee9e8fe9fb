/*
 * Turns display input into messages on the queue of each window's thread, sends drawn areas to the
 * display, and takes windows out of the shared tables. A pump first flushes the areas waiting to
 * be shown, then fetches events and passes them in order to handle_event_locked, which builds
 * messages with make_message and queues them through post_locked. Drawing and update areas pass
 * through clip_to_client before they are stored or shown. Callers hold the layer lock throughout,
 * so no function here takes it, and none calls a window procedure.
 */
#include "platform/window/layer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/detail/ascii.h"

namespace velmor::win::detail {

LayerState& layer() {
  static LayerState* st = new LayerState;  // lives until exit: used during shutdown too
  return *st;
}

Display& display_locked(LayerState& st) {
  // Opened on first use with the off-screen settings of that moment; changing them later does not
  // affect a display already open.
  if (!st.display) st.display = open_display(st.offscreen);
  return *st.display;
}

WindowPtr find_window_locked(LayerState& st, HWND hwnd) {
  if (!hwnd) return nullptr;
  auto it = st.windows.find(hwnd);
  return it == st.windows.end() ? nullptr : it->second;
}

WindowPtr newest_window_locked(LayerState& st, DWORD thread) {
  WindowPtr newest;
  for (auto& [hwnd, window] : st.windows) {
    if (window->destroying || (thread != 0 && window->thread != thread)) continue;
    // The map is ordered by handle, so the serial, which grows with each window created, decides
    // which is newest.
    if (!newest || window->serial > newest->serial) newest = window;
  }
  return newest;
}

// Makes an empty queue when the thread has none, so it may need memory and always gives a usable
// reference.
ThreadQueue& queue_locked(LayerState& st, DWORD thread) { return st.queues[thread]; }

UINT queue_kind(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      return QS_KEY;
    case WM_MOUSEMOVE:
      return QS_MOUSEMOVE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      return QS_MOUSEBUTTON;
    case WM_PAINT:
      return QS_PAINT;
    default:
      return QS_POSTMESSAGE;
  }
}

void post_locked(LayerState& st, DWORD thread, const MSG& msg) {
  ThreadQueue& queue = queue_locked(st, thread);
  // Noted before moves are merged, so GetQueueStatus reports a new move even when the queue does
  // not grow.
  queue.new_kinds |= queue_kind(msg.message);
  // Pointer moves are coalesced: only the latest position of a run matters.
  if (msg.message == WM_MOUSEMOVE && !queue.messages.empty()) {
    MSG& last = queue.messages.back();
    // Only the last entry is compared, which keeps moves and clicks in order: moves to (10,10) and
    // (12,11) leave one message at (12,11), but with a button press between them all three stay.
    if (last.message == WM_MOUSEMOVE && last.hwnd == msg.hwnd) {
      last = msg;
      return;
    }
  }
  queue.messages.push_back(msg);
}

DWORD tick_count() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  auto ms = duration_cast<milliseconds>(steady_clock::now() - start).count();
  // Wraps to 0 after about 49.7 days, so compare two times by their unsigned difference.
  return static_cast<DWORD>(ms & 0xFFFFFFFF);
}

namespace {

LONG screen_coordinate(int client_origin, int offset) {
  const long long v = static_cast<long long>(client_origin) + offset;
  return static_cast<LONG>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

MSG make_message(const WindowObject* window, UINT message, WPARAM wparam, LPARAM lparam) {
  MSG msg{};
  msg.hwnd = window ? window->handle : nullptr;
  msg.message = message;
  msg.wParam = wparam;
  msg.lParam = lparam;
  msg.time = tick_count();
  // Mouse messages carry client coordinates in lParam; with client_x 68 and an x of 10, pt.x
  // becomes 78. For other kinds pt stays (0,0).
  if (window && queue_kind(message) & (QS_MOUSEMOVE | QS_MOUSEBUTTON)) {
    // Screen position of the pointer; a window placed near the end of the
    // integer range keeps it at that end.
    msg.pt.x = screen_coordinate(window->client_x, GET_X_LPARAM(lparam));
    msg.pt.y = screen_coordinate(window->client_y, GET_Y_LPARAM(lparam));
  }
  return msg;
}

// Changes the area in place; right and bottom are exclusive. On an 800 by 600 surface
// (-10,590,50,700) becomes (0,590,50,600). When it returns false the area may be inverted and must
// not be used.
bool clip_to_client(const WindowObject& window, RECT& area) {
  area.left = std::max<LONG>(area.left, 0);
  area.top = std::max<LONG>(area.top, 0);
  area.right = std::min<LONG>(area.right, window.surface->width);
  area.bottom = std::min<LONG>(area.bottom, window.surface->height);
  return area.right > area.left && area.bottom > area.top;
}

namespace {

// Keeps one bounding rectangle, which also covers the gap between areas: (0,0,10,10) and
// (90,90,100,100) give (0,0,100,100). While `present` is false the old contents of `into` are
// ignored.
void unite(RECT& into, bool& present, const RECT& area) {
  if (!present) {
    into = area;
    present = true;
    return;
  }
  into.left = std::min(into.left, area.left);
  into.top = std::min(into.top, area.top);
  into.right = std::max(into.right, area.right);
  into.bottom = std::max(into.bottom, area.bottom);
}

}  // namespace

void show_area_locked(LayerState& st, WindowObject& window, RECT area) {
  if (!clip_to_client(window, area)) return;
  display_locked(st).show({ShownArea{window.handle, window.surface.get(), area}});
  ++st.areas_put;
}

void queue_put_locked(WindowObject& window, RECT area) {
  if (!clip_to_client(window, area)) return;
  unite(window.pending_put, window.has_pending_put, area);
}

void flush_puts_locked(LayerState& st) {
  // Reset even when no area is waiting, so the show delay counts from this flush.
  st.show_due = false;
  st.last_show = std::chrono::steady_clock::now();
  std::vector<ShownArea>& areas = st.areas_to_show;
  // Keeps the vector's room but drops the surface pointers of the last flush, whose windows may be
  // gone by now.
  areas.clear();
  for (auto& [hwnd, window] : st.windows) {
    if (!window->has_pending_put) continue;
    window->has_pending_put = false;
    RECT area = window->pending_put;
    if (clip_to_client(*window, area)) areas.push_back({hwnd, window->surface.get(), area});
  }
  if (areas.empty()) return;
  display_locked(st).show(areas);
  st.areas_put += static_cast<long long>(areas.size());
}

void invalidate_locked(LayerState& st, WindowObject& window, RECT area) {
  if (!clip_to_client(window, area)) return;
  unite(window.update, window.has_update, area);
  // No WM_PAINT is queued: take_message_locked makes one from has_update, and this bit only lets
  // GetQueueStatus report it.
  queue_locked(st, window.thread).new_kinds |= QS_PAINT;
}

namespace {

// The area must already be clipped, since rows are written straight into the surface.
void erase_to_background(WindowObject& window, const RECT& area) {
  Surface& surface = *window.surface;
  for (int y = area.top; y < area.bottom; ++y)
    std::fill_n(&surface.at(area.left, y), area.right - area.left, window.background);
}

UINT button_message(int button, bool down) {
  switch (button) {
    case 1:
      return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case 2:
      return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    case 3:
      return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    default:
      return 0;
  }
}

// Key messages carry the character of the key in bits 16 to 23 of lParam
// (where a scan code would be), so that TranslateMessage can make WM_CHAR.
LPARAM key_lparam(int character, bool up) {
  // For character 0x41 this gives 0x00410001 on key down and 0xC0410001 on key up; the low word is
  // the repeat count. The cast through a signed 32-bit value extends bit 31 into a 64-bit LPARAM.
  auto value = static_cast<std::uint32_t>(1u | (static_cast<std::uint32_t>(character & 0xFF) << 16));
  if (up) value |= 0xC0000000u;
  return static_cast<LPARAM>(static_cast<std::int32_t>(value));
}

}  // namespace

void handle_event_locked(LayerState& st, const DisplayEvent& event) {
  WindowPtr window = find_window_locked(st, event.window);
  // Input may arrive for a window already forgotten or being destroyed; it is dropped.
  if (!window || window->destroying) return;
  using Type = DisplayEvent::Type;
  auto post = [&](UINT message, WPARAM wparam, LPARAM lparam) {
    // Goes to the thread that owns the window, which need not be the one pumping.
    post_locked(st, window->thread, make_message(window.get(), message, wparam, lparam));
  };
  switch (event.type) {
    case Type::Exposure: {
      RECT area = event.area;
      if (!clip_to_client(*window, area)) return;
      // Uncovered parts are erased to the class background before the paint
      // message; a freshly mapped window keeps what was drawn before it showed.
      if (!event.first_show) erase_to_background(*window, area);
      show_area_locked(st, *window, area);
      invalidate_locked(st, *window, area);
      return;
    }
    case Type::CloseBox:
      // A click on a greyed close box is dropped for good, unlike the loss of the display window
      // below, which is recorded first.
      if (window->close_state & (MF_GRAYED | MF_DISABLED)) return;
      post(WM_CLOSE, 0, 0);
      return;
    case Type::Destroyed:
      // Closed as by its close box; while Close is greyed the close waits
      // until it is enabled again (EnableMenuItem).
      window->display_lost = true;
      if (window->close_state & (MF_GRAYED | MF_DISABLED)) return;
      post(WM_CLOSE, 0, 0);
      return;
    case Type::ButtonDown:
    case Type::ButtonUp: {
      UINT message = button_message(event.button, event.type == Type::ButtonDown);
      // Buttons other than 1 to 3 have no message and are ignored.
      if (message) post(message, event.modifiers, MAKELPARAM(event.x, event.y));
      return;
    }
    case Type::Motion:
      post(WM_MOUSEMOVE, event.modifiers, MAKELPARAM(event.x, event.y));
      return;
    case Type::KeyDown:
      post(WM_KEYDOWN, static_cast<WPARAM>(event.virtual_key), key_lparam(event.character, false));
      return;
    case Type::KeyUp:
      post(WM_KEYUP, static_cast<WPARAM>(event.virtual_key), key_lparam(event.character, true));
      return;
  }
}

void pump_display_locked(LayerState& st) {
  // What was drawn is on the screen before input is read or waited for.
  flush_puts_locked(st);
  std::vector<DisplayEvent> events;
  display_locked(st).fetch_events(events);
  for (const DisplayEvent& event : events) handle_event_locked(st, event);
}

void pump_all_of_display_locked(LayerState& st) {
  flush_puts_locked(st);
  std::vector<DisplayEvent> events;
  display_locked(st).fetch_all_events(events);
  for (const DisplayEvent& event : events) handle_event_locked(st, event);
}

// The pointer is taken by value, so the object outlives its removal from the table. build_window
// also calls this when the display window fails to open, after counting the window in its class,
// so the count below stays balanced.
void forget_window_locked(LayerState& st, WindowPtr window) {
  HWND hwnd = window->handle;
  if (st.display) st.display->close_window(hwnd);
  handle_release(hwnd, Kind::Window);
  if (window->system_menu) handle_release(window->system_menu, Kind::Menu);
  window->surface->window = nullptr;
  auto cls = st.classes.find(window->class_key);
  if (cls != st.classes.end()) --cls->second.windows;
  // Looked up with find, as queue_locked would make a new queue for a thread that has already
  // ended.
  auto queue = st.queues.find(window->thread);
  if (queue != st.queues.end()) {
    auto& messages = queue->second.messages;
    // Otherwise GetMessageA could still hand out messages for a window that no longer exists.
    messages.erase(std::remove_if(messages.begin(), messages.end(),
                                  [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
                   messages.end());
  }
  st.windows.erase(hwnd);
}

// Class names are stored and looked up through this, so both sides must use it to match; null
// counts as an empty name.
std::string lower_case(const char* text) { return ascii_lowered(text ? text : ""); }

}  // namespace velmor::win::detail
