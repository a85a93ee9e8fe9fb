// Colours of the window device: the current colour, the colour table as
// loaded into the device, and the nearest table entry to a colour.
#include <cstdlib>
#include <initializer_list>

#include "lib/core/convert.h"
#include "lib/core/state.h"
#include "lib/window/window.h"
#include "lib/window/window_internal.h"

namespace win = velmor::win;

namespace {

// A direct colour carries 1 in its top byte, with red in the lowest byte, then green, then blue:
// 0x010000FF is pure red. Other values count as table indices.
bool is_true_colour(int v) { return (static_cast<std::uint32_t>(v) >> 24) == 1u; }

// Index values are used modulo 256, negative ones included.
int table_index(int v) { return ((v % 256) + 256) % 256; }

bool full_table(int table) { return table != kTableSmall && table != kTableVga; }

// Palette entry of a colour-table index on a palette display.
int palette_index(const WindowGlobals* g, const WindowData* d, int v) {
  // Indices past 8 repeat entries 1 to 8, and only index 0 gives entry 0: 9 becomes 1, 16 becomes
  // 8.
  if (g->table_id == kTableSmall) return v == 0 ? 0 : (v % 8 == 0 ? 8 : v % 8);
  if (g->table_id == kTableVga) return v % 16;
  // Two neighbouring indices share an entry: 1 and 2 give 1, 255 gives 128, the last of the 129.
  if (d->colour_model == kModelPalette129) return (v + 1) / 2;
  if (d->colour_model == kModelPalette16) {
    if (v == 0) return 0;
    if (v == 255) return 15;
    // Entries 0 and 15 are kept for the two ends of the table; 1 to 254 spread over the 14
    // between, from 1.5 to 14.5 before conversion.
    return jqqint((v - 1) * 13.0 / 253.0 + 1.5);
  }
  return 0;
}

// Colour-table entry shown by palette entry i (the inverse spreading of
// palette_index for full tables).
int source_entry(const WindowData* d, int table, int i) {
  // True-colour devices and the two short tables are loaded one to one.
  if (!qqwpalettemodel(d) || !full_table(table)) return i;
  if (d->colour_model == kModelPalette16) {
    if (i == 0) return 0;
    if (i == 15) return 255;
    return jqqint((i - 1) * 253.0 / 13.0 + 1.5);
  }
  // Takes the lower index of the pair that shares the entry: 1 shows 1, 2 shows 3, 128 shows 255.
  return i > 0 ? 2 * i - 1 : 0;
}

// Without a pen of the new colour the old colour stays current, pen and
// text alike, and the drawing in the new colour is lost.
void use_colour(VelState* s, WindowData* d, win::COLORREF ref) {
  win::HPEN pen = win::CreatePen(win::PS_SOLID, 1, ref);
  if (pen == nullptr) {
    qqwlost(s);
    return;
  }
  d->colour = ref;
  win::SetTextColor(d->dc, ref);
  // The new pen has to be selected before the old one is deleted, since GDI does not delete a pen
  // that is still selected in a device context.
  win::SelectObject(d->dc, pen);
  if (d->pen != nullptr) win::DeleteObject(d->pen);
  d->pen = pen;
}

}  // namespace

// Brings either kind of value down to one pen. A direct colour is used as it is on a true-colour
// device and otherwise replaced by its nearest table index; an index is looked up in the device's
// colours. pen_rgb records the colour in use, and its fourth byte the palette entry on palette
// displays.
void qqwclr(VelState* s, int value) {
  WindowGlobals* g = qqwglobals(s);
  WindowData* d = qqwsurface(s);
  if (d == nullptr) return;
  g->last_value = value;
  // Lines still waiting belong to the old colour, so they go out before the pen changes.
  qqwdrw(s, 0, 0, kPenFlush);
  if (d->colour_model == kModelNone) return;

  int v = value;
  if (is_true_colour(v)) {
    const int r = v & 0xFF, gr = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
    g->pen_rgb[0] = static_cast<std::uint8_t>(r);
    g->pen_rgb[1] = static_cast<std::uint8_t>(gr);
    g->pen_rgb[2] = static_cast<std::uint8_t>(b);
    if (d->colour_model == kModelTrueColour) {
      // Clearing the marker byte leaves the blue-green-red layout of a plain COLORREF.
      use_colour(s, d, static_cast<win::COLORREF>(v) & 0x00FFFFFFu);
      return;
    }
    v = qqgind(g, r, gr, b);
  }
  v = table_index(v);

  if (d->colour_model == kModelTrueColour) {
    const win::PALETTEENTRY& e = d->colours[v];
    g->pen_rgb[0] = e.peRed;
    g->pen_rgb[1] = e.peGreen;
    g->pen_rgb[2] = e.peBlue;
    use_colour(s, d, win::RGB(e.peRed, e.peGreen, e.peBlue));
    return;
  }
  const int p = palette_index(g, d, v);
  // For a direct colour pen_rgb keeps the components asked for, not those of the nearest entry.
  if (!is_true_colour(value)) {
    g->pen_rgb[0] = d->colours[p].peRed;
    g->pen_rgb[1] = d->colours[p].peGreen;
    g->pen_rgb[2] = d->colours[p].peBlue;
  }
  g->pen_rgb[3] = static_cast<std::uint8_t>(p);
  use_colour(s, d, win::PALETTEINDEX(static_cast<win::WORD>(p)));
}

