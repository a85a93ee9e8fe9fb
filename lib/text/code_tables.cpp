// Code tables of the 8-bit codings and of the Cyrillic and Greek Unicode
// blocks. Cyrillic letters land on the glyph codes of the Cyrillic alphabet
// (phonetic layout: А 65, Б 66, В 86, ..., а 97, ..., ю 117), Greek letters
// on those of the Greek alphabet (Α 65, Β 66, Γ 67, ..., Ζ 90, the letters
// with tonos from 127 on). Letters that look the same as Latin ones (Ѕ, І,
// Ј, Ї) are drawn by the base alphabet.
#include "lib/text/code_tables.h"

#include <array>

#include "lib/text/stan_code_page.h"

namespace {

using Upper = std::array<char32_t, 96>;  // the characters of bytes 160..255

constexpr Upper kIso2 = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
    0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// 0 marks the bytes that ISO 8859-3 leaves undefined.
constexpr Upper kIso3 = {
    0x00A0, 0x0126, 0x02D8, 0x00A3, 0x00A4, 0,      0x0124, 0x00A7, 0x00A8, 0x0130, 0x015E, 0x011E,
    0x0134, 0x00AD, 0,      0x017B, 0x00B0, 0x0127, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x0125, 0x00B7,
    0x00B8, 0x0131, 0x015F, 0x011F, 0x0135, 0x00BD, 0,      0x017C, 0x00C0, 0x00C1, 0x00C2, 0,
    0x00C4, 0x010A, 0x0108, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0,      0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x0120, 0x00D6, 0x00D7, 0x011C, 0x00D9, 0x00DA, 0x00DB,
    0x00DC, 0x016C, 0x015C, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0,      0x00E4, 0x010B, 0x0109, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0,      0x00F1, 0x00F2, 0x00F3,
    0x00F4, 0x0121, 0x00F6, 0x00F7, 0x011D, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x016D, 0x015D, 0x02D9,
};

using GlyphRow = std::array<std::int16_t, 96>;

constexpr GlyphRow glyphs_of(const Upper& chars) {
  GlyphRow row{};
  for (std::size_t k = 0; k < row.size(); ++k) {
    char32_t u = chars[k];
    if (u == 0x0110) u = U'Ð';  // Đ and đ are drawn as Ð and ð
    if (u == 0x0111) u = U'ð';
    row[k] = static_cast<std::int16_t>(u == 0 ? 0 : stan_code_of(u));
  }
  return row;
}

constexpr Upper latin1_upper() {
  Upper u{};
  for (std::size_t k = 0; k < u.size(); ++k) u[k] = static_cast<char32_t>(160 + k);
  return u;
}

constexpr GlyphRow kIso1Glyphs = glyphs_of(latin1_upper());
constexpr GlyphRow kIso2Glyphs = glyphs_of(kIso2);
constexpr GlyphRow kIso3Glyphs = glyphs_of(kIso3);

constexpr GlyphCode kBlank{0, 1};

constexpr GlyphCode cyr(int code) { return {static_cast<std::int16_t>(code), 6}; }
constexpr GlyphCode base(int code) { return {static_cast<std::int16_t>(code), 1}; }
constexpr GlyphCode grk(int code) { return {static_cast<std::int16_t>(code), 2}; }

// U+0400..U+045F.
constexpr std::array<GlyphCode, 96> kCyrillic = {
    // Ѐ Ё Ђ Ѓ Є Ѕ І Ї Ј Љ Њ Ћ Ќ Ѝ Ў Џ
    kBlank, cyr(92), kBlank, kBlank, kBlank, base('S'), base('I'), base(145), base('J'), kBlank,
    kBlank, kBlank, kBlank, kBlank, kBlank, kBlank,
    // А Б В Г Д Е Ж З И Й К Л М Н О П
    cyr(65), cyr(66), cyr(86), cyr(71), cyr(68), cyr(91), cyr(72), cyr(90), cyr(73), cyr(69),
    cyr(75), cyr(76), cyr(77), cyr(78), cyr(79), cyr(80),
    // Р С Т У Ф Х Ц Ч Ш Щ Ъ Ы Ь Э Ю Я
    cyr(82), cyr(83), cyr(84), cyr(89), cyr(70), cyr(88), cyr(60), cyr(74), cyr(81), cyr(87),
    cyr(93), cyr(36), cyr(61), cyr(67), cyr(85), cyr(94),
    // а б в г д е ж з и й к л м н о п
    cyr(97), cyr(98), cyr(118), cyr(103), cyr(100), cyr(123), cyr(104), cyr(122), cyr(105),
    cyr(101), cyr(107), cyr(108), cyr(109), cyr(110), cyr(111), cyr(112),
    // р с т у ф х ц ч ш щ ъ ы ь э ю я
    cyr(114), cyr(115), cyr(116), cyr(121), cyr(102), cyr(120), cyr(37), cyr(106), cyr(113),
    cyr(119), cyr(124), cyr(38), cyr(126), cyr(99), cyr(117), cyr(125),
    // ѐ ё ђ ѓ є ѕ і ї ј љ њ ћ ќ ѝ ў џ
    kBlank, cyr(62), kBlank, kBlank, kBlank, base('s'), base('i'), base(147), base('j'), kBlank,
    kBlank, kBlank, kBlank, kBlank, kBlank, kBlank,
};

constexpr std::int32_t kGreekFirst = 0x0386;
constexpr std::int32_t kGreekLast = 0x03CE;

// U+0386..U+03CE.
constexpr std::array<GlyphCode, kGreekLast - kGreekFirst + 1> kGreek = {
    // Ά · Έ Ή Ί - Ό - Ύ Ώ ΐ
    grk(127), kBlank, grk(128), grk(129), grk(130), kBlank, grk(131), kBlank, grk(132), grk(133),
    grk(134),
    // Α Β Γ Δ Ε Ζ Η Θ Ι Κ Λ Μ Ν Ξ Ο Π Ρ
    grk(65), grk(66), grk(67), grk(68), grk(69), grk(90), grk(70), grk(71), grk(72), grk(73),
    grk(74), grk(75), grk(76), grk(77), grk(78), grk(79), grk(80),
    // - Σ Τ Υ Φ Χ Ψ Ω Ϊ Ϋ ά έ ή ί ΰ
    kBlank, grk(81), grk(82), grk(83), grk(84), grk(85), grk(86), grk(87), grk(135), grk(136),
    grk(137), grk(138), grk(139), grk(140), grk(141),
    // α β γ δ ε ζ η θ ι κ λ μ ν ξ ο π ρ
    grk(97), grk(98), grk(99), grk(100), grk(101), grk(122), grk(102), grk(103), grk(104),
    grk(105), grk(106), grk(107), grk(108), grk(109), grk(110), grk(111), grk(112),
    // ς σ τ υ φ χ ψ ω ϊ ϋ ό ύ ώ
    grk(120), grk(113), grk(114), grk(115), grk(116), grk(117), grk(118), grk(119), grk(142),
    grk(143), grk(144), grk(145), grk(146),
};

// KOI8-R bytes 192..223: the small letters; 224..255 the capitals in the
// same order.
constexpr char32_t kKoi8Letters[32] = {
    U'ю', U'а', U'б', U'ц', U'д', U'е', U'ф', U'г', U'х', U'и', U'й', U'к', U'л', U'м', U'н', U'о',
    U'п', U'я', U'р', U'с', U'т', U'у', U'ж', U'в', U'ь', U'ы', U'з', U'ш', U'э', U'щ', U'ч', U'ъ',
};

bool upper_half(std::int32_t byte) { return byte >= 160 && byte <= 255; }

}  // namespace

