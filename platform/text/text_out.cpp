// TextOutA/W: draws a string with the context's font, the point being the
// top left corner of the first character cell (turned with the font's
// escapement about that point), in the context's text colour. An opaque
// background mode first fills the text's cells in white, the background
// colour of every context. FALSE when a character cannot be rendered.
#include <cstdint>
#include <vector>

#include "common/convert.h"
#include "platform/detail/fail_safe.h"
#include "platform/text/codepage.h"
#include "platform/text/font_object.h"
#include "platform/text/text_paint.h"
#include "platform/text/text_scratch.h"

namespace velmor::win {
using detail::fail_safe;

namespace {

constexpr std::uint32_t kBackground = 0xFFFFFF;

std::int64_t run_width(const std::vector<text::RunGlyph>& run) {
  std::int64_t width = 0;
  for (const text::RunGlyph& g : run) width += g.advance;
  return width;
}

// False when a character could not be rendered (the others are drawn).
bool draw_run(detail::DcObject& dc, const detail::FontObject& font, int x, int y,
              const std::vector<char32_t>& chars, std::vector<text::RunGlyph>& run) {
  detail::Surface& surface = *dc.surface;
  const bool rendered =
      text::render_run(*font.face, font.rendition, font.escapement, chars.data(), chars.size(), run);

  const text::Direction d = text::direction_of(font.escapement);
  text::PaintedArea painted;
  if (dc.bk_mode == OPAQUE)
    text::fill_cell(surface, x, y, run_width(run), font.text_metrics.tmHeight, d, kBackground, painted);

  const std::uint32_t colour = detail::resolve_colour(dc, dc.text_colour);
  const double ascent = font.text_metrics.tmAscent;
  const double base_x = x + ascent * d.sin, base_y = y + ascent * d.cos;
  std::int64_t pen = 0;
  for (const text::RunGlyph& g : run) {
    double pen_x = base_x + static_cast<double>(pen) * d.cos;
    double pen_y = base_y - static_cast<double>(pen) * d.sin;
    text::blend_glyph(surface, *g.image, nintqq(pen_x), nintqq(pen_y), colour, painted);
    pen += g.advance;
  }
  run.clear();  // lets go of the images before the next call
  surface.touch(painted.left, painted.top, painted.right, painted.bottom);
  detail::present(surface);
  return rendered;
}

template <typename Decode>
BOOL text_out(HDC dc, int x, int y, const void* text, int count, Decode decode) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    auto* context = detail::lookup<detail::DcObject>(dc, detail::Kind::Dc);
    if (!context || count < 0 || (count > 0 && !text) || !context->surface) return FALSE;
    const detail::FontObject* font = text::font_of(*context);
    if (!font) return FALSE;
    if (count == 0) return TRUE;
    text::TextScratch own;
    text::TextScratch* scratch = text::thread_text_scratch();
    if (scratch == nullptr) scratch = &own;
    decode(*font, scratch->chars);
    return draw_run(*context, *font, x, y, scratch->chars, scratch->run) ? TRUE : FALSE;
  });
}

}  // namespace

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
  return text_out(dc, x, y, text, count, [&](const detail::FontObject& font, std::vector<char32_t>& out) {
    text::decode_bytes(text, count, font.request.lfCharSet, out);
  });
}

BOOL TextOutW(HDC dc, int x, int y, const WCHAR* text, int count) {
  return text_out(dc, x, y, text, count, [&](const detail::FontObject&, std::vector<char32_t>& out) {
    text::decode_units(text, count, out);
  });
}

}  // namespace velmor::win
