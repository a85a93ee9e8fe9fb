// Fields of the state record owned by the text pipeline and its fonts.
#pragma once

#include <cstdint>

inline constexpr int kWinFontNameMax = 79;
inline constexpr int kWinCharWidths = 231;
inline constexpr int kTextCodes = 256;
// How many of the texts that could not be decoded are remembered, so that
// each is reported once however often it is measured and drawn.
inline constexpr int kUndecodableKept = 64;
// Alphabets of a vector font are numbered 1..6; index 0 of the per-alphabet
// arrays is unused so that the numbers index them directly.
inline constexpr int kAlphabets = 6;
// Glyph indices below this have their record's place and width worked out
// once when the alphabet is registered, so a character costs a lookup.
inline constexpr int kIndexedGlyphs = 264;

struct GlyphLines;

struct TextState {
  // ---- text settings and the working fields of one text ----
  std::int32_t height;
  std::int32_t angle;
  double angle_sin;
  double angle_cos;
  std::int32_t chacod;
  double linesp;
  std::int32_t font_kind;
  char win_font_name[kWinFontNameMax + 1];
  std::int32_t code_buf[kTextCodes];
  double text_pen_x;
  double text_pen_y;
  double char_gap;
  std::int32_t measure_only;
  // The strokes of the text being drawn, collected to go to the pipeline
  // together; null between texts.
  GlyphLines* glyph_lines;
  // 1 while texts that start or end off the page are not reported one by
  // one (the labels of an axis whose labels were cut off, reported once).
  std::uint8_t page_reports_off;
  // Fingerprints of the texts reported as undecodable since velini, the
  // oldest overwritten first.
  std::uint64_t undecodable[kUndecodableKept];
  std::int32_t undecodable_count;  // 0 .. kUndecodableKept
  std::int32_t undecodable_next;   // the slot the next one takes

  // ---- vector fonts ----
  std::int32_t vec_font;
  std::int32_t alphabet;
  std::int32_t base_alphabet;
  const std::int16_t* alph_coords[kAlphabets + 1];
  const std::int16_t* alph_index[kAlphabets + 1];
  std::int32_t alph_index_len[kAlphabets + 1];  // words, for bounded record walks
  std::int32_t alph_coords_len[kAlphabets + 1];  // points, for bounded point reads
  const std::int16_t* alph_coords_y[kAlphabets + 1];  // y table of unpacked coordinates
  std::int16_t alph_packed[kAlphabets + 1];
  std::int32_t alph_maxglyph[kAlphabets + 1];
  std::int32_t alph_ref_w[kAlphabets + 1];
  std::int32_t alph_ref_h[kAlphabets + 1];
  double alph_spacing[kAlphabets + 1];
  std::int32_t alph_first[kAlphabets + 1];
  std::int32_t alph_count;
  std::int32_t alph_index_words;  // index words registered so far in the font
  std::int32_t blank_width;
  double glyph_xscale;
  double glyph_yscale;
  std::int32_t alph_loaded;
  // Per alphabet and glyph index: where its record starts in the index table
  // (-1: no record, an empty glyph) and its width in glyph units.
  std::int32_t alph_record[kAlphabets + 1][kIndexedGlyphs];
  double alph_extent[kAlphabets + 1][kIndexedGlyphs];

  // ---- window fonts ----
  std::int16_t win_char_width[kWinCharWidths];
};
