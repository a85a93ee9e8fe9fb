// Placeholder bodies until the owning part is written; remove each one as
// its real definition lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "velmor.h"
#include "lib/core/registry.h"
#include "lib/core/level.h"
#include "lib/core/errmes.h"
#include "lib/core/textutil.h"
#include "lib/core/velini.h"

void metafl(const char* cdev) {}
void window(int nx, int ny, int nw, int nh) {}
void scrmod(const char* cmode) {}
void x11mod(const char* cmode) {}
void velini(void) {}
void velfin(void) {}
void erase(void) {}
void defvar(VelState* s) {}
void veli01(VelState* s) {}
void resall(VelState* s) {}
void dprcol(VelState* s, int mode) {}
