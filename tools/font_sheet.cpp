// Renders the default vector font's glyph tables into a PNG contact sheet for
// review: one cell per glyph with the 6 x 7 grid, the base line, the cell's
// width (base alphabet) or the advance (Greek), and the glyph code below;
// then sample lines of base-alphabet text at the sizes a plot shows (about
// 1.3 pixels per unit is a 36-unit text in an 800-pixel window) and larger.
//
//   font_sheet OUT.png [SCALE]      SCALE = pixels per glyph unit (default 12)
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/text/font_tables.h"
#include "lib/text/glyph_words.h"

namespace {

struct Rgb {
  unsigned char r, g, b;
};

constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kGrid{225, 228, 235};
constexpr Rgb kGuide{150, 180, 230};
constexpr Rgb kAdvance{230, 120, 90};
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kLabel{90, 90, 90};

struct Image {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;

  void set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * width + x] = c;
  }
};

// A line of the given thickness (square pen), by stepping along its longer axis.
void draw_line(Image& img, double x0, double y0, double x1, double y1, int pen, Rgb c) {
  const double dx = x1 - x0, dy = y1 - y0;
  const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy))) + 1;
  for (int k = 0; k <= steps; ++k) {
    const double t = static_cast<double>(k) / steps;
    const int cx = static_cast<int>(x0 + t * dx + 0.5), cy = static_cast<int>(y0 + t * dy + 0.5);
    for (int py = -pen / 2; py < pen - pen / 2; ++py)
      for (int px = -pen / 2; px < pen - pen / 2; ++px) img.set(cx + px, cy + py, c);
  }
}

struct Point {
  double x, y;  // glyph units
};
using Strokes = std::vector<std::vector<Point>>;

// The strokes of glyph index i (2 and up), or none past the table's end.
Strokes decode_glyph(const std::int16_t* coords, int ncoord, const AlphabetTables& t, int i) {
  Strokes out;
  int at = 0;
  for (int skip = i - 2; skip > 0; --skip) {
    if (at >= t.nindex || t.index[at] <= 0) return out;
    at += t.index[at];
  }
  if (at >= t.nindex || t.index[at] <= 0) return out;
  const int end = at + t.index[at];
  for (int w = at + 1; w + 1 < end && end <= t.nindex;) {
    const int n = t.index[w], first = t.index[w + 1];
    double dx = 0, dy = 0;
    w += 2;
    if (n < 0) {
      dx = glyph_word_x(t.index[w]) / 2.0;
      dy = glyph_word_y(t.index[w]) / 2.0;
      ++w;
    }
    std::vector<Point> stroke;
    for (int k = 0; first >= 1 && k < std::abs(n) && first - 1 + k < ncoord; ++k) {
      const std::int16_t word = coords[first - 1 + k];
      stroke.push_back({glyph_word_x(word) + dx, glyph_word_y(word) + dy});
    }
    out.push_back(stroke);
  }
  return out;
}

double advance_of(const Strokes& strokes) {
  double right = 0;
  for (const auto& stroke : strokes)
    for (const Point& p : stroke) right = std::max(right, p.x);
  return right;
}

struct Sheet {
  Image img;
  int scale;
  int columns = 16;
  int cell_w() const { return 9 * scale; }   // x -1..8 units
  int cell_h() const { return 16 * scale; }  // y -3..10 units plus the label
};

// Pixel of glyph point (x, y) in cell (col, row) of a section starting at top.
struct CellOrigin {
  int px, py;  // pixel of grid point (0, 0)
};

CellOrigin origin_of(const Sheet& sh, int top, int slot) {
  const int col = slot % sh.columns, row = slot / sh.columns;
  return {col * sh.cell_w() + sh.scale, top + row * sh.cell_h() + 11 * sh.scale};
}

void draw_strokes(Sheet& sh, CellOrigin o, const Strokes& strokes, double unit, int pen, Rgb c) {
  for (const auto& stroke : strokes)
    for (std::size_t k = 1; k < stroke.size(); ++k)
      draw_line(sh.img, o.px + stroke[k - 1].x * unit, o.py - stroke[k - 1].y * unit,
                o.px + stroke[k].x * unit, o.py - stroke[k].y * unit, pen, c);
}

void draw_grid(Sheet& sh, CellOrigin o, double advance) {
  const int s = sh.scale;
  for (int gx = 0; gx <= 6; ++gx) draw_line(sh.img, o.px + gx * s, o.py + 2 * s, o.px + gx * s, o.py - 9 * s, 1, kGrid);
  for (int gy = -2; gy <= 9; ++gy) draw_line(sh.img, o.px, o.py - gy * s, o.px + 6 * s, o.py - gy * s, 1, kGrid);
  draw_line(sh.img, o.px - s / 2, o.py, o.px + 6.5 * s, o.py, 1, kGuide);
  draw_line(sh.img, o.px - s / 2, o.py - 7 * s, o.px + 6.5 * s, o.py - 7 * s, 1, kGuide);
  draw_line(sh.img, o.px - s / 2, o.py - 5 * s, o.px + 6.5 * s, o.py - 5 * s, 1, kGuide);
  draw_line(sh.img, o.px + advance * s, o.py + 2 * s, o.px + advance * s, o.py - 9 * s, 1, kAdvance);
}

