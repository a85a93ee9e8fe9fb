// Steps of initialisation and termination.
#pragma once

struct VelState;

void defvar(VelState* s);
void veli01(VelState* s);
void resall(VelState* s);
void dprcol(VelState* s, int mode);
