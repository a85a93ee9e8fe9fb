// Xlib's error handlers are process-wide. The library's handlers act only on
// errors of the library's own connection and hand every other one to the
// handlers that were installed before them, so that a host program that uses
// Xlib itself keeps its own handling.
#pragma once

#include <X11/Xlib.h>

namespace velmor::win::detail {

// Makes dpy the library's connection and installs the handlers (once per
// process). A lost connection ends the process with a message.
void adopt_x11_connection(::Display* dpy);
// The connection is closed: its errors are no longer the library's.
void release_x11_connection(::Display* dpy);

// The library's windows. A window destroyed by another client makes the
// requests already on their way to it fail; those errors (no such window or
// drawable) are dropped without a message, also when they arrive before
// the destruction is seen.
void watch_window(XID window);
void unwatch_window(XID window);

// Traps the protocol errors of the library's connection until the matching
// end_error_trap, which syncs and tells whether any arrived.
void begin_error_trap();
bool end_error_trap(::Display* dpy);

}  // namespace velmor::win::detail
