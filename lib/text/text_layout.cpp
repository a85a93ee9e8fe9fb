// Texts as a whole: decoding them, placing the pen at the reference point,
// drawing or measuring their characters, and the out-of-page reports.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "common/convert.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/text/text.h"
#include "lib/text/vector_font.h"
#include "velmor.h"

namespace {

constexpr int kContinue = 999;

// Counts a text that starts or ends off the page and prints the report
// (kind is "Startpoint" or "Endpoint  ") when warnings are printed.
void page_report(VelState* s, const char* kind, std::int64_t x, std::int64_t y, const char* text) {
  const CoreState& c = s->core;
  if (x >= 0 && x <= c.nxpage && y >= 0 && y <= c.nypage) return;
  if (s->text.page_reports_off != 0) return;
  ++s->core.warning_count;
  if (c.msg_unit == 0 || c.warnings_on == 0) return;
  qqerrfil(s);
  std::FILE* out = s->core.msg_stream;
  if (out == nullptr) return;
  std::fprintf(out, " <<<< Warning: %s (%5lld/%5lld) ", kind, static_cast<long long>(x),
               static_cast<long long>(y));
  std::fprintf(out, "in MESSAG out of page - (%.8s).\n", text);
  if (out == stdout) std::fflush(out);
}

// Every text starts in the base alphabet with its parameters to be loaded.
void prepare_text(VelState* s) {
  s->text.alphabet = s->text.base_alphabet;
  s->text.alph_loaded = 0;
}

// The end of the last character, without its trailing gap.
double end_x(const TextState& t) { return t.text_pen_x - t.angle_cos * t.char_gap; }
double end_y(const TextState& t) { return t.text_pen_y + t.angle_sin * t.char_gap; }

}  // namespace

void qqmess(VelState* s, const char* text, int x, int y) {
  TextState& t = s->text;
  const int n = jqqutf(s, text, t.code_buf, kTextCodes, t.chacod);
  if (n < 1) return;
  t.measure_only = 0;
  prepare_text(s);
  if (x != kContinue || y != kContinue) {
    const std::int64_t px = static_cast<std::int64_t>(x) + s->draw.plot_shift_x;
    const std::int64_t py = static_cast<std::int64_t>(y) + s->draw.plot_shift_y;
    t.text_pen_x = static_cast<double>(px) + (t.height - 1) * t.angle_sin;
    t.text_pen_y = static_cast<double>(py) + (t.height - 1) * t.angle_cos;
    page_report(s, "Startpoint", px, py, text);
  }
  // The vector glyphs' strokes of the whole text go to the pipeline
  // together, or with those of the texts around it where the caller
  // collects them.
  if (t.glyph_lines != nullptr) {
    for (int i = 0; i < n; ++i) alfcha(s, t.code_buf[i]);
  } else {
    GlyphLines lines;
    t.glyph_lines = &lines;
    for (int i = 0; i < n; ++i) alfcha(s, t.code_buf[i]);
    t.glyph_lines = nullptr;
    flush_glyph_lines(s, &lines);
  }
  page_report(s, "Endpoint  ", nintqq(end_x(t)), nintqq(end_y(t)), text);
}

void messag(const char* text, int x, int y) {
  VelState* s = jqqlev(1, 3, "messag");
  if (s == nullptr) return;
  qqmess(s, text, x, y);
}

void dtext(VelState* s, const char* text, int x, int y, int angle, int height) {
  TextState& t = s->text;
  const int old_height = t.height;
  const int old_angle = t.angle;
  if (old_height != height) qqheight(s, height);
  if (old_angle != angle) qqangle(s, angle);
  // An internal caller always places its text.
  if (x == kContinue && y == kContinue) x = kContinue + 1;
  qqmess(s, text, x, y);
  if (t.height != old_height) qqheight(s, old_height);
  if (t.angle != old_angle) qqangle(s, old_angle);
}

std::int32_t nlmess(const char* text) {
  VelState* s = qqgglb();
  if (s == nullptr) return 0;
  TextState& t = s->text;
  const int n = jqqutf(s, text, t.code_buf, kTextCodes, t.chacod);
  if (n < 1) return 0;
  const double saved_x = t.text_pen_x;
  const double saved_y = t.text_pen_y;
  t.measure_only = 1;
  prepare_text(s);
  t.text_pen_x = 0.0;
  t.text_pen_y = 0.0;
  std::int32_t length = 0;
  for (int i = 0; i < n; ++i) {
    alfcha(s, t.code_buf[i]);
    const double ex = end_x(t);
    const double ey = end_y(t);
    const std::int32_t e = nintqq(std::sqrt(ex * ex + ey * ey));
    if (e > length) length = e;
  }
  t.text_pen_x = saved_x;
  t.text_pen_y = saved_y;
  t.measure_only = 0;
  return length;
}

void qqgmsg(VelState* s, const char* text, int* height, int* depth, int* width) {
  *height = s->text.height;
  *depth = 0;
  *width = nlmess(text);
}
