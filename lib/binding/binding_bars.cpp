// By-reference entry points of the bar graphs and histograms.
#include <cstddef>

#include "lib/binding/qqwrcp.h"
#include "velmor.h"

// Forwards by-reference calls to the bar and histogram functions. Scalars are read through ref_int
// and ref_double, while arrays pass on as the caller's own pointers, so the null checks in barrng,
// barbas, histog and histbn still see them.
void barrng_(const double* pray, const double* v1ray, const double* v2ray, const int* n) {
  barrng(pray, v1ray, v2ray, ref_int(n));
}

void barbas_(const double* pray, const double* vray, const int* n, const double* base) {
  barbas(pray, vray, ref_int(n), ref_double(base));
}

void barwth_(const double* xwidth) { barwth(ref_double(xwidth)); }

void barori_(const char* copt, std::size_t len) { barori(RefKeyword(copt, len).text); }

void bargrp_(const int* ngroup, const double* xgap) { bargrp(ref_int(ngroup), ref_double(xgap)); }

void barout_(const int* nclr) { barout(ref_int(nclr)); }

// counts is filled in the caller's memory and needs nbin elements; edges needs one more, nbin + 1,
// since it holds both ends of each bin.
void histog_(const double* xray, const int* n, const double* edges, const int* nbin,
             double* counts) {
  histog(xray, ref_int(n), edges, ref_int(nbin), counts);
}

void histbn_(const double* xray, const int* n, const double* xmin, const double* xmax,
             const int* nbin, double* counts) {
  histbn(xray, ref_int(n), ref_double(xmin), ref_double(xmax), ref_int(nbin), counts);
}

void hstmod_(const char* copt, std::size_t len) { hstmod(RefKeyword(copt, len).text); }
