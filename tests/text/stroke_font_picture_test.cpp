// The reference picture of the stroke fonts: a line of text in every
// alphabet of both fonts, at angle 0 and rotated, drawn in the test
// program's window on the off-screen desktop and compared pixel for pixel
// with tests/data/stroke_fonts.png. Stroke fonts are exact, so any change of
// glyph data or placement shows. After an intended change, run the test with
// VELMOR_UPDATE_PICTURES=1 to write the picture anew, and look at it.
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/colour_symbol_fixture.h"
#include "lib/draw/line.h"
#include "lib/text/text.h"
#include "lib/text/vector_font.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<png_byte> rgb;
};

bool read_png(const std::string& path, Picture& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return false;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return true;
}

std::string codes_text(int first, int last) {
  std::string text;
  for (int c = first; c <= last; ++c) text += static_cast<char>(c);
  return text;
}

class StrokeFontPicture : public PlotTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(open()); }

  // Glyph codes first..last of alphabet a, as a text would draw them, with
  // the text's upper left corner at (x, y) and the current angle.
  void glyph_run(int a, int first, int last, int x, int y) {
    TextState& t = s->text;
    t.text_pen_x = x + (t.height - 1) * t.angle_sin;
    t.text_pen_y = y + (t.height - 1) * t.angle_cos;
    t.measure_only = 0;
    t.alph_loaded = 0;
    t.alphabet = a;
    for (int c = first; c <= last; ++c) alfcha(s, c);
    t.alphabet = t.base_alphabet;
    qqstrk(s);
  }

  // The lines of one font: the base alphabet and code page, Greek and
  // Cyrillic through the codings, the other alphabets glyph by glyph.
  int font_lines(bool complex, int y) {
    const int step = 75;
    chacod("STAN");
    messag(codes_text(33, 96).c_str(), 30, y);
    messag(codes_text(97, complex ? 160 : 133).c_str(), 30, y += step);
    if (complex) {
      messag(codes_text(161, 220).c_str(), 30, y += step);
      glyph_run(1, 221, 262, 30, y += step);
    }
    chacod("UTF8");
    messag("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ αβγδεζηθικλμνξοπρςστυφχψω", 30, y += step);
    if (complex) messag("ΆΈΉΊΌΎΏΐΪΫάέήίΰϊϋόύώ", 30, y += step);
    messag("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ ЅІЇЈ", 30, y += step);
    messag("абвгдеёжзийклмнопрстуфхцчшщъыьэюя ѕіїј", 30, y += step);
    chacod("STAN");
    glyph_run(3, 33, 90, 30, y += step);
    if (complex) glyph_run(4, 33, 100, 30, y += step);
    glyph_run(5, 65, 122, 30, y += step);
    return y + step;
  }

  void draw_picture() {
    height(40);
    angle(0);
    velalf();
    int y = font_lines(false, 20);
    complx();
    y = font_lines(true, y + 20);
    // Rotated: both fonts upwards along the right edge.
    angle(90);
    velalf();
    chacod("UTF8");
    messag("Default ABC xyz ÄÖÜß ΑΒΓ αβγ АБВ абв", 2855, 2080);
    complx();
    messag("Complex ABC xyz ÁÉÑçß ΑΒΓ αβγ АБВ абв", 2915, 2080);
    angle(0);
    sendbf();
  }

  std::filesystem::path snapshot() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("velmor_stroke_fonts_" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(win::desktop::write_snapshot(win::desktop::current_window(), path.c_str()));
    return path;
  }
};

TEST_F(StrokeFontPicture, MatchesTheReferencePixelForPixel) {
  draw_picture();
  EXPECT_EQ(messages.text(), "");
  const std::string reference = std::string(VELMOR_TEST_SOURCE_DIR) + "/tests/data/stroke_fonts.png";
  if (std::getenv("VELMOR_UPDATE_PICTURES") != nullptr) {
    ASSERT_TRUE(win::desktop::write_snapshot(win::desktop::current_window(), reference.c_str()));
    GTEST_SKIP() << "wrote " << reference;
  }
  const std::filesystem::path drawn_path = snapshot();
  Picture drawn;
  Picture expected;
  ASSERT_TRUE(read_png(drawn_path.string(), drawn));
  std::filesystem::remove(drawn_path);
  ASSERT_TRUE(read_png(reference, expected)) << reference;
  ASSERT_EQ(drawn.width, expected.width);
  ASSERT_EQ(drawn.height, expected.height);
  int differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < drawn.rgb.size(); i += 3) {
    if (std::memcmp(&drawn.rgb[i], &expected.rgb[i], 3) == 0) continue;
    if (differing++ == 0) first = i / 3;
  }
  EXPECT_EQ(differing, 0) << "first at (" << first % drawn.width << ", " << first / drawn.width
                          << ")";
}

}  // namespace
