// Painting: BeginPaint hands out a context on the client surface with the
// area to repaint and validates the window; EndPaint gives the context back.
#include <cstring>

#include "platform/detail/fail_safe.h"
#include "platform/window/layer.h"

namespace velmor::win {
using namespace detail;

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  return fail_safe<HDC>(nullptr, [&]() -> HDC {
    if (!paint) return nullptr;
    SurfacePtr surface;
    RECT area{0, 0, 0, 0};
    {
      LayerState& st = layer();
      std::lock_guard<std::mutex> guard(st.lock);
      WindowPtr w = find_window_locked(st, hwnd);
      if (!w) return nullptr;
      if (w->has_update) area = w->update;
      w->has_update = false;
      surface = w->surface;
    }
    std::memset(paint, 0, sizeof *paint);
    paint->rcPaint = area;
    paint->fErase = FALSE;  // exposed areas were erased when they were uncovered
    paint->hdc = create_window_dc(hwnd, surface);
    return paint->hdc;
  });
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    if (!paint) return FALSE;
    if (paint->hdc) ReleaseDC(hwnd, paint->hdc);
    return TRUE;
  });
}

}  // namespace velmor::win
