// Window (TrueType) fonts: creating the font of the current window, placing
// and drawing single characters with it, and measuring them.
#pragma once

#include <cstdint>

struct VelState;

// Chooses the window font name at the current height and angle; the
// complex vector font is loaded as the fallback. Warning 153 without a
// window to draw in, 154 when the font cannot be made.
void qqwinfnt(VelState* s, const char* name);

// Cell height in pixels of a window font for a text height in plot units.
std::int32_t window_font_pixels(std::int32_t height, double device_scale);

// Creates the font, selects it into the current window's surface and
// measures the width table (tenths of a pixel, codes 32..262) under the
// coding. *error is 0 on success, 1 when the font cannot be created.
void qqwfnt(VelState* s, const char* name, std::int32_t pixels, std::int32_t angle,
            std::int16_t* widths, std::int32_t coding, std::int32_t* error);

// Draws one character whose pen (base-line start, plot units, shift
// applied) is (x, y) and whose advance is w, unless its centre lies outside
// the clipping window.
void qqchar(VelState* s, std::int32_t code, double x, double y, double w);

// Outputs one character with the top of its cell (without the leading) at
// the device point (x, y).
void qqwcha(VelState* s, std::int32_t code, int x, int y, std::int32_t coding);

// Ten times the pixel width of one character in the font in use, measured
// now; 0 without a window font.
std::int32_t jqqcln(VelState* s, std::int32_t code);
void qqwcln(VelState* s, std::int32_t code, std::int32_t coding, std::int32_t* width);

// The code a window font is given for a character code: under STAN the
// Latin-1 letter of the library's code page (a blank from 191 up), under the
// other codings the code itself.
std::int32_t qqgiso(std::int32_t code, std::int32_t coding, int mode);
