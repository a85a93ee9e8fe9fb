// By-reference entry points of the page and picture size, the axis
// lengths, the scaling types, label formats and grids.
#include "lib/axes/axes_state.h"
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

// Passes page, axis and label settings on by value, with null numbers read as 0. Each text is
// first copied into a terminated stack buffer that is gone once the entry point returns.
void page_(const int* nx, const int* ny) { page(ref_int(nx), ref_int(ny)); }

void winsiz_(const int* nw, const int* nh) { winsiz(ref_int(nw), ref_int(nh)); }

void axslen_(const int* nx, const int* ny) { axslen(ref_int(nx), ref_int(ny)); }

void scltyp_(const char* ctype, const char* caxes, std::size_t len_type, std::size_t len_axes) {
  scltyp(RefKeyword(ctype, len_type).text, RefKeyword(caxes, len_axes).text);
}

void labdec_(const int* ndig, const char* caxes, std::size_t len) {
  labdec(ref_int(ndig), RefKeyword(caxes, len).text);
}

void labfmt_(const char* cfmt, const char* caxes, std::size_t len_fmt, std::size_t len_axes) {
  labfmt(RefKeyword(cfmt, len_fmt).text, RefKeyword(caxes, len_axes).text);
}

// A Fortran variable longer than its texts is padded with blanks, which
// would end the last label and move it off its tick.
void labtxt_(const char* ctexts, const char* caxes, std::size_t len_texts, std::size_t len_axes) {
  char texts[kLabelTextsMax + 1];
  qqwrtx(texts, ctexts, ref_trimmed(ctexts, len_texts), kLabelTextsMax);
  labtxt(texts, RefKeyword(caxes, len_axes).text);
}

void grid_(const char* copt, const char* caxes, std::size_t len_opt, std::size_t len_axes) {
  grid(RefKeyword(copt, len_opt).text, RefKeyword(caxes, len_axes).text);
}
