// The peer table's work done by PLplot:
//   plplot_work WORK REPEATS DIR
// prints "RESULT <milliseconds per repetition>". The works are those of
// velmor_work: "curve" with the memory driver into an 800 x 600 RGB buffer
// (the line call only), "curve-pdf" and "plot-pdf" with pdfcairo,
// "plot-png" and "process-png" with pngcairo, each plot from plinit to the
// file written by plend, "curve-xwin" with the xwin driver in a window
// on the X server of DISPLAY, until the server has shown the curve, and
// "loglog" and "mesh" (plmesh of the 200 x 200 values with its hidden lines
// removed, in a 3-D window set up once) and "surface" (plsurf3d of the same
// values, the cells coloured by value) with the memory driver; "contour",
// "contourf" and "image" with the memory driver over the same axis window:
// plcont with the grid's coordinates, plshades and plimage; the plot kinds
// ("errorbars", "bars", "histogram", "area": the calls that draw them only)
// with the memory driver over the same axis window.
#include <plplot/plplot.h>

#include <string>
#include <vector>

#include "bench/peers/peer_work.h"
#include "bench/peers/plplot_grid.h"
#include "bench/peers/plot_kinds_data.h"
#include "bench/peers/window_probe.h"

// The xwin driver's record of its window; its header defines a variable it
// never uses itself.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-variable"
#include <plplot/plxwd.h>
#pragma GCC diagnostic pop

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

// The memory driver drawing into an 800 x 600 RGB buffer.
void open_memory(std::vector<unsigned char>& rgb) {
  plsdev("mem");
  plsmem(800, 600, rgb.data());
  plinit();
  pladv(0);
}

// The line call of the memory driver, as the curve benchmark of our library
// times its curve call.
double curve_in_memory(int repeats) {
  const peer_work::Curve& c = peer_work::lissajous();
  std::vector<unsigned char> rgb(800 * 600 * 3, 255);
  open_memory(rgb);
  plvpor(0.101, 0.768, 0.142, 0.809);
  plwind(0.0, 10.0, -1.1, 1.1);
  const double total =
      peer_work::repeated(repeats, [&] { plline(peer_work::kCurvePoints, c.x.data(), c.y.data()); });
  plend();
  return total;
}

// A log-log axis system of ten decades a side with the memory driver: the
// box call, which draws the axes, ticks and labels.
double loglog_in_memory(int repeats) {
  std::vector<unsigned char> rgb(800 * 600 * 3, 255);
  open_memory(rgb);
  const double total = peer_work::repeated(repeats, [] {
    plvpor(0.101, 0.768, 0.142, 0.809);
    plwind(-5.0, 5.0, -5.0, 5.0);
    plbox("bclnst", 0.0, 0, "bclnstv", 0.0, 0);
  });
  plend();
  return total;
}

// plmesh (the hidden-line mesh) or plsurf3d (the cells coloured by their
// values) of the 200 x 200 values in the memory driver's raster.
double surface_in_memory(int repeats, bool filled) {
  const peer_work::MeshData m;
  std::vector<const double*> rows(peer_work::kMeshSide);
  std::vector<double> by_x(m.z.size());  // PLplot takes z[i][j] at (x[i], y[j])
  for (int i = 0; i < peer_work::kMeshSide; ++i) {
    for (int j = 0; j < peer_work::kMeshSide; ++j)
      by_x[i * peer_work::kMeshSide + j] = m.z[i + j * peer_work::kMeshSide];
    rows[i] = &by_x[i * peer_work::kMeshSide];
  }
  std::vector<unsigned char> rgb(800 * 600 * 3, 255);
  open_memory(rgb);
  plvpor(0.101, 0.842, 0.142, 0.857);
  plwind(-1.0, 1.0, -0.9, 1.1);
  plw3d(1.0, 1.0, 1.0, 0.0, 10.0, -1.1, 1.1, -1.5, 1.5, 30.0, 30.0);
  const double total = peer_work::repeated(repeats, [&] {
    const auto z = const_cast<PLFLT_MATRIX>(rows.data());
    if (filled)
      plsurf3d(m.x.data(), m.y.data(), z, peer_work::kMeshSide, peer_work::kMeshSide, MAG_COLOR,
               nullptr, 0);
    else
      plmesh(m.x.data(), m.y.data(), z, peer_work::kMeshSide, peer_work::kMeshSide, DRAW_LINEXY);
  });
  plend();
  return total;
}

