// Clearing the page of the open device.
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/file/vector_device.h"
#include "lib/run/run.h"
#include "lib/window/window.h"
#include "velmor.h"

void erase(void) {
  VelState* s = jqqlev(1, 3, "erase");
  if (s == nullptr) return;
  qqstrk(s);
  if (vector_file_device(s->core.device)) {
    qqvers(s);
    return;
  }
  if (!surface_device(s->core)) return;
  // Selecting the background replaces the current colour, so keep it first.
  const int colour = s->draw.current_colour;
  qqsclr(s, 0);
  qqwers(s);
  qqsclr(s, colour);
}
