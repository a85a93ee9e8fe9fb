// Writes the seeds of both harnesses: plots that draw window-font texts,
// every symbol, polygons, a colour image and a 3-D curve on the window and
// in the files, whose paths a random input seldom reaches. Each seed is then run once as
// the harness runs it, and the tool fails when the calls made are not the
// ones the seed names (a table row that reads its arguments otherwise).
//   fuzz_seeds DIR   writes DIR/api/* and DIR/byref/*
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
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

// A 3-D axis system with a curve through it and a symbol at its middle.
void three_d(FuzzSeed& s) {
  s.call("graf3d");
  for (int axis = 0; axis < 3; ++axis) {
    for (double v : {-1.0, 1.0, -1.0, 0.5}) s.real(v);
  }
  s.call("curv3d").count(5);
  for (double v : {-1.0, -0.5, 0.0, 0.5, 1.0}) s.real(v);
  for (double v : {1.0, 0.0, -1.0, 0.0, 1.0}) s.real(v);
  for (double v : {0.0, 0.5, 1.0, 0.5, 0.0}) s.real(v);
  s.arrays_passed(3);
  s.call("sym3d").integer(3).real(0.0).real(0.0).real(0.0);
}

struct SeedPlot {
  const char* name;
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
  for (const char* device : {"xwin", "pdf"}) {
    const std::string d = device;
    plots.push_back({d == "xwin" ? "window-3d" : "pdf-3d", [d](FuzzSeed& s) {
                       open_plot(s, d);
                       three_d(s);
                     }});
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
               plot.name);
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
    std::filesystem::create_directories(dir / h.name);
    for (const SeedPlot& plot : seed_plots()) {
      FuzzSeed seed(h.calls, h.count, h.by_reference);
      plot.write(seed);
      std::ofstream(dir / h.name / plot.name, std::ios::binary)
          .write(reinterpret_cast<const char*>(seed.bytes().data()),
                 static_cast<std::streamsize>(seed.bytes().size()));
      ok = check(h, plot, seed) && ok;
    }
  }
  return ok ? 0 : 1;
}
