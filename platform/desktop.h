// Controls of the window-system layer that the window calls themselves do not
// offer: which display is used, the off-screen desktop's size and depth, and
// the simulated user that tests (and a headless run) use in place of a person.
#pragma once

#include "platform/win.h"

namespace velmor::win::desktop {

enum class DisplayKind { None, X11, Offscreen };

// Chooses the display on first use: VELMOR_DISPLAY=headless forces the
// off-screen desktop, VELMOR_DISPLAY=x11 forces X11, otherwise X11 when
// DISPLAY is set and the connection opens, else off-screen.
DisplayKind display_kind();

// Sets the off-screen desktop before the first window exists (tests).
// bits is 32, 8 or 4. Returns false when a display is already in use.
bool configure_offscreen(int width, int height, int bits);

// Forgets every window, message and display so that a test starts afresh.
// Only for tests; handles from before become invalid.
void reset_for_tests();

// The window that input and snapshots go to: the most recently created
// window that still exists, or null.
HWND current_window();

// Simulated user: each call queues the input the window system would
// produce for the window (client coordinates for the mouse).
void inject_mouse(HWND hwnd, UINT message, int x, int y);
void inject_key(HWND hwnd, int virtual_key);
void inject_char(HWND hwnd, int character);
void inject_close_box(HWND hwnd);   // a click on the close box
void inject_expose(HWND hwnd, RECT area);  // the area was covered and is shown again

// Writes the client area of a window as a PNG file. Returns false on failure.
bool write_snapshot(HWND hwnd, const char* path);

// Whether the Close entry of the window's system menu is enabled.
bool close_enabled(HWND hwnd);

// How many areas of window surfaces were handed to the display so far.
long long areas_put();
// Whether the display takes those areas through shared memory.
bool display_shares_memory();
// Returns once the display has shown everything drawn so far: what is queued
// is sent and, on X11, the server has handled it (benchmarks and tests).
void sync_display();

}  // namespace velmor::win::desktop
