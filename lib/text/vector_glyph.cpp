// Measuring and drawing one glyph of a vector font: the alphabet parameters,
// the index mapping of the Greek and Cyrillic alphabets, the bounded walk of
// the index table and the strokes sent through the drawing pipeline.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "lib/core/state.h"
#include "lib/draw/line.h"
#include "lib/text/vector_font.h"

namespace {

bool valid_alphabet(std::int32_t a) { return a >= 1 && a <= kAlphabets; }

struct GlyphPoint {
  double x;
  double y;
};

// Point k (1-based) of alphabet a's coordinate table; false when it lies
// outside the table.
bool glyph_point(const TextState& t, int a, std::int32_t k, GlyphPoint* p) {
  if (!valid_alphabet(a) || t.alph_coords[a] == nullptr || k < 1 || k > t.alph_coords_len[a]) {
    return false;
  }
  const std::int16_t w = t.alph_coords[a][k - 1];
  if (t.alph_packed[a] != 0) {
    p->x = static_cast<std::int8_t>(w & 0xFF);
    p->y = static_cast<std::int8_t>((w >> 8) & 0xFF);
  } else {
    if (t.alph_coords_y[a] == nullptr) return false;
    p->x = w;
    p->y = t.alph_coords_y[a][k - 1];
  }
  return true;
}

// The points of a stroke that lie inside alphabet a's coordinate table.
std::int32_t last_point(const TextState& t, int a, const GlyphStroke& stroke) {
  const std::int64_t last = std::int64_t{stroke.first} + stroke.count - 1;
  return static_cast<std::int32_t>(std::min<std::int64_t>(last, t.alph_coords_len[a]));
}

// Where glyph index i's record starts in alphabet a's index table, by the
// bounded walk over the records before it; -1 past the table's end record.
std::int32_t walk_to_record(const TextState& t, int a, std::int32_t index) {
  const std::int16_t* words = t.alph_index[a];
  const std::int32_t len = t.alph_index_len[a];
  if (words == nullptr) return -1;
  std::int32_t pos = 0;
  for (std::int32_t skip = index - 2; skip > 0; --skip) {
    if (pos >= len || words[pos] <= 0) return -1;  // the end record
    pos += words[pos];
  }
  return pos < len && words[pos] > 0 ? pos : -1;
}

GlyphCursor cursor_at(const TextState& t, int a, std::int32_t pos) {
  if (pos < 0) return GlyphCursor{nullptr, 0, 0};
  const std::int16_t* words = t.alph_index[a];
  const std::int32_t end = std::min<std::int32_t>(pos + words[pos], t.alph_index_len[a]);
  return GlyphCursor{words, pos + 1, end};
}

// The largest x + dx over all points of the record at pos; 0 when empty.
double record_extent(const TextState& t, int a, std::int32_t pos) {
  GlyphCursor cursor = cursor_at(t, a, pos);
  GlyphStroke stroke{};
  bool any = false;
  double widest = 0.0;
  while (gconpa(&cursor, &stroke)) {
    const std::int32_t last = last_point(t, a, stroke);
    for (std::int32_t k = stroke.first; k <= last; ++k) {
      GlyphPoint p{};
      if (!glyph_point(t, a, k, &p)) continue;
      widest = any ? std::max(widest, p.x + stroke.dx) : p.x + stroke.dx;
      any = true;
    }
  }
  return widest;
}

}  // namespace

void salfpa(VelState* s, std::int32_t a) {
  TextState& t = s->text;
  if (!valid_alphabet(a) || t.alph_loaded == a) return;
  const double h = t.height;
  t.glyph_xscale = t.alph_ref_w[a] > 0 ? (h - 1.0) / t.alph_ref_w[a] : 0.0;
  t.glyph_yscale = t.alph_ref_h[a] > 0 ? (h - 1.0) / t.alph_ref_h[a] : 0.0;
  t.char_gap = h * t.alph_spacing[a];
  t.alph_loaded = a;
}

namespace {

// A run of codes of an alphabet that lacks glyphs of its own for some of
// them, the runs in falling order of their first code: from `first` up to
// the run before, a code either takes the base alphabet's glyph (`base`) or
// its own glyph `shift` places away.
struct CodeRun {
  std::int32_t first;
  bool base;
  std::int32_t shift;
};

constexpr CodeRun kAlphabet6Runs[] = {{66, false, -28}, {64, true, 0}, {34, false, -26},
                                      {32, true, 0},    {29, false, -24}, {8, true, 0},
                                      {5, false, -3},   {INT32_MIN, true, 0}};
constexpr CodeRun kAlphabet2Runs[] = {{96, false, -42}, {92, true, 0},  {66, false, -38},
                                      {60, true, 0},    {34, false, -32}, {INT32_MIN, true, 0}};

template <std::size_t N>
void map_code(const CodeRun (&runs)[N], std::int32_t* index, bool* use_base) {
  for (const CodeRun& run : runs) {
    if (*index < run.first) continue;
    *use_base = run.base;
    *index += run.shift;
    return;
  }
}

}  // namespace

void gcspec(VelState* s, std::int32_t* index, bool* use_base) {
  *use_base = false;
  switch (s->text.alphabet) {
    case 6:
      if (*index >= 96) {
        // No glyph in either alphabet: the base alphabet's question mark.
        *use_base = true;
        *index = 32;
        return;
      }
      map_code(kAlphabet6Runs, index, use_base);
      break;
    case 2:
      map_code(kAlphabet2Runs, index, use_base);
      break;
    default:
      // The mathematical, italic and script alphabets keep the code order.
      break;
  }
}

