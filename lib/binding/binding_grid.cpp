// By-reference entry points of the contours, colour images, the colour bar
// and the surfaces.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

// The arrays are handed on as they are; only the counts are read.
void conlin_(const double* xray, const int* nx, const double* yray, const int* ny,
             const double* zmat, const double* zlev, const int* nlev) {
  conlin(xray, ref_int(nx), yray, ref_int(ny), zmat, zlev, ref_int(nlev));
}

// The matrix needs no reordering: confil reads z(i, j) at zmat[i + j * nx], counting from 0, which
// is how a Fortran array zmat(nx, ny) lies in memory. With nx = 3, the point i = 1, j = 2 is
// zmat[7]. A null count becomes 0 and is left for confil's own checks, which warn about a grid
// count below 1 or fewer than two levels.
void confil_(const double* xray, const int* nx, const double* yray, const int* ny,
             const double* zmat, const double* zlev, const int* nlev) {
  confil(xray, ref_int(nx), yray, ref_int(ny), zmat, zlev, ref_int(nlev));
}

void conclr_(const char* copt, size_t len) { conclr(RefKeyword(copt, len).text); }

void conlab_(const char* copt, size_t len) { conlab(RefKeyword(copt, len).text); }

// The keys conpat knows are COLO and PATT, so the four characters kept are enough: PATTERN with
// length 7 arrives as PATT.
void conpat_(const char* copt, size_t len) { conpat(RefKeyword(copt, len).text); }

// Only zmat is an array here; the four limits are single numbers, each read through its own
// reference.
void colimg_(const double* zmat, const int* nx, const int* ny, const double* xa, const double* xe,
             const double* ya, const double* ye) {
  colimg(zmat, ref_int(nx), ref_int(ny), ref_double(xa), ref_double(xe), ref_double(ya),
         ref_double(ye));
}

void zscale_(const double* zmin, const double* zmax) { zscale(ref_double(zmin), ref_double(zmax)); }

void clrbar_(const double* zor, const double* zstp) { clrbar(ref_double(zor), ref_double(zstp)); }

void clrpos_(const int* nx, const int* ny, const int* nw, const int* nh) {
  clrpos(ref_int(nx), ref_int(ny), ref_int(nw), ref_int(nh));
}

void surmsh_(const double* xray, const int* nx, const double* yray, const int* ny,
             const double* zmat) {
  surmsh(xray, ref_int(nx), yray, ref_int(ny), zmat);
}

void surclr_(const double* xray, const int* nx, const double* yray, const int* ny,
             const double* zmat) {
  surclr(xray, ref_int(nx), yray, ref_int(ny), zmat);
}

void surlin_(const char* copt, size_t len) { surlin(RefKeyword(copt, len).text); }
