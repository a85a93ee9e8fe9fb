// Alphabets converted from the Hershey font data at build time (the
// generated source of tools/hershey_font_tables). All are 21 glyph units
// high on the base line y = 0.
#pragma once

#include "lib/text/font_tables.h"

// Complex roman: codes 33..126 as ASCII and the code page from 127 to 262.
extern const AlphabetTables kComplexRoman;
// Complex Greek: capitals on 65..90, small letters on 97..122, the letters
// with tonos and dialytika from 127 on.
extern const AlphabetTables kComplexGreek;
extern const AlphabetTables kHersheyMath;
extern const AlphabetTables kComplexItalic;
extern const AlphabetTables kHersheyScript;
// Cyrillic in a phonetic layout: glyph codes 36..38, 60..62, 65..94, 97..126.
extern const AlphabetTables kHersheyCyrillic;
