// The message queue of each thread: posted messages and input in order, then
// the quit message, then paint messages for windows with an update region.
#include "platform/detail/fail_safe.h"
#include "platform/window/layer.h"

namespace velmor::win {
using namespace detail;

namespace {

inline constexpr int kInputPollMs = 20;

struct Filter {
  HWND hwnd;
  UINT min;
  UINT max;
  bool accepts(const MSG& m) const {
    if (hwnd && m.hwnd != hwnd) return false;
    return (min == 0 && max == 0) || (m.message >= min && m.message <= max);
  }
};

// Takes (or with remove false, copies) the next message that passes the filter.
bool take_message_locked(LayerState& st, DWORD thread, const Filter& filter, bool remove,
                         MSG* out) {
  ThreadQueue& queue = queue_locked(st, thread);
  for (auto it = queue.messages.begin(); it != queue.messages.end(); ++it) {
    if (!filter.accepts(*it)) continue;
    *out = *it;
    if (remove) queue.messages.erase(it);
    return true;
  }
  // The quit message belongs to no window, so a window filter never sees it;
  // a message range does not hold it back.
  if (queue.quit && !filter.hwnd) {
    *out = make_message(nullptr, WM_QUIT, static_cast<WPARAM>(queue.quit_code), 0);
    if (remove) queue.quit = false;
    return true;
  }
  // A paint message stays due until the update region is validated.
  for (auto& [hwnd, window] : st.windows) {
    if (window->thread != thread || !window->has_update || window->destroying) continue;
    MSG paint = make_message(window.get(), WM_PAINT, 0, 0);
    if (!filter.accepts(paint)) continue;
    *out = paint;
    return true;
  }
  return false;
}

// Off-screen nobody is there to end a wait, so a simulated user does: it
// releases the right button at the centre of the window, then tries the close
// box; after that the wait ends as if the quit message had come. Returns
// false when the wait is to end that way.
bool simulate_user_locked(LayerState& st, DWORD thread, HWND hwnd) {
  WindowPtr target = hwnd ? find_window_locked(st, hwnd) : newest_window_locked(st, thread);
  if (!target || target->thread != thread || target->destroying) return false;
  int turn = target->simulated_turns++;
  DisplayEvent event;
  event.window = target->handle;
  if (turn == 0) {
    event.type = DisplayEvent::Type::ButtonUp;
    event.button = 3;
    event.x = target->client_w / 2;
    event.y = target->client_h / 2;
  } else if (turn == 1) {
    event.type = DisplayEvent::Type::CloseBox;
  } else {
    return false;
  }
  handle_event_locked(st, event);
  return true;
}

// A wait that ended with the quit message: the next wait of the thread's
// windows starts the simulated user afresh.
void end_of_wait_locked(LayerState& st, DWORD thread) {
  for (auto& [hwnd, window] : st.windows)
    if (window->thread == thread) window->simulated_turns = 0;
}

void fill_quit(MSG* msg) { *msg = make_message(nullptr, WM_QUIT, 0, 0); }

}  // namespace

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filter_min, UINT filter_max) {
  return fail_safe<BOOL>(-1, [&]() -> BOOL {
    if (!msg) return -1;
    LayerState& st = layer();
    DWORD thread = GetCurrentThreadId();
    Filter filter{hwnd, filter_min, filter_max};
    for (;;) {
      Display* display;
      {
        std::lock_guard<std::mutex> guard(st.lock);
        if (hwnd && !find_window_locked(st, hwnd)) return -1;
        pump_display_locked(st);
        if (take_message_locked(st, thread, filter, true, msg)) {
          if (msg->message != WM_QUIT) return 1;
          end_of_wait_locked(st, thread);
          return 0;
        }
        snapshot_on_wait_locked(st);
        display = &display_locked(st);
        if (!display->can_deliver_input()) {
          if (simulate_user_locked(st, thread, hwnd)) continue;
          fill_quit(msg);
          return 0;
        }
      }
      display->wait_for_input(kInputPollMs);
    }
  });
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    if (!msg) return FALSE;
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    if (hwnd && !find_window_locked(st, hwnd)) return FALSE;
    pump_display_locked(st);
    Filter filter{hwnd, filter_min, filter_max};
    return take_message_locked(st, GetCurrentThreadId(), filter, (remove & PM_REMOVE) != 0, msg)
               ? TRUE
               : FALSE;
  });
}

