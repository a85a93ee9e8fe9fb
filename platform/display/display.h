// The display behind the window part of the layer: the place where windows
// are shown and input comes from. Two exist: an X11 connection and an
// off-screen desktop that shows nothing and produces no input of its own.
// Every call is made with the layer's lock held, except wait_for_input.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/detail/objects.h"
#include "platform/win.h"

namespace velmor::win::detail {

// What a display reports; the window part turns it into window messages.
struct DisplayEvent {
  // Destroyed: the window was destroyed by someone else (another client).
  enum class Type { Exposure, CloseBox, ButtonDown, ButtonUp, Motion, KeyDown, KeyUp, Destroyed };
  Type type = Type::Exposure;
  HWND window = nullptr;
  int x = 0;               // client coordinates of the pointer
  int y = 0;
  int button = 0;          // 1 left, 2 middle, 3 right
  unsigned modifiers = 0;  // MK_* flags of buttons and keys held
  int virtual_key = 0;
  int character = 0;       // the character a key gives, 0 for none
  RECT area{0, 0, 0, 0};   // exposed area (exclusive right and bottom)
  bool first_show = false; // the exposure of a window that was just mapped
};

// An area (exclusive right and bottom, inside the surface) of a window's
// surface that is to be shown.
struct ShownArea {
  HWND window = nullptr;
  const Surface* surface = nullptr;
  RECT area{0, 0, 0, 0};
};

// Where and how a new window is shown: the client area on the screen.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
  std::uint32_t background = 0xFFFFFF;  // 0x00RRGGBB
  std::string title;
};

class Display {
 public:
  virtual ~Display() = default;
  virtual desktop::DisplayKind kind() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual int bits() const = 0;

  virtual bool open_window(HWND hwnd, const WindowPlacement& placement) = 0;
  virtual void close_window(HWND hwnd) = 0;
  virtual void set_title(HWND hwnd, const std::string& title) = 0;
  // Showing a window returns once it can show pixels (or after a time limit).
  virtual void set_visible(HWND hwnd, bool visible) = 0;
  virtual void raise(HWND hwnd) = 0;
  // Hands the areas to the screen and sends them to it at once, without
  // waiting for the server.
  virtual void show(const std::vector<ShownArea>& areas) = 0;
  // Returns once the server has handled everything sent to it (benchmarks).
  virtual void sync() {}
  // Whether showing costs a write to a server, so that areas drawn in quick
  // succession are best collected for a moment and shown together.
  virtual bool collects_areas() const { return false; }
  // Whether puts go through memory shared with the display.
  virtual bool shares_memory() const { return false; }

  // Appends the input that has arrived, without waiting.
  virtual void fetch_events(std::vector<DisplayEvent>& events) = 0;
  // Appends all input sent before the call, after a round trip to the
  // server where there is one.
  virtual void fetch_all_events(std::vector<DisplayEvent>& events) { fetch_events(events); }
  // Whether input can ever arrive (false: a wait would last for ever).
  virtual bool can_deliver_input() const = 0;
  // Waits up to timeout_ms for input to arrive; called without the lock.
  virtual void wait_for_input(int timeout_ms) = 0;
};

struct OffscreenConfig {
  int width = 1920;
  int height = 1080;
  int bits = 32;
};

// The off-screen desktop; the first one of a process says so on standard
// error with `note`, or with a plain "no display" note when it is null.
std::unique_ptr<Display> make_offscreen_display(const OffscreenConfig& config,
                                                const char* note = nullptr);
// Null when the X server cannot be reached.
std::unique_ptr<Display> make_x11_display();

// Chooses and opens the display from VELMOR_DISPLAY and DISPLAY.
std::unique_ptr<Display> open_display(const OffscreenConfig& config);

}  // namespace velmor::win::detail
