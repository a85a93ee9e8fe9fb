// Draws the pictures of the guide with the library itself, as PNG files:
// the eight line styles and the 24 symbols.
//
//   velmor_guide_pictures DIR      writes DIR/line_styles.png and DIR/symbols.png
#include <cstdio>
#include <string>

#include "velmor.h"

namespace {

// A white page of 900 x 637 pixels (0.303 pixels a plot unit) in a PNG file.
void open_page(const std::string& file) {
  metafl("png");
  setfil(file.c_str());
  scrmod("reverse");
  window(0, 0, 900, 637);
  velini();
  color("fore");
  height(60);
}

void line_styles(const std::string& file) {
  static const char* const kNames[] = {"0  solid",  "1  dot",   "2  dash", "3  chndsh",
                                       "4  chndot", "5  dashm", "6  dotl", "7  dashl"};
  open_page(file);
  for (int t = 0; t < 8; ++t) {
    const int y = 180 + t * 250;
    messag(kNames[t], 150, y - 30);
    // Three lines a pixel apart, each starting its pattern afresh, so that
    // the style shows at this small scale.
    for (int pass = 0; pass < 3; ++pass) {
      lintyp(t);
      line(900, y + 4 * pass, 2800, y + 4 * pass);
    }
  }
  velfin();
}

void symbols(const std::string& file) {
  open_page(file);
  hsymbl(160);
  for (int n = 0; n < 24; ++n) {
    const int x = 250 + (n % 8) * 350;
    const int y = 300 + (n / 8) * 650;
    symbol(n, x, y);
    char label[4];
    std::snprintf(label, sizeof label, "%d", n);
    messag(label, x - (n < 10 ? 20 : 40), y + 150);
  }
  velfin();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmor_guide_pictures DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  line_styles(dir + "/line_styles.png");
  symbols(dir + "/symbols.png");
  return 0;
}
