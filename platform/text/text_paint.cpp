/*
 * Paints text pixels straight into a surface, either by mixing a colour through a glyph's coverage
 * bytes or by filling a cell that may be turned. Both painters clip their box to the surface
 * before touching a pixel, then widen the caller's PaintedArea by that clipped box. Passing the
 * same PaintedArea through several calls collects the union of their boxes.
 */
#include "platform/text/text_paint.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/convert.h"

namespace velmor::win::text {
namespace {

// Mixes the three low bytes separately; the top byte comes out zero. Adding 127 rounds to nearest:
// s = 255, d = 0, a = 128 gives 32767 / 255 = 128.
std::uint32_t blend(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

int clamp_to(std::int64_t v, int limit) {
  return static_cast<int>(std::clamp<std::int64_t>(v, 0, limit));
}

}  // namespace

void PaintedArea::add(int l, int t, int r, int b) {
  if (r <= l || b <= t) return;
  // An empty area is replaced, not merged, or its zero corner would stretch the box to the
  // surface's origin.
  if (right <= left) {
    left = l, top = t, right = r, bottom = b;
    return;
  }
  left = std::min(left, l), top = std::min(top, t);
  right = std::max(right, r), bottom = std::max(bottom, b);
}

Direction direction_of(int escapement) {
  switch (escapement) {
    case 0: return {1.0, 0.0};
    case 900: return {0.0, 1.0};
    case 1800: return {-1.0, 0.0};
    case 2700: return {0.0, -1.0};
    default: {
      double a = escapement * (3.14159265358979323846 / 1800.0);
      return {std::cos(a), std::sin(a)};
    }
  }
}

void blend_glyph(detail::Surface& surface, const GlyphImage& glyph, std::int64_t pen_x,
                 std::int64_t pen_y, std::uint32_t colour, PaintedArea& painted) {
  const std::int64_t x0 = pen_x + glyph.left, y0 = pen_y + glyph.top;
  const int left = clamp_to(x0, surface.width), right = clamp_to(x0 + glyph.width, surface.width);
  const int top = clamp_to(y0, surface.height), bottom = clamp_to(y0 + glyph.height, surface.height);
  if (right <= left || bottom <= top) return;
  for (int y = top; y < bottom; ++y) {
    // Rows are glyph.width bytes apart, and indexing from y0 and x0 skips the clipped part: with
    // x0 = -3 the first byte read is row[3].
    const std::uint8_t* row = &glyph.coverage[static_cast<std::size_t>(y - y0) * glyph.width];
    for (int x = left; x < right; ++x) {
      std::uint32_t a = row[x - x0];
      if (a == 0) continue;
      std::uint32_t& pixel = surface.at(x, y);
      pixel = a == 255 ? colour : blend(pixel, colour, a);
    }
  }
  painted.add(left, top, right, bottom);
}

void fill_cell(detail::Surface& surface, int x, int y, std::int64_t width, int height,
               Direction d, std::uint32_t colour, PaintedArea& painted) {
  if (width <= 0 || height <= 0) return;
  const double w = static_cast<double>(width), h = height;
  // Bounding box of the four corners x + u (cos, -sin) + v (sin, cos).
  double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  for (double u : {0.0, w})
    for (double v : {0.0, h}) {
      // At escapement 900 a 10 x 4 cell spans x 0 to 4 and y -10 to 0.
      double cx = u * d.cos + v * d.sin, cy = -u * d.sin + v * d.cos;
      min_x = std::min(min_x, cx), max_x = std::max(max_x, cx);
      min_y = std::min(min_y, cy), max_y = std::max(max_y, cy);
    }
  const int left = clamp_to(static_cast<std::int64_t>(x) + jqqint(std::floor(min_x)), surface.width);
  const int right = clamp_to(static_cast<std::int64_t>(x) + jqqint(std::ceil(max_x)), surface.width);
  const int top = clamp_to(static_cast<std::int64_t>(y) + jqqint(std::floor(min_y)), surface.height);
  const int bottom = clamp_to(static_cast<std::int64_t>(y) + jqqint(std::ceil(max_y)), surface.height);
  for (int py = top; py < bottom; ++py)
    for (int px = left; px < right; ++px) {
      // The pixel centre in the cell's own frame.
      double dx = px + 0.5 - static_cast<double>(x), dy = py + 0.5 - static_cast<double>(y);
      // Projects the offset onto both unit vectors, which undoes the turn. The half-open tests
      // keep abutting upright cells from sharing a pixel.
      double u = dx * d.cos - dy * d.sin, v = dx * d.sin + dy * d.cos;
      if (u >= 0 && u < w && v >= 0 && v < h) surface.at(px, py) = colour;
    }
  // For a slanted cell this box also covers corner pixels left unpainted.
  painted.add(left, top, right, bottom);
}

}  // namespace velmor::win::text
