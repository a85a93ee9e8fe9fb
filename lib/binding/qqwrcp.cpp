#include "lib/binding/qqwrcp.h"

#include <algorithm>
#include <cstring>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/text/text.h"

int qqwrcp(char* dst, const char* text, std::size_t length, int maximum) {
  if (dst == nullptr) return 0;
  int n = std::min(ref_length(length), std::max(maximum, 0));
  if (text == nullptr) n = 0;
  if (n > 0) std::memcpy(dst, text, static_cast<std::size_t>(n));
  dst[n] = '\0';
  return n;
}

namespace {

bool utf8_coding() {
  const VelState* s = qqgglb();
  return s != nullptr && s->text.chacod == kCodingUtf8;
}

bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int qqwrtx(char* dst, const char* text, std::size_t length, int maximum) {
  const int n = qqwrcp(dst, text, length, maximum);
  if (n == 0 || n >= ref_length(length) || !utf8_coding()) return n;
  // The byte after the cut continues a character: the cut goes back to the
  // first byte of that character, at most three bytes back, since no
  // character takes more than four.
  int cut = n;
  while (cut > 0 && n - cut < 3 && continuation_byte(text[cut])) --cut;
  if (continuation_byte(text[cut])) return n;
  dst[cut] = '\0';
  return cut;
}

std::size_t ref_trimmed(const char* text, std::size_t length) {
  std::size_t n = static_cast<std::size_t>(ref_length(length));
  if (text == nullptr) return 0;
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}
