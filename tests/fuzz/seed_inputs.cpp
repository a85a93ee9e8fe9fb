// Writes the seeds of both harnesses: plots that draw window-font texts,
// every symbol, polygons, colour images, 3-D axis systems with surfaces,
// contours, bars, error bars, histograms, filled areas and labelled axes on
// the window and in the files, whose paths a random input seldom reaches.
// Each seed is then run once as the harness runs it, and the tool fails when
// the calls made are not the ones the seed names (a table row that reads its
// arguments otherwise).
//   fuzz_seeds DIR   writes DIR/api/* and DIR/byref/*
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_seed.h"
#include "fuzz_session.h"

namespace {

void open_plot(FuzzSeed& s, const std::string& device) { s.call("metafl").text(device).call("velini"); }

void message(FuzzSeed& s, const std::string& text, int x, int y) {
  s.call("messag").text(text).integer(x).integer(y);
}

void symbol(FuzzSeed& s, int n, int x, int y) { s.call("symbol").integer(n).integer(x).integer(y); }

void polygon(FuzzSeed& s, const std::vector<int>& x, const std::vector<int>& y) {
  s.call("areaf").count(static_cast<int>(x.size()));
  for (int v : x) s.integer(v);
  for (int v : y) s.integer(v);
  s.arrays_passed(2);
}

// Window-font texts straight, turned every way and large, in a Latin-1 and a
// UTF-8 coding with characters past Latin-1.
void texts(FuzzSeed& s) {
  s.call("winfnt").text("Tahoma");
  message(s, "Test z\xe1" "kladn\xed" "ch procedur", 200, 300);
  s.call("angle").integer(30);
  message(s, "XY", 900, 900);
  s.call("height").integer(100);
  s.call("angle").integer(90);
  message(s, "log", 1500, 1200);
  s.call("angle").integer(180);
  message(s, "XY", 1500, 1400);
  s.call("angle").integer(270);
  message(s, "XY", 1700, 1400);
  s.call("chacod").text("utf8");
  s.call("angle").integer(0);
  message(s, "\xc3\xa1 \xe2\x82\xac\xce\xb1", 300, 1700);
}

// The symbols from `first` on, in a row.
void symbols(FuzzSeed& s, int first, int last) {
  s.call("hsymbl").integer(80);
  for (int n = first; n <= last; ++n) symbol(s, n, 150 + 120 * (n - first), 400 + 60 * (n % 3));
}

// A convex, a crossing and a clipped polygon, hatched and filled.
void polygons(FuzzSeed& s) {
  polygon(s, {100, 900, 700, 200}, {100, 200, 800, 600});
  s.call("shdpat").integer(3);
  polygon(s, {1000, 1800, 1000, 1800, 1400}, {200, 900, 900, 200, 1500});
  s.call("shdpat").integer(16);
  polygon(s, {-400, 2500, 2900}, {1900, 1500, 2500});
}

// A 4 x 4 ramp in an axis system, in colours of the rainbow table.
void colour_image(FuzzSeed& s) {
  s.call("setvlt").text("rainbo");
  s.call("graf");
  for (double v : {0.0, 10.0, 0.0, 1.0, 0.0, 10.0, 0.0, 1.0}) s.real(v);
  s.call("colimg").count(4).count(4);
  for (int i = 0; i < 16; ++i) s.real(i % 3 == 0 ? 0.1 * i : 0.7 * i);
  for (double v : {0.0, 10.0, 0.0, 10.0}) s.real(v);
  s.arrays_passed(1);
}

void reals(FuzzSeed& s, const std::vector<double>& v) {
  for (double d : v) s.real(d);
}

void axis_system(FuzzSeed& s) { reals(s.call("graf"), {0.0, 10.0, 0.0, 2.0, 0.0, 10.0, 0.0, 2.0}); }

// A 3-D axis system with X descending from 1 to -1, Y from -1 to 1 and Z
// over less than the grid's values, which surfaces cut at its planes.
void axis_system_3d(FuzzSeed& s) {
  s.call("graf3d");
  reals(s, {1.0, -1.0, 1.0, -0.5, -1.0, 1.0, -1.0, 0.5, -0.5, 0.5, -0.5, 0.5});
}

// A 5 x 5 grid over -1 to 1 with a saddle on it: the counts, the
// coordinates and the values, as contours and surfaces read them.
constexpr int kGridSide = 5;

void grid_values(FuzzSeed& s) {
  const std::vector<double> axis = {-1.0, -0.5, 0.0, 0.5, 1.0};
  reals(s, axis);
  reals(s, axis);
  for (double x : axis) {
    for (double y : axis) s.real(x * x - y * y);
  }
}

void surface(FuzzSeed& s, const char* routine) {
  s.call(routine).count(kGridSide).count(kGridSide);
  grid_values(s);
  s.arrays_passed(3);
}

void contour(FuzzSeed& s, const char* routine, const std::vector<double>& levels) {
  s.call(routine).count(kGridSide).count(kGridSide).count(static_cast<int>(levels.size()));
  grid_values(s);
  reals(s, levels);
  s.arrays_passed(4);
}

// A curve through the 3-D axis system and a symbol at its middle.
void curve_3d(FuzzSeed& s) {
  s.call("curv3d").count(5);
  reals(s, {-1.0, -0.5, 0.0, 0.5, 1.0});
  reals(s, {1.0, 0.0, -1.0, 0.0, 1.0});
  reals(s, {0.0, 0.5, 1.0, 0.5, 0.0});
  s.arrays_passed(3);
  s.call("sym3d").integer(3).real(0.0).real(0.0).real(0.0);
}

// A flat box seen from the side of the highest X, with labels in the power
// format, grid lines on all three axes, a coloured surface outlined under a
// mesh, a curve and a colour bar placed beside it.
void three_d(FuzzSeed& s) {
  s.call("setvlt").text("rainbo");
  s.call("box3d").real(2.0).real(1.0).real(0.5);
  s.call("view3d").real(120.0).real(25.0).real(10.0);
  s.call("labfmt").text("power").text("z");
  axis_system_3d(s);
  s.call("grid").text("ALL").text("xyz");
  s.call("surlin").text("on");
  s.call("zscale").real(-1.0).real(1.0);
  surface(s, "surclr");
  surface(s, "surmsh");
  curve_3d(s);
  s.call("clrpos").integer(1800).integer(1500).integer(50).integer(1000);
  s.call("clrbar").real(-1.0).real(0.5);
}

// Contour lines in colours of the table and labelled, regions filled in
// colours and in patterns, a colour image and its colour bar.
void contours(FuzzSeed& s) {
  s.call("setvlt").text("rainbo");
  s.call("graf");
  reals(s, {-1.0, 1.0, -1.0, 0.5, -1.0, 1.0, -1.0, 0.5});
  s.call("conclr").text("table");
  s.call("conlab").text("levels");
  contour(s, "conlin", {-0.5, 0.0, 0.5});
  contour(s, "confil", {-1.0, -0.3, 0.3, 1.0});
  s.call("conpat").text("pattern");
  contour(s, "confil", {-0.5, 0.0, 0.5});
  s.call("zscale").real(-2.0).real(2.0);
  s.call("colimg").count(4).count(4);
  for (int i = 0; i < 16; ++i) s.real(0.25 * i - 2.0);
  reals(s, {-1.0, 0.0, -1.0, 0.0});
  s.arrays_passed(1);
  s.call("clrbar").real(-2.0).real(1.0);
}

// Error bars of n points: symmetric ones pass the lower errors twice.
void error_bars(FuzzSeed& s, const char* routine, bool symmetric) {
  const std::vector<double> x = {1.0, 3.0, 5.0, 7.0}, y = {0.5, 1.5, 1.0, 1.8};
  const std::vector<double> lower = {0.2, 0.1, 0.3, 0.1}, upper = {0.1, 0.3, 0.1, 0.2};
  s.call(routine).count(4);
  reals(s, x);
  reals(s, y);
  reals(s, lower);
  if (s.by_reference()) {
    reals(s, upper);
    s.choice(symmetric ? 0 : 1);  // whether the lower errors are passed twice
  } else {
    s.choice(symmetric ? 0 : 1);
    if (!symmetric) reals(s, upper);
    s.arrays_passed(3);
  }
}

void bar_ranges(FuzzSeed& s, const std::vector<double>& bottoms, const std::vector<double>& tops) {
  s.call("barrng").count(4);
  reals(s, {2.0, 4.0, 6.0, 8.0});
  reals(s, bottoms);
  reals(s, tops);
  s.arrays_passed(3);
}

// Error bars with caps, grouped, lying and outlined bars, bars from a base.
void bars(FuzzSeed& s) {
  axis_system(s);
  s.call("errcap").integer(20);
  error_bars(s, "errbar", true);
  error_bars(s, "errhbr", false);
  s.call("bargrp").integer(2).real(0.1);
  s.call("barwth").real(0.5);
  bar_ranges(s, {0.0, 0.5, 0.2, 0.0}, {1.0, 1.5, 0.7, 2.0});
  s.call("barout").integer(1);
  bar_ranges(s, {0.1, 0.0, 0.0, 0.3}, {0.6, 1.9, 1.2, 1.0});
  s.call("barori").text("horizontal");
  s.call("barbas").count(4);
  reals(s, {0.5, 1.0, 1.5, 2.0});
  reals(s, {0.0, 0.0, 0.0, 0.0});  // read and not passed
  reals(s, {9.0, 3.0, 6.0, 1.0});
  s.arrays_passed(2);
  s.real(1.0);
}

// The count and the coordinates of a curve.
void points(FuzzSeed& s, const std::vector<double>& x, const std::vector<double>& y) {
  s.count(static_cast<int>(x.size()));
  reals(s, x);
  reals(s, y);
}

const std::vector<double> kSamples = {0.5, 1.5, 1.7, 3.2, 3.3, 3.9, 5.0, 7.5, 8.1, 9.9};

// Histograms as bars and as steps, an area between two curves hatched and
// one down to a base line filled.
void histograms(FuzzSeed& s) {
  axis_system(s);
  s.call("histog").count(10).count(4);
  reals(s, kSamples);
  reals(s, {0.0, 2.0, 4.0, 7.0, 10.0});
  s.arrays_passed(3);
  s.call("hstmod").text("steps");
  s.call("histbn").count(10).count(5);
  reals(s, kSamples);
  reals(s, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});  // edges read and not passed
  s.real(0.0).real(10.0);
  s.arrays_passed(2);
  s.call("shdpat").integer(5);
  points(s.call("fillcv"), {1.0, 3.0, 6.0, 9.0}, {0.5, 1.5, 1.0, 1.8});
  points(s, {0.0, 5.0, 10.0}, {0.2, 0.4, 0.1});
  s.arrays_passed(4);
  s.call("shdpat").integer(16);
  points(s.call("fillbs"), {0.0, 2.0, 5.0, 10.0}, {1.0, 1.9, 0.3, 1.2});
  s.arrays_passed(2);
  s.real(0.5);
}

