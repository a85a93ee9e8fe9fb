// Texts in the off-screen 800 x 600 window: measuring and drawing the
// 21-character legend text "0.3*sin(x)+0.7*cos(x)" at height 30 in the
// default stroke font, the complex stroke font and the window font
// "Arial Narrow". The counter per_char is the time per character.
#include <benchmark/benchmark.h>

#include "bench/offscreen_window.h"
#include "lib/core/state.h"
#include "lib/text/text.h"
#include "lib/text/vector_font.h"
#include "velmor.h"

namespace {

constexpr char kText[] = "0.3*sin(x)+0.7*cos(x)";
constexpr int kChars = sizeof kText - 1;

enum Font { kStroke, kComplex, kWindow };

VelState* with_font(Font font) {
  VelState* s = open_offscreen_window("nostore");
  s->core.msg_unit = 0;
  angle(0);
  height(30);
  if (font == kStroke) velalf_load(s);
  if (font == kComplex) complx_load(s);
  s->text.font_kind = kFontVector;
  if (font == kWindow) winfnt("Arial Narrow");
  height(30);
  return s;
}

void per_char(benchmark::State& state) {
  state.counters["per_char"] =
      benchmark::Counter(kChars, benchmark::Counter::kIsIterationInvariantRate |
                                     benchmark::Counter::kInvert);
}

void BM_Measure(benchmark::State& state) {
  with_font(static_cast<Font>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(nlmess(kText));
  per_char(state);
}
BENCHMARK(BM_Measure)->ArgName("font")->Arg(kStroke)->Arg(kComplex)->Arg(kWindow);

void BM_Draw(benchmark::State& state) {
  with_font(static_cast<Font>(state.range(0)));
  for (auto _ : state) messag(kText, 300, 300);
  per_char(state);
}
BENCHMARK(BM_Draw)->ArgName("font")->Arg(kStroke)->Arg(kComplex)->Arg(kWindow);

}  // namespace
