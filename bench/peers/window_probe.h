// The peer table's window work: a second connection to the X server of
// DISPLAY that finds a program's window by its title and waits until a pixel
// of it shows a colour. A program draws its work, then a small box at the
// window's top left in a colour of its own for each repetition, and waits
// for the box: the server handles a client's requests in order, so the box
// shows once everything drawn before it is on the screen.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace peer_work {

// The pixel inside the marker box that the probe reads.
constexpr int kMarkerX = 6, kMarkerY = 6;
// The two colours (0xRRGGBB) the box takes in turn.
constexpr unsigned long kMarkerColours[2] = {0xFF0000ul, 0x0000FFul};

class WindowProbe {
 public:
  WindowProbe() : dpy_(XOpenDisplay(nullptr)) {}
  ~WindowProbe() {
    if (dpy_ != nullptr) XCloseDisplay(dpy_);
  }
  WindowProbe(const WindowProbe&) = delete;
  WindowProbe& operator=(const WindowProbe&) = delete;

  bool ok() const { return dpy_ != nullptr; }

  // The top-level window of that title; 0 when there is none.
  Window find(const std::string& title) {
    Window root = 0, parent = 0, *children = nullptr, found = 0;
    unsigned count = 0;
    if (!XQueryTree(dpy_, DefaultRootWindow(dpy_), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
      char* name = nullptr;
      if (XFetchName(dpy_, children[i], &name) && name != nullptr) {
        if (title == name) found = children[i];
        XFree(name);
      }
    }
    if (children != nullptr) XFree(children);
    return found;
  }

  // Waits until the marker pixel of the window shows the colour.
  void wait_for(Window w, unsigned long rgb) {
    for (;;) {
      XImage* image = XGetImage(dpy_, w, kMarkerX, kMarkerY, 1, 1, AllPlanes, ZPixmap);
      if (image == nullptr) return;
      const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFul;
      XDestroyImage(image);
      if (pixel == rgb) return;
    }
  }

 private:
  Display* dpy_;
};

}  // namespace peer_work
