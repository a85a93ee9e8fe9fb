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

// Hidden lengths follow all declared arguments in the order of the texts, so len_type belongs to
// ctype and len_axes to caxes; swapping them could cut one text and read past the end of the
// other.
void scltyp_(const char* ctype, const char* caxes, std::size_t len_type, std::size_t len_axes) {
  char type[kKeywordMax + 1];
  char axes[kKeywordMax + 1];
  qqwrcp(type, ctype, len_type, kKeywordMax);
  qqwrcp(axes, caxes, len_axes, kKeywordMax);
  scltyp(type, axes);
}

void labdec_(const int* ndig, const char* caxes, std::size_t len) {
  char axes[kKeywordMax + 1];
  qqwrcp(axes, caxes, len, kKeywordMax);
  labdec(ref_int(ndig), axes);
}

void labfmt_(const char* cfmt, const char* caxes, std::size_t len_fmt, std::size_t len_axes) {
  char format[kKeywordMax + 1];
  char axes[kKeywordMax + 1];
  qqwrcp(format, cfmt, len_fmt, kKeywordMax);
  qqwrcp(axes, caxes, len_axes, kKeywordMax);
  labfmt(format, axes);
}

void labtxt_(const char* ctexts, const char* caxes, std::size_t len_texts, std::size_t len_axes) {
  char texts[kLabelTextsMax + 1];
  char axes[kKeywordMax + 1];
  // The label texts are not a keyword: under UTF-8 qqwrtx moves a cut back to a character's first
  // byte, where qqwrcp could split it.
  qqwrtx(texts, ctexts, len_texts, kLabelTextsMax);
  qqwrcp(axes, caxes, len_axes, kKeywordMax);
  labtxt(texts, axes);
}

void grid_(const char* copt, const char* caxes, std::size_t len_opt, std::size_t len_axes) {
  char option[kKeywordMax + 1];
  char axes[kKeywordMax + 1];
  qqwrcp(option, copt, len_opt, kKeywordMax);
  qqwrcp(axes, caxes, len_axes, kKeywordMax);
  grid(option, axes);
}
