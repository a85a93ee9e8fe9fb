// The X11 display: one top-level X window per window, of exactly the client
// size, at the requested place. Pictures go out as images of the changed
// rectangle (through shared memory where the server allows it), flushed once
// per batch; input comes back as display events.
#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/display/display.h"
#include "platform/window/layer.h"

// Xlib last: its macros (None, Expose, True ...) would clash with names above.
#include <X11/Xlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/display/x11_answer.h"
#include "platform/display/x11_errors.h"
#include "platform/display/x11_image.h"
#include "platform/display/standard_descriptors.h"
#include "platform/display/x11_pipe_guard.h"

namespace velmor::win::detail {
namespace {

// How long showing a window waits for the window manager to map it. Until a
// window is mapped the server discards what is put into it, so drawing that
// follows at once would be lost for as long as no message is handled.
constexpr int kFirstShowWaitMs = 1000;

struct XWindowInfo {
  ::Window id = 0;
  GC gc = nullptr;
  int width = 1;  // the client area, which the window keeps
  int height = 1;
  bool first_exposure_due = false;  // mapped, its first exposure not seen yet
  bool gone = false;                // destroyed by another client
  // Held apart: the image refers to its segment record by address.
  std::unique_ptr<SharedImage> shared = std::make_unique<SharedImage>();
};

// X carries window positions as 16-bit numbers.
int x_coordinate(int v) { return std::clamp(v, -32768, 32767); }

// The virtual key of a character key names the key, not its character: it
// comes from the key's keysym without modifiers, so a shifted 5 is the key
// 5 and no punctuation key can read as an arrow key. Punctuation keys get
// their usual US-layout codes; keys without one get 0.
int virtual_key_of(KeySym base) {
  if (base >= XK_a && base <= XK_z) return static_cast<int>('A' + (base - XK_a));
  if (base >= XK_A && base <= XK_Z) return static_cast<int>(base);
  if (base >= XK_0 && base <= XK_9) return static_cast<int>(base);
  switch (base) {
    case XK_space: return 0x20;
    case XK_semicolon: return 0xBA;
    case XK_equal: return 0xBB;
    case XK_comma: return 0xBC;
    case XK_minus: return 0xBD;
    case XK_period: return 0xBE;
    case XK_slash: return 0xBF;
    case XK_grave: return 0xC0;
    case XK_bracketleft: return 0xDB;
    case XK_backslash: return 0xDC;
    case XK_bracketright: return 0xDD;
    case XK_apostrophe: return 0xDE;
    default: return 0;
  }
}

// Virtual key and character of a key event; false for keys that give
// neither (modifier keys and the like).
bool translate_key(XKeyEvent& key, int& virtual_key, int& character) {
  char text[8];
  KeySym sym = 0;
  int n = XLookupString(&key, text, sizeof text, &sym, nullptr);
  character = 0;
  switch (sym) {
    case XK_Return: case XK_KP_Enter: virtual_key = VK_RETURN; character = 13; return true;
    case XK_Escape: virtual_key = VK_ESCAPE; character = 27; return true;
    case XK_Left: case XK_KP_Left: virtual_key = VK_LEFT; return true;
    case XK_Up: case XK_KP_Up: virtual_key = VK_UP; return true;
    case XK_Right: case XK_KP_Right: virtual_key = VK_RIGHT; return true;
    case XK_Down: case XK_KP_Down: virtual_key = VK_DOWN; return true;
    case XK_BackSpace: virtual_key = 0x08; character = 8; return true;
    case XK_Tab: virtual_key = 0x09; character = 9; return true;
    default: break;
  }
  if (n != 1) return false;
  character = static_cast<unsigned char>(text[0]);
  virtual_key = virtual_key_of(XLookupKeysym(&key, 0));
  return true;
}

unsigned modifier_flags(unsigned state) {
  unsigned flags = 0;
  if (state & Button1Mask) flags |= kMkLButton;
  if (state & Button2Mask) flags |= kMkMButton;
  if (state & Button3Mask) flags |= kMkRButton;
  if (state & ShiftMask) flags |= kMkShift;
  if (state & ControlMask) flags |= kMkControl;
  return flags;
}

unsigned button_flag(unsigned button) {
  return button == 1 ? kMkLButton : button == 2 ? kMkMButton : button == 3 ? kMkRButton : 0;
}

class X11Display final : public Display {
 public:
  explicit X11Display(::Display* dpy) : dpy_(dpy), connection_(XGetXCBConnection(dpy)) {
    adopt_x11_connection(dpy_);
    screen_ = DefaultScreen(dpy_);
    root_ = RootWindow(dpy_, screen_);
    visual_ = DefaultVisual(dpy_, screen_);
    depth_ = DefaultDepth(dpy_, screen_);
    wm_protocols_ = XInternAtom(dpy_, "WM_PROTOCOLS", 0);
    wm_delete_ = XInternAtom(dpy_, "WM_DELETE_WINDOW", 0);
    direct_ = visual_->c_class == TrueColor && visual_->red_mask == 0xFF0000 &&
              visual_->green_mask == 0xFF00 && visual_->blue_mask == 0xFF &&
              image_bits_per_pixel() == 32 && server_takes_host_byte_order(dpy_);
    shared_memory_ = direct_ && server_offers_shared_memory(dpy_);
  }

