// The drawing surface of a new window: a memory bitmap of the usable size in
// store mode, the window's own context in no-store mode.
#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

struct Surface {
  win::HDC dc;
  win::HBITMAP bitmap;
  win::HGDIOBJ old_bitmap;
};

// Store mode: a bitmap compatible with the window and a memory context that
// holds it. Null context when the bitmap cannot be had.
Surface memory_surface(win::HDC window_dc, int w, int h) {
  Surface out{nullptr, nullptr, nullptr};
  win::HBITMAP bitmap = win::CreateCompatibleBitmap(window_dc, w, h);
  if (bitmap == nullptr) return out;
  win::HDC dc = win::CreateCompatibleDC(window_dc);
  if (dc == nullptr) {
    win::DeleteObject(bitmap);
    return out;
  }
  out.dc = dc;
  out.bitmap = bitmap;
  out.old_bitmap = win::SelectObject(dc, bitmap);
  return out;
}

// The bitmap behind the window cannot be had: the user is told, and the quit
// message ends the finish wait at once.
void lost_bitmap(win::HWND hwnd) {
  win::MessageBoxA(hwnd, "Cannot create Bitmap", kBoxCaption, win::MB_OK | win::MB_ICONSTOP);
  win::PostQuitMessage(0);
}

void select_library_objects(WindowData* d, const Surface& surface, win::HDC window_dc) {
  win::HGDIOBJ old_pen = win::SelectObject(surface.dc, d->pen);
  win::HPALETTE old_palette = nullptr;
  const bool palette = qqwpalettemodel(d) && d->palette != nullptr;
  if (palette) old_palette = win::SelectPalette(surface.dc, d->palette, win::FALSE);
  win::SetMapMode(surface.dc, win::GetMapMode(window_dc));

  const bool first = qqwsaveorg(static_cast<win::HPEN>(old_pen),
                                static_cast<win::HBITMAP>(surface.old_bitmap), old_palette);
  if (first && palette) {
    win::SetSystemPaletteUse(surface.dc, win::SYSPAL_NOSTATIC);
    win::SetSystemPaletteUse(surface.dc, win::SYSPAL_STATIC);
  }
  if (palette) win::RealizePalette(surface.dc);
}

}  // namespace

void qqwwmc(VelState* s, win::HWND hwnd) {
  WindowGlobals* g = qqwglobals(s);
  WindowData* d = g->data;
  const int i = d->current;

  win::RECT r{0, 0, 0, 0};
  win::GetClientRect(hwnd, &r);
  const int w = r.right - r.left + 1;
  const int h = r.bottom - r.top + 1;
  win::HDC window_dc = win::GetDC(hwnd);

  // Without a surface nothing of the plot can be drawn: the warning counts
  // the loss, so that the protocol does not report a clean run.
  Surface surface{window_dc, nullptr, nullptr};
  if (window_dc == nullptr) {
    qqwlost(s);
    if (d->store_mode != 1) lost_bitmap(hwnd);
    return;
  }
  if (d->store_mode != 1) {
    surface = memory_surface(window_dc, w, h);
    if (surface.dc == nullptr) {
      win::ReleaseDC(hwnd, window_dc);
      qqwlost(s);
      lost_bitmap(hwnd);
      return;
    }
  }
  select_library_objects(d, surface, window_dc);

  d->hwnd = d->hwnds[i] = hwnd;
  d->dc = d->dcs[i] = surface.dc;
  d->bitmap = d->bitmaps[i] = surface.bitmap;
  d->logical_w = d->logical_ws[i] = w;
  d->logical_h = d->logical_hs[i] = h;
  d->bitmap_w = d->bitmap_ws[i] = surface.bitmap != nullptr ? w : 0;
  d->bitmap_h = d->bitmap_hs[i] = surface.bitmap != nullptr ? h : 0;
  if (surface.bitmap != nullptr) {
    // Colour 0 is the background.
    qqwfll(s, 0, 0, w, h, 0);
    win::ReleaseDC(hwnd, window_dc);
  }
}
