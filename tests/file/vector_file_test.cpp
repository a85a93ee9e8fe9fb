// Vector files: PDF, SVG, EPS and PostScript of the test plot render to the
// PNG's picture at the same scale, with real text in embedded faces.
#include <cstdio>
#include <fstream>

#include "file/file_fixture.h"
#include "file/axis_kinds.h"
#include "file/bar_kinds.h"
#include "file/grid_kinds.h"
#include "file/threed_kinds.h"
#include "file/surface_kinds.h"
#include "file/plot_kinds.h"

namespace {

// Pixels per plot unit of the 800 x 600 window.
constexpr double kScale = 799.0 / 2969.0;
// Dots per inch that give that scale: a plot unit is 0.1 mm.
constexpr double kDpi = kScale * 254.0;

int run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()); }

std::string dpi() {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", kDpi);
  return text;
}

// The file rendered by the viewer of its format at the window's scale.
Picture render(const std::string& file, const std::string& out) {
  const std::string ext = file.substr(file.rfind('.') + 1);
  std::string command;
  if (ext == "pdf") {
    command = "pdftoppm -singlefile -png -r " + dpi() + " '" + file + "' '" +
              out.substr(0, out.size() - 4) + "'";
  } else if (ext == "svg") {
    command =
        "rsvg-convert -d " + dpi() + " -p " + dpi() + " -b white -o '" + out + "' '" + file + "'";
  } else {
    command =
        "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -dTextAlphaBits=4 -dGraphicsAlphaBits=4 " +
        std::string(ext == "eps" ? "-dEPSCrop "
                                 : "-dDEVICEWIDTHPOINTS=842 -dDEVICEHEIGHTPOINTS=595 ") +
        "-r" + dpi() + " -o '" + out + "' '" + file + "'";
  }
  EXPECT_EQ(run(command), 0) << command;
  return read_png(out);
}

bool ink(const Picture& p, int x, int y) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return false;
  const std::uint32_t c = p.at(x, y);
  const int r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
  // Any visible colour on the white page, faint edges of smoothed lines too.
  return r < 235 || g < 235 || b < 235;
}

bool ink_near(const Picture& p, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (ink(p, x + dx, y + dy)) return true;
  return false;
}

struct Match {
  int ink = 0;      // ink pixels of `a` in the compared area
  int missing = 0;  // of those, the ones without ink of `b` within a pixel
};

Match compare(const Picture& a, const Picture& b, int w, int h) {
  Match m;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!ink(a, x, y)) continue;
      ++m.ink;
      m.missing += !ink_near(b, x, y);
    }
  }
  return m;
}

}  // namespace

// Lines at many angles, every symbol, and a filled box, in colours.
void draw_lines_and_symbols() {
  color("blue");
  for (int i = 0; i < 24; ++i) {
    const double a = i * 3.14159 / 24;
    line(700, 1000, 700 + static_cast<int>(600 * std::cos(a)),
         1000 - static_cast<int>(600 * std::sin(a)));
  }
  color("red");
  hsymbl(60);
  for (int n = 0; n < 24; ++n) symbol(n, 1500 + (n % 8) * 150, 500 + (n / 8) * 200);
  color("green");
  line(100, 1900, 2800, 1950);
}

// For every picture: how many ink pixels have no ink of the other picture
// within one pixel, both ways.
void expect_same_ink(const Picture& png, const Picture& shown, double allowed) {
  ASSERT_GE(shown.width, 799);
  ASSERT_GE(shown.height, 565);
  const Match there = compare(png, shown, 799, 565);
  const Match back = compare(shown, png, 799, 565);
  EXPECT_GT(there.ink, 100);  // something was drawn
  EXPECT_LE(there.missing, there.ink * allowed) << there.ink;
  EXPECT_LE(back.missing, back.ink * allowed) << back.ink;
}

TEST_F(FileTest, VectorLinesAndSymbolsLieOnThePngsPixels) {
  plot_into("png", path("lines.png"), draw_lines_and_symbols);
  const Picture png = read_png(path("lines.png"));
  for (const char* device : {"pdf", "svg", "eps", "ps"}) {
    SCOPED_TRACE(device);
    const std::string file = path(std::string("lines.") + device);
    plot_into(device, file, draw_lines_and_symbols);
    // A round line end may reach a pixel further in a few places.
    expect_same_ink(png, render(file, path(std::string("shown-") + device + ".png")), 0.001);
  }
}

// Fills are filled paths and wide lines wide strokes: the files show the
// PNG's picture, and the SVG holds the fills as paths, not as rows of lines.
TEST_F(FileTest, VectorFilesOfThePlotKindsShowThePngsPicture) {
  plot_into("png", path("kinds.png"), draw_plot_kinds);
  const Picture png = read_png(path("kinds.png"));
  for (const char* device : {"pdf", "svg", "eps", "ps"}) {
    SCOPED_TRACE(device);
    const std::string file = path(std::string("kinds.") + device);
    plot_into(device, file, draw_plot_kinds);
    // Edges of wide lines and of fills differ by up to a pixel in places.
    expect_same_ink(png, render(file, path(std::string("shown-") + device + ".png")), 0.02);
  }
  const std::string svg = slurp(path("kinds.svg"));
  // The blue area is one filled path without a stroke.
  EXPECT_NE(svg.find("fill-rule:evenodd;fill:rgb(0%,0%,100%);fill-opacity:1;\""),
            std::string::npos);
  EXPECT_NE(svg.find("stroke-width:8;"), std::string::npos);
  EXPECT_LT(svg.size(), 400000u);
}

