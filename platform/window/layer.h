// The state of the window part of the layer: classes, windows, the message
// queue of each thread and the display, all behind one lock. Window
// procedures and the raster part are always called with the lock released,
// so that they may call back into the layer.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/detail/objects.h"
#include "platform/display/display.h"
#include "platform/win.h"

namespace velmor::win::detail {

// Frame metrics of an overlapped window, as commonly seen at 96 dpi.
inline constexpr int kCaptionHeight = 23;
inline constexpr int kFrameWidth = 4;
inline constexpr int kFrameHeight = 4;
// Largest client side: a bound on the memory one window's surface takes.
inline constexpr int kMaxClientSide = 8192;

// The longest time drawing waits before it is sent to the display. Sending
// every drawing call on its own costs a write to the server, and the server a
// wake-up, per call; collected over this time, a long run of calls goes out
// in a few writes and still shows well within one frame of a screen.
inline constexpr std::chrono::microseconds kShowDelay{1000};

// Button and key flags carried in the wParam of mouse messages.
inline constexpr unsigned kMkLButton = 0x0001;
inline constexpr unsigned kMkRButton = 0x0002;
inline constexpr unsigned kMkShift = 0x0004;
inline constexpr unsigned kMkControl = 0x0008;
inline constexpr unsigned kMkMButton = 0x0010;

struct WindowClass {
  std::string name;
  WNDPROC proc = nullptr;
  std::uint32_t background = 0xFFFFFF;  // 0x00RRGGBB
  int windows = 0;                       // live windows of the class
};

struct MenuObject {
  HWND window = nullptr;
};

struct WindowObject {
  HWND handle = nullptr;
  DWORD thread = 0;  // the thread that created it and receives its messages
  WNDPROC proc = nullptr;
  std::string class_key;
  std::string title;
  int client_x = 0;  // client area on the screen
  int client_y = 0;
  int client_w = 1;
  int client_h = 1;
  std::uint32_t background = 0xFFFFFF;
  SurfacePtr surface;
  bool visible = false;
  bool destroying = false;
  std::unique_ptr<MenuObject> menu_object;
  HMENU system_menu = nullptr;
  UINT close_state = MF_ENABLED;  // MF_GRAYED / MF_DISABLED bits of Close
  bool has_update = false;        // a WM_PAINT is due for `update`
  RECT update{0, 0, 0, 0};
  bool has_pending_put = false;   // drawn in a batch, not yet handed to the display
  RECT pending_put{0, 0, 0, 0};
  bool display_lost = false;      // its display window was destroyed by someone else
  std::uint64_t serial = 0;       // creation order
  int simulated_turns = 0;        // how often the simulated user acted on it
};
using WindowPtr = std::shared_ptr<WindowObject>;

struct ThreadQueue {
  std::deque<MSG> messages;  // posted messages and input, in order
  bool quit = false;
  int quit_code = 0;
  UINT new_kinds = 0;  // QS_* kinds queued since the last GetQueueStatus
};

struct LayerState {
  std::mutex lock;
  std::map<std::string, WindowClass> classes;  // by lower-case name
  std::map<HWND, WindowPtr> windows;
  std::map<DWORD, ThreadQueue> queues;
  std::unique_ptr<Display> display;
  OffscreenConfig offscreen;
  std::uint64_t next_serial = 1;
  WORD next_atom = 0xC000;
  HWND last_snapshot_window = nullptr;
  int snapshots_written = 0;
  long long areas_put = 0;  // areas handed to the display, for tests
  std::vector<ShownArea> areas_to_show;  // room reused by every batch flush
  // Showing queued areas: when they last went to the display, whether some
  // wait for the show thread, and that thread's wake-up.
  std::chrono::steady_clock::time_point last_show{};
  bool show_due = false;
  bool show_thread_running = false;
  std::condition_variable show_wakeup;
};

LayerState& layer();

// ---- everything below expects the lock to be held
Display& display_locked(LayerState& st);
WindowPtr find_window_locked(LayerState& st, HWND hwnd);
// The most recently created live window, of one thread or (thread 0) of any.
WindowPtr newest_window_locked(LayerState& st, DWORD thread);
ThreadQueue& queue_locked(LayerState& st, DWORD thread);
void post_locked(LayerState& st, DWORD thread, const MSG& msg);
MSG make_message(const WindowObject* window, UINT message, WPARAM wparam, LPARAM lparam);
// Turns display input into messages of the window's thread.
void handle_event_locked(LayerState& st, const DisplayEvent& event);
void pump_display_locked(LayerState& st);
// The same for everything the display has sent up to now, input that is
// still on its way from the server included.
void pump_all_of_display_locked(LayerState& st);
// Shows the area of the window's surface on the display.
void show_area_locked(LayerState& st, WindowObject& window, RECT area);
// Adds the area to what the window's next batch flush shows.
void queue_put_locked(WindowObject& window, RECT area);
// Shows every window's queued area with one display flush.
void flush_puts_locked(LayerState& st);
// Shows the queued areas now when the last show is kShowDelay old or older,
// else leaves them to the show thread, which shows them kShowDelay after the
// last show, whether or not the program calls the layer again.
void show_soon_locked(LayerState& st);
// Adds the area to the window's update region: a WM_PAINT becomes due.
void invalidate_locked(LayerState& st, WindowObject& window, RECT area);
// Releases the handles and display window of a window; the object goes away.
void forget_window_locked(LayerState& st, WindowPtr window);

// On a wait with nothing to deliver: writes the VELMOR_SNAPSHOT picture of
// the current window when it has not been written for that window yet.
void snapshot_on_wait_locked(LayerState& st);
bool write_png(const Surface& surface, const char* path);

std::string lower_case(const char* text);
DWORD tick_count();
// The QS_* kind a message counts as in GetQueueStatus.
UINT queue_kind(UINT message);
// Clips the area to the window's client rectangle; false when nothing is left.
bool clip_to_client(const WindowObject& window, RECT& area);

}  // namespace velmor::win::detail
