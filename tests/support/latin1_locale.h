// Puts the test process under a single-byte locale (ISO-8859-1), whose
// classification treats bytes above 127 as Latin-1 letters, as a program does
// that calls setlocale(LC_ALL, "") with such a locale set.
#pragma once

#include <clocale>

// Whether the process now runs under a German ISO-8859-1 locale; false when
// the machine has not generated it.
inline bool use_latin1_locale() {
  for (const char* name : {"de_DE.ISO-8859-1", "de_DE.iso88591", "de_DE@euro"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) return true;
  }
  return false;
}

// Sets the locale back to the one every program starts in.
struct Latin1LocaleGuard {
  ~Latin1LocaleGuard() { std::setlocale(LC_ALL, "C"); }
};

#define VELMOR_SKIP_WITHOUT_LATIN1_LOCALE()                                          \
  if (!use_latin1_locale())                                                          \
  GTEST_SKIP() << "the locale de_DE.ISO-8859-1 is missing: generate it with "        \
                  "'localedef -i de_DE -f ISO-8859-1 de_DE.ISO-8859-1'"
