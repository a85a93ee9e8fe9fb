// Placeholder bodies until the owning part is written; remove each one as
// its real definition lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "velmor.h"
#include "lib/window/window.h"

// Bodies that do nothing: the void functions return at once, and those with a result give 0,
// because return {} value-initialises an int.
void sendbf(void) {}
void winupd(void) {}
// Writes through none of its pointers, so x, y, w, h and the others still hold the caller's values
// afterwards.
int qqwini(VelState* s, int device, double page_w, double page_h, int win_mode, int* x, int* y, int* w, int* h, int* depth, int palette_variant, int* usable_w, int* usable_h, int x11mod, int screen_mode) { return {}; }
void qqwfin(VelState* s, int code) {}
int qqwwid(VelState* s, int code, int* value, int set) { return {}; }
void qqwext(VelState* s, int code, int value) {}
void qqwdrw(VelState* s, int x, int y, int code) {}
void qqwclr(VelState* s, int value) {}
void qqwvlt(VelState* s, int table, const std::int32_t entries[256]) {}
void qqwfll(VelState* s, int x, int y, int w, int h, int value) {}
void qqwers(VelState* s) {}
void qqwpol(VelState* s, int x, int y, int code) {}
void qqwsbf(VelState* s) {}
// Gives index 0 for every colour, without reading g.
int qqgind(const WindowGlobals* g, int red, int green, int blue) { return {}; }
