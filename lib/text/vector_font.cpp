// The font registry: loading the default and the complex font and
// registering their alphabets.
#include "lib/text/vector_font.h"

#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/text/font_tables.h"
#include "lib/text/hershey_tables.h"
#include "velmor.h"

namespace {

void set_metrics(TextState& t, int a, std::int32_t ref_w, std::int32_t ref_h, double spacing) {
  t.alph_ref_w[a] = ref_w;
  t.alph_ref_h[a] = ref_h;
  t.alph_spacing[a] = spacing;
}

// Registers the next alphabet; `constant` says that its tables are the
// library's own, whose glyph index need not be worked out again.
void register_alphabet(VelState* s, const std::int16_t* coords, const std::int16_t* coords_y,
                       std::int32_t ncoord, const std::int16_t* index, std::int32_t nindex,
                       std::int32_t maxglyph, bool constant) {
  TextState& t = s->text;
  // Once six alphabets are registered, further ones are ignored.
  if (t.alph_count < 0 || t.alph_count >= kAlphabets) return;
  const int a = t.alph_count + 1;
  // Borrowing copies what alphabet 1 holds at this moment, so alphabet 1 has to be registered
  // first.
  if (ncoord == 0 || coords == nullptr) {
    t.alph_coords[a] = t.alph_coords[1];
    t.alph_coords_y[a] = t.alph_coords_y[1];
    t.alph_coords_len[a] = t.alph_coords_len[1];
    t.alph_packed[a] = t.alph_packed[1];
  } else {
    const bool packed = ncoord > 0;
    t.alph_coords[a] = coords;
    t.alph_coords_y[a] = packed ? nullptr : coords_y;
    // Without a y table the length becomes 0, so every point is rejected as outside the table.
    t.alph_coords_len[a] = packed ? ncoord : (coords_y != nullptr ? -ncoord : 0);
    t.alph_packed[a] = packed ? 1 : 0;
  }
  if (nindex <= 0 || index == nullptr) {
    t.alph_index[a] = t.alph_index[1];
    t.alph_index_len[a] = t.alph_index_len[1];
    // Zero also marks an alphabet that draws from alphabet 1's index; gmxcln gives such alphabets
    // of font 1 a fixed width of 6 units, 35 plot units at height 36.
    t.alph_first[a] = 0;
  } else {
    t.alph_index[a] = index;
    t.alph_index_len[a] = nindex;
    t.alph_first[a] = t.alph_index_words;
    t.alph_index_words += nindex;
  }
  t.alph_maxglyph[a] = maxglyph;
  t.alph_count = a;
  // Indexing comes last because it reads the tables and lengths stored above.
  if (constant) {
    index_constant_glyphs(t, a);
  } else {
    index_glyphs(t, a);
  }
}

void register_tables(VelState* s, const AlphabetTables& tables) {
  // A missing table is passed with length 0, which selects borrowing. The coordinates stand in for
  // the y table too, which is read only when ncoord is negative.
  register_alphabet(s, tables.coords, tables.coords, tables.coords != nullptr ? tables.ncoord : 0,
                    tables.index, tables.index != nullptr ? tables.nindex : 0, tables.maxglyph,
                    true);
}

}  // namespace

void lcinit(VelState* s, std::int32_t font) {
  TextState& t = s->text;
  // Loading a vector font also deselects a window font, so a caller that wants one must set
  // font_kind afterwards.
  t.font_kind = 0;
  t.alph_count = 0;
  t.alph_loaded = 0;
  t.alph_index_words = 0;
  t.vec_font = font;
  t.base_alphabet = 1;
  for (int a = 1; a <= kAlphabets; ++a) {
    t.alph_coords[a] = nullptr;
    t.alph_coords_y[a] = nullptr;
    t.alph_coords_len[a] = 0;
    t.alph_index[a] = nullptr;
    t.alph_index_len[a] = 0;
    t.alph_packed[a] = 1;
    t.alph_first[a] = 0;
    t.alph_maxglyph[a] = 0;
    // These alphabets of font 1 are drawn on a coarser grid: at height 36 the vertical scale is 35
    // / 7 = 5, against 35 / 21 for the others.
    const bool grid = font == 1 && (a == 1 || a == 2 || a == 4);
    if (grid) {
      set_metrics(t, a, 6, 7, 0.0);
    } else {
      set_metrics(t, a, 20, 21, 0.25);
    }
  }
  t.blank_width = font == 1 ? 6 : 9;
  t.alph_maxglyph[1] = 102;
}

void lcsets(VelState* s, const std::int16_t* coords, const std::int16_t* coords_y,
            std::int32_t ncoord, const std::int16_t* index, std::int32_t nindex,
            std::int32_t maxglyph) {
  register_alphabet(s, coords, coords_y, ncoord, index, nindex, maxglyph, false);
}

void velalf_load(VelState* s) {
  lcinit(s, 1);
  // The order of registration gives the alphabets their numbers, and gcspec relies on Greek being
  // 2 and Cyrillic 6.
  register_tables(s, kDefaultFontBase);
  register_tables(s, kDefaultFontGreek);
  register_tables(s, kHersheyMath);
  // Having no tables of its own, it still takes number 4; 102 admits glyph codes up to 133.
  register_alphabet(s, nullptr, nullptr, 0, nullptr, 0, 102, true);  // italic: the base glyphs
  register_tables(s, kHersheyScript);
  register_tables(s, kHersheyCyrillic);
}

void complx_load(VelState* s) {
  lcinit(s, 3);
  // The same order as in velalf_load, so that an alphabet number means the same in both fonts;
  // here the italic brings its own tables.
  register_tables(s, kComplexRoman);
  register_tables(s, kComplexGreek);
  register_tables(s, kHersheyMath);
  register_tables(s, kComplexItalic);
  register_tables(s, kHersheyScript);
  register_tables(s, kHersheyCyrillic);
}

void velalf(void) {
  VelState* s = jqqlev(1, 3, "velalf");
  if (s != nullptr) velalf_load(s);
}

void complx(void) {
  VelState* s = jqqlev(1, 3, "complx");
  if (s != nullptr) complx_load(s);
}