// One of the grid works with the memory driver, timed by the call.
double grid_in_memory(const std::string& work, int repeats) {
  using grid_bench::GridData;
  using grid_bench::kLevels;
  GridData g(work == "image" ? 2000 : 1000, work == "image" ? 2000 : 1000);
  const grid_bench::PeerGrid p(g);
  std::vector<unsigned char> rgb(800 * 600 * 3, 255);
  open_memory(rgb);
  plvpor(0.101, 0.768, 0.142, 0.809);
  plwind(0.0, 10.0, -1.1, 1.1);
  plcol0(1);
  PLcGrid coordinates = p.coordinates;
  const double total = peer_work::repeated(repeats, [&] {
    if (work == "contour") {
      plcont(p.matrix(), g.nx, g.ny, 1, g.nx, 1, g.ny, g.levels, kLevels, pltr1, &coordinates);
    } else if (work == "contourf") {
      plshades(p.matrix(), g.nx, g.ny, nullptr, 0.0, 10.0, -1.1, 1.1, g.levels, kLevels, 1.0, 0,
               0.0, plfill, 1, nullptr, nullptr);
    } else {
      plimage(p.matrix(), g.nx, g.ny, 0.0, 10.0, -1.1, 1.1, -1.0, 1.5, 0.0, 10.0, -1.1, 1.1);
    }
  });
  plend();
  return total;
}

// One bar filled in colour 2 and outlined in colour 1, as PLplot's bar
// chart example draws its bars.
void peer_bar(double centre, double half, double v) {
  PLFLT x[5] = {centre - half, centre + half, centre + half, centre - half, centre - half};
  PLFLT y[5] = {0.0, 0.0, v, v, 0.0};
  plcol0(2);
  plfill(4, x, y);
  plcol0(1);
  plline(5, x, y);
}

// The plot kinds with the memory driver in the window of our axis system:
// plerry's error bars, filled and outlined rectangles for the grouped bars,
// plhist in the current window and plfill of the curve closed along its
// base line.
double plot_kind_in_memory(const std::string& work, int repeats) {
  std::vector<unsigned char> rgb(800 * 600 * 3, 255);
  plscol0(1, 0, 0, 0);
  plscol0(2, 255, 0, 0);
  open_memory(rgb);
  plvpor(0.101, 0.768, 0.142, 0.809);
  plwind(0.0, 10.0, work == "histogram" ? 0.0 : -1.1,
         work == "histogram" ? plot_kinds::kHistogramTop : 1.1);
  plcol0(1);
  const plot_kinds::Series series(work == "area" ? plot_kinds::kAreaPoints
                                                 : plot_kinds::kErrorBarPoints);
  const plot_kinds::Bars bars;
  const std::vector<double> values =
      work == "histogram" ? plot_kinds::histogram_values() : std::vector<double>();
  std::vector<double> px(series.x), py(series.y);
  px.push_back(10.0);
  py.push_back(0.0);
  px.push_back(0.0);
  py.push_back(0.0);
  const double share = plot_kinds::kBarWidth / 2.0;
  const double half = share * (1.0 - plot_kinds::kBarGap) / 2.0;
  const double total = peer_work::repeated(repeats, [&] {
    if (work == "errorbars") {
      plerry(plot_kinds::kErrorBarPoints, series.x.data(), series.lo.data(), series.hi.data());
    } else if (work == "bars") {
      for (int k = 0; k < plot_kinds::kBarPositions; ++k) {
        peer_bar(bars.p[k] - share / 2.0, half, bars.first[k]);
        peer_bar(bars.p[k] + share / 2.0, half, bars.second[k]);
      }
    } else if (work == "histogram") {
      plhist(plot_kinds::kHistogramValues, values.data(), 0.0, 10.0, plot_kinds::kHistogramBins,
             PL_HIST_NOSCALING);
    } else {
      plfill(static_cast<PLINT>(px.size()), px.data(), py.data());
    }
  });
  plend();
  return total;
}

