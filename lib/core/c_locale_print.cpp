#include "lib/core/c_locale_print.h"

#include <locale.h>

#include <cstdarg>

namespace {

// The C locale, made once for every thread; null if it could not be made,
// and then the program's locale serves.
locale_t c_locale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Switches the calling thread to the C locale for the life of the value;
// other threads keep theirs.
struct CLocaleScope {
  locale_t previous = static_cast<locale_t>(nullptr);
  CLocaleScope() {
    if (c_locale() != nullptr) previous = uselocale(c_locale());
  }
  ~CLocaleScope() {
    if (previous != nullptr) uselocale(previous);
  }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;
};

}  // namespace

int c_snprintf(char* out, std::size_t size, const char* format, ...) {
  const CLocaleScope scope;
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(out, size, format, args);
  va_end(args);
  return n;
}

int c_fprintf(std::FILE* out, const char* format, ...) {
  const CLocaleScope scope;
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(out, format, args);
  va_end(args);
  return n;
}
