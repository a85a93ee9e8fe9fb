// The text pipeline as the other subsystems use it: drawing and measuring
// texts at the current settings, and the text defaults of velini.
#pragma once

#include <cstdint>

struct VelState;

// Stores the text defaults (height, angle, coding, line spacing, the
// default vector font); called by resall at every velini.
void text_defaults(VelState* s);

// Draws text with its upper left corner at (x, y), plot units before the
// plot shift, at the given angle and height; the previous height and angle
// are restored afterwards.
void dtext(VelState* s, const char* text, int x, int y, int angle, int height);

// Draws text at the current height and angle; (999, 999) continues after
// the previous text.
void qqmess(VelState* s, const char* text, int x, int y);

// Length of text in plot units at the current settings; 0 for an empty text
// or one that cannot be decoded.
std::int32_t nlmess(const char* text);

// Height, depth and width of text at the current settings.
void qqgmsg(VelState* s, const char* text, int* height, int* depth, int* width);
