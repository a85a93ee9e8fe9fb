// One character of a text: the choice between the window font and the
// vector font, its width, its drawing, and the pen's advance.
#include <cstdint>

#include "lib/core/state.h"
#include "lib/text/text.h"
#include "lib/text/vector_font.h"
#include "lib/text/window_font.h"

namespace {

constexpr std::int32_t kBlankIndex = 1;
constexpr std::int32_t kFirstWidth = 32;  // code of the width table's first entry
constexpr std::int32_t kLastWidth = kFirstWidth + kWinCharWidths - 1;

bool valid_alphabet(std::int32_t a) { return a >= 1 && a <= kAlphabets; }

// The glyph index of glyph code g in the current alphabet; the blank when
// the alphabet has no glyph for it.
std::int32_t glyph_index(const TextState& t, std::int32_t g) {
  const std::int32_t i = g - 31;
  if (!valid_alphabet(t.alphabet) || i < kBlankIndex || i > t.alph_maxglyph[t.alphabet])
    return kBlankIndex;
  return i;
}

// Width table entry of a code, the blank's for a code the table lacks.
std::int32_t table_width(const TextState& t, std::int32_t code) {
  if (code < kFirstWidth || code > kLastWidth) code = kFirstWidth;
  return t.win_char_width[code - kFirstWidth];
}

// Width of a window-font character in plot units; *sent is the code that
// goes to the font.
double window_width(VelState* s, std::int32_t code, std::int32_t g, std::int32_t index,
                    std::int32_t* sent) {
  const TextState& t = s->text;
  std::int32_t raw = 0;
  if (t.chacod == kCodingStan) {
    raw = table_width(t, index + 31);
    *sent = g;
  } else if (code <= 255) {
    const std::int32_t c = code < 32 ? 32 : code;
    raw = table_width(t, c);
    *sent = c;
  } else {
    raw = jqqcln(s, code);
    *sent = code;
  }
  const double scale = s->core.device_scale;
  return scale > 0.0 ? raw / (10.0 * scale) : 0.0;
}

}  // namespace

void alfcha(VelState* s, std::int32_t code) {
  TextState& t = s->text;
  const std::int32_t previous = t.alphabet;
  const bool window_path = t.font_kind == kFontWindow && t.alphabet == t.base_alphabet;
  const std::int32_t g = qqgcod(s, code, &t.alphabet);
  const std::int32_t index = glyph_index(t, g);
  if (valid_alphabet(t.alphabet)) salfpa(s, t.alphabet);

  double w = 0.0;
  if (window_path) {
    std::int32_t sent = 32;
    w = window_width(s, code, g, index, &sent);
    t.char_gap = 0.1 * t.height;
    if (t.measure_only == 0) {
      // The vector glyphs before it come first.
      if (t.glyph_lines != nullptr) flush_glyph_lines(s, t.glyph_lines);
      qqchar(s, sent, t.text_pen_x, t.text_pen_y, w);
    }
  } else {
    w = vector_glyph(s, index);
  }
  t.text_pen_x += t.angle_cos * (w + t.char_gap);
  t.text_pen_y -= t.angle_sin * (w + t.char_gap);
  t.alphabet = previous;
}
