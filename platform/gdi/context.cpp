// Device contexts: window, screen and memory contexts, the objects selected
// into them and their simple attributes.
#include <memory>

#include "platform/detail/fail_safe.h"
#include "platform/gdi/gdi_private.h"

namespace velmor::win::detail {
namespace {

// Largest memory bitmap: 65535 pixels a side and 2^27 pixels (512 MiB) in all.
constexpr int kMaxBitmapSide = 65535;
// The side limit alone would admit 65535 x 65535, over four billion pixels, so the area is capped
// too: at full width 2048 rows pass and 2049 do not.
constexpr long long kMaxBitmapPixels = 1LL << 27;

// Fills in the default pen, brush and palette, then gives ownership to the handle table. Callers
// set the window, bitmap and surface first, since their pointer is empty afterwards.
HDC register_dc(std::unique_ptr<DcObject> dc) {
  dc->pen = stock_pen(BLACK_PEN);
  dc->brush = stock_brush(WHITE_BRUSH);
  dc->palette = default_palette();
  return static_cast<HDC>(handle_adopt(Kind::Dc, std::move(dc)));
}

void destroy_dc(HDC handle) {
  auto* dc = static_cast<DcObject*>(handle_release(handle, Kind::Dc));
  if (!dc) return;
  // The bitmap outlives the context; clearing its mark lets another context select it. The
  // comparison spares a bitmap marked for some other context.
  if (auto* bitmap = lookup<BitmapObject>(dc->bitmap, Kind::Bitmap);
      bitmap && bitmap->selected_in == handle)
    bitmap->selected_in = nullptr;
  delete dc;
}

// Swaps bitmap and surface together, so that later drawing lands in the new bitmap's pixels. The
// caller must already know that object is a bitmap, as the lookup result is used unchecked. A null
// return leaves the context unchanged.
HGDIOBJ select_bitmap(HDC handle, DcObject& dc, HGDIOBJ object) {
  if (!dc.memory) return nullptr;
  auto* bitmap = lookup<BitmapObject>(object, Kind::Bitmap);
  // A mark naming a context that no longer exists does not block the selection, nor does the
  // bitmap's own context.
  if (!bitmap->stock && bitmap->selected_in && bitmap->selected_in != handle &&
      dc_object(bitmap->selected_in))
    return nullptr;  // a bitmap is selected into one context at a time
  HGDIOBJ previous = dc.bitmap;
  // Unmark before marking: when the same bitmap is selected again, the reverse order would leave
  // it selected but unmarked.
  if (auto* old = lookup<BitmapObject>(previous, Kind::Bitmap); old && old->selected_in == handle)
    old->selected_in = nullptr;
  if (!bitmap->stock) bitmap->selected_in = handle;
  dc.bitmap = static_cast<HBITMAP>(object);
  dc.surface = bitmap->surface;
  return previous;
}

}  // namespace

HDC create_window_dc(HWND hwnd, SurfacePtr surface) {
  auto dc = std::make_unique<DcObject>();
  dc->window = hwnd;
  dc->surface = std::move(surface);
  return register_dc(std::move(dc));
}

}  // namespace velmor::win::detail

