// The axis systems as the rest of the library uses them.
#pragma once

struct VelState;

// Stores the defaults of the axis systems, axes, labels, curves and title;
// called by resall at every velini.
void axes_defaults(VelState* s);
