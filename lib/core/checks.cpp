// Argument checks that report a bad value as warning 2.
#include <cstring>

#include "lib/core/errmes.h"
#include "lib/core/textutil.h"

namespace {

constexpr int kKeyLen = 4;

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int jqqval(VelState* s, int value, int minimum, int maximum) {
  // A minimum above the maximum switches the upper bound off, so limits 1 and -1 accept any value
  // from 1 up.
  const bool ok = value >= minimum && (minimum > maximum || value <= maximum);
  if (ok) return 0;
  warni1(s, 2, value);
  return 1;
}

int jqqind(VelState* s, const char* list, int count, const char* keyword) {
  char key[kKeyLen + 1];
  qqkey(keyword, key);
  const int list_len = list != nullptr ? static_cast<int>(std::strlen(list)) : 0;
  for (int i = 1; i <= count; ++i) {
    // Items are four characters plus a separator, so item 3 starts at offset 10. Shorter keywords
    // need blank padding in the list to keep this spacing.
    const int at = (i - 1) * (kKeyLen + 1);
    if (at + kKeyLen > list_len) break;
    char item[kKeyLen + 1];
    std::memcpy(item, list + at, kKeyLen);
    item[kKeyLen] = '\0';
    upstr(item);
    if (std::memcmp(item, key, kKeyLen) == 0) return i;
  }
  warnc1(s, 2, keyword != nullptr ? keyword : "");
  return 0;
}

int jqqdat(VelState* s, int day, int month, int year) {
  int bad = 0;
  bool found = true;
  // The checks run in order and the first failure supplies the reported value: 29 February 1900
  // passes the day, month and year limits, then reports 29.
  if (day < 1 || day > 31) {
    bad = day;
  } else if (month < 1 || month > 12) {
    bad = month;
  } else if (year <= 999) {
    bad = year;
  } else if (month == 2 && (day >= 30 || (day == 29 && !leap_year(year)))) {
    bad = day;
  } else {
    found = false;
  }
  if (!found) return 0;
  warni1(s, 2, bad);
  return 1;
}
