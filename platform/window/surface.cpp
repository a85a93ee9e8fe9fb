// The window part's side of drawing: a window's client surface, pushing what
// was drawn on it to the screen, and the desktop facts.
#include "platform/window/layer.h"

namespace velmor::win::detail {

SurfacePtr window_surface(HWND hwnd) {
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  WindowPtr w = find_window_locked(st, hwnd);
  return w ? w->surface : nullptr;
}

void present(Surface& surface) {
  RECT dirty = surface.dirty;
  surface.dirty = RECT{0, 0, 0, 0};
  if (!surface.window || dirty.right <= dirty.left || dirty.bottom <= dirty.top) return;
  LayerState& st = layer();
  std::lock_guard<std::mutex> guard(st.lock);
  WindowPtr w = find_window_locked(st, surface.window);
  if (!w || w->surface.get() != &surface) return;
  show_area_locked(st, *w, dirty);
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
