#include "platform/display/x11_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/display/x11_errors.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xutil.h>
#include <xcb/shm.h>

namespace velmor::win::detail {
namespace {

int host_byte_order() {
  const std::uint16_t probe = 1;
  return *reinterpret_cast<const unsigned char*>(&probe) == 1 ? LSBFirst : MSBFirst;
}

// The rows of the area, copied into the shared image at the same place.
void copy_area(XImage& image, const std::uint32_t* pixels, int width, int left, int top,
               int right, int bottom) {
  const std::size_t row_bytes = static_cast<std::size_t>(right - left) * 4;
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* from = pixels + static_cast<std::size_t>(y) * width + left;
    char* to = image.data + static_cast<std::size_t>(y) * image.bytes_per_line +
               static_cast<std::size_t>(left) * 4;
    std::memcpy(to, from, row_bytes);
  }
}

}  // namespace

bool server_takes_host_byte_order(::Display* dpy) { return ImageByteOrder(dpy) == host_byte_order(); }

bool server_offers_shared_memory(::Display* dpy) { return XShmQueryExtension(dpy) == True; }

bool make_shared_image(::Display* dpy, Visual* visual, int depth, int width, int height,
                       SharedImage& out) {
  out = SharedImage{};
  XImage* image = XShmCreateImage(dpy, visual, static_cast<unsigned>(depth), ZPixmap, nullptr,
                                  &out.segment, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height));
  if (!image) return false;
  if (image->bits_per_pixel != 32) {
    XDestroyImage(image);
    return false;
  }
  const std::size_t bytes = static_cast<std::size_t>(image->bytes_per_line) * image->height;
  out.segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (out.segment.shmid < 0) {
    XDestroyImage(image);
    return false;
  }
  void* memory = shmat(out.segment.shmid, nullptr, 0);
  // Marked for removal at once: the segment goes when both sides detach,
  // also when the process ends without detaching.
  shmctl(out.segment.shmid, IPC_RMID, nullptr);
  if (memory == reinterpret_cast<void*>(-1)) {
    XDestroyImage(image);
    return false;
  }
  out.segment.shmaddr = image->data = static_cast<char*>(memory);
  out.segment.readOnly = True;
  begin_error_trap();
  XShmAttach(dpy, &out.segment);
  if (end_error_trap(dpy)) {
    shmdt(memory);
    image->data = nullptr;
    XDestroyImage(image);
    out = SharedImage{};
    return false;
  }
  image->byte_order = host_byte_order();
  out.image = image;
  return true;
}

void free_shared_image(::Display* dpy, SharedImage& shared) {
  if (!shared.image) return;
  XShmDetach(dpy, &shared.segment);
  XSync(dpy, False);  // the server has read its last put from the segment
  shmdt(shared.segment.shmaddr);
  shared.image->data = nullptr;
  XDestroyImage(shared.image);
  shared = SharedImage{};
}

void put_pixels(::Display* dpy, Drawable target, GC gc, int depth, SharedImage& shared,
                const std::uint32_t* pixels, int width, int height, int left, int top,
                int right, int bottom) {
  xcb_connection_t* connection = XGetXCBConnection(dpy);
  const xcb_gcontext_t context = static_cast<xcb_gcontext_t>(XGContextFromGC(gc));
  const auto w = static_cast<std::uint16_t>(right - left);
  const auto h = static_cast<std::uint16_t>(bottom - top);
  const auto x = static_cast<std::int16_t>(left), y = static_cast<std::int16_t>(top);
  if (shared.image) {
    // The segment is written while the server may still read an earlier put
    // from it: that put then shows some newer pixels, which the put of those
    // pixels, later in the same stream, shows again. The screen never ends
    // up behind the surface.
    copy_area(*shared.image, pixels, width, left, top, right, bottom);
    xcb_shm_put_image(connection, static_cast<xcb_drawable_t>(target), context,
                      static_cast<std::uint16_t>(shared.image->width),
                      static_cast<std::uint16_t>(shared.image->height), x, y, w, h, x, y,
                      static_cast<std::uint8_t>(depth), XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                      static_cast<xcb_shm_seg_t>(shared.segment.shmseg), 0);
    return;
  }
  // Through the connection: the rows of the area packed one after the other,
  // in bands that each fit in one request.
  (void)height;
  const std::size_t row_words = w;
  const std::uint32_t limit = xcb_get_maximum_request_length(connection) * 4;
  const int band = std::max<int>(1, static_cast<int>((limit - 64) / (row_words * 4)));
  thread_local std::vector<std::uint32_t> packed;
  for (int first = top; first < bottom; first += band) {
    const int rows = std::min(band, bottom - first);
    packed.resize(row_words * static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
      std::memcpy(packed.data() + row_words * r,
                  pixels + static_cast<std::size_t>(first + r) * width + left, row_words * 4);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(target),
                  context, w, static_cast<std::uint16_t>(rows), x, static_cast<std::int16_t>(first),
                  0, static_cast<std::uint8_t>(depth),
                  static_cast<std::uint32_t>(packed.size() * 4),
                  reinterpret_cast<const std::uint8_t*>(packed.data()));
  }
}

}  // namespace velmor::win::detail