  ~X11Display() override {
    const PipeSignalGuard pipe_guard(connection_);
    for (auto& [hwnd, info] : windows_) release(info);
    if (spare_) free_shared_image(dpy_, *spare_);
    release_x11_connection(dpy_);
    XCloseDisplay(dpy_);
  }

  desktop::DisplayKind kind() const override { return desktop::DisplayKind::X11; }
  int width() const override { return DisplayWidth(dpy_, screen_); }
  int height() const override { return DisplayHeight(dpy_, screen_); }
  // A true-colour screen counts as 32 bits, as the window device expects.
  int bits() const override { return depth_ >= 24 ? 32 : depth_; }

  bool open_window(HWND hwnd, const WindowPlacement& p) override {
    const PipeSignalGuard pipe_guard(connection_);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = pixel_of(p.background);
    attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                            ButtonReleaseMask | PointerMotionMask | StructureNotifyMask;
    const int x = x_coordinate(p.x);
    const int y = x_coordinate(p.y);
    ::Window id = XCreateWindow(dpy_, root_, x, y, static_cast<unsigned>(p.width),
                                static_cast<unsigned>(p.height), 0, CopyFromParent, InputOutput,
                                CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    if (!id) return false;
    // Position and a fixed size, so that a window manager honours both; the
    // static gravity makes the position that of the client area itself.
    XSizeHints* hints = XAllocSizeHints();
    if (hints) {
      hints->flags = USPosition | PPosition | USSize | PSize | PMinSize | PMaxSize | PWinGravity;
      hints->win_gravity = StaticGravity;
      hints->x = x;
      hints->y = y;
      hints->width = hints->min_width = hints->max_width = p.width;
      hints->height = hints->min_height = hints->max_height = p.height;
      XSetWMNormalHints(dpy_, id, hints);
      XFree(hints);
    }
    XStoreName(dpy_, id, p.title.c_str());
    if (XClassHint* class_hint = XAllocClassHint()) {
      char name[] = "velmor";
      class_hint->res_name = name;
      class_hint->res_class = name;
      XSetClassHint(dpy_, id, class_hint);
      XFree(class_hint);
    }
    // The protocols property set with the atoms looked up once, where
    // XSetWMProtocols would look up its name again (a round trip).
    XChangeProperty(dpy_, id, wm_protocols_, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&wm_delete_), 1);
    XWindowInfo info;
    info.id = id;
    info.gc = XCreateGC(dpy_, id, 0, nullptr);
    watch_window(id);
    info.width = p.width;
    info.height = p.height;
    if (shared_memory_ && !take_spare_segment(p.width, p.height, info) &&
        !make_shared_image(dpy_, visual_, depth_, p.width, p.height, *info.shared))
      shared_memory_ = false;  // the server cannot reach this client's memory
    windows_[hwnd] = std::move(info);
    by_id_[id] = hwnd;
    XFlush(dpy_);
    return true;
  }

