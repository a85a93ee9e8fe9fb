// The cosmetic (width 1) line rasteriser.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_private.h"

namespace velmor::win::detail {

// Draws the line from (x0, y0) to (x1, y1) by the diamond-exit rule: the
// first pixel is drawn, the last one left out. Of two pixels equally near the
// line the one with the smaller minor coordinate wins (the upper one on a
// mostly horizontal line, the left one on a mostly vertical line). The end
// points may lie anywhere in the 32-bit range; the part on the surface gets
// exactly the pixels an unclipped walk would give.
void draw_segment(Surface& surface, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                  std::int64_t y1, std::uint32_t pixel, Bounds& bounds);

// The segments between consecutive points, as draw_segment draws them.
void draw_polyline(Surface& surface, const POINT* points, int count, std::uint32_t pixel,
                   Bounds& bounds);

}  // namespace velmor::win::detail
