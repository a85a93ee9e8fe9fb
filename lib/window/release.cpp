// Releasing the window device's records when their state record is freed:
// the windows still open are closed first, with their surfaces, pen,
// palette and class.
#include <cstdlib>

#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

void qqwfree(VelState* s) {
  WindowGlobals* g = qqwglobals(s);
  if (g == nullptr) return;
  if (WindowData* d = g->data) {
    qqwwcls(g);
    std::free(d->polygon);
    std::free(d);
    g->data = nullptr;
  }
  std::free(g);
  s->window.win_state = nullptr;
}
