// The library's own code page above ASCII: the character, as a Unicode code
// point, of every glyph code from 127 on. The default font draws the first
// seven of them, the complex font all of them. Shared by the library's code
// tables and the generator of the complex font, so that both agree on the
// order.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kStanFirst = 127;

inline constexpr char32_t kStanCodePage[] = {
    // 127..133
    U'Ä', U'Ö', U'Ü', U'ä', U'ö', U'ü', U'ß',
    // 134..139
    U'Å', U'Ø', U'Æ', U'å', U'ø', U'æ',
    // 140..147
    U'Ñ', U'ñ', U'Ç', U'ç', U'Ë', U'Ï', U'ë', U'ï',
    // 148..157
    U'Á', U'É', U'Í', U'Ó', U'Ú', U'á', U'é', U'í', U'ó', U'ú',
    // 158..167
    U'À', U'È', U'Ì', U'Ò', U'Ù', U'à', U'è', U'ì', U'ò', U'ù',
    // 168..177
    U'Â', U'Ê', U'Î', U'Ô', U'Û', U'â', U'ê', U'î', U'ô', U'û',
    // 178..184
    U'Ã', U'ã', U'Õ', U'õ', U'Ý', U'ý', U'ÿ',
    // 185..190
    U'¡', U'¿', U'Ð', U'ð', U'Þ', U'þ',
    // 191..240: the letters of ISO 8859-2 that 127..190 lack
    U'Ą', U'Ł', U'Ľ', U'Ś', U'Š', U'Ş', U'Ť', U'Ź', U'Ž', U'Ż',
    U'ą', U'ł', U'ľ', U'ś', U'š', U'ş', U'ť', U'ź', U'ž', U'ż',
    U'Ŕ', U'Ă', U'Ĺ', U'Ć', U'Č', U'Ę', U'Ě', U'Ď', U'Ń', U'Ň',
    U'Ő', U'Ř', U'Ů', U'Ű', U'Ţ',
    U'ŕ', U'ă', U'ĺ', U'ć', U'č', U'ę', U'ě', U'ď', U'ń', U'ň',
    U'ő', U'ř', U'ů', U'ű', U'ţ',
    // 241..262: those of ISO 8859-3
    U'Ğ', U'İ', U'ğ', U'ı', U'Ġ', U'ġ', U'Ĥ', U'ĥ', U'Ħ', U'ħ',
    U'Ĵ', U'ĵ', U'Ŭ', U'ŭ', U'Ĉ', U'ĉ', U'Ċ', U'ċ', U'Ĝ', U'ĝ', U'Ŝ', U'ŝ',
};

inline constexpr std::int32_t kStanLast =
    kStanFirst + static_cast<std::int32_t>(sizeof kStanCodePage / sizeof kStanCodePage[0]) - 1;
static_assert(kStanLast == 262);

// The glyph code of character u in the code page, or 0 when it has none.
constexpr std::int32_t stan_code_of(char32_t u) {
  if (u >= 32 && u <= 126) return static_cast<std::int32_t>(u);
  for (std::int32_t k = kStanFirst; k <= kStanLast; ++k) {
    if (kStanCodePage[k - kStanFirst] == u) return k;
  }
  return 0;
}
