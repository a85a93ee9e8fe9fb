// Creating (or re-creating) the window of a device: default size and place,
// the outer frame around the wanted client size, and the usable size.
#include <algorithm>
#include <cstdio>

#include "lib/core/convert.h"
#include "lib/core/state.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

struct Frame {
  int caption;  // SM_CYCAPTION
  int fx;       // SM_CXFRAME
  int fy;       // SM_CYFRAME
};

void default_size(const WindowGlobals* g, const Frame& f, int device, double page_w,
                  double page_h, int* w, int* h) {
  const bool full = device == 80;
  if (page_w > page_h) {
    *w = full ? g->screen_w - 2 * f.fx : 2 * g->screen_w / 3;
    *h = jqqrnd(*w / (page_w / page_h));
  } else {
    *h = full ? g->screen_h - f.caption - 2 * f.fy + 1 : 2 * g->screen_h / 3;
    *w = jqqrnd(*h * page_w / page_h);
  }
}

void default_place(const WindowGlobals* g, const Frame& f, int device, int w, int h, int* x,
                   int* y) {
  const int sw = g->screen_w;
  const int sh = g->screen_h;
  const int top = f.caption + f.fy - 1;
  *x = f.fx;
  *y = top;
  switch (device) {
    case 72: case 73: case 80: *x = sw - w - f.fx; break;
    case 76: *x = (sw - w) / 2; break;
    case 74: case 75: *x = f.fx; break;
    case 77: case 78: case 79: *x = f.fx + (device - 76) * sw / 16; break;
    default: break;
  }
  switch (device) {
    case 72: case 75: case 80: *y = sh - h - f.fy; break;
    case 76: *y = (sh - h) / 2 + f.caption / 2; break;
    case 73: case 74: *y = top; break;
    case 77: case 78: case 79: *y = top + (device - 76) * sh / 16; break;
    default: break;
  }
  *x = std::max(*x, f.fx);
  *y = std::max(*y, top);
}

void measure_client(WindowGlobals* g, int i, int* usable_w, int* usable_h) {
  WindowData* d = g->data;
  win::RECT r{0, 0, 0, 0};
  win::GetClientRect(d->hwnds[i], &r);
  g->client_w = r.right - r.left + 1;
  g->client_h = r.bottom - r.top + 1;
  d->client_ws[i] = g->client_w;
  d->client_hs[i] = g->client_h;
  *usable_w = g->client_w;
  *usable_h = g->client_h;
}

}  // namespace

void qqwopn(VelState* s, int device, double page_w, double page_h, int win_mode, int* x, int* y,
            int* w, int* h, int* usable_w, int* usable_h) {
  WindowGlobals* g = qqwglobals(s);
  WindowData* d = g->data;
  const Frame f{win::GetSystemMetrics(win::SM_CYCAPTION), win::GetSystemMetrics(win::SM_CXFRAME),
                win::GetSystemMetrics(win::SM_CYFRAME)};

  if (win_mode == 0) default_size(g, f, device, page_w, page_h, w, h);
  if (win_mode != 1) default_place(g, f, device, *w, *h, x, y);

  const int i = d->device_window - 1;
  const int before = d->current;
  d->current = i;
  qqwclose1(g, i);  // a second opening of the same window replaces the old one

  d->window_state[i] = kWindowOpen;
  if (before != i && qqwisopen(d, before)) qqwtitle(d->hwnds[before], "VELMOR %d", before + 1);
  d->create_pending = 1;
  // Until its creation builds the surface, the new current window has none;
  // the previous window's surface must not receive its drawing.
  d->hwnd = nullptr;
  d->dc = nullptr;
  d->bitmap = nullptr;
  // The new window's pen starts where nothing has been drawn yet.
  d->point_count = 0;
  d->moved_only = 0;

  char title[64];
  std::snprintf(title, sizeof title, "VELMOR %d / Working", i + 1);
  win::HWND hwnd = win::CreateWindowExA(
      0, d->class_name, title, win::WS_OVERLAPPEDWINDOW, qqwsum(*x, -f.fx),
      qqwsum(*y, 1 - f.caption - f.fy), qqwsum(*w, 2 * f.fx - 1),
      qqwsum(*h, f.caption - 1 + 2 * f.fy), nullptr, nullptr, qqwprocess().hInstance, nullptr);
  d->hwnd = d->hwnds[i] = hwnd;
  if (hwnd == nullptr) {
    // Without a window every operation of the device does nothing: the plot
    // is lost, which the warning says.
    qqwlost(s);
    d->window_state[i] = kWindowClosed;
    *usable_w = *usable_h = 1;
    return;
  }
  if (d->shown == 1) {
    win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
    win::SetForegroundWindow(hwnd);
  }

  measure_client(g, i, usable_w, usable_h);
  qqsclbut(g, 0);
  g->clip_left = 0;
  g->clip_top = 0;
  g->clip_right = g->client_w - 1;
  g->clip_bottom = g->client_h - 1;
}
