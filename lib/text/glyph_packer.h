// Packs stroke glyphs, written as readable text, into the tables of a vector
// font at compile time.
//
// A glyph text lists strokes separated by ';', each stroke its points "x,y"
// in glyph units (halves allowed: "2.5,0"), y up from the base line. Each
// stroke becomes a run of points relative to its first point plus an offset
// word that places the run; a run that the coordinate table already holds
// (the same shape anywhere in it) is used again, so that shapes repeated
// across glyphs (dots, bars, bowls, whole letters under an accent) are
// stored once. The index table gets one record per glyph: its length, then
// per stroke the point count (negative when an offset word follows) and the
// 1-based position of the first point, and it ends with a record of length 0.
//
// Packing runs only in constant evaluation: a malformed glyph text or a full
// table stops the compilation at the glyph that caused it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "lib/text/glyph_words.h"

namespace glyph_packer {

inline constexpr int kCapacity = 2048;     // words of one table while packing
inline constexpr int kMaxStrokes = 12;     // per glyph
inline constexpr int kMaxPoints = 24;      // per stroke

struct CoordPool {
  std::array<std::int16_t, kCapacity> words{};
  int size = 0;
};

struct IndexTable {
  std::array<std::int16_t, kCapacity> words{};
  int size = 0;
};

// How a glyph is set in its cell: as drawn, or moved sideways so that its
// leftmost point lies at the given x (for proportional alphabets, whose
// advance is the glyph's right edge).
struct Placement {
  bool align_left = false;
  int left_x2 = 0;  // half units
};

struct HalfPoint {
  int x2 = 0, y2 = 0;
};

struct Stroke {
  std::array<HalfPoint, kMaxPoints> points{};
  int count = 0;
};

struct Glyph {
  std::array<Stroke, kMaxStrokes> strokes{};
  int count = 0;
};

// A malformed text is no constant expression: the throw ends the
// compilation, it never runs.
consteval void require(bool ok, const char* what) {
  if (!ok) throw what;
}

consteval bool is_digit(char c) { return c >= '0' && c <= '9'; }

consteval void skip_blanks(std::string_view text, std::size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
}

// A coordinate in half units: [-]digits[.5] (".0" is accepted too).
consteval int parse_half_units(std::string_view text, std::size_t& at) {
  bool negative = false;
  if (at < text.size() && text[at] == '-') {
    negative = true;
    ++at;
  }
  require(at < text.size() && is_digit(text[at]), "glyph text: number expected");
  int value = 0;
  while (at < text.size() && is_digit(text[at])) value = value * 10 + (text[at++] - '0');
  value *= 2;
  if (at < text.size() && text[at] == '.') {
    ++at;
    require(at < text.size() && (text[at] == '5' || text[at] == '0'),
            "glyph text: only halves are allowed");
    if (text[at] == '5') value += 1;
    ++at;
  }
  return negative ? -value : value;
}

consteval void close_stroke(Glyph& glyph, Stroke& stroke) {
  if (stroke.count == 0) return;
  require(stroke.count >= 2, "glyph text: a stroke needs two points");
  require(glyph.count < kMaxStrokes, "glyph text: too many strokes");
  glyph.strokes[glyph.count++] = stroke;
  stroke = Stroke{};
}

consteval Glyph parse_glyph(std::string_view text) {
  Glyph glyph;
  Stroke stroke;
  std::size_t at = 0;
  for (;;) {
    skip_blanks(text, at);
    if (at == text.size()) break;
    if (text[at] == ';') {
      ++at;
      close_stroke(glyph, stroke);
      continue;
    }
    HalfPoint p;
    p.x2 = parse_half_units(text, at);
    require(at < text.size() && text[at] == ',', "glyph text: ',' expected");
    ++at;
    p.y2 = parse_half_units(text, at);
    require(stroke.count < kMaxPoints, "glyph text: too many points in a stroke");
    stroke.points[stroke.count++] = p;
  }
  close_stroke(glyph, stroke);
  return glyph;
}

consteval void place(Glyph& glyph, Placement placement) {
  if (!placement.align_left || glyph.count == 0) return;
  int min_x2 = glyph.strokes[0].points[0].x2;
  for (int s = 0; s < glyph.count; ++s)
    for (int k = 0; k < glyph.strokes[s].count; ++k)
      min_x2 = glyph.strokes[s].points[k].x2 < min_x2 ? glyph.strokes[s].points[k].x2 : min_x2;
  const int shift = placement.left_x2 - min_x2;
  for (int s = 0; s < glyph.count; ++s)
    for (int k = 0; k < glyph.strokes[s].count; ++k) glyph.strokes[s].points[k].x2 += shift;
}

consteval bool fits_byte(int v) { return v >= -128 && v <= 127; }

// The stroke's points relative to its first one, as table words.
struct Run {
  std::array<std::int16_t, kMaxPoints> words{};
  int count = 0;
};

consteval Run relative_run(const Stroke& stroke) {
  Run run;
  const HalfPoint origin = stroke.points[0];
  for (int k = 0; k < stroke.count; ++k) {
    const int dx2 = stroke.points[k].x2 - origin.x2;
    const int dy2 = stroke.points[k].y2 - origin.y2;
    require(dx2 % 2 == 0 && dy2 % 2 == 0,
            "glyph text: the points of a stroke must lie whole units apart");
    require(fits_byte(dx2 / 2) && fits_byte(dy2 / 2), "glyph text: stroke too large");
    run.words[run.count++] = pack_glyph_word(dx2 / 2, dy2 / 2);
  }
  return run;
}

// Where the run starts in the pool: a place that holds it exactly is
// preferred; then a place with the same shape elsewhere on the grid, which
// the offset word makes up for; else the run is appended, sharing any end of
// the pool that equals its beginning. Returns the 0-based position and sets
// *found_x, *found_y to the grid position of the run's first point there
// (0, 0 unless the shape was found elsewhere on the grid).
consteval int find_or_add_run(CoordPool& pool, const Run& run, int* found_x, int* found_y) {
  *found_x = 0;
  *found_y = 0;
  for (int pos = 0; pos + run.count <= pool.size; ++pos) {
    bool same = true;
    for (int k = 0; k < run.count && same; ++k) same = pool.words[pos + k] == run.words[k];
    if (same) return pos;
  }
  for (int pos = 0; pos + run.count <= pool.size; ++pos) {
    const int x0 = glyph_word_x(pool.words[pos]), y0 = glyph_word_y(pool.words[pos]);
    bool same = true;
    for (int k = 1; k < run.count && same; ++k) {
      same = glyph_word_x(pool.words[pos + k]) - x0 == glyph_word_x(run.words[k]) &&
             glyph_word_y(pool.words[pos + k]) - y0 == glyph_word_y(run.words[k]);
    }
    if (same) {
      *found_x = x0;
      *found_y = y0;
      return pos;
    }
  }
  int shared = run.count - 1;
  for (; shared > 0; --shared) {
    if (shared > pool.size) continue;
    bool same = true;
    for (int k = 0; k < shared && same; ++k)
      same = pool.words[pool.size - shared + k] == run.words[k];
    if (same) break;
  }
  require(pool.size + run.count - shared <= kCapacity, "glyph packer: coordinate table full");
  const int pos = pool.size - shared;
  for (int k = shared; k < run.count; ++k) pool.words[pool.size++] = run.words[k];
  return pos;
}

consteval void append_word(IndexTable& table, std::int16_t word) {
  require(table.size < kCapacity, "glyph packer: index table full");
  table.words[table.size++] = word;
}

consteval void pack_glyph(CoordPool& pool, IndexTable& table, Glyph glyph) {
  const int record_start = table.size;
  append_word(table, 0);  // the length, filled in below
  for (int s = 0; s < glyph.count; ++s) {
    const Stroke& stroke = glyph.strokes[s];
    int run_x = 0, run_y = 0;
    const int pos = find_or_add_run(pool, relative_run(stroke), &run_x, &run_y);
    const int offset_x2 = stroke.points[0].x2 - 2 * run_x;
    const int offset_y2 = stroke.points[0].y2 - 2 * run_y;
    require(fits_byte(offset_x2) && fits_byte(offset_y2), "glyph text: stroke offset too large");
    const bool has_offset = offset_x2 != 0 || offset_y2 != 0;
    append_word(table, static_cast<std::int16_t>(has_offset ? -stroke.count : stroke.count));
    append_word(table, static_cast<std::int16_t>(pos + 1));
    if (has_offset) append_word(table, pack_glyph_word(offset_x2, offset_y2));
  }
  table.words[record_start] = static_cast<std::int16_t>(table.size - record_start);
}

// One index table for the glyphs in glyph-index order from index 2 on, over
// the shared coordinate pool; it ends with the record of length 0.
consteval IndexTable pack_alphabet(CoordPool& pool, const std::string_view* glyphs, int count,
                                   Placement placement) {
  IndexTable table;
  for (int g = 0; g < count; ++g) {
    Glyph glyph = parse_glyph(glyphs[g]);
    place(glyph, placement);
    pack_glyph(pool, table, glyph);
  }
  append_word(table, 0);
  return table;
}

template <int N>
consteval std::array<std::int16_t, N> trimmed(const std::array<std::int16_t, kCapacity>& words) {
  std::array<std::int16_t, N> out{};
  for (int k = 0; k < N; ++k) out[k] = words[k];
  return out;
}

}  // namespace glyph_packer
