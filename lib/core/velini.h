// Steps of initialisation and termination.
#pragma once

#include "lib/core/core_state.h"

struct VelState;

// Device codes up to 100 are the window device. File devices (codes above
// 100) are not built, so they open no window and have nothing to finish.
inline bool window_device(const CoreState& c) { return c.device <= 100; }

void defvar(VelState* s);
void veli01(VelState* s);
void resall(VelState* s);
void dprcol(VelState* s, int mode);

// Calling convention of callbacks into the program: 1 C, 0 by reference.
void qqlang(int language);
// The end-of-run protocol in a message box, when messages go to one.
void qqmprc(VelState* s, int mode);
