/*
 * Clips pixel writes to a surface, turns colour references into pixel values and tracks the area
 * that changed. Drawing calls resolve a colour, write through fill_span or put_pixel, which record
 * what they touched in a Bounds, then apply the Bounds and call finish_drawing to present a
 * non-empty dirty area.
 */
#include <algorithm>
#include <limits>

#include "platform/gdi/gdi_private.h"

namespace velmor::win::detail {

Surface::Surface(int w, int h, std::uint32_t fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

// Right and bottom are exclusive.
void Surface::touch(int l, int t, int r, int b) {
  l = std::max(l, 0);
  t = std::max(t, 0);
  r = std::min(r, width);
  b = std::min(b, height);
  if (r <= l || b <= t) return;
  // An empty rectangle is replaced, not merged: joining 0,0,0,0 with 10,10,20,20 would wrongly
  // give 0,0,20,20.
  if (dirty.right <= dirty.left || dirty.bottom <= dirty.top) {
    dirty = {l, t, r, b};
    return;
  }
  dirty.left = std::min(dirty.left, l);
  dirty.top = std::min(dirty.top, t);
  dirty.right = std::max(dirty.right, r);
  dirty.bottom = std::max(dirty.bottom, b);
}

std::uint32_t resolve_colour(const DcObject& dc, COLORREF colour) {
  if ((colour >> 24) == 0x01) {
    const auto* palette = lookup<PaletteObject>(dc.palette, Kind::Palette);
    if (!palette) palette = lookup<PaletteObject>(default_palette(), Kind::Palette);
    // The low 16 bits are the index: 0x01000005 takes entry 5, and an index past the end takes
    // entry 0.
    std::size_t index = colour & 0xFFFFu;
    if (index >= palette->entries.size()) index = 0;
    const PALETTEENTRY& e = palette->entries[index];
    return (std::uint32_t{e.peRed} << 16) | (std::uint32_t{e.peGreen} << 8) | e.peBlue;
  }
  // The channel order is swapped: RGB(255, 0, 0) is 0x0000FF as a reference and becomes 0xFF0000
  // as a pixel.
  return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) |
         GetBValue(colour);
}

void finish_drawing(Surface& surface) {
  if (surface.dirty.right > surface.dirty.left && surface.dirty.bottom > surface.dirty.top)
    present(surface);
}

void fill_span(Surface& surface, std::int64_t x0, std::int64_t x1, std::int64_t y,
               std::uint32_t pixel, Bounds& bounds) {
  if (y < 0 || y >= surface.height) return;
  // Clipping happens in 64 bits, so the later casts to int cannot lose anything.
  x0 = std::max<std::int64_t>(x0, 0);
  x1 = std::min<std::int64_t>(x1, surface.width - 1);
  if (x1 < x0) return;
  auto row = surface.pixels.begin() + static_cast<std::ptrdiff_t>(y) * surface.width;
  // `x1` is inclusive but std::fill's end is not, hence the + 1.
  std::fill(row + x0, row + x1 + 1, pixel);
  bounds.add_span(static_cast<int>(x0), static_cast<int>(x1), static_cast<int>(y));
}

void put_pixel(Surface& surface, std::int64_t x, std::int64_t y, std::uint32_t pixel,
               Bounds& bounds) {
  if (x < 0 || y < 0 || x >= surface.width || y >= surface.height) return;
  surface.at(static_cast<int>(x), static_cast<int>(y)) = pixel;
  bounds.add(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace velmor::win::detail