// The curve through the xwin driver, then the probe's marker box at the
// window's top left (pixels 0 to 16) in the repetition's colour.
double curve_in_real_window(int repeats) {
  const peer_work::Curve& c = peer_work::lissajous();
  peer_work::WindowProbe probe;
  if (!probe.ok()) return -1.0;
  plsdev("xwin");
  plspause(0);
  plspage(0.0, 0.0, 800, 600, 0, 0);
  plscolbg(255, 255, 255);
  plscol0(3, 102, 204, 77);
  for (int k = 0; k < 2; ++k) {
    const unsigned long rgb = peer_work::kMarkerColours[k];
    plscol0(5 + k, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  plinit();
  pladv(0);
  PLStream* stream = nullptr;
  plgpls(&stream);
  const auto* device = stream != nullptr ? static_cast<const XwDev*>(stream->dev) : nullptr;
  const Window w = device != nullptr ? device->window : 0;
  if (w == 0) {
    plend();
    return -1.0;
  }
  double total = 0.0;
  for (int i = 0; i < repeats; ++i) {
    total += peer_work::seconds_of([&] {
      plvpor(0.101, 0.768, 0.142, 0.809);
      plwind(0.0, 10.0, -1.1, 1.1);
      plcol0(3);
      plline(peer_work::kCurvePoints, c.x.data(), c.y.data());
      plvpor(0.0, 1.0, 0.0, 1.0);
      plwind(0.0, 800.0, 600.0, 0.0);
      plcol0(5 + i % 2);
      PLFLT x[4] = {0, 16, 16, 0}, y[4] = {0, 0, 16, 16};
      plfill(4, x, y);
      plflush();
      probe.wait_for(w, peer_work::kMarkerColours[i % 2]);
    });
  }
  plend();
  return total;
}

double test_plot_png(const peer_work::Args& a) {
  return peer_work::into_files(a, "png", [](const std::string& f) { test_plot("pngcairo", f); });
}

// The works by name, each timed as the header says.
const peer_work::Work kWorks[] = {
    {"curve", peer_work::of_repeats<curve_in_memory>},
    {"curve-xwin", peer_work::of_repeats<curve_in_real_window>},
    {"curve-pdf",
     [](const peer_work::Args& a) {
       peer_work::lissajous();
       return peer_work::into_files(a, "pdf", curve_pdf);
     }},
    {"plot-png", test_plot_png},
    {"process-png", test_plot_png},
    {"plot-pdf",
     [](const peer_work::Args& a) {
       return peer_work::into_files(a, "pdf", [](const std::string& f) { test_plot("pdfcairo", f); });
     }},
    {"loglog", peer_work::of_repeats<loglog_in_memory>},
    {"mesh", [](const peer_work::Args& a) { return surface_in_memory(a.repeats, false); }},
    {"surface", [](const peer_work::Args& a) { return surface_in_memory(a.repeats, true); }},
    {"contour", peer_work::of_work<grid_in_memory>},
    {"contourf", peer_work::of_work<grid_in_memory>},
    {"image", peer_work::of_work<grid_in_memory>},
    {"errorbars", peer_work::of_work<plot_kind_in_memory>},
    {"bars", peer_work::of_work<plot_kind_in_memory>},
    {"histogram", peer_work::of_work<plot_kind_in_memory>},
    {"area", peer_work::of_work<plot_kind_in_memory>},
};

}  // namespace

int main(int argc, char** argv) { return peer_work::run(argc, argv, kWorks); }
