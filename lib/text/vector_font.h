// The vector (stroke) fonts as the text pipeline uses them.
#pragma once

#include <cstdint>

struct VelState;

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
