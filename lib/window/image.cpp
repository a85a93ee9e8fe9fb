// Blocks of pixels in colours of the colour table, for images.
#include <cstdint>
#include <new>
#include <vector>

#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

void qqwimage(VelState* s, int x, int y, int w, int h, const std::int16_t* indices) {
  WindowData* d = qqwsurface(s);
  if (d == nullptr || indices == nullptr || w <= 0 || h <= 0) return;
  if (d->colour_model == kModelNone) return;
  qqwdrw(s, 0, 0, kPenFlush);  // lines drawn before stay below the image
  const WindowGlobals* g = qqwglobals(s);
  win::COLORREF table[256];
  // Resolving all 256 entries first leaves one table lookup per pixel, however large the image is.
  for (int i = 0; i < 256; ++i) table[i] = qqwindexref(g, d, i);
  try {
    // Both factors are widened before multiplying: 50000 x 50000 would overflow a 32-bit int.
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<win::COLORREF> colours(n);
    // The sign is tested before masking, since -1 & 0xFF would select entry 255. Larger indices
    // wrap: 300 uses entry 44.
    for (std::size_t i = 0; i < n; ++i)
      colours[i] = indices[i] < 0 ? win::CLR_INVALID : table[indices[i] & 0xFF];
    if (win::SetPixelRows(d->dc, x, y, w, h, colours.data()) == win::FALSE) qqwlost(s);
  } catch (const std::bad_alloc&) {
    qqwlost(s);
  }
}