// Axes with labels of every kind: decimals, fixed and exponential formats,
// a logarithmic axis, texts of the caller's own, and grid lines.
void labels(FuzzSeed& s) {
  s.call("labdec").integer(3).text("X");
  s.call("labfmt").text("exp").text("X");
  s.call("scltyp").text("log").text("Y");
  s.call("labtxt").text("1|10|100").text("X");
  s.call("labfmt").text("fixed").text("Y");
  s.call("graf");
  reals(s, {0.0, 3.0, 0.0, 1.0, 1.0, 1000.0, 1.0, 1.0});
  s.call("grid").text("major").text("XY");
  s.call("grid").text("minor").text("Y");
}

struct SeedPlot {
  std::string name;
  std::function<void(FuzzSeed&)> write;
};

std::vector<SeedPlot> seed_plots() {
  std::vector<SeedPlot> plots;
  for (const char* device : {"xwin", "cons"}) {
    const std::string d = device;
    plots.push_back({d == "xwin" ? "window-texts" : "console-texts", [d](FuzzSeed& s) {
                       open_plot(s, d);
                       texts(s);
                     }});
  }
  plots.push_back({"window-texts-nostore", [](FuzzSeed& s) {
                     s.call("x11mod").text("nostore");
                     open_plot(s, "xwin");
                     texts(s);
                   }});
  plots.push_back({"window-symbols-low", [](FuzzSeed& s) {
                     open_plot(s, "xwin");
                     symbols(s, 0, 11);
                   }});
  plots.push_back({"window-symbols-high", [](FuzzSeed& s) {
                     open_plot(s, "xwin");
                     s.call("color").text("red");
                     symbols(s, 12, 23);
                     s.call("hsymbl").integer(1);
                     symbol(s, 21, 100, 100);
                   }});
  plots.push_back({"window-polygons", [](FuzzSeed& s) {
                     open_plot(s, "xwin");
                     polygons(s);
                     colour_image(s);
                   }});
  // The newer plot kinds on the window, in a vector and in a raster file.
  const std::pair<const char*, void (*)(FuzzSeed&)> kinds[] = {
      {"3d", three_d}, {"contours", contours}, {"bars", bars},
      {"histograms", histograms}, {"labels", labels}};
  for (const auto& k : kinds) {
    const std::string kind = k.first;
    void (*const draw)(FuzzSeed&) = k.second;
    for (const char* device : {"xwin", "pdf", "png"}) {
      const std::string d = device;
      plots.push_back({(d == "xwin" ? "window" : d) + "-" + kind, [d, draw](FuzzSeed& s) {
                         open_plot(s, d);
                         draw(s);
                       }});
    }
  }
  for (const char* format : {"pdf", "svg", "eps", "ps"}) {
    const std::string f = format;
    plots.push_back({format, [f](FuzzSeed& s) {
                       open_plot(s, f);
                       texts(s);
                       symbols(s, 3, 6);
                     }});
  }
  for (const char* format : {"gif", "ppm"}) {
    const std::string f = format;
    plots.push_back({format, [f](FuzzSeed& s) {
                       open_plot(s, f);
                       polygons(s);
                       colour_image(s);
                       // Blended edges of red text on the image: more than a
                       // GIF's 256 colours.
                       s.call("winfnt").text("Cambria");
                       s.call("height").integer(100);
                       s.call("color").text("red");
                       for (int y : {600, 800, 1000, 1200})
                         message(s, "Test z\xe1" "kladn\xed" "ch procedur", 400, y);
                       symbols(s, 0, 4);
                     }});
  }
  return plots;
}

