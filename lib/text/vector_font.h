// The vector (stroke) fonts as the text pipeline uses them.
#pragma once

#include <cstdint>

struct VelState;
struct TextState;

// Loads the default font (font 1) or the complex font (font 3) with all six
// alphabets; velalf_load is what velini's defaults use, complx_load what a
// window font loads as its fallback.
void velalf_load(VelState* s);
void complx_load(VelState* s);

// Glyph code of a character code under the coding in force; may switch
// *alphabet to the Cyrillic (6) or Greek (2) alphabet.
std::int32_t qqgcod(VelState* s, std::int32_t code, std::int32_t* alphabet);

// Loads the parameters of alphabet a (scales, gap, current tables) unless
// they are loaded; sets the text's char_gap.
void salfpa(VelState* s, std::int32_t a);

// One glyph of the current alphabet at the text pen: its width in plot units,
// drawn through the pipeline unless the text is being measured. index is the
// glyph index (glyph code - 31), already limited to the alphabet's highest.
double vector_glyph(VelState* s, std::int32_t index);

// ---- the font registry ----

// Starts loading font number font (1 default, 3 complex): no alphabets
// registered, none loaded, the font's metrics for all six alphabets.
void lcinit(VelState* s, std::int32_t font);

// Registers the next alphabet of the font. ncoord 0 borrows the coordinate
// table of alphabet 1, nindex 0 its index table; a negative ncoord means
// separate x (coords) and y (coords_y) tables of -ncoord words.
void lcsets(VelState* s, const std::int16_t* coords, const std::int16_t* coords_y,
            std::int32_t ncoord, const std::int16_t* index, std::int32_t nindex,
            std::int32_t maxglyph);

// Index mapping of the Greek and Cyrillic alphabets: *index becomes the
// index within the alphabet, or *use_base is set and *index is the index in
// the base alphabet that draws the character.
void gcspec(VelState* s, std::int32_t* index, bool* use_base);

// ---- glyph records of the loaded alphabet ----

// One stroke of a glyph record: count points from the 1-based position
// first of the coordinate table, shifted by (dx, dy) glyph units.
struct GlyphStroke {
  std::int32_t count;
  std::int32_t first;
  double dx;
  double dy;
};

// Where the next stroke header of a record is read; the record lies in
// words [next, end) of the index table.
struct GlyphCursor {
  const std::int16_t* words;
  std::int32_t next;
  std::int32_t end;
};

// Works out, once per registration, where each glyph record of alphabet a
// starts and how wide it is, for glyph_record and gmxcln.
void index_glyphs(TextState& t, int a);
// The same for an alphabet whose tables are the library's own constants,
// which lets the index be worked out once per process and then copied.
void index_constant_glyphs(TextState& t, int a);

// The record of glyph index i (>= 2) in the loaded alphabet; an index past
// the table's end, or an alphabet without tables, gives an empty record.
GlyphCursor glyph_record(const VelState* s, std::int32_t index);

// Reads the next stroke header; false at the end of the record or when a
// header would reach past it.
bool gconpa(GlyphCursor* cursor, GlyphStroke* stroke);

// Width of glyph index i of the loaded alphabet in plot units.
double gmxcln(const VelState* s, std::int32_t index);

// The strokes of a glyph at the text pen, collected to go through the
// pipeline together.
inline constexpr int kGlyphLinePoints = 1024;
struct GlyphLines {
  double x[kGlyphLinePoints], y[kGlyphLinePoints];
  int counts[kGlyphLinePoints];
  int lines = 0, total = 0;
};

// Adds one stroke to the glyph's lines (a stroke too long for them is drawn
// at once, after the lines collected before it).
void alfcon(VelState* s, const GlyphStroke& stroke, GlyphLines* lines);
// Draws the collected lines (as qqmove to the first point of each and
// qqdraw to the rest) and empties them.
void flush_glyph_lines(VelState* s, GlyphLines* lines);
