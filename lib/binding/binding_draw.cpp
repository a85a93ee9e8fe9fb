// By-reference entry points of colours and symbols.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

void color_(const char* cname, int len) {
  char key[kKeywordMax + 1];
  qqwrcp(key, cname, len, kKeywordMax);
  color(key);
}

void setrgb_(const double* red, const double* green, const double* blue) {
  setrgb(ref_double(red), ref_double(green), ref_double(blue));
}

void hsymbl_(const int* nhsym) { hsymbl(ref_int(nhsym)); }