// The output of a command and whether it ran without a failure.
struct CommandOutput {
  bool ok = false;
  std::string text;
};

CommandOutput output_of(const std::string& command) {
  CommandOutput out;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p) != nullptr) out.text += buf;
  out.ok = pclose(p) == 0;
  return out;
}

// Whether the file is whole: its format's checker takes it, and it ends
// with its format's last line.
void expect_complete(const std::string& file, const std::string& device) {
  const std::string text = slurp(file);
  const auto ends_with = [&](const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  };
  if (device == "svg") {
    const CommandOutput lint = output_of("xmllint --noout '" + file + "'");
    EXPECT_TRUE(lint.ok && lint.text.empty()) << lint.text;
    EXPECT_TRUE(ends_with("</svg>\n"));
  } else if (device == "pdf") {
    const CommandOutput info = output_of("pdfinfo '" + file + "'");
    EXPECT_TRUE(info.ok) << info.text;
    EXPECT_NE(info.text.find("Pages:           1\n"), std::string::npos) << info.text;
    EXPECT_EQ(info.text.find("rror"), std::string::npos) << info.text;
    EXPECT_TRUE(ends_with("%%EOF\n"));
  } else {
    EXPECT_NE(text.find("showpage"), std::string::npos);
    EXPECT_TRUE(ends_with("%%EOF\n"));
  }
}

// The filled paths of an SVG in one fill colour: the number of lines of
// each.
std::vector<int> svg_fills(const std::string& svg, const std::string& colour) {
  std::vector<int> fills;
  const std::string style = "fill:" + colour + ";";
  for (std::size_t at = svg.find("<path"); at != std::string::npos;
       at = svg.find("<path", at + 1)) {
    const std::size_t end = svg.find("/>", at);
    const std::string element = svg.substr(at, end - at);
    if (element.find(style) == std::string::npos ||
        element.find("stroke:none") == std::string::npos)
      continue;
    int segments = 0;
    for (std::size_t l = element.find(" L "); l != std::string::npos;
         l = element.find(" L ", l + 1))
      ++segments;
    fills.push_back(segments);
  }
  return fills;
}

// Bars and histograms in solid fills and hatches, cut at the axis system
// and lying: each file is whole and shows the PNG's picture, and every
// solid bar (and legend sample) is one filled rectangle in the SVG, not
// rows of lines.
TEST_F(FileTest, VectorFilesOfBarsAndHistogramsShowThePngsPicture) {
  plot_into("png", path("bars.png"), draw_bar_kinds);
  const Picture png = read_png(path("bars.png"));
  for (const char* device : {"pdf", "svg", "eps", "ps"}) {
    SCOPED_TRACE(device);
    const std::string file = path(std::string("bars.") + device);
    plot_into(device, file, draw_bar_kinds);
    ASSERT_NO_FATAL_FAILURE(expect_complete(file, device));
    expect_same_ink(png, render(file, path(std::string("shown-") + device + ".png")), 0.02);
  }
  const std::string svg = slurp(path("bars.svg"));
  // A rectangle is a move, three lines and the closing of the path.
  const struct {
    const char* colour;
    std::vector<int> fills;  // the lines of each filled path
  } solids[] = {
      {"rgb(100%,0%,0%)", {3, 3, 3, 3}},  // three bars, the tallest cut; the sample
      {"rgb(0%,100%,100%)", {3, 3}},      // the stack's top; the sample
      {"rgb(0%,0%,100%)", {3}},           // the sample of the caller's hatch
      {"rgb(100%,50.196078%,0%)", std::vector<int>(10, 3)},  // the lying bins
  };
  for (const auto& solid : solids)
    EXPECT_EQ(svg_fills(svg, solid.colour), solid.fills) << solid.colour;
}

// Labels with raised exponents and times signs, grids and window-font
// labels: the files show the PNG's picture.
TEST_F(FileTest, VectorFilesOfTheAxisKindsShowThePngsPicture) {
  plot_into("png", path("axes.png"), draw_axis_kinds);
  const Picture png = read_png(path("axes.png"));
  for (const char* device : {"pdf", "svg", "eps", "ps"}) {
    SCOPED_TRACE(device);
    const std::string file = path(std::string("axes.") + device);
    plot_into(device, file, draw_axis_kinds);
    // Glyph edges of the window font differ by a pixel in places.
    expect_same_ink(png, render(file, path(std::string("shown-") + device + ".png")), 0.02);
  }
}