namespace velmor::win {

using namespace detail;

HDC GetDC(HWND hwnd) {
  return fail_safe<HDC>(nullptr, [&]() -> HDC {
    if (!hwnd) return create_window_dc(nullptr, nullptr);  // the screen: facts, no drawing
    SurfacePtr surface = window_surface(hwnd);
    if (!surface) return nullptr;
    return create_window_dc(hwnd, std::move(surface));
  });
}

// Memory contexts are refused here and go through DeleteDC. The window must match the one given to
// GetDC, so a screen context needs a null hwnd.
int ReleaseDC(HWND hwnd, HDC dc) {
  return fail_safe<int>(0, [&]() -> int {
    const DcObject* object = dc_object(dc);
    if (!object || object->memory || object->window != hwnd) return 0;
    destroy_dc(dc);
    return 1;
  });
}

// The given context is only checked, and may be null; nothing is taken from it. The new one starts
// on the 1 x 1 stock bitmap, so a larger bitmap has to be selected for useful drawing.
HDC CreateCompatibleDC(HDC dc) {
  return fail_safe<HDC>(nullptr, [&]() -> HDC {
    if (dc && !dc_object(dc)) return nullptr;
    auto object = std::make_unique<DcObject>();
    object->memory = true;
    object->bitmap = stock_bitmap();
    object->surface = lookup<BitmapObject>(object->bitmap, Kind::Bitmap)->surface;
    return register_dc(std::move(object));
  });
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  return fail_safe<HBITMAP>(nullptr, [&]() -> HBITMAP {
    if ((dc && !dc_object(dc)) || width < 0 || height < 0) return nullptr;
    // One zero side makes the whole bitmap 1 x 1: 0 x 50 does not become 1 x 50.
    if (width == 0 || height == 0) width = height = 1;
    if (width > kMaxBitmapSide || height > kMaxBitmapSide ||
        static_cast<long long>(width) * height > kMaxBitmapPixels)
      return nullptr;
    auto bitmap = std::make_unique<BitmapObject>(
        BitmapObject{std::make_shared<Surface>(width, height, 0u), false, nullptr});
    return static_cast<HBITMAP>(handle_adopt(Kind::Bitmap, std::move(bitmap)));
  });
}

BOOL DeleteDC(HDC dc) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    if (!dc_object(dc)) return FALSE;
    destroy_dc(dc);
    return TRUE;
  });
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  return fail_safe<HGDIOBJ>(nullptr, [&]() -> HGDIOBJ {
    DcObject* d = dc_object(dc);
    if (!d || !object) return nullptr;
    HGDIOBJ previous = nullptr;
    switch (handle_kind(object)) {
      case Kind::Pen:
        previous = d->pen;
        d->pen = static_cast<HPEN>(object);
        return previous;
      case Kind::Brush:
        previous = d->brush;
        d->brush = static_cast<HBRUSH>(object);
        return previous;
      case Kind::Bitmap:
        return select_bitmap(dc, *d, object);
      case Kind::Font:
        // A null font field stands for the system font. Returning the stock handle lets the caller
        // select it back, since a null object is refused above.
        previous = d->font ? d->font : stock_system_font();
        d->font = static_cast<HFONT>(object);
        return previous;
      default:
        return nullptr;  // palettes go through SelectPalette
    }
  });
}

int GetDeviceCaps(HDC dc, int index) {
  return fail_safe<int>(0, [&]() -> int {
    if (!dc_object(dc)) return 0;
    const int bits = desktop_bits();
    const bool palette = bits <= 8;
    switch (index) {
      case HORZRES: return desktop_width();
      case VERTRES: return desktop_height();
      case BITSPIXEL: return bits;
      case PLANES: return 1;
      case RASTERCAPS: return 0x0001 /* bit blocks */ | (palette ? RC_PALETTE : 0);
      // At 4 bits this and the colour count are both 16; at 8 bits they are 256 and 20; at 24 bits
      // 0 and -1.
      case SIZEPALETTE: return palette ? 1 << bits : 0;
      case NUMCOLORS: return !palette ? -1 : bits < 8 ? 1 << bits : 20;
      default: return 0;
    }
  });
}

// Only the text mode exists: one logical unit is one pixel, y downwards.
int SetMapMode(HDC dc, int mode) {
  DcObject* d = dc_object(dc);
  if (!d || mode != MM_TEXT) return 0;
  int previous = d->map_mode;
  d->map_mode = mode;
  return previous;
}

int GetMapMode(HDC dc) {
  const DcObject* d = dc_object(dc);
  return d ? d->map_mode : 0;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  DcObject* d = dc_object(dc);
  if (!d) return CLR_INVALID;
  COLORREF previous = d->text_colour;
  d->text_colour = colour;
  return previous;
}

// Zero reports a refused mode or context and leaves the setting alone; neither accepted mode has
// that value.
int SetBkMode(HDC dc, int mode) {
  DcObject* d = dc_object(dc);
  if (!d || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int previous = d->bk_mode;
  d->bk_mode = mode;
  return previous;
}

int SetPolyFillMode(HDC dc, int mode) {
  DcObject* d = dc_object(dc);
  if (!d || (mode != ALTERNATE && mode != WINDING)) return 0;
  int previous = d->fill_mode;
  d->fill_mode = mode;
  return previous;
}

}  // namespace velmor::win
