// Exchange of two values in place.
#pragma once

// Strings exchanged by sswapq hold at most this many characters.
inline constexpr int kSwapTextMax = 132;

void swapqq(int* a, int* b);
void fswapq(double* a, double* b);
// Exchanges two strings through buffer, which holds kSwapTextMax + 1 bytes;
// a and b each have room for kSwapTextMax characters and the terminator.
void sswapq(char* a, char* b, char* buffer);
