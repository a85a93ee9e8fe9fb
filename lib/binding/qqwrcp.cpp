#include "lib/binding/qqwrcp.h"

#include <algorithm>
#include <cstring>

int qqwrcp(char* dst, const char* text, std::size_t length, int maximum) {
  if (dst == nullptr) return 0;
  int n = std::min(ref_length(length), std::max(maximum, 0));
  if (text == nullptr) n = 0;
  if (n > 0) std::memcpy(dst, text, static_cast<std::size_t>(n));
  dst[n] = '\0';
  return n;
}
