// Steps of initialisation and termination.
#pragma once

#include "lib/core/core_state.h"
#include "lib/core/devices.h"

struct VelState;

void defvar(VelState* s);
void veli01(VelState* s);
// Pixels per plot unit for a usable surface of w x h pixels showing a page
// of page_w x page_h plot units.
double page_scale(const CoreState& c, int w, int h, int page_w, int page_h);
void resall(VelState* s);
void dprcol(VelState* s, int mode);

// Calling convention of callbacks into the program: 1 C, 0 by reference.
void qqlang(int language);
// The end-of-run protocol in a message box, when messages go to one.
void qqmprc(VelState* s, int mode);
