// Copying texts of by-reference callers, which pass a length instead of a
// terminator, into fixed buffers.
#pragma once

inline constexpr int kKeywordMax = 4;
inline constexpr int kNameMax = 80;
inline constexpr int kLineMax = 132;

// Copies min(maximum, length) characters of text into dst and terminates it;
// dst holds maximum + 1 characters. A null text or a negative length gives
// an empty text. Returns the number of characters copied.
int qqwrcp(char* dst, const char* text, int length, int maximum);

// The value behind a by-reference argument; a null reference reads as 0.
inline int ref_int(const int* p) { return p != nullptr ? *p : 0; }
inline double ref_double(const double* p) { return p != nullptr ? *p : 0.0; }
