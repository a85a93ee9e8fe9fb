/*
 * Routes Xlib's errors by the connection they come from, using one mutex-guarded record that both
 * handlers and the functions below share. Adopting a connection comes first, since errors are
 * matched against the adopted pointer. A protocol error on it is recorded by an open trap, dropped
 * if it concerns a watched window, or else printed.
 */
#include "platform/display/x11_errors.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace velmor::win::detail {
namespace {

struct ErrorRouting {
  std::mutex lock;
  ::Display* ours = nullptr;
  XErrorHandler previous = nullptr;
  XIOErrorHandler previous_io = nullptr;
  bool installed = false;
  // Plain flags, so traps do not nest: an inner end would close the outer one too.
  bool trapping = false;
  bool trapped = false;
  std::set<XID> windows;
};

ErrorRouting& routing() {
  static ErrorRouting* r = new ErrorRouting;  // used by handlers during exit too
  return *r;
}

int on_io_error(::Display* dpy) {
  ErrorRouting& r = routing();
  if (dpy != r.ours && r.previous_io) return r.previous_io(dpy);
  std::fprintf(stderr, "velmor: the connection to the X server was lost\n");
  std::fflush(stderr);
  std::exit(1);  // the layer's state is never destroyed, so nothing touches X again
}

int on_protocol_error(::Display* dpy, XErrorEvent* error) {
  ErrorRouting& r = routing();
  {
    // Held only for this block, because the previous handler called below is foreign code and the
    // mutex is not recursive.
    std::lock_guard<std::mutex> guard(r.lock);
    if (dpy == r.ours) {
      if (r.trapping) {
        r.trapped = true;
        return 0;
      }
      const bool lost_window = error->error_code == BadWindow || error->error_code == BadDrawable;
      if (lost_window && r.windows.count(error->resourceid)) return 0;
    }
  }
  if (dpy != r.ours) return r.previous ? r.previous(dpy, error) : 0;
  char text[128];
  XGetErrorText(dpy, error->error_code, text, sizeof text);
  std::fprintf(stderr, "velmor: X error: %s (request %d)\n", text, error->request_code);
  return 0;
}

}  // namespace

void adopt_x11_connection(::Display* dpy) {
  ErrorRouting& r = routing();
  std::lock_guard<std::mutex> guard(r.lock);
  r.ours = dpy;
  r.windows.clear();
  // Installing again would save these handlers as their own predecessors, and a foreign error
  // would then recurse without end.
  if (r.installed) return;
  r.installed = true;
  r.previous = XSetErrorHandler(on_protocol_error);
  r.previous_io = XSetIOErrorHandler(on_io_error);
}

void release_x11_connection(::Display* dpy) {
  ErrorRouting& r = routing();
  std::lock_guard<std::mutex> guard(r.lock);
  if (r.ours != dpy) return;
  r.ours = nullptr;
  r.windows.clear();
}

void watch_window(XID window) {
  ErrorRouting& r = routing();
  std::lock_guard<std::mutex> guard(r.lock);
  r.windows.insert(window);
}

void unwatch_window(XID window) {
  ErrorRouting& r = routing();
  std::lock_guard<std::mutex> guard(r.lock);
  r.windows.erase(window);
}

void begin_error_trap() {
  ErrorRouting& r = routing();
  std::lock_guard<std::mutex> guard(r.lock);
  r.trapping = true;
  r.trapped = false;
}

bool end_error_trap(::Display* dpy) {
  // Must run before the lock is taken and while trapping is still set: the sync delivers pending
  // errors to on_protocol_error, which takes the same mutex.
  XSync(dpy, False);
  ErrorRouting& r = routing();
  std::lock_guard<std::mutex> guard(r.lock);
  r.trapping = false;
  return r.trapped;
}

}  // namespace velmor::win::detail