GlyphCursor glyph_record(const VelState* s, std::int32_t index) {
  const TextState& t = s->text;
  const int a = t.alph_loaded;
  if (!valid_alphabet(a) || index < 2) return GlyphCursor{nullptr, 0, 0};
  if (index < kIndexedGlyphs) return cursor_at(t, a, t.alph_record[a][index]);
  return cursor_at(t, a, walk_to_record(t, a, index));
}

bool gconpa(GlyphCursor* cursor, GlyphStroke* stroke) {
  if (cursor->words == nullptr || cursor->next + 1 >= cursor->end) return false;
  const std::int32_t n = cursor->words[cursor->next];
  stroke->first = cursor->words[cursor->next + 1];
  stroke->dx = 0.0;
  stroke->dy = 0.0;
  cursor->next += 2;
  if (n < 0) {
    if (cursor->next >= cursor->end) return false;
    const std::int16_t offset = cursor->words[cursor->next++];
    stroke->dx = static_cast<std::int8_t>(offset & 0xFF) / 2.0;
    stroke->dy = static_cast<std::int8_t>((offset >> 8) & 0xFF) / 2.0;
  }
  stroke->count = n < 0 ? -n : n;
  return true;
}

double gmxcln(const VelState* s, std::int32_t index) {
  const TextState& t = s->text;
  if (index < 2) return t.blank_width * t.glyph_xscale;
  const int a = t.alph_loaded;
  if (t.vec_font == 1 && valid_alphabet(a) && t.alph_first[a] == 0) return 6.0 * t.glyph_xscale;
  if (!valid_alphabet(a)) return 0.0;
  const double extent = index < kIndexedGlyphs ? t.alph_extent[a][index]
                                               : record_extent(t, a, walk_to_record(t, a, index));
  return extent * t.glyph_xscale;
}

void index_glyphs(TextState& t, int a) {
  if (!valid_alphabet(a)) return;
  t.alph_record[a][0] = t.alph_record[a][1] = -1;
  t.alph_extent[a][0] = t.alph_extent[a][1] = 0.0;
  // One walk over the records gives each glyph's place in turn.
  std::int32_t pos = 0;
  for (int i = 2; i < kIndexedGlyphs; ++i) {
    const bool present = t.alph_index[a] != nullptr && pos >= 0 && pos < t.alph_index_len[a] &&
                         t.alph_index[a][pos] > 0;
    t.alph_record[a][i] = present ? pos : -1;
    t.alph_extent[a][i] = record_extent(t, a, t.alph_record[a][i]);
    pos = present ? pos + t.alph_index[a][pos] : -1;
  }
}

void alfcon(VelState* s, const GlyphStroke& stroke, GlyphLines* lines) {
  const TextState& t = s->text;
  const int a = t.alph_loaded;
  const std::int32_t last = last_point(t, a, stroke);
  const std::int64_t most = std::int64_t{last} - stroke.first + 1;
  if (most <= 0) return;
  if (lines->total + most > kGlyphLinePoints) flush_glyph_lines(s, lines);
  const bool direct = most > kGlyphLinePoints;  // too long for the batch: drawn at once
  // In a packed table every point from the first to the stroke's last
  // (held to the table's length) is there, without a check per point.
  const bool packed = valid_alphabet(a) && t.alph_coords[a] != nullptr && t.alph_packed[a] != 0;
  int n = 0;
  for (std::int32_t k = stroke.first; k <= last; ++k) {
    GlyphPoint p{};
    if (packed && k >= 1) {
      const std::int16_t w = t.alph_coords[a][k - 1];
      p.x = static_cast<std::int8_t>(w & 0xFF);
      p.y = static_cast<std::int8_t>((w >> 8) & 0xFF);
    } else if (!glyph_point(t, a, k, &p)) {
      continue;
    }
    const double u = t.glyph_xscale * (p.x + stroke.dx);
    const double v = t.glyph_yscale * (p.y + stroke.dy);
    const double x = t.text_pen_x + u * t.angle_cos - v * t.angle_sin;
    const double y = t.text_pen_y - u * t.angle_sin - v * t.angle_cos;
    if (direct) {
      if (n == 0) {
        qqmove(s, x, y);
      } else {
        qqdraw(s, x, y);
      }
    } else {
      lines->x[lines->total + n] = x;
      lines->y[lines->total + n] = y;
    }
    ++n;
  }
  if (direct || n == 0) return;
  lines->counts[lines->lines++] = n;
  lines->total += n;
}

void flush_glyph_lines(VelState* s, GlyphLines* lines) {
  qqstrokes(s, lines->x, lines->y, lines->counts, lines->lines);
  lines->lines = lines->total = 0;
}

double vector_glyph(VelState* s, std::int32_t index) {
  TextState& t = s->text;
  const std::int32_t a = t.alphabet;
  salfpa(s, a);
  std::int32_t i = valid_alphabet(a) && index >= 1 && index <= t.alph_maxglyph[a] ? index : 1;
  if (a != 1) {
    bool use_base = false;
    gcspec(s, &i, &use_base);
    if (use_base) salfpa(s, 1);
  }
  const double width = gmxcln(s, i);
  if (t.measure_only == 0 && i >= 2) {
    GlyphCursor cursor = glyph_record(s, i);
    GlyphStroke stroke{};
    GlyphLines own;
    GlyphLines* lines = t.glyph_lines != nullptr ? t.glyph_lines : &own;
    while (gconpa(&cursor, &stroke)) alfcon(s, stroke, lines);
    if (lines == &own) flush_glyph_lines(s, &own);
  }
  return width;
}
