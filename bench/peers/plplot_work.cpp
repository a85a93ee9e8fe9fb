// The peer table's work done by PLplot:
//   plplot_work WORK REPEATS DIR
// prints "RESULT <milliseconds per repetition>". The works are those of
// velmor_work: "curve" with the memory driver into an 800 x 600 RGB buffer
// (the line call only), "curve-pdf" and "plot-pdf" with pdfcairo,
// "plot-png" and "process-png" with pngcairo, each plot from plinit to the
// file written by plend.
#include <plplot/plplot.h>

#include <string>
#include <vector>

#include "bench/peers/peer_work.h"

namespace {

void start(const char* device, const std::string& file) {
  plsdev(device);
  plsfnam(file.c_str());
  plspage(0.0, 0.0, 800, 600, 0, 0);
  plscolbg(255, 255, 255);
  plscol0(1, 0, 0, 0);
  plscol0(2, 255, 165, 0);   // the symbols
  plscol0(3, 102, 204, 77);  // the curve
  plscol0(4, 255, 0, 255);   // the segments
  plinit();
  pladv(0);
}

// The test plot's axis system where ours lies on the page (plot units 300
// to 2280 of 2969 across, 400 to 1800 of 2099 down), with its names and
// title; the legend goes to its right.
void axes() {
  plvpor(0.101, 0.768, 0.142, 0.809);
  plwind(0.0, 10.0, -1.1, 1.1);
  plcol0(1);
  plbox("bcnst", 1.0, 1, "bcnstv", 0.5, 5);
  pllab("Osa X", "Osa Y", "Test základních procedur");
}

void legend() {
  const PLINT opts[3] = {PL_LEGEND_SYMBOL, PL_LEGEND_LINE, PL_LEGEND_LINE};
  const char* texts[3] = {"sin(x)", "cos(x)", "0.3*sin(x)+0.7*cos(x)"};
  const PLINT text_colours[3] = {1, 1, 1};
  const PLINT colours[3] = {2, 3, 4};
  const PLINT styles[3] = {1, 1, 1};
  const PLFLT widths[3] = {5.0, 5.0, 5.0};
  const PLFLT symbol_scales[3] = {1.0, 1.0, 1.0};
  const PLINT symbol_counts[3] = {1, 1, 1};
  const char* symbols[3] = {"+", "", ""};
  PLFLT w = 0.0, h = 0.0;
  pllegend(&w, &h, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
           PL_POSITION_RIGHT | PL_POSITION_TOP | PL_POSITION_OUTSIDE, 0.02, 0.0, 0.08, 0, 1, 1, 0,
           0, 3, opts, 0.5, 0.8, 2.5, 0.0, text_colours, texts, nullptr, nullptr, nullptr, nullptr,
           colours, styles, widths, colours, symbol_scales, symbol_counts, symbols);
}

void test_plot(const char* device, const std::string& file) {
  const peer_work::PlotData d;
  start(device, file);
  axes();
  plcol0(2);
  plpoin(peer_work::kPlotPoints, d.x, d.sine, 2);
  plcol0(3);
  plline(peer_work::kPlotPoints, d.x, d.cosine);
  plcol0(4);
  for (int i = 0; i + 1 < peer_work::kPlotPoints; ++i)
    pljoin(d.x[i], d.mixed[i], d.x[i + 1], d.mixed[i + 1]);
  legend();
  plend();
}

void curve_pdf(const std::string& file) {
  const peer_work::Curve& c = peer_work::lissajous();
  start("pdfcairo", file);
  axes();
  plcol0(3);
  plline(peer_work::kCurvePoints, c.x.data(), c.y.data());
  plend();
}

// The line call of the memory driver, as the curve benchmark of our library
// times its curve call.
double curve_in_memory(int repeats) {
  const peer_work::Curve& c = peer_work::lissajous();
  std::vector<unsigned char> rgb(800 * 600 * 3, 255);
  plsdev("mem");
  plsmem(800, 600, rgb.data());
  plinit();
  pladv(0);
  plvpor(0.101, 0.768, 0.142, 0.809);
  plwind(0.0, 10.0, -1.1, 1.1);
  double total = 0.0;
  for (int i = 0; i < repeats; ++i)
    total += peer_work::seconds_of([&] { plline(peer_work::kCurvePoints, c.x.data(), c.y.data()); });
  plend();
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  const peer_work::Args a = peer_work::parse(argc, argv);
  if (!a.ok) return 2;
  double seconds = 0.0;
  if (a.work == "curve") {
    peer_work::lissajous();
    seconds = curve_in_memory(a.repeats);
  } else if (a.work == "curve-pdf") {
    peer_work::lissajous();
    seconds = peer_work::seconds_of([&] {
      for (int i = 0; i < a.repeats; ++i) curve_pdf(a.file(i, "pdf"));
    });
  } else if (a.work == "plot-png" || a.work == "process-png" || a.work == "plot-pdf") {
    const bool pdf = a.work == "plot-pdf";
    seconds = peer_work::seconds_of([&] {
      for (int i = 0; i < a.repeats; ++i)
        test_plot(pdf ? "pdfcairo" : "pngcairo", a.file(i, pdf ? "pdf" : "png"));
    });
  } else {
    return 2;
  }
  peer_work::report(seconds, a.repeats);
  return 0;
}