  void close_window(HWND hwnd) override {
    const PipeSignalGuard pipe_guard(connection_);
    auto it = windows_.find(hwnd);
    if (it == windows_.end()) return;
    release(it->second);
    by_id_.erase(it->second.id);
    windows_.erase(it);
    XFlush(dpy_);
  }

  void set_title(HWND hwnd, const std::string& title) override {
    const PipeSignalGuard pipe_guard(connection_);
    if (XWindowInfo* info = find_live(hwnd)) {
      XStoreName(dpy_, info->id, title.c_str());
      XFlush(dpy_);
    }
  }

  void set_visible(HWND hwnd, bool visible) override {
    const PipeSignalGuard pipe_guard(connection_);
    XWindowInfo* info = find_live(hwnd);
    if (!info) return;
    if (visible) {
      info->first_exposure_due = true;
      XMapRaised(dpy_, info->id);
      wait_until_shown(*info);
    } else {
      XUnmapWindow(dpy_, info->id);
    }
    XFlush(dpy_);
  }

  void raise(HWND hwnd) override {
    const PipeSignalGuard pipe_guard(connection_);
    if (XWindowInfo* info = find_live(hwnd)) {
      XRaiseWindow(dpy_, info->id);
      XFlush(dpy_);
    }
  }

  // One guard and one flush for the whole batch: the puts of the shared
  // segment and of the surface's rows go to the connection's own queue, whose
  // flush writes them without also reading what the server sent (as Xlib's
  // flush does). Only the pixel-by-pixel conversion goes through Xlib.
  void show(const std::vector<ShownArea>& areas) override {
    const PipeSignalGuard pipe_guard(connection_);
    bool through_xlib = false;
    for (const ShownArea& shown : areas) {
      XWindowInfo* info = find_live(shown.window);
      if (!info) continue;
      const Surface& surface = *shown.surface;
      const RECT& area = shown.area;
      if (direct_) {
        put_pixels(dpy_, info->id, info->gc, depth_, *info->shared, surface.pixels.data(),
                   surface.width, surface.height, area.left, area.top, area.right, area.bottom);
      } else {
        put_converted(*info, surface, area, static_cast<unsigned>(area.right - area.left),
                      static_cast<unsigned>(area.bottom - area.top));
        through_xlib = true;
      }
    }
    // A failed write leaves the connection in error; Xlib's flush then
    // reports the loss through the connection's error handler.
    if (through_xlib || xcb_flush(connection_) <= 0) XFlush(dpy_);
  }

  void sync() override {
    const PipeSignalGuard pipe_guard(connection_);
    XSync(dpy_, False);
  }

  bool collects_areas() const override { return true; }
  bool shares_memory() const override { return shared_memory_; }

  void fetch_events(std::vector<DisplayEvent>& events) override {
    const PipeSignalGuard pipe_guard(connection_);
    while (XPending(dpy_) > 0) {
      XEvent e;
      XNextEvent(dpy_, &e);
      translate(e, events);
    }
  }

  void fetch_all_events(std::vector<DisplayEvent>& events) override {
    {
      const PipeSignalGuard pipe_guard(connection_);
      XSync(dpy_, False);
    }
    fetch_events(events);
  }

  bool can_deliver_input() const override { return true; }

  void wait_for_input(int timeout_ms) override {
    int fd = ConnectionNumber(dpy_);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval timeout{timeout_ms / 1000, (timeout_ms % 1000) * 1000};
    select(fd + 1, &readable, nullptr, nullptr, &timeout);
  }

 private:
  XWindowInfo* find(HWND hwnd) {
    auto it = windows_.find(hwnd);
    return it == windows_.end() ? nullptr : &it->second;
  }

  // A window that still exists on the server.
  XWindowInfo* find_live(HWND hwnd) {
    XWindowInfo* info = find(hwnd);
    return info && !info->gone ? info : nullptr;
  }

