// By-reference entry points of line widths, curve markers, filled areas and
// error bars.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

// Counts and single numbers are read through their references, with null giving 0, while data
// arrays go to the plain routines as pointers, without a copy or a check on the way.
void penwid_(const int* nwidth) { penwid(ref_int(nwidth)); }

void crvthk_(const int* nthk) { crvthk(ref_int(nthk)); }

// The hidden length of copt comes by value after all declared arguments, which is where a Fortran
// compiler puts it.
void crvmrk_(const int* nsym, const int* nstep, const char* copt, size_t len) {
  crvmrk(ref_int(nsym), ref_int(nstep), RefKeyword(copt, len).text);
}

void shdpat_(const int* ipat) { shdpat(ref_int(ipat)); }

void mypat_(const int* iang, const int* ispace, const int* icross) {
  mypat(ref_int(iang), ref_int(ispace), ref_int(icross));
}

// The arrays are handed on as they are; only the counts are read.
void areaf_(const int* nxray, const int* nyray, const int* n) { areaf(nxray, nyray, ref_int(n)); }

void dareaf_(const double* xray, const double* yray, const int* n) {
  dareaf(xray, yray, ref_int(n));
}

// Each curve has its own count, so n1 and n2 may differ.
void fillcv_(const double* xray1, const double* yray1, const int* n1, const double* xray2,
             const double* yray2, const int* n2) {
  fillcv(xray1, yray1, ref_int(n1), xray2, yray2, ref_int(n2));
}

// Here base is one number behind a reference, not an array like xray and yray; null gives a base
// of 0.0.
void fillbs_(const double* xray, const double* yray, const int* n, const double* base) {
  fillbs(xray, yray, ref_int(n), ref_double(base));
}

void errbar_(const double* xray, const double* yray, const double* e1ray, const double* e2ray,
             const int* n) {
  errbar(xray, yray, e1ray, e2ray, ref_int(n));
}

void errhbr_(const double* xray, const double* yray, const double* e1ray, const double* e2ray,
             const int* n) {
  errhbr(xray, yray, e1ray, e2ray, ref_int(n));
}

void errcap_(const int* ncap) { errcap(ref_int(ncap)); }
