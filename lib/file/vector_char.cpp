// Window-font characters on the page of a vector file.
#include <cmath>

#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/file/vector_device.h"
#include "lib/file/vector_page.h"
#include "lib/text/window_font.h"
#include "lib/window/window_internal.h"
#include "platform/text/codepage.h"
#include "platform/text/font_description.h"

namespace {

constexpr double kPi = 3.1415927;
constexpr int kNoMemory = 53;
constexpr std::int32_t kLastByte = 255;
constexpr std::int32_t kLastUnicode = 0x10FFFF;

char32_t character_of(std::int32_t k, const velmor::win::text::FontDescription& f) {
  if (k >= 0 && k <= kLastByte)
    return velmor::win::text::byte_to_unicode(static_cast<unsigned char>(k), f.charset);
  if (k < 0 || k > kLastUnicode || (k >= 0xD800 && k <= 0xDFFF)) return U' ';
  return static_cast<char32_t>(k);
}

}  // namespace

void qqvcha(VelState* s, std::int32_t code, double x, double y, std::int32_t coding) {
  VectorPage* p = s->file.vector;
  const WindowData* d = qqwsurface(s);
  if (p == nullptr || d == nullptr || d->win_font_selected == 0) return;
  velmor::win::text::FontDescription f;
  if (!velmor::win::text::describe_font(d->win_font, &f)) return;
  // The cell's top left corner moves up by the leading, the baseline lies
  // the ascent below it, both along the text's direction.
  const double a = d->win_font_angle * kPi / 180.0;
  const double down = f.ascent - d->win_font_leading;
  const double bx = x + std::sin(a) * down;
  const double by = y + std::cos(a) * down;
  VectorGlyph g;
  g.path = f.path;  // no copy: the glyph is drawn while the font lives
  g.index = f.index;
  g.x_em = f.x_ppem;
  g.y_em = f.y_ppem;
  g.embolden = f.embolden;
  g.oblique = f.oblique;
  g.symbol_cmap = f.symbol_cmap;
  g.degrees = f.escapement / 10.0;
  if (!vector_glyph(p, g, bx, by, character_of(qqgiso(code, coding, 1), f))) warnin(s, kNoMemory);
}
