// Window fonts: creating a font and measuring its 231-entry width table
// (codes 32..262 as single bytes, as the text pipeline does), the same with
// a size never measured before, and drawing 10 000 single characters.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "platform/win.h"

using namespace velmor::win;

namespace {

const char* const kFaces[] = {"Tahoma", "Cambria", "Arial"};
const int kHeights[] = {16, 22, 13};

HFONT create(const char* face, LONG height, LONG escapement = 0) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfEscapement = escapement;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

struct Context {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 800, 600);
  HGDIOBJ original = SelectObject(dc, bitmap);
  Context() { SetBkMode(dc, TRANSPARENT); }
  ~Context() {
    SelectObject(dc, original);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

// What the pipeline does once per font: create, select, read the metrics
// and measure the table; then drop the font again.
int font_with_width_table(HDC dc, const char* face, LONG height) {
  HFONT font = create(face, height);
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  int total = tm.tmHeight;
  for (int c = 32; c <= 262; ++c) {
    char byte = static_cast<char>(c & 0xFF);
    SIZE size{};
    GetTextExtentPoint32A(dc, &byte, 1, &size);
    total += size.cx;
  }
  SelectObject(dc, previous);
  DeleteObject(font);
  return total;
}

void BM_FontWithWidthTable(benchmark::State& state) {
  const char* face = kFaces[state.range(0)];
  const int height = kHeights[state.range(0)];
  Context ctx;
  font_with_width_table(ctx.dc, face, height);  // opens the face, measures the size once
  for (auto _ : state) benchmark::DoNotOptimize(font_with_width_table(ctx.dc, face, height));
  state.SetLabel(std::string(face) + " " + std::to_string(height));
}
BENCHMARK(BM_FontWithWidthTable)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Every iteration at a cell height the face has not been measured at: the
// cost when the font's hinted advances are not cached yet.
void BM_FontWithWidthTableNewSize(benchmark::State& state) {
  const char* face = kFaces[state.range(0)];
  Context ctx;
  font_with_width_table(ctx.dc, face, 16);
  int height = 100;
  for (auto _ : state) benchmark::DoNotOptimize(font_with_width_table(ctx.dc, face, height++));
  state.SetLabel(face);
}
BENCHMARK(BM_FontWithWidthTableNewSize)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(200);

// 10 000 characters, one TextOutA each, across the bitmap.
void BM_Draw10000Characters(benchmark::State& state) {
  const LONG escapement = static_cast<LONG>(state.range(0));
  Context ctx;
  HFONT font = create("Tahoma", 16, escapement);
  SelectObject(ctx.dc, font);
  const std::string text = "0.3*sin(x)+0.7*cos(x) Axis Title";
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i)
      TextOutA(ctx.dc, 20 + (i % 90) * 8, 20 + (i / 90) % 60 * 9, &text[i % text.size()], 1);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  SelectObject(ctx.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}
BENCHMARK(BM_Draw10000Characters)->Arg(0)->Arg(900)->Unit(benchmark::kMillisecond);

}  // namespace
