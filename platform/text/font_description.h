// What a font handle draws with, for callers that draw the same text by
// other means (a vector file embeds the face and places its outlines): the
// face's file, the pixel sizes, the styles synthesised because the face
// lacks them, the angle and the character cell's ascent.
#pragma once

#include "platform/win.h"

namespace velmor::win::text {

struct FontDescription {
  const char* path = nullptr;  // the face's file, as long as the font lives
  int index = 0;
  int x_ppem = 0;
  int y_ppem = 0;
  bool embolden = false;
  bool oblique = false;
  int escapement = 0;  // tenths of a degree counter-clockwise
  int ascent = 0;      // pixels from the cell's top to the baseline
  BYTE charset = 0;
  bool symbol_cmap = false;  // characters lie at U+F000 + byte
};

// False for a handle that is not a live font. Allocates nothing.
bool describe_font(HFONT font, FontDescription* out);

}  // namespace velmor::win::text
