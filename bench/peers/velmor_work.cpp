// The peer table's work done by our library through its public entry points,
// as a program linked with it does it:
//   velmor_work WORK REPEATS DIR
// prints "RESULT <milliseconds per repetition>". WORK is one of
//   curve        the million-point curve into the 800 x 600 window off-screen
//                (the curve call only; the window is open already)
//   curve-xwin   the same in a real window on the X server of DISPLAY, drawn
//                as it goes (no-store mode), until the server has shown it
//   curve-pdf    the whole plot of the million-point curve into a PDF file
//   plot-png     the test plot into a PNG file, velini to the file on disk
//   plot-pdf     the same into a PDF file
//   process-png  one test plot into a PNG file (the caller times the process)
//   loglog       a log-log axis system of ten decades a side into the
//                800 x 600 window off-screen (graf and endgrf only)
//   mesh         a hidden-line mesh of 200 x 200 values in a 3-D axis
//                system of the 800 x 600 window off-screen (surmsh only)
//   surface      the filled surface of the same values in the same axis
//                system, each cell in the colour of the colour table (surclr
//                only)
//   contour      contour lines of a 1000 x 1000 grid at 20 levels into the
//                800 x 600 window off-screen (the conlin call only)
//   contourf     filled contours of the same grid (the confil call only)
//   image        a 2000 x 2000 colour image into the same window (colimg)
//   errorbars, bars, histogram, area
//                the everyday plot kinds of plot_kinds_data.h in the curve's
//                axis system of the window off-screen (the calls that draw
//                them only): error bars of 100 000 points, 1 000 grouped
//                bars, a histogram of ten million values into 100 bins (on
//                a count axis of its own), the filled area under a
//                million-point curve
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/grid_data.h"
#include "bench/peers/peer_work.h"
#include "bench/peers/plot_kinds_data.h"
#include "bench/peers/window_probe.h"
#include "tests/support/test_plot_sequence.h"
#include "velmor.h"

