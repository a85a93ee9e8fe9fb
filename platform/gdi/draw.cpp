// Lines, single pixels and rectangles.
#include <algorithm>
#include <cstdint>

#include "platform/detail/fail_safe.h"
#include "platform/gdi/gdi_private.h"
#include "platform/gdi/line.h"

namespace velmor::win {

using namespace detail;

namespace {

// Surface words hold red in bits 16-23 and blue in the low byte, while a COLORREF holds red
// lowest, so the two ends swap: pixel 0x00112233 becomes COLORREF 0x00332211.
COLORREF colour_of_pixel(std::uint32_t pixel) {
  return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

}  // namespace

BOOL Polyline(HDC dc, const POINT* points, int count) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    DcObject* d = dc_object(dc);
    if (!d || !points || count < 2) return FALSE;
    Surface* surface = d->surface.get();
    std::uint32_t pixel = 0;
    // Nothing to draw on or with counts as success; only a bad context, null points or fewer than
    // two points fail.
    if (!surface || !pen_pixel(*d, pixel)) return TRUE;
    Bounds bounds;
    draw_polyline(*surface, points, count, pixel, bounds);
    // Touches the surface only if the polyline drew something, so points that all coincide mark no
    // area as changed.
    bounds.apply(*surface);
    finish_drawing(*surface);
    return TRUE;
  });
}

// Returns the colour as stored, after resolve_colour, which can differ from the one passed in. A
// point outside the surface yields CLR_INVALID and changes nothing.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
  return fail_safe<COLORREF>(CLR_INVALID, [&]() -> COLORREF {
    DcObject* d = dc_object(dc);
    if (!d || !d->surface || !d->surface->contains(x, y)) return CLR_INVALID;
    const std::uint32_t pixel = resolve_colour(*d, colour);
    Surface& surface = *d->surface;
    surface.at(x, y) = pixel;
    surface.touch(x, y, x + 1, y + 1);
    finish_drawing(surface);
    return colour_of_pixel(pixel);
  });
}

// The polylines lie one after another in points, counts[i] points each. Each end pixel is set
// right after its own line, so a later line that crosses it paints over it.
BOOL PolylinesWithEnds(HDC dc, const POINT* points, const int* counts, int lines,
                       COLORREF end_colour) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    DcObject* d = dc_object(dc);
    if (!d || lines < 0 || (lines > 0 && (!points || !counts))) return FALSE;
    // All counts are checked before the first pixel is written, so a bad one leaves the surface
    // untouched; a count of 0 would also make points[n - 1] read before the line's own points.
    for (int i = 0; i < lines; ++i)
      if (counts[i] < 1) return FALSE;
    Surface* surface = d->surface.get();
    if (!surface) return TRUE;
    std::uint32_t line_pixel = 0;
    const bool pen = pen_pixel(*d, line_pixel);
    const std::uint32_t end_pixel = resolve_colour(*d, end_colour);
    Bounds bounds;
    for (int i = 0; i < lines; ++i) {
      const int n = counts[i];
      // With a null pen, or a line of one point, only the end pixel is set.
      if (pen && n >= 2) draw_polyline(*surface, points, n, line_pixel, bounds);
      const POINT end = points[n - 1];
      if (surface->contains(end.x, end.y)) {
        surface->at(end.x, end.y) = end_pixel;
        bounds.add(end.x, end.y);
      }
      // With counts {3, 1} the first line takes points 0 to 2 and ends at point 2; the second is
      // point 3 alone.
      points += n;
    }
    bounds.apply(*surface);
    finish_drawing(*surface);
    return TRUE;
  });
}

COLORREF GetPixel(HDC dc, int x, int y) {
  DcObject* d = dc_object(dc);
  if (!d || !d->surface || !d->surface->contains(x, y)) return CLR_INVALID;
  return colour_of_pixel(d->surface->at(x, y));
}

// Writes three bytes per pixel, red first, with no padding between rows, so rgb must hold count *
// width * 3 bytes.
BOOL GetRowsRGB(HDC dc, int top, int count, BYTE* rgb) {
  DcObject* d = dc_object(dc);
  if (!d || !d->surface || !rgb || top < 0 || count < 0) return FALSE;
  const Surface& surface = *d->surface;
  // Subtracting keeps the test from overflowing, as top + count could. A top below the last row
  // makes the difference negative or zero, so only a count of 0 at top == height still passes.
  if (count > surface.height - top) return FALSE;
  const std::size_t first = static_cast<std::size_t>(top) * static_cast<std::size_t>(surface.width);
  const std::size_t n = static_cast<std::size_t>(count) * static_cast<std::size_t>(surface.width);
  const std::uint32_t* pixel = surface.pixels.data() + first;
  for (std::size_t i = 0; i < n; ++i, rgb += 3) {
    rgb[0] = static_cast<BYTE>(pixel[i] >> 16);
    rgb[1] = static_cast<BYTE>(pixel[i] >> 8);
    rgb[2] = static_cast<BYTE>(pixel[i]);
  }
  return TRUE;
}

// The array holds width * height colours row by row, and its stride stays width even where the
// block is clipped. A CLR_INVALID entry leaves its pixel as it was.
BOOL SetPixelRows(HDC dc, int x, int y, int width, int height, const COLORREF* colours) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    DcObject* d = dc_object(dc);
    if (!d || !d->surface || !colours || width < 0 || height < 0) return FALSE;
    Surface& surface = *d->surface;
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + width, surface.width);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + height, surface.height);
    if (left >= right || top >= bottom) return TRUE;
    // CLR_INVALID entries are skipped before the comparison, so the first real colour always
    // differs from this start value and gets resolved; runs of one colour then resolve once.
    COLORREF last = CLR_INVALID;
    std::uint32_t pixel = 0;
    for (std::int64_t row = top; row < bottom; ++row) {
      // Offset by -x so that source and target share the surface column as index: with x = -2,
      // column 0 reads the third colour of its row.
      const COLORREF* from = colours + (row - y) * std::int64_t{width} - x;
      std::uint32_t* to = &surface.at(0, static_cast<int>(row));
      for (std::int64_t col = left; col < right; ++col) {
        const COLORREF c = from[col];
        if (c == CLR_INVALID) continue;
        if (c != last) {
          pixel = resolve_colour(*d, c);
          last = c;
        }
        to[col] = pixel;
      }
    }
    surface.touch(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                  static_cast<int>(bottom));
    finish_drawing(surface);
    return TRUE;
  });
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  return fail_safe<int>(0, [&]() -> int {
    DcObject* d = dc_object(dc);
    const BrushObject* b = lookup<BrushObject>(brush, Kind::Brush);
    if (!d || !rect || !b) return 0;
    Surface* surface = d->surface.get();
    std::uint32_t pixel = 0;
    if (!surface || !brush_pixel(*d, *b, pixel)) return 1;
    const int top = std::max<int>(rect->top, 0);
    const int bottom = std::min<int>(rect->bottom, surface->height);
    Bounds bounds;
    // Rows are clipped here, columns in fill_span, whose right end is inclusive: left 2 and right
    // 5 fill columns 2 to 4. The subtraction is 64-bit so the smallest int cannot overflow.
    for (int y = top; y < bottom; ++y)
      fill_span(*surface, rect->left, std::int64_t{rect->right} - 1, y, pixel, bounds);
    bounds.apply(*surface);
    finish_drawing(*surface);
    return 1;
  });
}

}  // namespace velmor::win
