// Putting a window's pixels on an X11 screen whose pixel format is the
// surface's own (32-bit 0x00RRGGBB words). Where the server offers MIT-SHM
// and shares memory with this client, the pixels go through a shared
// segment of the window's size; otherwise through the connection.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <xcb/xcb.h>

#include <cstdint>

namespace velmor::win::detail {

struct SharedImage {
  XShmSegmentInfo segment{};
  XImage* image = nullptr;  // null: no shared segment, puts go through the connection
};

// Whether the server's images have the byte order of this client's words.
bool server_takes_host_byte_order(::Display* dpy);

// Whether the server offers MIT-SHM at all.
bool server_offers_shared_memory(::Display* dpy);

// Makes a shared segment of width x height pixels attached to the server;
// false (and nothing made) when the server cannot attach it, as for a client
// on another machine.
bool make_shared_image(::Display* dpy, Visual* visual, int depth, int width, int height,
                       SharedImage& out);
// Detaches and frees the segment once the server is done with it.
void free_shared_image(::Display* dpy, SharedImage& image);

// Puts the area (exclusive right and bottom, inside the pixels) of a
// width x height pixel array on the drawable, at the same place. The
// requests go straight to the connection's queue; nothing is flushed.
void put_pixels(::Display* dpy, Drawable target, GC gc, int depth, SharedImage& shared,
                const std::uint32_t* pixels, int width, int height, int left, int top,
                int right, int bottom);

}  // namespace velmor::win::detail
