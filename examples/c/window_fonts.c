/* Window fonts: winfnt draws the texts after it in a TrueType face of the
 * system, found by its name (a missing face is replaced by one of the same
 * kind); velalf or complx go back to the stroke fonts. For texts typed in a
 * UTF-8 source file, as here, call chacod("utf8") first. */
#include <velmor.h>

static const char* const kFaces[] = {"Arial",   "Times New Roman", "Courier New",
                                     "Tahoma",  "Cambria",         "Arial Narrow",
                                     "Liberation Serif"};
enum { kFaceCount = sizeof kFaces / sizeof kFaces[0] };

int main(void) {
  metafl("xwin");
  scrmod("reverse");
  window(50, 50, 800, 600);
  velini();
  chacod("utf8");
  height(50);
  for (int i = 0; i < kFaceCount; ++i) {
    const int y = 200 + i * 230;
    winfnt(kFaces[i]);
    messag(kFaces[i], 150, y);
    messag("Grüße, Příliš žluťoučký kůň", 1250, y);
  }
  velalf();
  height(36);
  messag("velalf(): back to the stroke font", 150, 1900);
  velfin();
  return 0;
}
