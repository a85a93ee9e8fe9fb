// Fields of the state record owned by the text pipeline and its fonts.
#pragma once

#include <cstdint>

inline constexpr int kWinFontNameMax = 79;
inline constexpr int kWinCharWidths = 231;

struct TextState {
  std::int32_t font_kind;
  char win_font_name[kWinFontNameMax + 1];
  std::int16_t win_char_width[kWinCharWidths];
};
