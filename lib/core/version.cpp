// Version and patch level of the library.
#include "velmor.h"

float getver(void) { return 10.0f; }

int getplv(void) { return 0; }

// Kept for programs that call it; there is nothing to log.
void vellog(void) {}
