// Placeholder body until the symbol shapes are written.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "lib/window/window.h"

void qqwsym(VelState* s, int n, int x, int y, int size) {}