struct Harness {
  const char* name;
  const FuzzCall* calls;
  std::size_t count;
  bool by_reference;
};

// Runs the seed as its harness would; false when it makes other calls.
bool check(const Harness& h, const SeedPlot& plot, const FuzzSeed& seed) {
  FuzzRunTrace trace;
  fuzz_session_run(seed.bytes().data(), seed.bytes().size(), h.calls, h.count, &trace);
  if (trace.calls == seed.names() && !trace.read_past_end) return true;
  std::fprintf(stderr, "fuzz_seeds: the %s seed %s makes other calls than it names:", h.name,
               plot.name.c_str());
  for (const std::string& c : trace.calls) std::fprintf(stderr, " %s", c.c_str());
  std::fprintf(stderr, "%s\n", trace.read_past_end ? " (reads past its end)" : "");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::absolute(argv[1]);
  fuzz_session_start();
  const Harness harnesses[] = {{"api", kPlainCalls, kPlainCallCount, false},
                               {"byref", kByReferenceCalls, kByReferenceCallCount, true}};
  bool ok = true;
  for (const Harness& h : harnesses) {
    // A harness picks a call by one byte: rows past the 256th are never made.
    if (h.count > 256) {
      std::fprintf(stderr, "fuzz_seeds: the %s table has %zu calls, one byte picks among 256\n",
                   h.name, h.count);
      ok = false;
    }
  }
  if (!ok) return 1;
  for (const Harness& h : harnesses) {
    std::filesystem::create_directories(dir / h.name);
    for (const SeedPlot& plot : seed_plots()) {
      FuzzSeed seed(h.calls, h.count, h.by_reference);
      try {
        plot.write(seed);
      } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "fuzz_seeds: the %s seed %s cannot be written: %s\n", h.name,
                     plot.name.c_str(), e.what());
        ok = false;
        continue;
      }
      std::ofstream(dir / h.name / plot.name, std::ios::binary)
          .write(reinterpret_cast<const char*>(seed.bytes().data()),
                 static_cast<std::streamsize>(seed.bytes().size()));
      ok = check(h, plot, seed) && ok;
    }
  }
  return ok ? 0 : 1;
}