  void release(XWindowInfo& info) {
    keep_or_free_segment(info);
    XFreeGC(dpy_, info.gc);
    if (!info.gone) XDestroyWindow(dpy_, info.id);
    unwatch_window(info.id);
  }

  // The segment of a closed window is kept for the next window that fits in
  // it: making a segment costs a round trip to attach it, another to detach
  // it, and the faults of its fresh pages.
  bool take_spare_segment(int width, int height, XWindowInfo& info) {
    if (!spare_ || !spare_->image || spare_->image->width < width || spare_->image->height < height)
      return false;
    info.shared = std::move(spare_);
    return true;
  }

  void keep_or_free_segment(XWindowInfo& info) {
    if (!info.shared->image) return;
    if (!spare_ || !spare_->image ||
        spare_->image->width * spare_->image->height < info.shared->image->width * info.shared->image->height) {
      if (spare_) free_shared_image(dpy_, *spare_);
      spare_ = std::move(info.shared);
      return;
    }
    free_shared_image(dpy_, *info.shared);
  }

  // Whether the queue holds an event that shows the window is on the screen
  // (its exposure) or will never be (its destruction). Nothing is removed.
  bool shown_or_gone_queued(::Window id) {
    struct Search {
      ::Window id;
      bool found;
    } search{id, false};
    XEvent ignored;
    XEventsQueued(dpy_, QueuedAfterFlush);
    XCheckIfEvent(
        dpy_, &ignored,
        [](::Display*, XEvent* e, XPointer arg) -> Bool {
          auto* s = reinterpret_cast<Search*>(arg);
          if ((e->type == Expose || e->type == DestroyNotify) && e->xany.window == s->id)
            s->found = true;
          return False;
        },
        reinterpret_cast<XPointer>(&search));
    return search.found;
  }

