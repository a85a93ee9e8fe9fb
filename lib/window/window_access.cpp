// Lookups shared by the window device's files: its records in the state
// record, which windows are open, and small window chores.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

void* (*qqwcalloc)(std::size_t count, std::size_t size) = std::calloc;

WindowProcess& qqwprocess() {
  static WindowProcess process{};
  return process;
}

WindowGlobals* qqwglobals(VelState* s) { return s != nullptr ? s->window.win_state : nullptr; }

WindowData* qqwdata(VelState* s) {
  WindowGlobals* g = qqwglobals(s);
  return g != nullptr ? g->data : nullptr;
}

bool qqwisopen(const WindowData* d, int i) {
  return d != nullptr && i >= 0 && i < kMaxWindows && d->window_state[i] != kWindowClosed;
}

WindowData* qqwsurface(VelState* s) {
  WindowData* d = qqwdata(s);
  if (!qqwisopen(d, d != nullptr ? d->current : -1)) return nullptr;
  // A raster file draws on a memory bitmap that belongs to no window.
  if (d->dc == nullptr || (d->hwnd == nullptr && d->bitmap == nullptr)) return nullptr;
  return d;
}

bool qqwpalettemodel(const WindowData* d) {
  return d->colour_model == kModelPalette129 || d->colour_model == kModelPalette16;
}

void qqwtitle(win::HWND hwnd, const char* format, int number, int extra) {
  if (hwnd == nullptr) return;
  char title[96];
  std::snprintf(title, sizeof title, format, number, extra);
  win::SetWindowTextA(hwnd, title);
}

int qqwsum(int a, int b) {
  const std::int64_t v = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

bool qqwblit(WindowData* d, int i) {
  if (!qqwisopen(d, i) || d->hwnds[i] == nullptr || d->dcs[i] == nullptr) return true;
  win::HDC target = win::GetDC(d->hwnds[i]);
  if (target == nullptr) return false;
  const win::BOOL copied = win::BitBlt(target, 0, 0, d->logical_ws[i], d->logical_hs[i],
                                       d->dcs[i], 0, 0, win::SRCCOPY);
  win::ReleaseDC(d->hwnds[i], target);
  return copied != win::FALSE;
}

void qqwlost(VelState* s) {
  constexpr int kNotEnoughMemory = 53;
  warnin(s, kNotEnoughMemory);
}
