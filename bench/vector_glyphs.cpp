// Stroke fonts: measuring one glyph of the complex font by its place in the
// index table (the record walk grows with the glyph index), drawing one
// glyph through the pipeline, and measuring a text of 60 characters.
#include <benchmark/benchmark.h>

#include "bench/offscreen_window.h"
#include "lib/text/text.h"
#include "lib/text/vector_font.h"

namespace {

// The window with the complex font chosen and its base alphabet's parameters
// loaded, as a text's first glyph finds them.
VelState* complex_base_alphabet() {
  VelState* s = open_offscreen_window("nostore");
  complx();
  s->text.alphabet = 1;
  s->text.alph_loaded = 0;
  salfpa(s, 1);
  return s;
}

void BM_ComplexGlyphWidth(benchmark::State& state) {
  VelState* s = complex_base_alphabet();
  TextState& t = s->text;
  t.measure_only = 1;
  const auto index = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(vector_glyph(s, index));
  t.measure_only = 0;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComplexGlyphWidth)->Arg(2)->Arg(34)->Arg(131)->Arg(231);

void BM_ComplexGlyphDraw(benchmark::State& state) {
  VelState* s = complex_base_alphabet();
  TextState& t = s->text;
  t.measure_only = 0;
  for (auto _ : state) {
    t.text_pen_x = 1000.0;
    t.text_pen_y = 1000.0;
    benchmark::DoNotOptimize(vector_glyph(s, 34));  // "A"
  }
  sendbf();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComplexGlyphDraw);

void BM_ComplexTextLength(benchmark::State& state) {
  open_offscreen_window("nostore");
  complx();
  const char* text = "The quick brown fox jumps over the lazy dog 0123456789 +-*/()";
  for (auto _ : state) benchmark::DoNotOptimize(nlmess(text));
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_ComplexTextLength);

}  // namespace
