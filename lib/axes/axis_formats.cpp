// Settings of the next axis systems' scaling types and label formats.
#include "lib/axes/axis_letters.h"
#include "lib/axes/label_formats.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "velmor.h"

namespace {

// The label formats of labfmt's keywords, in the order of its list.
constexpr int kFormatOfKeyword[] = {kLabelAuto, kLabelFixed, kLabelExp,  kLabelPower,
                                    kLabelNone, kLabelText,  kLabelExp,  kLabelFixed};
// Upper limit for labdec; its lower limit, -1, leaves the number of decimals to be chosen per
// axis.
constexpr int kMaxLabelDecimals = 20;

// Calls set with the slot number of each axis named in caxes. Letters other than X, Y and Z select
// nothing, and a repeated letter has no further effect.
template <class Set>
void for_named_axes(const char* caxes, Set set) {
  const AxisLetters axes = axis_letters(caxes);
  for (int i = 0; i < kAxisSlots; ++i) {
    if (axes.named[i]) set(i);
  }
}

}  // namespace

// The keyword's position counts from 1, with 0 for no match, so LIN stores 0 and LOG stores 1.
void scltyp(const char* ctype, const char* caxes) {
  VelState* s = chkini("scltyp");
  const int k = jqqind(s, "LIN +LOG ", 2, ctype);
  if (k == 0) return;
  for_named_axes(caxes, [&](int i) { s->axes.axis_log[i] = k - 1; });
}

void labdec(int ndig, const char* caxes) {
  VelState* s = chkini("labdec");
  if (jqqval(s, ndig, -1, kMaxLabelDecimals) != 0) return;
  for_named_axes(caxes, [&](int i) { s->axes.label_digits[i] = ndig; });
}

void labfmt(const char* cfmt, const char* caxes) {
  VelState* s = chkini("labfmt");
  // This list and kFormatOfKeyword must keep the same order and length: EXPO is seventh, so
  // element 6 gives kLabelExp, as EXP does.
  const int k = jqqind(s, "AUTO+FIXE+EXP +POWE+NONE+TEXT+EXPO+FIX ", 8, cfmt);
  if (k == 0) return;
  for_named_axes(caxes, [&](int i) { s->axes.label_format[i] = kFormatOfKeyword[k - 1]; });
}

// Also switches the named axes to text labels; a null text stores an empty list. A later labfmt
// changes the format but keeps the texts.
void labtxt(const char* ctexts, const char* caxes) {
  VelState* s = chkini("labtxt");
  for_named_axes(caxes, [&](int i) {
    qqcopy(s->axes.label_texts[i], ctexts != nullptr ? ctexts : "", kLabelTextsMax);
    s->axes.label_format[i] = kLabelText;
  });
}
