// Painting text on a surface: blending a glyph's coverage in a colour, and
// filling a (possibly rotated) character cell. Everything is clipped to the
// surface; positions may lie anywhere in the 32-bit range.
#pragma once

#include <cstdint>

#include "platform/detail/objects.h"
#include "platform/text/face_cache.h"

namespace velmor::win::text {

// The area painted so far (exclusive right and bottom; empty while
// right <= left), in surface pixels.
struct PaintedArea {
  int left = 0, top = 0, right = 0, bottom = 0;
  void add(int l, int t, int r, int b);
};

// The unit vectors of a text direction: along the base line (cos, -sin) and
// down the cell (sin, cos), in screen coordinates.
struct Direction {
  double cos = 1.0;
  double sin = 0.0;
};

// Quarter turns are exact, so horizontal and vertical text stays on the grid.
Direction direction_of(int escapement);

// Blends the glyph with its pen at (pen_x, pen_y) in `colour` (0x00RRGGBB).
void blend_glyph(detail::Surface& surface, const GlyphImage& glyph, std::int64_t pen_x,
                 std::int64_t pen_y, std::uint32_t colour, PaintedArea& painted);

// Fills the cell of `width` x `height` whose top left corner is (x, y),
// turned by the direction about that corner.
void fill_cell(detail::Surface& surface, int x, int y, std::int64_t width, int height,
               Direction d, std::uint32_t colour, PaintedArea& painted);

}  // namespace velmor::win::text
