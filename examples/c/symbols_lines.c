/* The 24 symbols (0 to 23, from symbol; the filled ones in blue) and the eight line styles (0 to 7,
 * from lintyp) with their numbers, drawn at plot coordinates: the page is
 * 2969 x 2099 plot units from the top left corner, y downwards. */
#include <stdio.h>
#include <velmor.h>

int main(void) {
  char number[8];
  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  height(36);

  /* Symbols: four rows of six, each with its number below it. */
  messag("symbol(n, x, y) with hsymbl(80)", 200, 150);
  hsymbl(80);
  for (int n = 0; n < 24; ++n) {
    const int x = 300 + (n % 6) * 420, y = 380 + (n / 6) * 230;
    const int filled = (n >= 16 && n <= 21) || n == 23;
    color(filled ? "blue" : "fore");
    symbol(n, x, y);
    color("fore");
    snprintf(number, sizeof number, "%d", n);
    messag(number, x - 20, y + 70);
  }

  /* Line styles: solid, dot, dash, chain-dash, chain-dot, dash-mid,
   * dot-long and dash-long. */
  messag("lintyp(n)", 200, 1300);
  for (int n = 0; n < 8; ++n) {
    const int y = 1420 + n * 80;
    lintyp(n);
    line(500, y, 2700, y);
    solid();
    snprintf(number, sizeof number, "%d", n);
    messag(number, 300, y - 18);
  }
  velfin();
  return 0;
}