  // Waits, up to the time limit, until the mapped window can show pixels.
  void wait_until_shown(const XWindowInfo& info) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kFirstShowWaitMs);
    while (!shown_or_gone_queued(info.id)) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return;
      wait_for_input(static_cast<int>(std::min<long long>(left.count(), 50)));
    }
  }

  bool over_client(HWND hwnd, int x, int y) {
    XWindowInfo* info = find(hwnd);
    return info && x >= 0 && y >= 0 && x < info->width && y < info->height;
  }

  int image_bits_per_pixel() {
    XImage* probe = XCreateImage(dpy_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                                 nullptr, 1, 1, 32, 0);
    if (!probe) return 0;
    int bpp = probe->bits_per_pixel;
    XDestroyImage(probe);
    return bpp;
  }

  // Places an 8-bit channel value under a visual's colour mask.
  static unsigned long scale_into(unsigned value, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    unsigned long max = mask >> shift;
    return ((value * max + 127) / 255) << shift;
  }

  unsigned long pixel_of(std::uint32_t rgb) const {
    if (visual_->c_class != TrueColor && visual_->c_class != DirectColor)
      return (rgb & 0xFFFFFF) >= 0x808080 ? WhitePixel(dpy_, screen_) : BlackPixel(dpy_, screen_);
    return scale_into((rgb >> 16) & 0xFF, visual_->red_mask) |
           scale_into((rgb >> 8) & 0xFF, visual_->green_mask) |
           scale_into(rgb & 0xFF, visual_->blue_mask);
  }

  // Screens of other formats: the area is converted pixel by pixel.
  void put_converted(XWindowInfo& info, const Surface& surface, const RECT& area, unsigned w,
                     unsigned h) {
    XImage* image = XCreateImage(dpy_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                                 nullptr, w, h, 32, 0);
    if (!image) return;
    image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * h));
    if (!image->data) {
      XDestroyImage(image);
      return;
    }
    for (unsigned y = 0; y < h; ++y)
      for (unsigned x = 0; x < w; ++x) {
        std::uint32_t rgb = surface.pixels[static_cast<std::size_t>(area.top + y) * surface.width +
                                           area.left + x];
        XPutPixel(image, static_cast<int>(x), static_cast<int>(y), pixel_of(rgb));
      }
    XPutImage(dpy_, info.id, info.gc, image, 0, 0, area.left, area.top, w, h);
    XDestroyImage(image);  // frees the converted pixels too
  }

  void translate(XEvent& e, std::vector<DisplayEvent>& events) {
    auto it = by_id_.find(e.xany.window);
    if (it == by_id_.end()) return;
    DisplayEvent out;
    out.window = it->second;
    switch (e.type) {
      case Expose: {
        XWindowInfo* info = find(it->second);
        out.type = DisplayEvent::Type::Exposure;
        out.area = RECT{e.xexpose.x, e.xexpose.y, e.xexpose.x + e.xexpose.width,
                        e.xexpose.y + e.xexpose.height};
        out.first_show = info && info->first_exposure_due;
        if (info && e.xexpose.count == 0) info->first_exposure_due = false;
        break;
      }
      case DestroyNotify: {
        // Destroyed by another client: nothing more is sent to it.
        if (e.xdestroywindow.window != e.xdestroywindow.event) return;
        if (XWindowInfo* info = find(it->second)) info->gone = true;
        out.type = DisplayEvent::Type::Destroyed;
        break;
      }
      case ClientMessage:
        if (e.xclient.message_type != wm_protocols_ ||
            static_cast<Atom>(e.xclient.data.l[0]) != wm_delete_)
          return;
        out.type = DisplayEvent::Type::CloseBox;
        break;
      case ButtonPress:
      case ButtonRelease: {
        if (e.xbutton.button < 1 || e.xbutton.button > 3) return;  // wheel and extra buttons
        bool down = e.type == ButtonPress;
        // X gives the release to the window that had the press, wherever the
        // pointer is; a release is the window's only when it is over it.
        if (!down && !over_client(it->second, e.xbutton.x, e.xbutton.y)) return;
        out.type = down ? DisplayEvent::Type::ButtonDown : DisplayEvent::Type::ButtonUp;
        // X numbers the buttons left, middle, right, as the events do.
        out.button = static_cast<int>(e.xbutton.button);
        out.x = e.xbutton.x;
        out.y = e.xbutton.y;
        unsigned flags = modifier_flags(e.xbutton.state);
        out.modifiers = down ? flags | button_flag(e.xbutton.button)
                             : flags & ~button_flag(e.xbutton.button);
        break;
      }
      case MotionNotify:
        out.type = DisplayEvent::Type::Motion;
        out.x = e.xmotion.x;
        out.y = e.xmotion.y;
        out.modifiers = modifier_flags(e.xmotion.state);
        break;
      case KeyPress:
      case KeyRelease:
        if (!translate_key(e.xkey, out.virtual_key, out.character)) return;
        out.type = e.type == KeyPress ? DisplayEvent::Type::KeyDown : DisplayEvent::Type::KeyUp;
        break;
      default:
        return;
    }
    events.push_back(out);
  }

  ::Display* dpy_;
  xcb_connection_t* connection_;
  int screen_ = 0;
  ::Window root_ = 0;
  Visual* visual_ = nullptr;
  int depth_ = 24;
  Atom wm_protocols_ = 0;
  Atom wm_delete_ = 0;
  bool direct_ = false;
  bool shared_memory_ = false;
  std::map<HWND, XWindowInfo> windows_;
  std::unique_ptr<SharedImage> spare_;  // the kept segment of a closed window
  std::map<::Window, HWND> by_id_;
};

}  // namespace

std::unique_ptr<Display> make_x11_display() {
  const StandardDescriptorsHeld standard_streams;
  xcb_connection_t* answered = nullptr;
  if (!x11_server_answers(&answered)) return nullptr;
  const PipeSignalGuard pipe_guard;
  ::Display* dpy = XOpenDisplay(nullptr);
  xcb_disconnect(answered);  // only now that the display has a client of its own
  if (!dpy) return nullptr;
  return std::make_unique<X11Display>(dpy);
}

}  // namespace velmor::win::detail
