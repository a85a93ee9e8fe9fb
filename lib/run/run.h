// The steps of a plot's run from velini to velfin. These routines call the
// devices and the subsystems, so they sit above all of them.
#pragma once

#include "lib/core/core_state.h"
#include "lib/core/devices.h"

struct VelState;

void defvar(VelState* s);
void veli01(VelState* s);
void resall(VelState* s);
void dprcol(VelState* s, int mode);

// Calling convention of callbacks into the program: 1 C, 0 by reference.
void qqlang(int language);
// The end-of-run protocol in a message box, when messages go to one.
void qqmprc(VelState* s, int mode);
