// Lookups shared by the window device's files: its records in the state
// record, which windows are open, and small window chores.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>

#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

void* (*qqwcalloc)(std::size_t count, std::size_t size) = std::calloc;

const WindowProcess& qqwprocess() {
  static const WindowProcess process{};
  return process;
}

namespace {

std::mutex& originals_lock() {
  static std::mutex lock;
  return lock;
}

WindowOriginals& originals() {
  static WindowOriginals saved{};
  return saved;
}

}  // namespace

// Keeps the objects that a fresh context held, shared by all state records and therefore locked.
// Returns true for the first save, and again for the first one after qqwforgetorg.
bool qqwsaveorg(win::HPEN pen, win::HBITMAP bitmap, win::HPALETTE palette) {
  std::lock_guard<std::mutex> guard(originals_lock());
  WindowOriginals& o = originals();
  const bool first = o.ifirst_org == 0;
  if (first) {
    o.hpen_org = pen;
    o.hpal_org = palette;
    o.ifirst_org = 1;
  }
  // A surface in no-store mode saves a null bitmap, so a later store-mode surface can still supply
  // the one that delete_surface needs.
  if (o.hbitmap_org == nullptr && bitmap != nullptr) o.hbitmap_org = bitmap;
  if (o.hpal_org == nullptr) o.hpal_org = palette;
  return first;
}

// Returns a copy, so the caller reads it without holding the lock.
WindowOriginals qqworg() {
  std::lock_guard<std::mutex> guard(originals_lock());
  return originals();
}

void qqwforgetorg() {
  std::lock_guard<std::mutex> guard(originals_lock());
  // Only the flag is reset: the next save overwrites the pen and palette, while a bitmap already
  // saved stays.
  originals().ifirst_org = 0;
}

WindowGlobals* qqwglobals(VelState* s) { return s != nullptr ? s->window.win_state : nullptr; }

WindowData* qqwdata(VelState* s) {
  WindowGlobals* g = qqwglobals(s);
  return g != nullptr ? g->data : nullptr;
}

// Out-of-range indices count as closed, so callers may pass number - 1 unchecked: number 0 becomes
// -1 and gives false.
bool qqwisopen(const WindowData* d, int i) {
  return d != nullptr && i >= 0 && i < kMaxWindows && d->window_state[i] != kWindowClosed;
}

// Null also covers a window still being created, whose context qqwopn has cleared; drawing calls
// that test for null then do nothing.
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

// Adds in 64 bits and clamps, so 2147483647 + 8 stays 2147483647 instead of overflowing.
int qqwsum(int a, int b) {
  const std::int64_t v = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Having nothing to copy counts as success, so callers that warn on false report only a failed
// context or copy.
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