// The code under the cell, written with the font's own digits.
void draw_label(Sheet& sh, CellOrigin o, const std::int16_t* coords, int ncoord, int code) {
  const std::string text = std::to_string(code);
  const double unit = sh.scale / 3.0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int index = text[k] - 31;
    CellOrigin at{o.px + static_cast<int>(k * 6 * unit), o.py + 4 * sh.scale};
    draw_strokes(sh, at, decode_glyph(coords, ncoord, kDefaultFontBase, index), unit, 1, kLabel);
  }
}

void draw_section(Sheet& sh, int top, const AlphabetTables& t, int first_index, int last_index,
                  bool fixed_width, int (*code_of)(int)) {
  const std::int16_t* coords = kDefaultFontBase.coords;
  const int ncoord = kDefaultFontBase.ncoord;
  for (int i = first_index; i <= last_index; ++i) {
    const CellOrigin o = origin_of(sh, top, i - first_index);
    const Strokes strokes = decode_glyph(coords, ncoord, t, i);
    draw_grid(sh, o, fixed_width ? 6.0 : advance_of(strokes));
    draw_strokes(sh, o, strokes, sh.scale, std::max(2, sh.scale / 5), kInk);
    draw_label(sh, o, coords, ncoord, code_of(i));
  }
}

// A line of base-alphabet text from (px, py) on its base line, one pixel pen.
void draw_text(Sheet& sh, double px, double py, const std::string& text, double unit) {
  const std::int16_t* coords = kDefaultFontBase.coords;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int index = static_cast<unsigned char>(text[k]) - 31;
    if (index >= 2) {
      CellOrigin at{static_cast<int>(px + k * 6 * unit), static_cast<int>(py)};
      draw_strokes(sh, at, decode_glyph(coords, kDefaultFontBase.ncoord, kDefaultFontBase, index),
                   unit, 1, kInk);
    }
  }
}

const char* const kSamples[] = {
    "VELMOR / Working  0.3*sin(x)+0.7*cos(x)  X-axis [m]",
    "The quick brown fox jumps over the lazy dog: 1234567890",
    "\x7f\x80\x81 \x82\x83\x84 \x85  {[(a+b)/c]} <=> 100% #$&@ ~_^`'\"!?,.;|",
};
constexpr double kSampleUnits[] = {1.35, 2.0, 3.0};

int samples_height() {
  int h = 0;
  for (double unit : kSampleUnits) h += static_cast<int>(std::size(kSamples) * 13 * unit) + 8;
  return h;
}

void draw_samples(Sheet& sh, int top) {
  double y = top;
  for (double unit : kSampleUnits) {
    for (const char* line : kSamples) {
      y += 13 * unit;
      draw_text(sh, sh.scale, y - 3 * unit, line, unit);
    }
    y += 8;
  }
}

int section_rows(const Sheet& sh, int count) { return (count + sh.columns - 1) / sh.columns; }

bool write_png(const Image& img, const char* path) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, img.width, img.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < img.height; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(&img.pixels[y * img.width]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: font_sheet OUT.png [PIXELS_PER_UNIT]\n");
    return 2;
  }
  Sheet sh;
  sh.scale = argc == 3 ? std::atoi(argv[2]) : 12;
  if (sh.scale < 3 || sh.scale > 64) {
    std::fprintf(stderr, "font_sheet: pixels per unit must lie in 3..64\n");
    return 2;
  }
  const int base_count = 133 - 33 + 1, greek_count = 53 - 2 + 1;
  const int base_rows = section_rows(sh, base_count);
  const int greek_top = base_rows * sh.cell_h() + 2 * sh.scale;
  sh.img.width = sh.columns * sh.cell_w();
  const int samples_top = greek_top + section_rows(sh, greek_count) * sh.cell_h();
  sh.img.height = samples_top + samples_height();
  sh.img.pixels.assign(static_cast<std::size_t>(sh.img.width) * sh.img.height, kPaper);

  draw_section(sh, 0, kDefaultFontBase, 2, 2 + base_count - 1, true, [](int i) { return i + 31; });
  draw_line(sh.img, 0, greek_top - sh.scale, sh.img.width, greek_top - sh.scale, 2, kGuide);
  // Greek cells are labelled with the glyph code that reaches them (the
  // capitals from 65, the small letters from 97).
  draw_section(sh, greek_top, kDefaultFontGreek, 2, 2 + greek_count - 1, false,
               [](int j) { return j < 28 ? j + 63 : j + 69; });
  draw_line(sh.img, 0, samples_top, sh.img.width, samples_top, 2, kGuide);
  draw_samples(sh, samples_top);
  if (!write_png(sh.img, argv[1])) {
    std::fprintf(stderr, "font_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
