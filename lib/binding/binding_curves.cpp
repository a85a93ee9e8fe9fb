// By-reference entry points of curves, user-coordinate primitives and the title.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

// The arrays are handed on as they are; only the count is read.
void curve_(const double* xray, const double* yray, const int* n) {
  curve(xray, yray, ref_int(n));
}

void rline_(const double* x1, const double* y1, const double* x2, const double* y2) {
  rline(ref_double(x1), ref_double(y1), ref_double(x2), ref_double(y2));
}

void rlsymb_(const int* nsym, const double* x, const double* y) {
  rlsymb(ref_int(nsym), ref_double(x), ref_double(y));
}

void titlin_(const char* cstr, const int* n, std::size_t len) {
  char line[kLineMax + 1];
  qqwrtx(line, cstr, len, kLineMax);
  titlin(line, ref_int(n));
}

void htitle_(const int* nhchar) { htitle(ref_int(nhchar)); }

void title_(void) { title(); }
