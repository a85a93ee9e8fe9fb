// The window device on a memory surface with no window: raster files (and
// the measuring of window fonts for vector files) use the same drawing
// operations as a window, so their pixels are the window's pixels.
#include <cstdint>

#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

constexpr int kTrueColourBits = 32;

// Nothing in the record changes until both the bitmap and the context exist, so a failure leaves
// no half-built surface behind.
bool attach_bitmap(WindowData* d, int w, int h) {
  win::HBITMAP bitmap = win::CreateCompatibleBitmap(nullptr, w, h);
  if (bitmap == nullptr) return false;
  win::HDC dc = win::CreateCompatibleDC(nullptr);
  if (dc == nullptr) {
    win::DeleteObject(bitmap);
    return false;
  }
  win::HGDIOBJ old_bitmap = win::SelectObject(dc, bitmap);
  win::HGDIOBJ old_pen = win::SelectObject(dc, d->pen);
  // These are the objects the new context held at first; delete_surface selects them back before
  // it deletes the context and the bitmap.
  qqwsaveorg(static_cast<win::HPEN>(old_pen), static_cast<win::HBITMAP>(old_bitmap), nullptr);
  const int i = d->current;
  // A null window handle beside a bitmap marks this kind of surface: qqwsurface accepts it and
  // qqwblit has nothing to copy to a screen.
  d->hwnd = d->hwnds[i] = nullptr;
  d->dc = d->dcs[i] = dc;
  d->bitmap = d->bitmaps[i] = bitmap;
  d->logical_w = d->logical_ws[i] = d->bitmap_w = d->bitmap_ws[i] = d->client_ws[i] = w;
  d->logical_h = d->logical_hs[i] = d->bitmap_h = d->bitmap_hs[i] = d->client_hs[i] = h;
  return true;
}

}  // namespace

bool qqwmem(VelState* s, int w, int h, int screen_mode, int* depth) {
  WindowGlobals* g = qqwrecords(s);
  WindowData* d = g->data;
  d->shown = 0;
  d->store_mode = 0;
  g->screen_mode = static_cast<std::uint8_t>(screen_mode);
  // Files are true colour whatever the desktop's depth.
  g->bits_per_pixel = kTrueColourBits;
  // qqwwcls clears this flag along with the pen and palette, so the next opening sets up the
  // colour model again.
  if (d->initialised == 0) {
    qqwcolourmodel(g);
    if (d->pen == nullptr) qqwlost(s);
  }
  const win::BYTE v = screen_mode == 2 ? 255 : 0;
  d->colours[0].peRed = d->colours[0].peGreen = d->colours[0].peBlue = v;
  *depth = g->bits_per_pixel;

  d->device_window = 1;
  d->current = 0;
  // Runs after current is set to 0, so that closing an earlier surface in this slot also clears
  // the current context and bitmap.
  qqwclose1(g, 0);
  d->point_count = 0;
  d->moved_only = 0;
  d->initialised = 1;
  if (!attach_bitmap(d, w, h)) return false;
  d->window_state[0] = kWindowOpen;
  g->client_w = w;
  g->client_h = h;
  g->clip_left = 0;
  g->clip_top = 0;
  // The clip edges are inclusive: a width of 800 gives 0 to 799.
  g->clip_right = w - 1;
  g->clip_bottom = h - 1;
  qqwfll(s, 0, 0, w, h, 0);  // colour 0 is the background
  return true;
}

bool qqwpixelsready(VelState* s, int w, int h) {
  qqwdrw(s, 0, 0, 3);
  qqwdrw(s, 0, 0, kPenFlush);
  const WindowData* d = qqwsurface(s);
  return d != nullptr && d->bitmap_w == w && d->bitmap_h == h;
}

// Pending lines are not drawn here, so qqwpixelsready has to come first.
bool qqwpixelrows(VelState* s, int top, int count, std::uint8_t* rgb) {
  const WindowData* d = qqwsurface(s);
  return d != nullptr && win::GetRowsRGB(d->dc, top, count, rgb) != 0;
}

bool qqwpixels(VelState* s, std::uint8_t* rgb, int w, int h) {
  return qqwpixelsready(s, w, h) && qqwpixelrows(s, 0, h, rgb);
}

void qqwmemcls(VelState* s) { qqwwcls(qqwglobals(s)); }
