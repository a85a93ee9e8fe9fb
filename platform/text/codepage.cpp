/*
 * Turns the bytes or UTF-16 units of a text call into code points, one vector element per
 * character. Bytes map one to one by character set, while two units may join into one character.
 */
#include "platform/text/codepage.h"

namespace velmor::win::text {
namespace {

// Bytes 0x80..0x9F; the unassigned ones (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep
// their own value.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr BYTE kDefaultCharset = 1;

}  // namespace

char32_t cp1252_to_unicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

char32_t byte_to_unicode(unsigned char byte, BYTE charset) {
  if (charset == ANSI_CHARSET || charset == kDefaultCharset) return cp1252_to_unicode(byte);
  return byte;
}

void decode_bytes(const char* text, int count, BYTE charset, std::vector<char32_t>& out) {
  out.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  // The cast matters where char is signed: byte 0x80 would otherwise arrive as a negative number.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = byte_to_unicode(static_cast<unsigned char>(text[i]), charset);
}

namespace {

bool high_surrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool low_surrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

void decode_units(const WCHAR* text, int count, std::vector<char32_t>& out) {
  out.clear();
  out.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int i = 0; i < count; ++i) {
    const char32_t unit = text[i];
    // Zero stands in past the end; it is no low surrogate, so a high one in last place is kept
    // alone.
    const char32_t next = i + 1 < count ? static_cast<char32_t>(text[i + 1]) : 0;
    if (high_surrogate(unit) && low_surrogate(next)) {
      // Each half carries ten bits: 0xD83D, 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      out.push_back(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
      // Skips the low half just used, so the output can be shorter than `count`.
      ++i;
    } else {
      out.push_back(unit);
    }
  }
}

}  // namespace velmor::win::text
