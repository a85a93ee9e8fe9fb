// Pens, brushes and the deletion of drawing objects.
#include <memory>

#include "platform/detail/fail_safe.h"
#include "platform/gdi/gdi_private.h"

namespace velmor::win::detail {

// A handle that does not look up as a pen falls back to the stock black pen, so callers get a
// reference without a null check. It points at the object itself and must not be kept past that
// pen's deletion.
const PenObject& selected_pen(const DcObject& dc) {
  if (const auto* pen = lookup<PenObject>(dc.pen, Kind::Pen)) return *pen;
  return *lookup<PenObject>(stock_pen(BLACK_PEN), Kind::Pen);
}

const BrushObject& selected_brush(const DcObject& dc) {
  if (const auto* brush = lookup<BrushObject>(dc.brush, Kind::Brush)) return *brush;
  return *lookup<BrushObject>(stock_brush(WHITE_BRUSH), Kind::Brush);
}

// False means no outline is to be drawn, and `pixel` then keeps its old value; Polygon skips its
// edge loop on it.
bool pen_pixel(const DcObject& dc, std::uint32_t& pixel) {
  const PenObject& pen = selected_pen(dc);
  if (pen.style == kPenStyleNull) return false;
  pixel = resolve_colour(dc, pen.colour);
  return true;
}

bool brush_pixel(const DcObject& dc, const BrushObject& brush, std::uint32_t& pixel) {
  // Tested before the colour, because a hollow brush's colour has no meaning.
  if (brush.hollow) return false;
  pixel = resolve_colour(dc, brush.colour);
  return true;
}

}  // namespace velmor::win::detail

namespace velmor::win {

using namespace detail;

// Every style other than the null one draws solid, and every width draws as
// a one-pixel line: the library only uses solid width-1 pens.
HPEN CreatePen(int style, int width, COLORREF colour) {
  return fail_safe<HPEN>(nullptr, [&]() -> HPEN {
    if (style < 0) return nullptr;
    auto pen = std::make_unique<PenObject>(PenObject{
        style == kPenStyleNull ? kPenStyleNull : PS_SOLID, width < 1 ? 1 : width, colour, false});
    // Ownership passes to the handle table here; DeleteObject gets the pointer back through
    // handle_release and frees it.
    return static_cast<HPEN>(handle_adopt(Kind::Pen, std::move(pen)));
  });
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  return fail_safe<HBRUSH>(nullptr, [&]() -> HBRUSH {
    auto brush = std::make_unique<BrushObject>(BrushObject{colour, false, false});
    return static_cast<HBRUSH>(handle_adopt(Kind::Brush, std::move(brush)));
  });
}

BOOL DeleteObject(HGDIOBJ object) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    if (!object) return FALSE;
    // This must come before the switch: stock pens, brushes, the palette and the bitmap carry
    // ordinary kinds and would be freed there, though every context shares them.
    if (is_stock_object(object)) return TRUE;
    switch (handle_kind(object)) {
      case Kind::Pen:
        delete static_cast<PenObject*>(handle_release(object, Kind::Pen));
        return TRUE;
      case Kind::Brush:
        delete static_cast<BrushObject*>(handle_release(object, Kind::Brush));
        return TRUE;
      case Kind::Palette:
        delete static_cast<PaletteObject*>(handle_release(object, Kind::Palette));
        return TRUE;
      case Kind::Bitmap: {
        // A bitmap still selected into a memory context stays: the context draws on it.
        const auto* bitmap = lookup<BitmapObject>(object, Kind::Bitmap);
        // The recorded context must still exist to block deletion, so a bitmap whose context is
        // gone can be freed.
        if (bitmap->selected_in && dc_object(bitmap->selected_in)) return FALSE;
        delete static_cast<BitmapObject*>(handle_release(object, Kind::Bitmap));
        return TRUE;
      }
      case Kind::Font:
        // stock() leaves the system font's slot empty, so is_stock_object does not recognise it
        // and it needs its own test.
        if (object == stock_system_font()) return TRUE;
        // Fonts are torn down by destroy_font, not by a plain delete as the other kinds are.
        destroy_font(static_cast<FontObject*>(handle_release(object, Kind::Font)));
        return TRUE;
      default:
        return FALSE;
    }
  });
}

}  // namespace velmor::win
