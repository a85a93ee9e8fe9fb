// Copying texts of by-reference callers, which pass a length instead of a
// terminator, into fixed buffers.
#pragma once

#include <climits>
#include <cstddef>

inline constexpr int kKeywordMax = 4;
inline constexpr int kNameMax = 80;
inline constexpr int kLineMax = 132;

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

// The value behind a by-reference argument; a null reference reads as 0.
inline int ref_int(const int* p) { return p != nullptr ? *p : 0; }
inline double ref_double(const double* p) { return p != nullptr ? *p : 0.0; }
