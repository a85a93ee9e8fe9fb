/* Colours: the keywords of color and true colours of setrgb, and how a
 * colour table (setvlt) changes what the keywords show. Each colour is a
 * swatch of filled squares (symbol 16) and its name. */
#include <velmor.h>

static const char* const kNames[] = {"red",  "green",   "yellow", "blue", "orange",
                                     "cyan", "magenta", "fore",   "black"};
enum { kColours = sizeof kNames / sizeof kNames[0] };

/* One row of swatches in the keyword colours under the colour table ctab. */
static void keyword_row(const char* ctab, int y) {
  setvlt(ctab);
  color("fore");
  messag(ctab, 150, y - 18);
  for (int i = 0; i < kColours; ++i) {
    const int x = 550 + i * 270;
    color(kNames[i]);
    symbol(16, x, y);
  }
}

int main(void) {
  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  height(32);
  hsymbl(120);

  /* Keyword colours under four colour tables. */
  messag("color(keyword) under setvlt(table):", 150, 130);
  for (int i = 0; i < kColours; ++i) messag(kNames[i], 470 + i * 270, 230);
  keyword_row("rain", 380);
  keyword_row("spec", 560);
  keyword_row("grey", 740);
  keyword_row("vga", 920);

  /* True colours: a red-to-blue and a dark-to-light green ramp. */
  setvlt("rain");
  color("fore");
  messag("setrgb(r, g, b), r and b from 0 to 1:", 150, 1130);
  hsymbl(100);
  for (int i = 0; i <= 20; ++i) {
    const double t = i / 20.0;
    setrgb(1.0 - t, 0.0, t);
    symbol(16, 250 + i * 120, 1280);
  }
  color("fore");
  messag("setrgb(0, g, 0.2), g from 0.2 to 1:", 150, 1450);
  for (int i = 0; i <= 20; ++i) {
    setrgb(0.0, 0.2 + 0.8 * i / 20.0, 0.2);
    symbol(16, 250 + i * 120, 1600);
  }
  color("fore");
  messag("The keywords match on their first four characters; fore is the", 150, 1800);
  messag("foreground of the screen mode (black on the white of reverse).", 150, 1870);
  velfin();
  return 0;
}