// The g tables hold the full 256 entries as given and are what qqgind searches; d->colours holds
// what the device shows, picked from them through source_entry. The g tables are filled even when
// the device has no colour model.
void qqwvlt(VelState* s, int table, const std::int32_t entries[256]) {
  WindowGlobals* g = qqwglobals(s);
  WindowData* d = g != nullptr ? g->data : nullptr;
  if (d == nullptr || entries == nullptr) return;
  for (int i = 0; i < 256; ++i) {
    // Entries are packed with red in the high byte, 0xRRGGBB, the reverse of the direct colours
    // qqwclr takes.
    g->table_red[i] = static_cast<std::uint8_t>(entries[i] >> 16);
    g->table_green[i] = static_cast<std::uint8_t>(entries[i] >> 8);
    g->table_blue[i] = static_cast<std::uint8_t>(entries[i]);
  }
  g->table_id = table;
  if (d->colour_model == kModelNone) return;

  const bool palette = qqwpalettemodel(d);
  WindowData* open = qqwsurface(s);
  if (palette && open != nullptr) {
    win::SetSystemPaletteUse(open->dc, win::SYSPAL_NOSTATIC);
    win::SetSystemPaletteUse(open->dc, win::SYSPAL_STATIC);
  }
  // A short table replaces just its own first 9 or 16 device entries; the ones behind keep their
  // colours.
  int k = d->colour_count;
  if (table == kTableSmall) k = 9;
  if (table == kTableVga) k = 16;
  for (int i = 0; i < k; ++i) {
    const int src = source_entry(d, table, i);
    d->colours[i].peRed = g->table_red[src];
    d->colours[i].peGreen = g->table_green[src];
    d->colours[i].peBlue = g->table_blue[src];
  }
  if (palette && d->palette != nullptr) {
    win::SetPaletteEntries(d->palette, 0, static_cast<win::UINT>(k), d->colours);
    if (open != nullptr) win::RealizePalette(open->dc);
  }
}

// Distance is the sum of the three component differences, and an exact match ends the search at
// once.
int qqgind(const WindowGlobals* g, int red, int green, int blue) {
  if (g == nullptr) return 0;
  const int last = g->table_id == kTableSmall ? 8 : (g->table_id == kTableVga ? 15 : 255);
  auto is = [g](int i, int v) {
    return g->table_red[i] == v && g->table_green[i] == v && g->table_blue[i] == v;
  };
  // Black and white are looked for at both ends of the table first, so a duplicate further inside
  // is not chosen.
  for (int grey : {0, 255}) {
    if (red != grey || green != grey || blue != grey) continue;
    if (is(0, grey)) return 0;
    if (is(last, grey)) return last;
  }

  int best = 0;
  // Above the largest possible distance, 3 * 255 = 765, so the first entry looked at is accepted.
  int best_distance = 1000;
  // The direction settles ties, because a later entry must be strictly nearer to win: with blue in
  // the colour the lowest index wins, without it the highest.
  const int step = blue > 0 ? 1 : -1;
  for (int i = blue > 0 ? 0 : last; i >= 0 && i <= last; i += step) {
    const int distance = std::abs(red - g->table_red[i]) + std::abs(green - g->table_green[i]) +
                         std::abs(blue - g->table_blue[i]);
    if (distance == 0) return i;
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

// Maps an index as qqwclr does but leaves the current colour and pen alone.
win::COLORREF qqwindexref(const WindowGlobals* g, const WindowData* d, int index) {
  const int v = table_index(index);
  if (d->colour_model == kModelTrueColour) {
    const win::PALETTEENTRY& e = d->colours[v];
    return win::RGB(e.peRed, e.peGreen, e.peBlue);
  }
  return win::PALETTEINDEX(static_cast<win::WORD>(palette_index(g, d, v)));
}
