// By-reference entry points of the file devices.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

void setfil_(const char* cfil, std::size_t len) { setfil(RefFileName(cfil, len).text); }
