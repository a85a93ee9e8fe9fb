// Puts the test process under a locale that writes a decimal comma, as a
// program does that calls setlocale(LC_ALL, "") with such a locale set.
#pragma once

#include <clocale>
#include <cstring>

// Whether the process now runs under the German locale; false when the
// machine has not generated it (scripts/install-deps does).
inline bool use_comma_locale() {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      return std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    }
  }
  return false;
}

#define VELMOR_SKIP_WITHOUT_COMMA_LOCALE()                                           \
  if (!use_comma_locale())                                                           \
  GTEST_SKIP() << "the locale de_DE.UTF-8 is missing: generate it with "             \
                  "'localedef -i de_DE -f UTF-8 de_DE.UTF-8' (scripts/install-deps)"
