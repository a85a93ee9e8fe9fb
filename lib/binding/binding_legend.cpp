// By-reference entry points of the legend. The legend buffer is passed on
// unchanged and its hidden length is ignored: a Fortran caller may declare
// it as one text of nlin x nmax characters or as an array of nlin texts of
// nmax characters, and the hidden length is then that of one element.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

void legini_(char* cbuf, const int* nlin, const int* nmax, std::size_t) {
  legini(cbuf, ref_int(nlin), ref_int(nmax));
}

void leglin_(char* cbuf, const char* cstr, const int* nlin, std::size_t, std::size_t len_str) {
  char line[kLineMax + 1];
  qqwrtx(line, cstr, len_str, kLineMax);
  leglin(cbuf, line, ref_int(nlin));
}

void legtit_(const char* ctitle, std::size_t len) {
  char title[kNameMax + 1];
  qqwrtx(title, ctitle, len, kNameMax);
  legtit(title);
}

void legpat_(const int* ityp, const int* ithk, const int* isym, const int* iclr, const int* ipat,
             const int* ilin) {
  legpat(ref_int(ityp), ref_int(ithk), ref_int(isym), ref_int(iclr), ref_int(ipat),
         ref_int(ilin));
}

void legpos_(const int* nx, const int* ny) { legpos(ref_int(nx), ref_int(ny)); }

void frmclr_(const int* nclr) { frmclr(ref_int(nclr)); }

int nxlegn_(const char* cbuf, std::size_t) { return nxlegn(cbuf); }

int nylegn_(const char* cbuf, std::size_t) { return nylegn(cbuf); }

void legend_(const char* cbuf, const int* ncor, std::size_t) { legend(cbuf, ref_int(ncor)); }
