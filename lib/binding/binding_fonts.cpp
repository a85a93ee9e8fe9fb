// By-reference entry points of the vector fonts.
#include "velmor.h"

void velalf_(void) { velalf(); }
void complx_(void) { complx(); }
