// Copying blocks of pixels between contexts.
#include <algorithm>
#include <cstring>

#include "platform/detail/fail_safe.h"
#include "platform/gdi/gdi_private.h"

namespace velmor::win {

using namespace detail;

// Copies the width x height block at (src_x, src_y) of the source to (x, y)
// of the destination. The block is clipped to both surfaces; only the part
// that exists in both is copied. Only SRCCOPY is supported.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int src_x, int src_y,
            DWORD rop) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    DcObject* to = dc_object(dst);
    DcObject* from = dc_object(src);
    if (!to || !from || rop != SRCCOPY) return FALSE;
    if (!from->surface) return FALSE;  // the screen cannot be read back
    if (!to->surface || width <= 0 || height <= 0) return TRUE;
    Surface& target = *to->surface;
    const Surface& source = *from->surface;

    // Clip in 64 bits: the offsets may lie anywhere in the 32-bit range.
    std::int64_t dx = x, dy = y, sx = src_x, sy = src_y, w = width, h = height;
    const auto clip_low = [&](std::int64_t& a, std::int64_t& b, std::int64_t& size) {
      std::int64_t cut = std::max<std::int64_t>({0, -a, -b});
      a += cut, b += cut, size -= cut;
    };
    clip_low(dx, sx, w);
    clip_low(dy, sy, h);
    w = std::min({w, std::int64_t{target.width} - dx, std::int64_t{source.width} - sx});
    h = std::min({h, std::int64_t{target.height} - dy, std::int64_t{source.height} - sy});
    if (w <= 0 || h <= 0) return TRUE;

    // Rows move with memmove, in the order that is safe when both are one surface.
    const bool upwards = &target == &source && dy > sy;
    for (std::int64_t i = 0; i < h; ++i) {
      std::int64_t row = upwards ? h - 1 - i : i;
      std::memmove(&target.pixels[static_cast<std::size_t>((dy + row) * target.width + dx)],
                   &source.pixels[static_cast<std::size_t>((sy + row) * source.width + sx)],
                   static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    }
    target.touch(static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dx + w),
                 static_cast<int>(dy + h));
    finish_drawing(target);
    return TRUE;
  });
}

}  // namespace velmor::win