// High word: the kinds of message in the queue; low word: the kinds that
// arrived since the last call.
DWORD GetQueueStatus(UINT flags) {
  return fail_safe<DWORD>(0, [&]() -> DWORD {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    pump_display_locked(st);
    DWORD thread = GetCurrentThreadId();
    ThreadQueue& queue = queue_locked(st, thread);
    UINT present = queue.quit ? QS_POSTMESSAGE : 0;
    for (const MSG& m : queue.messages) present |= queue_kind(m.message);
    for (auto& [hwnd, window] : st.windows)
      if (window->thread == thread && window->has_update) present |= QS_PAINT;
    UINT fresh = queue.new_kinds;
    queue.new_kinds = 0;
    return (static_cast<DWORD>(present & flags & 0xFFFF) << 16) | (fresh & flags & 0xFFFF);
  });
}

// A key that gives a character (carried in bits 16 to 23 of lParam) posts
// its WM_CHAR, which comes next.
BOOL TranslateMessage(const MSG* msg) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    if (!msg || msg->message != WM_KEYDOWN) return FALSE;
    int character = static_cast<int>((msg->lParam >> 16) & 0xFF);
    if (!character) return FALSE;
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    WindowPtr w = find_window_locked(st, msg->hwnd);
    DWORD thread = w ? w->thread : GetCurrentThreadId();
    if (msg->hwnd && !w) return FALSE;
    MSG out = make_message(w.get(), WM_CHAR, static_cast<WPARAM>(character), 1);
    ThreadQueue& queue = queue_locked(st, thread);
    queue.messages.push_front(out);
    queue.new_kinds |= QS_POSTMESSAGE;
    return TRUE;
  });
}

LRESULT DispatchMessageA(const MSG* msg) {
  return fail_safe<LRESULT>(0, [&]() -> LRESULT {
    if (!msg || !msg->hwnd) return 0;
    WNDPROC proc;
    {
      LayerState& st = layer();
      std::lock_guard<std::mutex> guard(st.lock);
      WindowPtr w = find_window_locked(st, msg->hwnd);
      if (!w) return 0;
      proc = w->proc;
    }
    return proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  });
}

void PostQuitMessage(int exit_code) {
  fail_safe_void([&] {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    ThreadQueue& queue = queue_locked(st, GetCurrentThreadId());
    queue.quit = true;
    queue.quit_code = exit_code;
    queue.new_kinds |= QS_POSTMESSAGE;
  });
}

// A null window posts to the calling thread's own queue.
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    LayerState& st = layer();
    std::lock_guard<std::mutex> guard(st.lock);
    if (!hwnd) {
      post_locked(st, GetCurrentThreadId(), make_message(nullptr, message, wparam, lparam));
      return TRUE;
    }
    WindowPtr w = find_window_locked(st, hwnd);
    if (!w) return FALSE;
    post_locked(st, w->thread, make_message(w.get(), message, wparam, lparam));
    return TRUE;
  });
}

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM, LPARAM) {
  return fail_safe<LRESULT>(0, [&]() -> LRESULT {
    if (message == WM_CLOSE) {
      DestroyWindow(hwnd);
    } else if (message == WM_PAINT) {
      // Validates the window, so an unhandled paint message does not come back.
      LayerState& st = layer();
      std::lock_guard<std::mutex> guard(st.lock);
      if (WindowPtr w = find_window_locked(st, hwnd)) w->has_update = false;
    }
    return 0;
  });
}

}  // namespace velmor::win