namespace {

void open_file_page(const char* device, const std::string& file) {
  test_plot::page_settings();
  metafl(device);
  setfil(file.c_str());
  velini();
}

// The test program's plot without its pauses.
void test_plot_into(const char* device, const std::string& file) {
  char legend_lines[test_plot::kLegendLines * test_plot::kLegendChars];
  std::memset(legend_lines, ' ', sizeof legend_lines);
  open_file_page(device, file);
  test_plot::axis_settings();
  test_plot::axis_system();
  test_plot::title_line();
  test_plot::data();
  test_plot::legend_definition(legend_lines, nxposn(10.1), nyposn(1.1));
  legend(legend_lines, test_plot::kLegendLines);
  velfin();
}

void curve_axes() {
  ax2grf();
  axspos(300, 1800);
  graf(0.0, 10.0, 0.0, 1.0, -1.1, 1.1, -1.0, 0.5);
}

// The marker box of the window probe at the page's top left corner (plot
// units 0 to 60, pixels 0 to 16).
void marker_box(int repetition) {
  const unsigned long rgb = peer_work::kMarkerColours[repetition % 2];
  setrgb(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
  const int x[4] = {0, 60, 60, 0}, y[4] = {0, 0, 60, 60};
  areaf(x, y, 4);
  color("fore");
}

// The 800 x 600 window on the display kind ("x11" or "headless") in the
// store mode ("store" or "nostore").
void open_window(const char* display, const char* store_mode) {
  setenv("VELMOR_DISPLAY", display, 1);
  metafl("xwin");
  window(0, 0, 800, 600);
  scrmod("reverse");
  x11mod(store_mode);
  velini();
}

// Drawn as it goes (no-store mode) on the X server of DISPLAY.
double curve_in_real_window(int repeats) {
  const peer_work::Curve& c = peer_work::lissajous();
  peer_work::WindowProbe probe;
  if (!probe.ok()) return -1.0;
  open_window("x11", "nostore");
  curve_axes();
  const Window w = probe.find("VELMOR 1 / Working");
  if (w == 0) return -1.0;
  double total = 0.0;
  for (int i = 0; i < repeats; ++i) {
    total += peer_work::seconds_of([&] {
      curve(c.x.data(), c.y.data(), peer_work::kCurvePoints);
      marker_box(i);
      probe.wait_for(w, peer_work::kMarkerColours[i % 2]);
    });
  }
  // No velfin: on a real display it would wait for the mouse; the window
  // goes with the process.
  return total;
}

// The 800 x 600 window off-screen, kept in store mode.
void open_offscreen_window() { open_window("headless", "store"); }

double loglog_in_window(int repeats) {
  open_offscreen_window();
  axspos(300, 1800);
  scltyp("log", "xy");
  const double total = peer_work::repeated(repeats, [] {
    graf(1e-5, 1e5, 1e-5, 1.0, 1e-5, 1e5, 1e-5, 1.0);
    endgrf();
  });
  velfin();
  return total;
}

// surmsh or surclr of the 200 x 200 values in a 3-D axis system of the
// window off-screen.
double surface_in_window(int repeats, void (*draw)(const double*, int, const double*, int, const double*)) {
  const peer_work::MeshData m;
  open_offscreen_window();
  axspos(300, 1800);
  axslen(2200, 1600);
  graf3d(0.0, 10.0, 0.0, 2.0, -1.1, 1.1, -1.0, 0.5, -1.5, 1.5, -1.5, 0.5);
  const double total = peer_work::repeated(repeats, [&] {
    draw(m.x.data(), peer_work::kMeshSide, m.y.data(), peer_work::kMeshSide, m.z.data());
  });
  velfin();
  return total;
}

// A work timed in the window off-screen, inside the curve's axis system.
template <class Plot>
double timed_in_window(int repeats, Plot plot) {
  open_offscreen_window();
  curve_axes();
  const double total = peer_work::repeated(repeats, plot);
  velfin();
  return total;
}

double curve_in_window(int repeats) {
  const peer_work::Curve& c = peer_work::lissajous();
  return timed_in_window(repeats, [&] { curve(c.x.data(), c.y.data(), peer_work::kCurvePoints); });
}

double grid_work(const std::string& work, int repeats) {
  using grid_bench::GridData;
  using grid_bench::kLevels;
  if (work == "image") {
    const GridData g(2000, 2000);
    return timed_in_window(repeats, [&] { colimg(g.z.data(), g.nx, g.ny, 0.0, 10.0, -1.1, 1.1); });
  }
  const GridData g(1000, 1000);
  if (work == "contour")
    return timed_in_window(repeats, [&] {
      conlin(g.x.data(), g.nx, g.y.data(), g.ny, g.z.data(), g.levels, kLevels);
    });
  return timed_in_window(repeats, [&] {
    confil(g.x.data(), g.nx, g.y.data(), g.ny, g.z.data(), g.levels, kLevels);
  });
}

double histogram_in_window(int repeats) {
  const std::vector<double> values = plot_kinds::histogram_values();
  std::vector<double> counts(plot_kinds::kHistogramBins);
  open_offscreen_window();
  ax2grf();
  // The count axis's long labels need more room on the left.
  axspos(500, 1800);
  graf(0.0, 10.0, 0.0, 1.0, 0.0, plot_kinds::kHistogramTop, 0.0, 50000.0);
  const double total = peer_work::repeated(repeats, [&] {
    histbn(values.data(), plot_kinds::kHistogramValues, 0.0, 10.0, plot_kinds::kHistogramBins,
           counts.data());
  });
  velfin();
  return total;
}

double plot_kind_in_window(const std::string& work, int repeats) {
  if (work == "histogram") return histogram_in_window(repeats);
  if (work == "bars") {
    const plot_kinds::Bars bars;
    return timed_in_window(repeats, [&] {
      barwth(plot_kinds::kBarWidth);
      barout(intrgb(0.0, 0.0, 0.0));
      bargrp(2, plot_kinds::kBarGap);
      color("red");
      barbas(bars.p.data(), bars.first.data(), plot_kinds::kBarPositions, 0.0);
      barbas(bars.p.data(), bars.second.data(), plot_kinds::kBarPositions, 0.0);
      color("fore");
    });
  }
  if (work == "errorbars") {
    const plot_kinds::Series e(plot_kinds::kErrorBarPoints);
    return timed_in_window(repeats, [&] {
      errbar(e.x.data(), e.y.data(), e.e.data(), e.e.data(), plot_kinds::kErrorBarPoints);
    });
  }
  const plot_kinds::Series c(plot_kinds::kAreaPoints);
  return timed_in_window(repeats, [&] { fillbs(c.x.data(), c.y.data(), plot_kinds::kAreaPoints, 0.0); });
}

void curve_into_pdf(const std::string& file) {
  const peer_work::Curve& c = peer_work::lissajous();
  open_file_page("pdf", file);
  curve_axes();
  curve(c.x.data(), c.y.data(), peer_work::kCurvePoints);
  velfin();
}

double test_plot_png(const peer_work::Args& a) {
  return peer_work::into_files(a, "png", [](const std::string& f) { test_plot_into("png", f); });
}

// The works by name, each timed as the header says.
const peer_work::Work kWorks[] = {
    {"curve", peer_work::of_repeats<curve_in_window>},
    {"curve-xwin", peer_work::of_repeats<curve_in_real_window>},
    {"curve-pdf",
     [](const peer_work::Args& a) {
       peer_work::lissajous();
       return peer_work::into_files(a, "pdf", curve_into_pdf);
     }},
    {"plot-png", test_plot_png},
    {"process-png", test_plot_png},
    {"plot-pdf",
     [](const peer_work::Args& a) {
       return peer_work::into_files(a, "pdf", [](const std::string& f) { test_plot_into("pdf", f); });
     }},
    {"loglog", peer_work::of_repeats<loglog_in_window>},
    {"mesh", [](const peer_work::Args& a) { return surface_in_window(a.repeats, surmsh); }},
    {"surface", [](const peer_work::Args& a) { return surface_in_window(a.repeats, surclr); }},
    {"contour", peer_work::of_work<grid_work>},
    {"contourf", peer_work::of_work<grid_work>},
    {"image", peer_work::of_work<grid_work>},
    {"errorbars", peer_work::of_work<plot_kind_in_window>},
    {"bars", peer_work::of_work<plot_kind_in_window>},
    {"histogram", peer_work::of_work<plot_kind_in_window>},
    {"area", peer_work::of_work<plot_kind_in_window>},
};

}  // namespace

int main(int argc, char** argv) { return peer_work::run(argc, argv, kWorks); }