TEST_F(FileTest, EraseClearsTheVectorPageToItsBackground) {
  const auto draw = [] {
    draw_lines_and_symbols();
    erase();
    color("red");
    hsymbl(80);
    symbol(21, 1000, 1000);
  };
  plot_into("png", path("erased.png"), draw);
  const Picture png = read_png(path("erased.png"));
  plot_into("pdf", path("erased.pdf"), draw);
  expect_same_ink(png, render(path("erased.pdf"), path("shown.png")), 0.001);
}

// Texts start where the PNG has them, but their characters advance by the
// face's own widths at the page's size, not by the whole pixels of the
// window's small sizes, so a long text ends a few pixels from the PNG's.
TEST_F(FileTest, VectorFilesOfTheTestPlotRenderWhereThePngHasItsInk) {
  plot_into("png", path("plot.png"));
  const Picture png = read_png(path("plot.png"));
  for (const char* device : {"pdf", "svg", "eps", "ps"}) {
    SCOPED_TRACE(device);
    const std::string file = path(std::string("plot.") + device);
    plot_into(device, file);
    expect_same_ink(png, render(file, path(std::string("shown-") + device + ".png")), 0.02);
  }
}

TEST_F(FileTest, WindowFontTextsAreTextInEmbeddedFaces) {
  plot_into("pdf", path("plot.pdf"));
  FILE* p = popen(("pdffonts '" + path("plot.pdf") + "'").c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
  pclose(p);
  // Two faces (the axis names' and the legend's), each embedded as a subset.
  int embedded = 0;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    embedded +=
        line.find("TrueType") != std::string::npos && line.find(" yes yes ") != std::string::npos;
  EXPECT_EQ(embedded, 2) << out;
}

// The image and the colour bar are embedded pictures, not a rectangle per
// cell; each file shows the PNG's ink, and the image cells its colours.
TEST_F(FileTest, VectorFilesEmbedImagesAndShowThePngsPlotsOfGrids) {
  plot_into("png", path("grids.png"), draw_grid_kinds);
  const Picture png = read_png(path("grids.png"));
  for (const char* device : {"pdf", "svg", "eps", "ps"}) {
    SCOPED_TRACE(device);
    const std::string file = path(std::string("grids.") + device);
    plot_into(device, file, draw_grid_kinds);
    const Picture shown = render(file, path(std::string("shown-") + device + ".png"));
    ASSERT_NO_FATAL_FAILURE(expect_same_ink(png, shown, 0.02));
    // Centres of image cells: (i + 0.5) * 0.2 user units in X, 0.25 in Y.
    for (int j = 0; j < kGridImageNy; j += 3) {
      for (int i = 0; i < kGridImageNx; i += 5) {
        const int x = static_cast<int>((300 + (i + 0.5) * 0.2 * 189.9) * kScale + 0.5);
        const int y = static_cast<int>((1800 - (j + 0.5) * 0.25 * 1399 / 4.0) * kScale + 0.5);
        const std::uint32_t a = png.at(x, y), b = shown.at(x, y);
        for (int shift : {16, 8, 0})
          EXPECT_NEAR(static_cast<int>((a >> shift) & 0xFF), static_cast<int>((b >> shift) & 0xFF), 8)
              << i << "," << j;
      }
    }
  }
  const std::string pdf = slurp(path("grids.pdf")), svg = slurp(path("grids.svg"));
  EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos);
  EXPECT_NE(svg.find("<image"), std::string::npos);
  EXPECT_EQ(svg.find("<rect"), std::string::npos);
}

TEST_F(FileTest, VectorFilesShowThePngsThreeDimensionalAxisSystem) {
  plot_into("png", path("threed.png"), draw_threed_kinds);
  const Picture png = read_png(path("threed.png"));
  for (const char* device : {"pdf", "svg", "eps", "ps"}) {
    SCOPED_TRACE(device);
    const std::string file = path(std::string("threed.") + device);
    plot_into(device, file, draw_threed_kinds);
    expect_same_ink(png, render(file, path(std::string("shown-") + device + ".png")), 0.02);
  }
}

// The mesh's visible pieces are lines and the coloured cells filled paths
// in every vector file, where the PNG has its ink.
TEST_F(FileTest, VectorFilesShowThePngsSurfaces) {
  plot_into("png", path("surfaces.png"), draw_surface_kinds);
  const Picture png = read_png(path("surfaces.png"));
  for (const char* device : {"pdf", "svg", "eps", "ps"}) {
    SCOPED_TRACE(device);
    const std::string file = path(std::string("surfaces.") + device);
    plot_into(device, file, draw_surface_kinds);
    ASSERT_NO_FATAL_FAILURE(
        expect_same_ink(png, render(file, path(std::string("shown-") + device + ".png")), 0.02));
  }
  const std::string svg = slurp(path("surfaces.svg"));
  EXPECT_NE(svg.find("fill:none;stroke-width:1;stroke-linecap:round;stroke-linejoin:round;"
                     "stroke:rgb(0%,0%,100%)"),
            std::string::npos);  // the blue mesh as stroked lines
}
