// Defaults of the legend settings, restored at every velini.
#include "lib/legend/legend.h"

#include "lib/core/state.h"

void legend_defaults(VelState*) {}
