// Small text routines used by keyword handling. A null text counts as empty.
#include <cstring>

#include "lib/core/textutil.h"

#include "lib/core/errmes.h"

namespace {

constexpr int kBadFileName = 37;

}  // namespace

void upstr(char* text) {
  if (text == nullptr) return;
  for (char* p = text; *p != '\0'; ++p) {
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  }
}

// Writes up to n characters plus the terminator, so dst needs room for n + 1; a null src leaves
// dst empty.
int qqcopy(char* dst, const char* src, int n) {
  if (dst == nullptr) return 0;
  int i = 0;
  if (src != nullptr) {
    for (; i < n && src[i] != '\0'; ++i) dst[i] = src[i];
  }
  dst[i] = '\0';
  return i;
}

int trmlen(const char* text) {
  if (text == nullptr) return 0;
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

void qqkey(const char* keyword, char key[5]) {
  const int n = qqcopy(key, keyword, 4);
  upstr(key);
  // Padding starts over the terminator qqcopy wrote: "on" becomes "ON" and two blanks, a null
  // keyword four blanks.
  for (int i = n; i < 4; ++i) key[i] = ' ';
  key[4] = '\0';
}

int dsblnk(char* text, int n) {
  if (text == nullptr) return 0;
  int out = 0;
  for (int i = 0; i < n && text[i] != '\0'; ++i) {
    // Blanks are squeezed out in place, as out never passes i; text beyond n is cut off, so "A B
    // C" with n = 3 gives "AB".
    if (text[i] != ' ') text[out++] = text[i];
  }
  text[out] = '\0';
  return out;
}

int qqfnam(VelState* s, const char* name, char dst[kFileNameMax + 1]) {
  const char* text = name != nullptr ? name : "";
  // Looking one character past the limit is enough to tell a name that is too long from one that
  // just fits.
  const std::size_t n = strnlen(text, kFileNameMax + 1);
  if (n == 0 || n > kFileNameMax) {
    warnc1(s, kBadFileName, text);
    return 0;
  }
  qqcopy(dst, text, kFileNameMax);
  return 1;
}