std::int32_t iso1_glyph(std::int32_t byte) {
  if (byte == 161) return stan_code_of(U'¡');
  return byte >= 191 && byte <= 255 ? kIso1Glyphs[byte - 160] : 0;
}

std::int32_t iso2_glyph(std::int32_t byte) { return upper_half(byte) ? kIso2Glyphs[byte - 160] : 0; }

std::int32_t iso3_glyph(std::int32_t byte) { return upper_half(byte) ? kIso3Glyphs[byte - 160] : 0; }

GlyphCode unicode_glyph(std::int32_t code) {
  if (code >= 0x0400 && code <= 0x045F) return kCyrillic[code - 0x0400];
  if (code >= kGreekFirst && code <= kGreekLast) return kGreek[code - kGreekFirst];
  return kBlank;
}

GlyphCode iso5_glyph(std::int32_t byte) {
  if (!upper_half(byte)) return kBlank;
  switch (byte) {
    case 0xA0: return kBlank;      // no-break space
    case 0xAD: return base('-');   // soft hyphen
    case 0xF0: return kBlank;      // numero sign
    case 0xFD: return kBlank;      // section sign
    default: return unicode_glyph(0x0400 + (byte - 0xA0));
  }
}

GlyphCode koi8_glyph(std::int32_t byte) {
  if (byte == 0xA3) return unicode_glyph(0x0451);  // ё
  if (byte == 0xB3) return unicode_glyph(0x0401);  // Ё
  if (byte < 0xC0 || byte > 0xFF) return kBlank;
  const char32_t small = kKoi8Letters[(byte - 0xC0) % 32];
  const char32_t letter = byte >= 0xE0 ? small - 0x20 : small;  // capitals lie 32 below
  return unicode_glyph(static_cast<std::int32_t>(letter));
}

GlyphCode iso7_glyph(std::int32_t byte) {
  if (!upper_half(byte)) return kBlank;
  switch (byte) {
    case 0xA1:
    case 0xA2: return base('\'');  // the quotation marks
    case 0xAD:
    case 0xAF: return base('-');  // soft hyphen, horizontal bar
    default: break;
  }
  // From 0xB6 on the bytes are the Unicode Greek block moved down by 0x2D0.
  return byte >= 0xB6 ? unicode_glyph(byte + 0x2D0) : kBlank;
}
