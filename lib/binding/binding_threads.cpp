// By-reference entry points of the thread registry.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

int thrini_(const int* n) { return thrini(ref_int(n)); }

void thrfin_(void) { thrfin(); }
