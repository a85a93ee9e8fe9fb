// Byte strings to character codes and back, under the coding of chacod.
#include <cstdint>

#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/text/text.h"

namespace {

constexpr int kSyntaxError = -1;
constexpr int kNoSpace = -2;

constexpr int kTextError = 174;
// The longest text a report shows: more bytes than any text of kTextCodes
// codes has.
constexpr int kShownTextMax = 4 * (kTextCodes + 1);

void report(VelState* s, const char* what) {
  qqserr(s, what);
  warnin(s, kTextError);
}

std::uint64_t fingerprint(const char* text, int coding) {
  std::uint64_t h = 14695981039346656037ull ^ static_cast<std::uint64_t>(coding);
  for (const char* p = text; *p != 0; ++p) {
    h ^= static_cast<unsigned char>(*p);
    h *= 1099511628211ull;
  }
  return h;
}

// A text that cannot be decoded is reported with the text, once: measuring
// and drawing it again (an axis name, a legend line) adds no report.
void report_text(VelState* s, const char* what, const char* text, int coding) {
  TextState& t = s->text;
  const std::uint64_t h = fingerprint(text, coding);
  for (int i = 0; i < t.undecodable_count; ++i) {
    if (t.undecodable[i] == h) return;
  }
  t.undecodable[t.undecodable_next] = h;
  t.undecodable_next = (t.undecodable_next + 1) % kUndecodableKept;
  if (t.undecodable_count < kUndecodableKept) ++t.undecodable_count;
  // The text as the caller wrote it, without the blanks it was padded with
  // (legend lines), and not longer than a text that can be drawn.
  char shown[kShownTextMax + 1];
  int n = 0;
  while (n < kShownTextMax && text[n] != 0) {
    shown[n] = text[n];
    ++n;
  }
  while (n > 0 && shown[n - 1] == ' ') --n;
  shown[n] = '\0';
  qqserr(s, what);
  warnc1(s, kTextError, shown);
}

bool continuation(unsigned char b) { return b >= 128 && b <= 191; }

// One UTF-8 sequence starting at *p: its code, or -1 for a malformed one.
// Reads no byte past a terminator, which is never a continuation byte.
std::int32_t utf8_code(const unsigned char*& p) {
  const unsigned char b0 = *p++;
  int follow = 0;
  std::int32_t code = 0;
  if (b0 >= 192 && b0 <= 223) {
    follow = 1;
    code = b0 & 31;
  } else if (b0 >= 224 && b0 <= 239) {
    follow = 2;
    code = b0 & 15;
  } else if (b0 >= 240 && b0 <= 247) {
    follow = 3;
    code = b0 & 7;
  } else {
    return -1;  // a continuation byte in first place, or 248..255
  }
  for (int k = 0; k < follow; ++k) {
    if (!continuation(*p)) return -1;
    code = code * 64 + (*p++ & 63);
  }
  return code;
}

}  // namespace

int jqqutf(VelState* s, const char* text, std::int32_t* codes, int capacity, int coding) {
  if (text == nullptr || codes == nullptr) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  int n = 0;
  while (*p != 0) {
    std::int32_t code = *p;
    if (coding == kCodingUtf8 && code >= 128) {
      code = utf8_code(p);
      if (code < 0) {
        report_text(s, "Syntax error in UTF string", text, coding);
        return kSyntaxError;
      }
    } else {
      ++p;
    }
    if (n >= capacity) {
      report_text(s, "Not enough space in array", text, coding);
      return kNoSpace;
    }
    codes[n++] = code;
  }
  while (n > 0 && codes[n - 1] == 32) --n;
  return n;
}

namespace {

// The bytes of one code under the coding; 0 when a code is too big for UTF-8.
int encode_one(std::int32_t c, int coding, unsigned char out[4]) {
  if (coding != kCodingUtf8) {
    out[0] = static_cast<unsigned char>(c & 0xFF);
    return 1;
  }
  const auto u = static_cast<std::uint32_t>(c);
  if (u < 128) {
    out[0] = static_cast<unsigned char>(u);
    return 1;
  }
  if (u < 2048) {
    out[0] = static_cast<unsigned char>(192 + ((u >> 6) & 31));
    out[1] = static_cast<unsigned char>(128 + (u & 63));
    return 2;
  }
  if (u < 65536) {
    out[0] = static_cast<unsigned char>(224 + ((u >> 12) & 15));
    out[1] = static_cast<unsigned char>(128 + ((u >> 6) & 63));
    out[2] = static_cast<unsigned char>(128 + (u & 63));
    return 3;
  }
  if (u <= 2097151) {
    out[0] = static_cast<unsigned char>(240 + ((u >> 18) & 7));
    out[1] = static_cast<unsigned char>(128 + ((u >> 12) & 63));
    out[2] = static_cast<unsigned char>(128 + ((u >> 6) & 63));
    out[3] = static_cast<unsigned char>(128 + (u & 63));
    return 4;
  }
  return 0;
}

}  // namespace

int jqqutf2(VelState* s, const std::int32_t* codes, int n, char* text, int capacity, int coding) {
  if (text == nullptr || capacity < 1) {
    report(s, "Not enough space in string");
    return -1;
  }
  int length = 0;
  for (int i = 0; i < n && codes != nullptr; ++i) {
    unsigned char bytes[4];
    const int k = encode_one(codes[i], coding, bytes);
    if (k == 0) {
      text[length] = '\0';
      report(s, "Number too big for UTF8 conversion");
      return -1;
    }
    // Room for the bytes and the terminator after them.
    if (length + k + 1 > capacity) {
      text[length] = '\0';
      report(s, "Not enough space in string");
      return -1;
    }
    for (int b = 0; b < k; ++b) text[length++] = static_cast<char>(bytes[b]);
  }
  text[length] = '\0';
  return length;
}
