// The axes that a text of axis letters names.
#include "lib/axes/axis_letters.h"

#include "lib/core/textutil.h"

AxisLetters axis_letters(const char* caxes) {
  char letters[4];
  qqcopy(letters, caxes, 3);
  upstr(letters);
  AxisLetters out{};
  for (const char* p = letters; *p != '\0'; ++p) {
    if (*p >= 'X' && *p <= 'Z') out.named[*p - 'X'] = true;
  }
  return out;
}
