// The stock objects: created on first use, shared by every context and never
// freed (deleting one is a harmless no-op).
#include <array>
#include <memory>

#include "platform/detail/fail_safe.h"
#include "platform/gdi/gdi_private.h"

namespace velmor::win::detail {
namespace {

// The twenty static colours of the default palette.
constexpr std::array<PALETTEENTRY, 20> kDefaultEntries{{
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
    {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
    {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
    {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
    {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
}};

// Slots are addressed directly by the stock index. Those that stock() does not fill stay null, and
// GetStockObject returns that null. The bitmap sits apart because GetStockObject does not offer
// it.
struct StockObjects {
  std::array<HGDIOBJ, DEFAULT_PALETTE + 1> by_index{};
  HBITMAP bitmap = nullptr;
};

HBRUSH make_brush(COLORREF colour, bool hollow) {
  // The last field marks the brush as stock, where CreateSolidBrush passes false.
  auto brush = std::make_unique<BrushObject>(BrushObject{colour, hollow, true});
  return static_cast<HBRUSH>(handle_adopt(Kind::Brush, std::move(brush)));
}

HPEN make_pen(COLORREF colour, int style) {
  auto pen = std::make_unique<PenObject>(PenObject{style, 1, colour, true});
  return static_cast<HPEN>(handle_adopt(Kind::Pen, std::move(pen)));
}

const StockObjects& stock() {
  // A function-local static is built once even when several threads arrive together, and a build
  // that throws is tried again on the next call. Nothing in the initialiser may call stock()
  // itself, since re-entering it is undefined.
  static const StockObjects objects = [] {
    StockObjects s;
    s.by_index[WHITE_BRUSH] = make_brush(RGB(255, 255, 255), false);
    s.by_index[LTGRAY_BRUSH] = make_brush(RGB(192, 192, 192), false);
    s.by_index[GRAY_BRUSH] = make_brush(RGB(128, 128, 128), false);
    s.by_index[DKGRAY_BRUSH] = make_brush(RGB(64, 64, 64), false);
    s.by_index[BLACK_BRUSH] = make_brush(RGB(0, 0, 0), false);
    s.by_index[NULL_BRUSH] = make_brush(0, true);
    s.by_index[WHITE_PEN] = make_pen(RGB(255, 255, 255), PS_SOLID);
    s.by_index[BLACK_PEN] = make_pen(RGB(0, 0, 0), PS_SOLID);
    s.by_index[NULL_PEN] = make_pen(0, kPenStyleNull);
    // The entries are copied out of the constant table, and the true flag makes SetPaletteEntries
    // refuse to change them for everyone.
    auto palette = std::make_unique<PaletteObject>(
        PaletteObject{{kDefaultEntries.begin(), kDefaultEntries.end()}, true});
    s.by_index[DEFAULT_PALETTE] = handle_adopt(Kind::Palette, std::move(palette));
    auto bitmap = std::make_unique<BitmapObject>(
        BitmapObject{std::make_shared<Surface>(1, 1, 0u), true, nullptr});
    s.bitmap = static_cast<HBITMAP>(handle_adopt(Kind::Bitmap, std::move(bitmap)));
    return s;
  }();
  return objects;
}

}  // namespace

// These accessors do no range check, so the index must be a stock constant of the matching type;
// the cast would not notice a brush index passed for a pen.
HPEN stock_pen(int index) { return static_cast<HPEN>(stock().by_index[index]); }
HBRUSH stock_brush(int index) { return static_cast<HBRUSH>(stock().by_index[index]); }
HBITMAP stock_bitmap() { return stock().bitmap; }
HPALETTE default_palette() { return static_cast<HPALETTE>(stock().by_index[DEFAULT_PALETTE]); }

bool is_stock_object(HGDIOBJ object) {
  // Without this test a null handle would match one of the unfilled slots and count as stock.
  if (!object) return false;
  const StockObjects& s = stock();
  for (HGDIOBJ h : s.by_index)
    if (h == object) return true;
  return object == s.bitmap;
}

}  // namespace velmor::win::detail

namespace velmor::win {

HGDIOBJ GetStockObject(int index) {
  return detail::fail_safe<HGDIOBJ>(nullptr, [&]() -> HGDIOBJ {
    // Answered before the table is read, as the table's own slot for this index is null.
    if (index == SYSTEM_FONT) return detail::stock_system_font();
    // DEFAULT_PALETTE is the last valid index, matching the array's size of DEFAULT_PALETTE + 1.
    if (index < 0 || index > DEFAULT_PALETTE) return nullptr;
    return detail::stock().by_index[static_cast<std::size_t>(index)];
  });
}

}  // namespace velmor::win
