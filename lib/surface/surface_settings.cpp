// Settings of the surfaces and their defaults.
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/surface/surface.h"
#include "velmor.h"

// Keeps the switch that makes the filled surface outline its cells, off by default.
void surface_defaults(VelState* s) { s->surface.outline = 0; }

void surlin(const char* copt) {
  VelState* s = chkini("surlin");
  if (s == nullptr) return;
  const int i = jqqind(s, "OFF +ON  ", 2, copt);
  // ON, the second choice, stores 1.
  if (i != 0) s->surface.outline = i - 1;
}
