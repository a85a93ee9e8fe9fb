// Closing windows: one window, or all of them together with the pen, the
// palette and the window class.
#include "lib/core/state.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

// Puts the saved font back into the current surface and deletes the
// library's window font that it replaces.
void release_window_font(WindowData* d) {
  if (d->win_font_selected == 0) return;
  if (d->dc != nullptr) {
    win::HGDIOBJ replaced = win::SelectObject(d->dc, d->win_font_saved);
    if (replaced != nullptr) win::DeleteObject(replaced);
    if (replaced == d->win_font) d->win_font = nullptr;
  }
  d->win_font_selected = 0;
}

void delete_surface(WindowData* d, int i) {
  const WindowOriginals p = qqworg();
  win::HDC dc = d->dcs[i];
  if (dc == nullptr) return;
  win::SelectObject(dc, p.hpen_org);
  if (qqwpalettemodel(d) && p.hpal_org != nullptr) win::SelectPalette(dc, p.hpal_org, win::FALSE);
  if (d->bitmaps[i] != nullptr) {
    win::SelectObject(dc, p.hbitmap_org);
    win::DeleteDC(dc);
    win::DeleteObject(d->bitmaps[i]);
  } else {
    // No-store mode: the window's own context, kept since creation.
    win::ReleaseDC(d->hwnds[i], dc);
  }
}

}  // namespace

void qqwclose1(WindowGlobals* g, int i) {
  WindowData* d = g->data;
  if (!qqwisopen(d, i)) return;
  d->window_state[i] = kWindowClosed;
  if (i == d->current) release_window_font(d);
  delete_surface(d, i);
  win::HWND hwnd = d->hwnds[i];
  d->dcs[i] = nullptr;
  d->bitmaps[i] = nullptr;
  if (i == d->current) {
    d->dc = nullptr;
    d->bitmap = nullptr;
  }
  // The destroy message of the current window ends a wait in progress, so
  // the current handle stays valid until the window is gone.
  if (hwnd != nullptr) win::DestroyWindow(hwnd);
  d->hwnds[i] = nullptr;
  if (i == d->current) d->hwnd = nullptr;
}

void qqwwcls(WindowGlobals* g) {
  WindowData* d = g != nullptr ? g->data : nullptr;
  if (d == nullptr) return;
  for (int i = 0; i < kMaxWindows; ++i)
    if (i != d->current) qqwclose1(g, i);
  release_window_font(d);
  qqwclose1(g, d->current);

  if (d->initialised != 0) {
    if (d->palette != nullptr) win::DeleteObject(d->palette);
    if (d->pen != nullptr) win::DeleteObject(d->pen);
    d->palette = nullptr;
    d->pen = nullptr;
    d->initialised = 0;
  }
  if (d->class_registered != 0) {
    win::UnregisterClassA(d->class_name, qqwprocess().hInstance);
    d->class_registered = 0;
  }
  qqwforgetorg();
}

void qqwcls(VelState* s, int number) {
  WindowGlobals* g = qqwglobals(s);
  if (g == nullptr || g->data == nullptr) return;
  qqwclose1(g, number - 1);
  qqwsel(s, g->data->device_window);
}
