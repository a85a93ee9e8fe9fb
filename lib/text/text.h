// The text pipeline as the other subsystems use it: drawing and measuring
// texts at the current settings, decoding and encoding byte strings, and the
// text defaults of velini.
#pragma once

#include <cstdint>

struct VelState;

// Character codings of chacod, in the order of its keyword list.
enum TextCoding {
  kCodingStan = 0,
  kCodingIso1 = 1,
  kCodingIso2 = 2,
  kCodingIso3 = 3,
  kCodingIso5 = 4,
  kCodingKoi8 = 5,
  kCodingUtf8 = 6,
  kCodingIso7 = 7,
};

// font_kind of a text: the stroke fonts or a window font.
inline constexpr std::int32_t kFontVector = 0;
inline constexpr std::int32_t kFontWindow = 2;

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

// Draws one character at the text pen (nothing while measuring) and moves
// the pen past it and its gap.
void alfcha(VelState* s, std::int32_t code);

// Decodes a terminated byte string under the coding into at most capacity
// codes; trailing blanks are not counted. Returns the count, -1 after a
// UTF-8 syntax error, -2 when the codes do not fit (both after warning 174).
int jqqutf(VelState* s, const char* text, std::int32_t* codes, int capacity, int coding);

// Encodes n codes into at most capacity bytes including the terminator.
// Returns the length without the terminator, or -1 after warning 174.
int jqqutf2(VelState* s, const std::int32_t* codes, int n, char* text, int capacity, int coding);

// Text height and angle without the level check of the public routines,
// for internal callers; a height outside 1..10000 gives warning 2 and no
// change. Both re-create an active window font.
void qqheight(VelState* s, int n);
void qqangle(VelState* s, int n);
