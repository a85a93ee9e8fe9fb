// The legend as the rest of the library uses it.
#pragma once

struct VelState;

// Stores the legend defaults; called by resall at every velini.
void legend_defaults(VelState* s);
