// Characters of window fonts on a vector page: the same TrueType face as on
// the screen, embedded by cairo, each glyph placed at its baseline point.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <new>

#include "lib/file/vector_page.h"
#include "lib/file/vector_page_internal.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kObliqueShear = 0.2;  // the slant of a synthesised italic

cairo_font_face_t* face_of(VectorPage* page, const VectorGlyph& g) {
  if (g.path == nullptr) return nullptr;
  for (const VectorFace& f : page->faces)
    if (f.index == g.index && f.path == g.path) return f.face;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return nullptr;
  const bool described =
      FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(g.path)) &&
      FcPatternAddInteger(pattern, FC_INDEX, g.index);
  cairo_font_face_t* face = described ? cairo_ft_font_face_create_for_pattern(pattern) : nullptr;
  FcPatternDestroy(pattern);
  if (face == nullptr) return nullptr;
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    return nullptr;
  }
  try {
    page->faces.push_back(VectorFace{g.path, g.index, face});
  } catch (const std::bad_alloc&) {
    cairo_font_face_destroy(face);
    return nullptr;
  }
  return face;
}

// False when the face cannot be had (cairo has failed).
bool glyph_index(cairo_scaled_font_t* font, char32_t c, bool symbol_cmap, unsigned long* g) {
  if (cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return false;
  FT_Face face = cairo_ft_scaled_font_lock_face(font);
  if (face == nullptr) return false;
  *g = FT_Get_Char_Index(face, c);
  if (*g == 0 && symbol_cmap && c < 0x100) *g = FT_Get_Char_Index(face, 0xF000 + c);
  cairo_ft_scaled_font_unlock_face(font);
  return true;
}

}  // namespace

void vector_release_fonts(VectorPage* page) {
  for (VectorFace& f : page->faces) cairo_font_face_destroy(f.face);
  page->faces.clear();
}

bool vector_glyph(VectorPage* page, const VectorGlyph& g, double x, double y, char32_t c) {
  // A page that failed before loses everything after it, and says so when
  // it is closed.
  if (!std::isfinite(x) || !std::isfinite(y) || cairo_status(page->cr) != CAIRO_STATUS_SUCCESS)
    return true;
  cairo_font_face_t* face = face_of(page, g);
  if (face == nullptr) return false;
  vector_stroke(page);
  cairo_t* cr = page->cr;
  cairo_save(cr);
  cairo_set_font_face(cr, face);
  cairo_matrix_t m;
  cairo_matrix_init(&m, g.x_em, 0.0, g.oblique ? -kObliqueShear * g.y_em : 0.0, g.y_em, 0.0, 0.0);
  cairo_set_font_matrix(cr, &m);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -g.degrees * kPi / 180.0);
  cairo_glyph_t glyph{0, 0.0, 0.0};
  if (!glyph_index(cairo_get_scaled_font(cr), c, g.symbol_cmap, &glyph.index)) {
    cairo_restore(cr);
    return false;
  }
  if (g.embolden) {
    // A face without a bold cut is thickened, as on the screen.
    cairo_glyph_path(cr, &glyph, 1);
    cairo_set_line_width(cr, g.y_em / 40.0);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
  } else {
    cairo_show_glyphs(cr, &glyph, 1);
  }
  cairo_restore(cr);
  return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}
