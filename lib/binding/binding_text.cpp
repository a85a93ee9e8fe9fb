// By-reference entry points of texts and fonts.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

// Numbers are read through their references, and texts, which arrive with a length but no
// terminator, are copied into buffers that last only for the call.
void height_(const int* nheight) { height(ref_int(nheight)); }
void angle_(const int* ndeg) { angle(ref_int(ndeg)); }

void chacod_(const char* copt, std::size_t len) { chacod(RefKeyword(copt, len).text); }

void linesp_(const double* xfac) { linesp(ref_double(xfac)); }

void messag_(const char* ctext, const int* nx, const int* ny, std::size_t len) {
  char text[kMessageMax + 1];
  // Trimming before the copy keeps blank padding from counting towards kMessageMax.
  qqwrtx(text, ctext, ref_trimmed(ctext, len), kMessageMax);
  messag(text, ref_int(nx), ref_int(ny));
}

void winfnt_(const char* cfont, std::size_t len) {
  // The extra byte holds the terminator when a name fills all 80 characters.
  char name[kNameMax + 1];
  qqwrtx(name, cfont, len, kNameMax);
  winfnt(name);
}

void x11fnt_(const char* cfont, std::size_t len) {
  char name[kNameMax + 1];
  qqwrtx(name, cfont, len, kNameMax);
  x11fnt(name);
}
