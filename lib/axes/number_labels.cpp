// Number labels: fixed-point texts with a fixed number of decimals.
#include "lib/axes/number_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/convert.h"
#include "lib/core/c_locale_print.h"

namespace {

// Turns label values into text and counts the labels of an axis. fcha takes its field width from
// flen, has intcha write width and decimals into a printf format, and tidies the printed result;
// both label-count functions share one uncapped index.
constexpr int kIntField = 12;
constexpr int kMaxDigits = 100;
constexpr int kMaxDecimals = 20;

int stored_length(int printed, int capacity) {
  // snprintf returns the length the whole text would have, so a cut text counts as capacity - 1.
  if (printed < 0) return 0;
  return std::min(printed, capacity - 1);
}

// "-0.0" and the like, from a value that rounds to zero, lose the sign.
int drop_negative_zero(char* text, int n) {
  if (n < 2 || text[0] != '-') return n;
  for (int i = 1; i < n; ++i) {
    if (text[i] != '0' && text[i] != '.') return n;
  }
  // Moving n bytes takes the terminator along with the n - 1 characters.
  std::memmove(text, text + 1, static_cast<std::size_t>(n));
  return n - 1;
}

}  // namespace

namespace {

int uncut_last_label_index(double end, double first, double step) {
  // 0.3 / 0.1 gives 2.9999999999999996; the 0.0001 keeps label 3 from being lost to truncation.
  return jqqint((end - first) / step + 0.0001);
}

}  // namespace

int last_label_index(double end, double first, double step) {
  return std::clamp(uncut_last_label_index(end, first, step), -1, kMaxMarks - 1);
}

bool labels_cut(double end, double first, double step) {
  return uncut_last_label_index(end, first, step) > kMaxMarks - 1;
}

int flen(double v, int nd) {
  nd = std::clamp(nd, 0, kMaxDecimals);
  const int neg = v < 0 ? 1 : 0;
  const double scale = std::pow(10.0, nd);
  // Rounding comes first so that a carry counts as a digit: 9.96 with one decimal gives p = 10 and
  // length 4, as in 10.0.
  const double p = std::trunc((std::fabs(v) * scale + 0.5) / scale);
  int k = 0;
  double limit = 10.0;
  for (int digits = 1; digits <= kMaxDigits; ++digits, limit *= 10.0) {
    if (limit - 0.5 > p) {
      k = digits;
      break;
    }
  }
  return neg + k + 1 + nd;
}

int intcha(int n, char* text, int capacity) {
  char field[kIntField + 8];
  std::snprintf(field, sizeof field, "%*d", kIntField, n);
  const char* digits = field;
  while (*digits == ' ') ++digits;
  const int length = static_cast<int>(std::strlen(digits));
  const int stored = std::min(length, capacity - 1);
  std::memcpy(text, digits, static_cast<std::size_t>(stored));
  text[stored] = '\0';
  return stored;
}

int fcha(double v, int nd, char* text, int capacity) {
  nd = std::clamp(nd, 0, kMaxDecimals);
  char width[kIntField + 1];
  char decimals[kIntField + 1];
  intcha(flen(v, nd), width, sizeof width);
  intcha(nd, decimals, sizeof decimals);
  char format[2 * kIntField + 4];
  // -2.5 with one decimal gives %4.1f. The width is a minimum, so it does not cut a value too long
  // for flen to count.
  std::snprintf(format, sizeof format, "%%%s.%sf", width, decimals);
  const int printed = c_snprintf(text, static_cast<std::size_t>(capacity), format, v);
  return drop_negative_zero(text, stored_length(printed, capacity));
}
