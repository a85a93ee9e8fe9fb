// By-reference entry points of the three-dimensional axis systems.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

// Lengths, angles, limits and positions are read through their references and passed by value in
// the same order, a null one as 0; curve coordinates stay pointers that share one count.
void box3d_(const double* xlen, const double* ylen, const double* zlen) {
  box3d(ref_double(xlen), ref_double(ylen), ref_double(zlen));
}

void view3d_(const double* azimuth, const double* elevation, const double* distance) {
  view3d(ref_double(azimuth), ref_double(elevation), ref_double(distance));
}

// The trailing underscore in xor_ is needed because xor is an operator token in C++; yor and zor
// are ordinary names.
void graf3d_(const double* xa, const double* xe, const double* xor_, const double* xstp,
             const double* ya, const double* ye, const double* yor, const double* ystp,
             const double* za, const double* ze, const double* zor, const double* zstp) {
  // All twelve arguments are doubles, so the compiler cannot notice a swapped pair.
  graf3d(ref_double(xa), ref_double(xe), ref_double(xor_), ref_double(xstp), ref_double(ya),
         ref_double(ye), ref_double(yor), ref_double(ystp), ref_double(za), ref_double(ze),
         ref_double(zor), ref_double(zstp));
}

// The arrays are handed on as they are; only the count is read.
void curv3d_(const double* xray, const double* yray, const double* zray, const int* n) {
  curv3d(xray, yray, zray, ref_int(n));
}

void sym3d_(const int* nsym, const double* x, const double* y, const double* z) {
  sym3d(ref_int(nsym), ref_double(x), ref_double(y), ref_double(z));
}
