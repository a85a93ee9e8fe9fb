// The text settings: height, angle, character coding and line spacing, and
// the values they take at every velini.
#include <cmath>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/text/text.h"
#include "lib/text/vector_font.h"
#include "lib/text/window_font.h"
#include "velmor.h"

namespace {

// The order must follow TextCoding: chacod stores the keyword's position less one, so KOI8, sixth
// in the list, becomes 5.
constexpr char kCodings[] = "STAN+ISO1+ISO2+ISO3+ISO5+KOI8+UTF8+ISO7";
constexpr int kCodingCount = 8;

// A window font follows every change of height and angle.
void refresh_window_font(VelState* s) {
  if (s->text.font_kind == kFontWindow) qqwinfnt(s, s->text.win_font_name);
}

}  // namespace

void qqheight(VelState* s, int n) {
  if (jqqval(s, n, 1, 10000) != 0) return;
  s->text.height = n;
  // Makes salfpa work out the scales and the gap anew; it returns early while the same alphabet
  // still counts as loaded.
  s->text.alph_loaded = 0;
  refresh_window_font(s);
}

void qqangle(VelState* s, int n) {
  TextState& t = s->text;
  t.angle = n;
  // Sine and cosine are kept for every later point and pen step. The glyph scales do not depend on
  // the angle, so the loaded alphabet stays valid.
  const double a = n * s->core.deg2rad;
  t.angle_sin = std::sin(a);
  t.angle_cos = std::cos(a);
  refresh_window_font(s);
}

void height(int n) {
  VelState* s = jqqlev(1, 3, "height");
  if (s == nullptr) return;
  qqheight(s, n);
}

void angle(int n) { qqangle(chkini("angle"), n); }

void chacod(const char* keyword) {
  VelState* s = chkini("chacod");
  const int p = jqqind(s, kCodings, kCodingCount, keyword);
  // Position 0 means no match and leaves the coding as it was.
  if (p != 0) s->text.chacod = p - 1;
}

void linesp(double x) { chkini("linesp")->text.linesp = x; }

void text_defaults(VelState* s) {
  TextState& t = s->text;
  t.font_kind = kFontVector;
  t.win_font_name[0] = '\0';
  t.chacod = kCodingStan;
  t.linesp = 1.5;
  t.measure_only = 0;
  t.text_pen_x = 0.0;
  t.text_pen_y = 0.0;
  t.char_gap = 0.0;
  t.undecodable_count = 0;
  t.undecodable_next = 0;
  velalf_load(s);
  // By now font_kind is kFontVector, so neither setter re-creates a window font.
  qqheight(s, 36);
  qqangle(s, 0);
}
