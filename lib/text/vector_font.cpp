// Placeholder of the vector fonts until their tables exist.
#include "lib/text/vector_font.h"

#include "lib/core/state.h"

void velalf_load(VelState*) {}
void complx_load(VelState*) {}
std::int32_t qqgcod(VelState*, std::int32_t code, std::int32_t*) { return code < 32 ? 32 : code; }
void salfpa(VelState*, std::int32_t) {}
double vector_glyph(VelState*, std::int32_t) { return 0.0; }
