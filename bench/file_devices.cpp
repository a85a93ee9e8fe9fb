// What a program pays for a plot file: the million-point curve in its axis
// system into a PNG and a PDF file, and the test plot into both, each timed
// from velini to the file on disk after velfin. For the curve, "curve_ms" is
// the curve call, "file_ms" velfin with the writing of the file, and "ratio"
// the curve call's time over the same curve's in the 800 x 600 window
// off-screen, drawn right before. And the PNG encoding of an 800 x 600
// picture, read back from the drawing surface and encoded.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/curve_plot.h"
#include "lib/file/raster_writers.h"
#include "lib/window/window.h"
#include "tests/support/test_plot_sequence.h"

namespace {

using namespace curve_bench;

struct Timing {
  double curve = 0.0;
  double finish = 0.0;
  double whole = 0.0;
};

std::string scratch_file(const char* extension) {
  return "/tmp/velmor-bench-" + std::to_string(getpid()) + "." + extension;
}

void offscreen() {
  setenv("VELMOR_DISPLAY", "headless", 1);
  velmor::win::desktop::configure_offscreen(1920, 1080, 32);
}

// One whole plot: velini, the axis system, the curve, velfin.
Timing plot_once(const char* device) {
  offscreen();
  const std::string file = scratch_file(device);
  const Points& p = lissajous();
  Timing t;
  const Clock::time_point start = Clock::now();
  metafl(device);
  setfil(file.c_str());
  window(0, 0, 800, 600);
  scrmod("reverse");
  x11mod("store");
  velini();
  VelState* s = qqgglb();
  s->core.msg_unit = 0;
  s->core.finish_mode = 3;
  ax2grf();
  axspos(300, 1800);
  graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
  t.curve = seconds_of([&] { curve(p.x.data(), p.y.data(), kPoints); });
  t.finish = seconds_of([] { velfin(); });
  t.whole = std::chrono::duration<double>(Clock::now() - start).count();
  std::remove(file.c_str());
  return t;
}

// Each iteration also draws the curve in the window right before, so that
// "ratio" holds up on a loaded machine.
void run_file(benchmark::State& state, const char* device) {
  double window_total = 0.0, curve_total = 0.0, finish_total = 0.0;
  for (auto _ : state) {
    window_total += plot_once("xwin").curve;
    const Timing t = plot_once(device);
    curve_total += t.curve;
    finish_total += t.finish;
    state.SetIterationTime(t.whole);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["curve_ms"] = 1000.0 * curve_total / n;
  state.counters["ratio"] = curve_total / window_total;
  state.counters["file_ms"] = 1000.0 * finish_total / n;
}

void BM_CurveMillionPng(benchmark::State& state) { run_file(state, "png"); }
void BM_CurveMillionPdf(benchmark::State& state) { run_file(state, "pdf"); }

// The test program's plot without its pauses, into a file.
void test_plot_into(const char* device, const std::string& file) {
  test_plot::page_settings();
  metafl(device);
  setfil(file.c_str());
  velini();
  qqgglb()->core.msg_unit = 0;
  test_plot::plot();
  velfin();
}

void run_test_plot(benchmark::State& state, const char* device) {
  offscreen();
  const std::string file = scratch_file(device);
  test_plot_into(device, file);  // loads and caches the window fonts
  for (auto _ : state) test_plot_into(device, file);
  std::remove(file.c_str());
}

void BM_TestPlotPng(benchmark::State& state) { run_test_plot(state, "png"); }
void BM_TestPlotPdf(benchmark::State& state) { run_test_plot(state, "pdf"); }

// The million-point curve drawn in the axis system of an open PNG plot,
// whose surface each iteration reads back and encodes as velfin does.
void BM_PngEncode800x600(benchmark::State& state) {
  offscreen();
  const std::string file = scratch_file("png");
  metafl("png");
  setfil(file.c_str());
  window(0, 0, 800, 600);
  scrmod("reverse");
  velini();
  VelState* s = qqgglb();
  s->core.msg_unit = 0;
  ax2grf();
  axspos(300, 1800);
  graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
  const Points& p = lissajous();
  curve(p.x.data(), p.y.data(), kPoints);
  std::FILE* sink = std::fopen("/dev/null", "wb");
  const RasterRows rows{800, 600, [s](int top, int count, std::uint8_t* rgb) {
                          return qqwpixelrows(s, top, count, rgb);
                        }};
  for (auto _ : state) {
    std::rewind(sink);
    benchmark::DoNotOptimize(qqwpixelsready(s, 800, 600) && write_png_rows(sink, rows));
  }
  std::fclose(sink);
  velfin();
  std::remove(file.c_str());
}

}  // namespace

BENCHMARK(BM_CurveMillionPng)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveMillionPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestPlotPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestPlotPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngEncode800x600)->Unit(benchmark::kMillisecond);
