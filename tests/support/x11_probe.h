// An X server as a second client sees it, the way a user or a window manager
// would: windows found by their titles, conditions awaited, and the close box.
// Include it after everything else: Xlib's macros (None, Expose ...) clash
// with names of the library's window layer.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <X11/Xlib.h>

// How long a test waits for what the server or the program under test will
// do: far beyond what an idle machine needs, so that a machine loaded with
// parallel sanitizer runs still gets there, yet short of the test runner's
// own limit, so that an event that never comes fails with its message.
constexpr int kPatienceSeconds = 90;

// Polls done() until it holds, for at most `seconds`; whether it came to hold.
inline bool eventually(const std::function<bool()>& done, int seconds = kPatienceSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The first window with that title at or below parent (the root window when
// parent is 0); 0 when there is none.
inline ::Window window_titled(::Display* dpy, const std::string& title, ::Window parent = 0) {
  if (parent == 0) parent = DefaultRootWindow(dpy);
  char* name = nullptr;
  if (XFetchName(dpy, parent, &name) && name) {
    const bool match = title == name;
    XFree(name);
    if (match) return parent;
  }
  ::Window root, up, *children = nullptr;
  unsigned count = 0;
  ::Window found = 0;
  if (!XQueryTree(dpy, parent, &root, &up, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) found = window_titled(dpy, title, children[i]);
  if (children) XFree(children);
  return found;
}

// Waits for a window with that title to appear; 0 when none comes in time.
inline ::Window await_window(::Display* dpy, const std::string& title) {
  ::Window w = 0;
  eventually([&] { return (w = window_titled(dpy, title)) != 0; });
  return w;
}

// What a window manager sends when the user clicks the close box.
inline void send_close_box(::Display* dpy, ::Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy, w, False, NoEventMask, &e);
  XSync(dpy, False);
}
