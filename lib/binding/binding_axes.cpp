// By-reference entry points of axis systems, axes and number labels.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

// Lets callers that pass arguments by reference, as Fortran does, reach the axis functions: each
// wrapper reads its scalars through ref_int or ref_double and forwards them, leaving level and
// range checks to the function called.
void axspos_(const int* nx, const int* ny) { axspos(ref_int(nx), ref_int(ny)); }

void graf_(const double* xa, const double* xe, const double* xor_, const double* xstp,
           const double* ya, const double* ye, const double* yor, const double* ystp) {
  graf(ref_double(xa), ref_double(xe), ref_double(xor_), ref_double(xstp), ref_double(ya),
       ref_double(ye), ref_double(yor), ref_double(ystp));
}

void endgrf_(void) { endgrf(); }

void ax2grf_(void) { ax2grf(); }

int nxposn_(const double* x) { return nxposn(ref_double(x)); }

int nyposn_(const double* y) { return nyposn(ref_double(y)); }

// The RefKeyword temporary lives until the end of the full expression, so its text outlasts the
// call.
void ticks_(const int* n, const char* caxes, std::size_t len) {
  ticks(ref_int(n), RefKeyword(caxes, len).text);
}

void ticlen_(const int* nmaj, const int* nmin) { ticlen(ref_int(nmaj), ref_int(nmin)); }

// The string lengths follow all the other arguments, in the order of their strings.
void name_(const char* cname, const char* caxes, std::size_t len_name, std::size_t len_axes) {
  char text[kLineMax + 1];
  qqwrtx(text, cname, len_name, kLineMax);
  name(text, RefKeyword(caxes, len_axes).text);
}

void hname_(const int* nhname) { hname(ref_int(nhname)); }
