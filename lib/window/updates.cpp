// Updates of the window while the program draws: pending messages are
// handled and the picture is copied to the screen.
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"
#include "velmor.h"

namespace win = velmor::win;

namespace {

// Dispatches every queued message without waiting; true when a paint
// message was among them (the paint handler has copied the picture).
bool dispatch_pending() {
  // The high word holds the kinds of message now in the queue.
  if ((win::GetQueueStatus(win::QS_ALLINPUT) >> 16) == 0) return false;
  bool painted = false;
  win::MSG msg{};
  while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
    if (msg.message == win::WM_PAINT) painted = true;
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
  return painted;
}

}  // namespace

void qqwsbf(VelState* s) {
  if (qqwsurface(s) == nullptr) return;
  qqwdrw(s, 0, 0, kPenFlush);
  if (dispatch_pending()) return;
  WindowData* d = qqwsurface(s);
  if (d != nullptr && d->store_mode != 1 && !qqwblit(d, d->current)) qqwlost(s);
}

void sendbf(void) {
  VelState* s = jqqlev(0, 3, "sendbf");
  if (s == nullptr) return;
  if (s->core.level >= 1) qqstrk(s);
  if (s->core.device < 201) qqwsbf(s);
}

void winupd(void) {
  VelState* s = jqqlev(0, 3, "winupd");
  if (s == nullptr) return;
  if (s->core.device <= 200) qqwsbf(s);
}
