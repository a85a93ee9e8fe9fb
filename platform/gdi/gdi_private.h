// Helpers shared by the raster part of the window-system layer: looking up
// the objects a drawing call needs, the stock objects, and the clipped pixel
// writers the shapes are built from.
#pragma once

#include <cstdint>

#include "platform/detail/objects.h"
#include "platform/win.h"

namespace velmor::win::detail {

// Pen style of NULL_PEN (and of CreatePen with this style): draws nothing.
inline constexpr int kPenStyleNull = 5;

inline DcObject* dc_object(HDC dc) { return lookup<DcObject>(dc, Kind::Dc); }

// The stock objects, created once and never freed.
HPEN stock_pen(int index);
HBRUSH stock_brush(int index);
HBITMAP stock_bitmap();       // the 1 x 1 bitmap of a new memory context
HPALETTE default_palette();
bool is_stock_object(HGDIOBJ object);

// The pen and brush selected in the context; a deleted one reads as the
// context's default (black pen, white brush).
const PenObject& selected_pen(const DcObject& dc);
const BrushObject& selected_brush(const DcObject& dc);

// The resolved pixel of the selected pen, or false when the pen draws nothing.
bool pen_pixel(const DcObject& dc, std::uint32_t& pixel);
// The resolved pixel of a brush, or false when it paints nothing.
bool brush_pixel(const DcObject& dc, const BrushObject& brush, std::uint32_t& pixel);

// Marks the area changed and hands the surface on to the screen.
void finish_drawing(Surface& surface);

// A rectangle of pixels that a call changed, grown as pixels are written.
struct Bounds {
  int left = 0, top = 0, right = 0, bottom = 0;  // exclusive right and bottom
  bool empty = true;
  void add(int x, int y) {
    if (empty) {
      left = x, top = y, right = x + 1, bottom = y + 1, empty = false;
      return;
    }
    if (x < left) left = x;
    if (y < top) top = y;
    if (x >= right) right = x + 1;
    if (y >= bottom) bottom = y + 1;
  }
  void add_span(int x0, int x1, int y) {  // x0 <= x1, both inclusive
    add(x0, y);
    add(x1, y);
  }
  void apply(Surface& surface) const {
    if (!empty) surface.touch(left, top, right, bottom);
  }
};

// Fills pixels x0..x1 (inclusive, 64-bit so that far-away spans clip safely)
// of row y, clipped to the surface.
void fill_span(Surface& surface, std::int64_t x0, std::int64_t x1, std::int64_t y,
               std::uint32_t pixel, Bounds& bounds);
// Sets one pixel when it lies on the surface.
void put_pixel(Surface& surface, std::int64_t x, std::int64_t y, std::uint32_t pixel,
               Bounds& bounds);

}  // namespace velmor::win::detail
