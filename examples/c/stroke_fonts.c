/* Texts in both stroke fonts and every character coding. The default font
 * (velalf, loaded by velini) has the ASCII characters and the German
 * letters; the complex font (complx) has the accented letters of Latin-1,
 * Latin-2 and Latin-3 too, and both have Greek and Cyrillic alphabets.
 * chacod says how the bytes of a text are to be read: each sample below is
 * written as the bytes of its coding. For texts typed in a UTF-8 source
 * file, as in the last row, use chacod("utf8"); it reaches the Latin-1,
 * Greek and Cyrillic letters of the stroke fonts (the Latin-2 and Latin-3
 * letters are drawn from texts in iso2 and iso3). A letter that a font
 * lacks is left blank. */
#include <velmor.h>

struct Sample {
  const char* coding;
  const char* text;
};

static const struct Sample kSamples[] = {
    {"stan", "Gr\x84\x85" "e aus K\x83ln, \x7F" "rger, \x80l"},  /* the library's own code page */
    {"iso1", "D\xE9j\xE0 vu, se\xF1or M\xFCller, gar\xE7on"},
    {"iso2", "P\xF8\xEDli\xB9 \xBElu\xBBou\xE8k\xFD k\xF9\xF2, \xA3\xF3" "d\xBC"},
    {"iso3", "\xD8is revido, \xE6u \xFEi \xF8ojas?"},
    {"iso5", "\xBF\xE0\xD8\xD2\xD5\xE2, \xDC\xD8\xE0"},
    {"koi8", "\xF0\xD2\xC9\xD7\xC5\xD4, \xCD\xC9\xD2"},
    {"iso7", "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1"},
    {"utf8", "Grüße, Привет, Καλημέρα"},
};
enum { kSampleCount = sizeof kSamples / sizeof kSamples[0] };

static void column(const char* heading, int x) {
  chacod("stan");
  messag(heading, x, 150);
  for (int i = 0; i < kSampleCount; ++i) {
    const int y = 330 + i * 210;
    chacod("stan");
    messag(kSamples[i].coding, x, y);
    chacod(kSamples[i].coding);
    messag(kSamples[i].text, x + 230, y);
  }
}

int main(void) {
  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  height(40);
  column("velalf (the default)", 100);
  complx();
  column("complx", 1500);
  velfin();
  return 0;
}
