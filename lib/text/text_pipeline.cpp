// Placeholder of the text pipeline until texts are drawn.
#include "lib/core/state.h"
#include "lib/text/text.h"

void text_defaults(VelState*) {}
void dtext(VelState*, const char*, int, int, int, int) {}
void qqmess(VelState*, const char*, int, int) {}
std::int32_t nlmess(const char*) { return 0; }
void qqgmsg(VelState* s, const char*, int* height, int* depth, int* width) {
  *height = s->text.height;
  *depth = 0;
  *width = 0;
}
