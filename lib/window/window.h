// The window device: opening, finishing and closing windows, and the drawing
// operations the pipeline hands to it. Coordinates are client pixels.
#pragma once

#include <cstdint>

struct VelState;
struct WindowGlobals;

inline constexpr int kPenFlush = 999;

int qqwini(VelState* s, int device, double page_w, double page_h, int win_mode, int* x, int* y,
           int* w, int* h, int* depth, int palette_variant, int* usable_w, int* usable_h,
           int x11mod, int screen_mode);
void qqwfin(VelState* s, int code);
// Closes the record's windows and frees the device's records (the state
// record is being freed).
void qqwfree(VelState* s);
int qqwwid(VelState* s, int code, int* value, int set);
void qqwext(VelState* s, int code, int value);

// Opens the device on a w x h true-colour memory surface with no window,
// filled with the background; false when the surface cannot be had.
bool qqwmem(VelState* s, int w, int h, int screen_mode, int* depth);
// Draws what is pending and copies the memory surface as rows of red,
// green and blue bytes; false when no surface of that size is open.
bool qqwpixels(VelState* s, std::uint8_t* rgb, int w, int h);
// The same in two steps, for a reader that takes the rows as it goes:
// draws what is pending (false when no surface of that size is open), and
// copies count rows from row top.
bool qqwpixelsready(VelState* s, int w, int h);
bool qqwpixelrows(VelState* s, int top, int count, std::uint8_t* rgb);
// Releases the memory surface and the device's drawing objects.
void qqwmemcls(VelState* s);

void qqwdrw(VelState* s, int x, int y, int code);
// n draws (code 2) to the given points, the same as n calls of qqwdrw.
void qqwdraws(VelState* s, const std::int32_t (*points)[2], int n);
// The most points of one qqwlines call.
inline constexpr int kLinePoints = 1024;
// Separate polylines of window pixels in one call: counts[i] points for
// line i (at least one, at most kLinePoints in all and kPendingPoints in
// the last line, none the same as the one before it in its line). The same
// as a move to the first point of each line and draws to the rest: what is
// pending is drawn first, then each line as the move after it would draw
// it, and the last line is left pending.
void qqwlines(VelState* s, const std::int32_t (*points)[2], const int* counts, int lines);
void qqwclr(VelState* s, int value);
void qqwvlt(VelState* s, int table, const std::int32_t entries[256]);
void qqwfll(VelState* s, int x, int y, int w, int h, int value);
void qqwers(VelState* s);
void qqwpol(VelState* s, int x, int y, int code);
// Fills the polygon of n points in the current colour by the even-odd rule,
// without an outline (so that areas side by side share no pixels).
void qqwfillpoly(VelState* s, const std::int32_t (*points)[2], int n);
// qqwfillpoly of many polygons in one colour, each filled on its own:
// sizes[k] points of polygon k, one after another in points.
void qqwfillpolys(VelState* s, const std::int32_t (*points)[2], const int* sizes, int count);
// Sets the w x h pixels whose top left corner is (x, y) to the colour-table
// indices in `indices`, row by row, each shown as qqwclr shows an index;
// -1 leaves a pixel as it is.
void qqwimage(VelState* s, int x, int y, int w, int h, const std::int16_t* indices);
void qqwsbf(VelState* s);
void qqwsym(VelState* s, int n, int x, int y, int size);
int qqgind(const WindowGlobals* g, int red, int green, int blue);
