// Naming the plot file of the next file device.
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "velmor.h"

void setfil(const char* cfil) {
  VelState* s = jqqlev(0, 0, "setfil");
  if (s == nullptr) return;
  if (qqfnam(s, cfil, s->file.setfil_name) == 1) s->file.setfil_called = 1;
}
