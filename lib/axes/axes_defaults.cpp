// Defaults of the axis settings, restored at every velini.
#include "lib/axes/axes.h"

#include "lib/axes/curves.h"
#include "lib/core/state.h"

void axes_defaults(VelState* s) {
  axis_defaults(s);
  curve_title_defaults(s);
}
