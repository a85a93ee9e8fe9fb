// The window part's side of drawing: a window's client surface, pushing what
// was drawn on it to the screen, and the desktop facts.
#include "platform/detail/fail_safe.h"
#include "platform/window/layer.h"

namespace velmor::win::detail {

SurfacePtr window_surface(HWND hwnd) {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  WindowPtr w = find_window_locked(st, hwnd);
  return w ? w->surface : nullptr;
}

namespace {

// The calling thread's batch of drawing calls: their areas are handed on
// together once `limit` calls are collected or at GdiFlush, and then reach the
// screen within kShowDelay (show_soon_locked), or before the thread reads its
// messages. A limit of 1 hands on every call at once.
struct Batch {
  DWORD limit = 1;
  DWORD calls = 0;
};

Batch& thread_batch() {
  thread_local Batch batch;
  return batch;
}

void flush_batch_locked(LayerState& st) {
  thread_batch().calls = 0;
  show_soon_locked(st);
}

}  // namespace

void present(Surface& surface) {
  RECT dirty = surface.dirty;
  surface.dirty = RECT{0, 0, 0, 0};
  if (!surface.window || dirty.right <= dirty.left || dirty.bottom <= dirty.top) return;
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  WindowPtr w = find_window_locked(st, surface.window);
  if (!w || w->surface.get() != &surface) return;
  queue_put_locked(*w, dirty);
  Batch& batch = thread_batch();
  if (++batch.calls >= batch.limit) flush_batch_locked(st);
}

int desktop_width() {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  return display_locked(st).width();
}

int desktop_height() {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  return display_locked(st).height();
}

int desktop_bits() {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  return display_locked(st).bits();
}

}  // namespace velmor::win::detail

namespace velmor::win {

BOOL GdiFlush() {
  return detail::fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    detail::LayerState& st = detail::layer();
    std::lock_guard<std::mutex> guard(st.lock);
    detail::flush_batch_locked(st);
    return TRUE;
  });
}

DWORD GdiSetBatchLimit(DWORD limit) {
  detail::Batch& batch = detail::thread_batch();
  const DWORD previous = batch.limit;
  batch.limit = limit == 0 ? 1 : limit;
  if (batch.calls >= batch.limit) GdiFlush();
  return previous;
}

}  // namespace velmor::win
