// Glyphs of the default vector font (font 1): the base alphabet of codes
// 33..133 and its Greek alphabet, simple strokes on a grid of 6 x 7 units.
//
// Grid: x 0..6 is the character cell (every base glyph advances by 6), y 0 is
// the base line. Capitals and digits are 7 high, set in x 1..5 with corners
// cut by one unit; small letters are 5 high with ascenders to 7 and
// descenders to -2; the umlaut dots sit above (y 8..9 on capitals, 6..7 on
// small letters). A dot is the unit square of "!".
//
// Each string is one glyph: strokes separated by ';', points "x,y".
// glyph_packer.h turns them into the packed coordinate and index tables; it
// stores every repeated shape (dots, bars, bowls, the letters under the
// umlauts, the Greek letters that look like Latin ones) once.
#include <string_view>

#include "lib/text/font_tables.h"
#include "lib/text/glyph_packer.h"

namespace {

constexpr std::string_view kBaseGlyphs[] = {
    "2.5,0 3.5,0 3.5,1 2.5,1 2.5,0; 3,3 3,7",                       // 33 !
    "2,7 2,5; 4,7 4,5",                                              // 34 "
    "2,1 2,6; 4,1 4,6; 1,2 5,2; 1,5 5,5",                           // 35 #
    "1,1 2,0 4,0 5,1 5,3 4,4 2,4 1,5 1,6 2,7 4,7 5,6; 3,-1 3,8",    // 36 $
    "1,0 5,7; 1,5 3,5 3,7 1,7 1,5; 3,0 5,0 5,2 3,2 3,0",            // 37 %
    "5,0 1,5 1,6 2,7 3,7 4,6 4,5 1,2 1,1 2,0 3,0 5,2",              // 38 &
    "3,7 3,5",                                                       // 39 '
    "4,7 2,5 2,1 4,-1",                                              // 40 (
    "2,7 4,5 4,1 2,-1",                                              // 41 )
    "3,1 3,5; 1,2 5,4; 1,4 5,2",                                     // 42 *
    "3,1 3,5; 1,3 5,3",                                              // 43 +
    "2.5,0 3.5,0 3.5,1 2.5,1 2.5,0; 3.5,0 2.5,-1",                  // 44 ,
    "1,3 5,3",                                                       // 45 -
    "2.5,0 3.5,0 3.5,1 2.5,1 2.5,0",                                 // 46 .
    "1,0 5,7",                                                       // 47 /
    "2,0 1,1 1,6 2,7 4,7 5,6 5,1 4,0 2,0; 1,1 5,6",                 // 48 0
    "1,5 3,7 3,0; 2,0 4,0",                                          // 49 1
    "1,6 2,7 4,7 5,6 5,4 1,0 5,0",                                   // 50 2
    "1,6 2,7 4,7 5,6 5,5 4,4 5,3 5,1 4,0 2,0 1,1; 2,4 4,4",         // 51 3
    "4,0 4,7 1,2 5,2",                                               // 52 4
    "5,7 1,7 1,4 4,4 5,3 5,1 4,0 2,0 1,1",                           // 53 5
    "5,6 4,7 2,7 1,6 1,1 2,0 4,0 5,1 5,3 4,4 1,4",                   // 54 6
    "1,7 5,7 5,6 2,0",                                               // 55 7
    "2,4 1,5 1,6 2,7 4,7 5,6 5,5 4,4 2,4 1,3 1,1 2,0 4,0 5,1 5,3 4,4",  // 56 8
    "1,1 2,0 4,0 5,1 5,6 4,7 2,7 1,6 1,4 2,3 5,3",                   // 57 9
    "2.5,0 3.5,0 3.5,1 2.5,1 2.5,0; 2.5,4 3.5,4 3.5,5 2.5,5 2.5,4",  // 58 :
    "2.5,0 3.5,0 3.5,1 2.5,1 2.5,0; 3.5,0 2.5,-1; "
    "2.5,4 3.5,4 3.5,5 2.5,5 2.5,4",                                 // 59 ;
    "5,5 1,3 5,1",                                                   // 60 <
    "1,2 5,2; 1,4 5,4",                                              // 61 =
    "1,5 5,3 1,1",                                                   // 62 >
    "1,6 2,7 4,7 5,6 5,5 3,3 3,2; 2.5,0 3.5,0 3.5,1 2.5,1 2.5,0",   // 63 ?
    "4,5 4,2 5,2 5,6 4,7 2,7 1,6 1,1 2,0 5,0; 4,4 3,5 2,4 2,3 3,2 4,3",  // 64 @
    "1,0 1,6 2,7 4,7 5,6 5,0; 1,4 5,4",                              // 65 A
    "1,4 4,4 5,5 5,6 4,7 1,7 1,0 4,0 5,1 5,3 4,4",                   // 66 B
    "5,1 4,0 2,0 1,1 1,6 2,7 4,7 5,6",                               // 67 C
    "1,0 1,7 4,7 5,6 5,1 4,0 1,0",                                   // 68 D
    "5,0 1,0 1,7 5,7; 1,4 4,4",                                      // 69 E
    "1,0 1,7 5,7; 1,4 4,4",                                          // 70 F
    "3,3 5,3 5,1 4,0 2,0 1,1 1,6 2,7 4,7 5,6",                       // 71 G
    "1,0 1,7; 5,0 5,7; 1,4 5,4",                                     // 72 H
    "3,0 3,7; 2,0 4,0; 2,7 4,7",                                     // 73 I
    "1,2 1,1 2,0 4,0 5,1 5,7",                                       // 74 J
    "1,0 1,7; 5,7 1,3; 2,4 5,0",                                     // 75 K
    "1,7 1,0 5,0",                                                   // 76 L
    "1,0 1,7 3,4 5,7 5,0",                                           // 77 M
    "1,0 1,7 5,0 5,7",                                               // 78 N
    "2,0 1,1 1,6 2,7 4,7 5,6 5,1 4,0 2,0",                           // 79 O
    "1,0 1,7 4,7 5,6 5,4 4,3 1,3",                                   // 80 P
    "2,0 1,1 1,6 2,7 4,7 5,6 5,1 4,0 2,0; 3,2 5,0",                  // 81 Q
    "1,0 1,7 4,7 5,6 5,4 4,3 1,3; 3,3 5,0",                          // 82 R
    "1,1 2,0 4,0 5,1 5,3 4,4 2,4 1,5 1,6 2,7 4,7 5,6",               // 83 S
    "1,7 5,7; 3,7 3,0",                                              // 84 T
    "1,7 1,1 2,0 4,0 5,1 5,7",                                       // 85 U
    "1,7 3,0 5,7",                                                   // 86 V
    "1,7 1,0 3,3 5,0 5,7",                                           // 87 W
    "1,0 5,7; 1,7 5,0",                                              // 88 X
    "1,7 3,4 5,7; 3,4 3,0",                                          // 89 Y
    "1,7 5,7 1,0 5,0",                                               // 90 Z
    "4,7 2,7 2,-1 4,-1",                                             // 91 [
    "1,7 5,0",                                                       // 92 backslash
    "2,7 4,7 4,-1 2,-1",                                             // 93 ]
    "1,5 3,7 5,5",                                                   // 94 ^
    "0,-1 6,-1",                                                     // 95 _
    "2,7 4,5",                                                       // 96 `
    "1,4 2,5 4,5 5,4 5,0; 5,3 2,3 1,2 1,1 2,0 4,0 5,1",              // 97 a
    "1,7 1,0; 1,4 2,5 4,5 5,4 5,1 4,0 2,0 1,1",                      // 98 b
    "5,4 4,5 2,5 1,4 1,1 2,0 4,0 5,1",                               // 99 c
    "5,4 4,5 2,5 1,4 1,1 2,0 4,0 5,1; 5,7 5,0",                      // 100 d
    "1,3 5,3 5,4 4,5 2,5 1,4 1,1 2,0 4,0 5,1",                       // 101 e
    "5,6 4,7 3,7 2,6 2,0; 1,5 4,5",                                  // 102 f
    "5,4 4,5 2,5 1,4 1,1 2,0 4,0 5,1; 5,5 5,-1 4,-2 2,-2 1,-1",      // 103 g
    "1,7 1,0; 1,4 2,5 4,5 5,4 5,0",                                  // 104 h
    "2,5 3,5 3,0; 2,0 4,0; 2.5,6 3.5,6 3.5,7 2.5,7 2.5,6",           // 105 i
    "3,5 4,5 4,-1 3,-2 2,-2 1,-1; 3.5,6 4.5,6 4.5,7 3.5,7 3.5,6",    // 106 j
    "1,7 1,0; 4,5 1,2; 2,3 5,0",                                     // 107 k
    "2,7 3,7 3,0; 2,0 4,0",                                          // 108 l
    "1,5 1,0; 1,4 2,5 3,4 3,0; 3,4 4,5 5,4 5,0",                     // 109 m
    "1,5 1,0; 1,4 2,5 4,5 5,4 5,0",                                  // 110 n
    "2,0 1,1 1,4 2,5 4,5 5,4 5,1 4,0 2,0",                           // 111 o
    "1,5 1,-2; 1,4 2,5 4,5 5,4 5,1 4,0 2,0 1,1",                     // 112 p
    "5,4 4,5 2,5 1,4 1,1 2,0 4,0 5,1; 5,5 5,-2",                     // 113 q
    "1,5 1,0; 1,3 3,5 4,5 5,4",                                      // 114 r
    "5,4 4,5 2,5 1,4 2,3 4,2 5,1 4,0 2,0 1,1",                       // 115 s
    "2,7 2,1 3,0 4,0 5,1; 1,5 4,5",                                  // 116 t
    "1,5 1,1 2,0 4,0 5,1; 5,5 5,0",                                  // 117 u
    "1,5 3,0 5,5",                                                   // 118 v
    "1,5 2,0 3,3 4,0 5,5",                                           // 119 w
    "1,5 5,0; 1,0 5,5",                                              // 120 x
    "1,5 1,1 2,0 4,0 5,1; 5,5 5,-1 4,-2 2,-2 1,-1",                  // 121 y
    "1,5 5,5 1,0 5,0",                                               // 122 z
    "4,7 3,6 3,4 2,3 3,2 3,0 4,-1",                                  // 123 {
    "3,-1 3,7",                                                      // 124 |
    "2,7 3,6 3,4 4,3 3,2 3,0 2,-1",                                  // 125 }
    "1,3 2,4 4,2 5,3",                                               // 126 ~
    "1,0 1,6 2,7 4,7 5,6 5,0; 1,4 5,4; "
    "1.5,8 2.5,8 2.5,9 1.5,9 1.5,8; 3.5,8 4.5,8 4.5,9 3.5,9 3.5,8",  // 127 A umlaut
    "2,0 1,1 1,6 2,7 4,7 5,6 5,1 4,0 2,0; "
    "1.5,8 2.5,8 2.5,9 1.5,9 1.5,8; 3.5,8 4.5,8 4.5,9 3.5,9 3.5,8",  // 128 O umlaut
    "1,7 1,1 2,0 4,0 5,1 5,7; "
    "1.5,8 2.5,8 2.5,9 1.5,9 1.5,8; 3.5,8 4.5,8 4.5,9 3.5,9 3.5,8",  // 129 U umlaut
    "1,4 2,5 4,5 5,4 5,0; 5,3 2,3 1,2 1,1 2,0 4,0 5,1; "
    "1.5,6 2.5,6 2.5,7 1.5,7 1.5,6; 3.5,6 4.5,6 4.5,7 3.5,7 3.5,6",  // 130 a umlaut
    "2,0 1,1 1,4 2,5 4,5 5,4 5,1 4,0 2,0; "
    "1.5,6 2.5,6 2.5,7 1.5,7 1.5,6; 3.5,6 4.5,6 4.5,7 3.5,7 3.5,6",  // 131 o umlaut
    "1,5 1,1 2,0 4,0 5,1; 5,5 5,0; "
    "1.5,6 2.5,6 2.5,7 1.5,7 1.5,6; 3.5,6 4.5,6 4.5,7 3.5,7 3.5,6",  // 132 u umlaut
    "1,0 1,6 2,7 4,7 5,6 5,5 4,4 5,3 5,1 4,0 3,0; 3,4 4,4",          // 133 sharp s
};

// The Greek alphabet, by Greek glyph index (the index that the Greek mapping
// of glyph indices gives) and the glyph code that reaches it:
//   2..24   Alpha..Omega without Zeta   codes 65..87   (A..W)
//   25, 26  empty                       codes 88, 89   (X, Y)
//   27      Zeta                        code 90        (Z)
//   28..50  alpha..omega without zeta   codes 97..119  (a..w)
//   51      final sigma                 code 120       (x)
//   52      empty                       code 121       (y)
//   53      zeta                        code 122       (z)
// This is the layout that the code tables of the Greek codings use for every
// font. The other codes below 127 draw from the base alphabet; the letters
// with tonos and dialytika (codes from 127 on) lie above this alphabet's
// highest glyph and come out as blanks.
//
// The Greek glyphs are proportional (their advance is their right edge), so
// each is set with its leftmost point at x = 2, giving the same two units
// between letters as the base alphabet's capitals. They are designed here in
// x 1..5 like the Latin letters, and several of them are the Latin letters'
// strokes.
constexpr std::string_view kGreekGlyphs[] = {
    "1,0 1,6 2,7 4,7 5,6 5,0; 1,4 5,4",                              // Alpha
    "1,4 4,4 5,5 5,6 4,7 1,7 1,0 4,0 5,1 5,3 4,4",                   // Beta
    "1,0 1,7 5,7",                                                   // Gamma
    "1,0 3,7 5,0 1,0",                                               // Delta
    "5,0 1,0 1,7 5,7; 1,4 4,4",                                      // Epsilon
    "1,0 1,7; 5,0 5,7; 1,4 5,4",                                     // Eta
    "2,0 1,1 1,6 2,7 4,7 5,6 5,1 4,0 2,0; 2,3.5 4,3.5",              // Theta
    "3,0 3,7; 2,0 4,0; 2,7 4,7",                                     // Iota
    "1,0 1,7; 5,7 1,3; 2,4 5,0",                                     // Kappa
    "1,0 3,7 5,0",                                                   // Lambda
    "1,0 1,7 3,4 5,7 5,0",                                           // Mu
    "1,0 1,7 5,0 5,7",                                               // Nu
    "1,7 5,7; 2,3.5 4,3.5; 1,0 5,0",                                 // Xi
    "2,0 1,1 1,6 2,7 4,7 5,6 5,1 4,0 2,0",                           // Omicron
    "1,0 1,7 5,7 5,0",                                               // Pi
    "1,0 1,7 4,7 5,6 5,4 4,3 1,3",                                   // Rho
    "5,7 1,7 3,4 1,0 5,0",                                           // Sigma
    "1,7 5,7; 3,7 3,0",                                              // Tau
    "1,7 3,4 5,7; 3,4 3,0",                                          // Upsilon
    "3,0 3,7; 2,2 1,3 1,4 2,5 4,5 5,4 5,3 4,2 2,2",                  // Phi
    "1,0 5,7; 1,7 5,0",                                              // Chi
    "3,0 3,7; 1,7 1,4 2,3 4,3 5,4 5,7",                              // Psi
    "1,0 2,0 2,1 1,2 1,6 2,7 4,7 5,6 5,2 4,1 4,0 5,0",               // Omega
    "",                                                              // (X)
    "",                                                              // (Y)
    "1,7 5,7 1,0 5,0",                                               // Zeta
    "4,5 4,1 5,0; 4,4 3,5 2,5 1,4 1,1 2,0 3,0 4,1",                  // alpha
    "1,-2 1,6 2,7 4,7 5,6 5,5 4,4 2,4; 4,4 5,3 5,1 4,0 2,0 1,1",     // beta
    "1,5 3,1 5,5; 3,1 3,-2",                                         // gamma
    "2,0 1,1 1,4 2,5 4,5 5,4 5,1 4,0 2,0; 2,5 1,6 2,7 5,7",          // delta
    "5,4 4,5 2,5 1,4 2,3 1,2 1,1 2,0 4,0 5,1; 2,3 4,3",              // epsilon
    "1,5 1,0; 1,4 2,5 4,5 5,4 5,-2",                                 // eta
    "2,0 1,1 1,6 2,7 3,7 4,6 4,1 3,0 2,0; 1,3.5 4,3.5",              // theta
    "2,5 2,1 3,0 4,0",                                               // iota
    "1,5 1,0; 4,5 1,2; 2,3 5,0",                                     // kappa
    "1,7 2,7 4,1 5,0; 3,4 1,0",                                      // lambda
    "1,5 1,1 2,0 4,0 5,1; 5,5 5,0; 1,1 1,-2",                        // mu
    "1,5 3,0 5,5",                                                   // nu
    "5,7 2,7 1,6 1,5 2,4 4,4; 2,4 1,3 1,1 2,0 4,0 5,-1 4,-2",        // xi
    "2,0 1,1 1,4 2,5 4,5 5,4 5,1 4,0 2,0",                           // omicron
    "1,5 5,5; 2,5 2,0; 4,5 4,1 5,0",                                 // pi
    "1,-2 1,4 2,5 4,5 5,4 5,1 4,0 2,0 1,1",                          // rho
    "5,5 2,5 1,4 1,1 2,0 3,0 4,1 4,4 3,5",                           // sigma
    "1,5 5,5; 3,5 3,1 4,0",                                          // tau
    "1,5 1,1 2,0 4,0 5,1 5,5",                                       // upsilon
    "2,0 1,1 1,4 2,5 4,5 5,4 5,1 4,0 2,0; 3,-2 3,6",                 // phi
    "1,5 5,-2; 1,-2 5,5",                                            // chi
    "3,-2 3,6; 1,5 1,2 2,1 4,1 5,2 5,5",                             // psi
    "2,5 1,4 1,1 2,0 3,1 4,0 5,1 5,4 4,5; 3,1 3,3",                  // omega
    "5,4 4,5 2,5 1,4 1,2 2,1 4,1 5,0 5,-1 4,-2",                     // final sigma
    "",                                                              // (y)
    "1,7 5,7 2,4 1,2 1,1 2,0 4,0 5,-1 4,-2",                         // zeta
};

constexpr int kBaseCount = static_cast<int>(std::size(kBaseGlyphs));
constexpr int kGreekCount = static_cast<int>(std::size(kGreekGlyphs));
static_assert(kBaseCount == 133 - 33 + 1, "one base glyph per code 33..133");
static_assert(kGreekCount == 53 - 2 + 1, "one Greek glyph per Greek index 2..53");

struct PackedDefaultFont {
  glyph_packer::CoordPool coords;
  glyph_packer::IndexTable base;
  glyph_packer::IndexTable greek;
};

consteval PackedDefaultFont pack_default_font() {
  PackedDefaultFont font;
  font.base = glyph_packer::pack_alphabet(font.coords, kBaseGlyphs, kBaseCount, {});
  font.greek = glyph_packer::pack_alphabet(font.coords, kGreekGlyphs, kGreekCount,
                                           {.align_left = true, .left_x2 = 4});
  return font;
}

constexpr PackedDefaultFont kPacked = pack_default_font();

constexpr auto kCoords = glyph_packer::trimmed<kPacked.coords.size>(kPacked.coords.words);
constexpr auto kBaseIndex = glyph_packer::trimmed<kPacked.base.size>(kPacked.base.words);
constexpr auto kGreekIndex = glyph_packer::trimmed<kPacked.greek.size>(kPacked.greek.words);

}  // namespace

// Codes 134..163 (glyph indices 103..132) pass the limit and find the empty
// end record: they advance by the cell and draw nothing.
const AlphabetTables kDefaultFontBase = {
    kCoords.data(), static_cast<std::int32_t>(kCoords.size()),
    kBaseIndex.data(), static_cast<std::int32_t>(kBaseIndex.size()), 132};

// The Greek alphabet borrows the base alphabet's coordinates.
const AlphabetTables kDefaultFontGreek = {
    nullptr, 0, kGreekIndex.data(), static_cast<std::int32_t>(kGreekIndex.size()), 95};
