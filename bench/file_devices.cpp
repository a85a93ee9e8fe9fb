// The million-point curve of the curve benchmarks into a PNG and a PDF file,
// against the same curve in the 800 x 600 window off-screen: "per_point" is
// the curve call, "ratio" its time over the window's, "file_ms" velfin with
// the writing of the file. And the PNG encoding of an 800 x 600 picture.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/curve_plot.h"
#include "lib/file/raster_writers.h"
#include "lib/window/window.h"

namespace {

using namespace curve_bench;

struct Timing {
  double curve = 0.0;
  double finish = 0.0;
};

std::string scratch_file(const char* extension) {
  return "/tmp/velmor-bench-" + std::to_string(getpid()) + "." + extension;
}

// One whole plot: velini, the axis system, the curve, velfin.
Timing plot_once(const char* device) {
  setenv("VELMOR_DISPLAY", "headless", 1);
  velmor::win::desktop::configure_offscreen(1920, 1080, 32);
  const std::string file = scratch_file(device);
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
  const Points& p = lissajous();
  Timing t;
  t.curve = seconds_of([&] { curve(p.x.data(), p.y.data(), kPoints); });
  t.finish = seconds_of([] { velfin(); });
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
    state.SetIterationTime(t.curve);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["per_point"] = benchmark::Counter(
      kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["ratio"] = curve_total / window_total;
  state.counters["file_ms"] = 1000.0 * finish_total / n;
}

void BM_CurveMillionPng(benchmark::State& state) { run_file(state, "png"); }
void BM_CurveMillionPdf(benchmark::State& state) { run_file(state, "pdf"); }

// The picture of the million-point curve in the axis system.
const RasterImage& plot_picture() {
  static const RasterImage image = [] {
    setenv("VELMOR_DISPLAY", "headless", 1);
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
    RasterImage r;
    r.width = 800;
    r.height = 600;
    r.rgb.resize(800 * 600 * 3);
    qqwpixels(s, r.rgb.data(), 800, 600);
    velfin();
    std::remove(file.c_str());
    return r;
  }();
  return image;
}

void BM_PngEncode800x600(benchmark::State& state) {
  const RasterImage& image = plot_picture();
  std::FILE* sink = std::fopen("/dev/null", "wb");
  for (auto _ : state) {
    std::rewind(sink);
    benchmark::DoNotOptimize(write_png_file(sink, image));
  }
  std::fclose(sink);
}

}  // namespace

BENCHMARK(BM_CurveMillionPng)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveMillionPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngEncode800x600)->Unit(benchmark::kMillisecond);
