// Placeholder bodies until this part of the layer is written; remove each
// one as its real definition lands.
#include "platform/detail/objects.h"
#include "platform/win.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace velmor::win {

// The empty braces give the return type's zero value, here FALSE, so a caller sees a failed call;
// the arguments are not read and nothing is drawn.
BOOL Polygon(HDC dc, const POINT* points, int count) { return {}; }
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) { return {}; }
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int x_start, int y_start, int x_end, int y_end) { return {}; }
BOOL Chord(HDC dc, int left, int top, int right, int bottom, int x_start, int y_start, int x_end, int y_end) { return {}; }
// For a handle the zero value is null, the same answer a failed creation gives.
HPALETTE CreatePalette(const LOGPALETTE* palette) { return {}; }
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL force_background) { return {}; }
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) { return {}; }
// Zero entries are reported and the buffer is left unwritten, so callers must not read it.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) { return {}; }
UINT RealizePalette(HDC dc) { return {}; }
UINT SetSystemPaletteUse(HDC dc, UINT use) { return {}; }

}  // namespace velmor::win
