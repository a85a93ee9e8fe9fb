// Copying texts of by-reference callers, which pass a length instead of a
// terminator, into fixed buffers.
#pragma once

#include <climits>
#include <cstddef>

#include "lib/core/core_state.h"
#include "lib/text/text_state.h"

inline constexpr int kKeywordMax = 4;
inline constexpr int kNameMax = 80;
inline constexpr int kLineMax = 132;
// A text drawn by messag holds up to 256 character codes, up to four bytes
// each; room for one code more, so that a longer text still reaches messag
// as too long instead of being cut to a shorter one.
inline constexpr int kMessageMax = 4 * (kTextCodes + 1);

// A hidden length as the library uses it. Lengths come as size_t; one above
// INT_MAX is no text a caller means but a negative length widened by a caller
// that passes 32-bit integers, or garbage, and reads as 0 (an empty text).
inline int ref_length(std::size_t length) {
  return length > static_cast<std::size_t>(INT_MAX) ? 0 : static_cast<int>(length);
}

// Copies min(maximum, length) characters of text into dst and terminates it;
// dst holds maximum + 1 characters. A null text or a length above INT_MAX
// gives an empty text. Returns the number of characters copied.
int qqwrcp(char* dst, const char* text, std::size_t length, int maximum);

// As qqwrcp for a text to be drawn or stored (not a keyword): where the text
// is longer than maximum under the UTF-8 coding of the calling thread's
// record, the cut falls before the character it would split.
int qqwrtx(char* dst, const char* text, std::size_t length, int maximum);

// The length of a by-reference text without the blanks a Fortran caller pads
// it with.
std::size_t ref_trimmed(const char* text, std::size_t length);

// A keyword of a by-reference caller, copied into a terminated buffer.
struct RefKeyword {
  char text[kKeywordMax + 1];
  RefKeyword(const char* s, std::size_t length) { qqwrcp(text, s, length, kKeywordMax); }
};

// A file name of a by-reference caller without its blank padding. The buffer
// holds one character more than a name may have, so that an over-long name
// reaches the routine as one, to be refused instead of cut to a shorter name.
struct RefFileName {
  char text[kFileNameMax + 2];
  RefFileName(const char* s, std::size_t length) {
    qqwrcp(text, s, ref_trimmed(s, length), kFileNameMax + 1);
  }
};

// The value behind a by-reference argument; a null reference reads as 0.
inline int ref_int(const int* p) { return p != nullptr ? *p : 0; }
inline double ref_double(const double* p) { return p != nullptr ? *p : 0.0; }
