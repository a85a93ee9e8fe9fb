// The axis systems as the rest of the library uses them.
#pragma once

struct VelState;

// Stores the defaults of the axis systems, axes, labels, curves and title;
// called by resall at every velini.
void axes_defaults(VelState* s);

// The defaults of the axis system, its axes and number labels; part of
// axes_defaults. The position and lengths of the axes come from the page
// (defvar).
void axis_defaults(VelState* s);
