// The description of a font handle's face, sizes and styles.
#include "platform/text/font_description.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "platform/text/font_object.h"

namespace velmor::win::text {

// Copies the font's fixed properties into a plain structure, which is left unwritten on failure.
// Only the FreeType face and its symbol flag need the face's lock; the rest does not change after
// creation.
bool describe_font(HFONT font, FontDescription* out) {
  const detail::FontObject* f = font_object(font);
  if (f == nullptr || f->face == nullptr || out == nullptr) return false;
  out->path = f->face->facts.path.c_str();
  {
    std::lock_guard<std::mutex> lock(f->face->lock);
    // FreeType keeps a named instance's number in the upper bits of face_index; the low 16 select
    // the face.
    out->index =
        f->face->face != nullptr ? static_cast<int>(f->face->face->face_index & 0xFFFF) : 0;
    out->symbol_cmap = f->face->symbol_cmap;
  }
  out->x_ppem = f->rendition.x_ppem;
  out->y_ppem = f->rendition.y_ppem;
  out->embolden = f->rendition.embolden;
  out->oblique = f->rendition.oblique;
  out->escapement = f->escapement;
  out->ascent = f->text_metrics.tmAscent;
  out->charset = f->request.lfCharSet;
  return true;
}

}  // namespace velmor::win::text
