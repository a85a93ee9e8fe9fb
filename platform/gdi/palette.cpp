// Logical palettes. Surfaces stay 32-bit; a palette decides what a
// palette-index colour reference draws, and the desktop's depth decides
// whether the system palette exists at all.
#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/detail/fail_safe.h"
#include "platform/gdi/gdi_private.h"

namespace velmor::win {

using namespace detail;

namespace {

std::atomic<UINT> system_palette_use{SYSPAL_STATIC};

bool palette_desktop() { return desktop_bits() <= 8; }

// The entries [start, start + count) clamped to the palette; empty when start is beyond it.
UINT clamp_count(const PaletteObject& p, UINT start, UINT count) {
  const std::size_t size = p.entries.size();
  if (start >= size) return 0;
  return static_cast<UINT>(std::min<std::size_t>(count, size - start));
}

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  return fail_safe<HPALETTE>(nullptr, [&]() -> HPALETTE {
    if (!palette || palette->palNumEntries == 0) return nullptr;
    auto object = std::make_unique<PaletteObject>();
    object->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return static_cast<HPALETTE>(handle_adopt(Kind::Palette, std::move(object)));
  });
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL /*force_background*/) {
  DcObject* d = dc_object(dc);
  if (!d || !lookup<PaletteObject>(palette, Kind::Palette)) return nullptr;
  HPALETTE previous = d->palette;
  d->palette = palette;
  return previous;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
  auto* p = lookup<PaletteObject>(palette, Kind::Palette);
  if (!p || !entries || p->stock) return 0;
  const UINT n = clamp_count(*p, start, count);
  std::copy(entries, entries + n, p->entries.begin() + start);
  return n;
}

// With no buffer, gives the number of entries of the palette.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  const auto* p = lookup<PaletteObject>(palette, Kind::Palette);
  if (!p) return 0;
  if (!entries) return static_cast<UINT>(p->entries.size());
  const UINT n = clamp_count(*p, start, count);
  std::copy(p->entries.begin() + start, p->entries.begin() + start + n, entries);
  return n;
}

// The number of entries of the selected palette that map into the system
// palette: all of them up to its size on a palette desktop, none on a true-colour one.
UINT RealizePalette(HDC dc) {
  return fail_safe<UINT>(GDI_ERROR, [&]() -> UINT {
    const DcObject* d = dc_object(dc);
    if (!d) return GDI_ERROR;
    if (!palette_desktop()) return 0;
    const auto* p = lookup<PaletteObject>(d->palette, Kind::Palette);
    if (!p) p = lookup<PaletteObject>(default_palette(), Kind::Palette);
    const std::size_t system_size = std::size_t{1} << desktop_bits();
    return static_cast<UINT>(std::min(p->entries.size(), system_size));
  });
}

UINT SetSystemPaletteUse(HDC dc, UINT use) {
  return fail_safe<UINT>(SYSPAL_ERROR, [&]() -> UINT {
    if (!dc_object(dc) || !palette_desktop()) return SYSPAL_ERROR;
    if (use != SYSPAL_STATIC && use != SYSPAL_NOSTATIC) return SYSPAL_ERROR;
    return system_palette_use.exchange(use);
  });
}

}  // namespace velmor::win
