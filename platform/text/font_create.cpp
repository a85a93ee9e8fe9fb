// Font creation and metrics: CreateFontIndirectA, GetTextMetricsA and the
// font objects' lifetime.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

#include "common/convert.h"
#include "platform/detail/fail_safe.h"
#include "platform/text/font_match.h"
#include "platform/text/font_object.h"

namespace velmor::win {
using detail::fail_safe;

namespace {

using detail::FontObject;

// Cell height of a font created with lfHeight 0.
constexpr int kDefaultCellHeight = 16;
// Largest pixel height or width a font is made at; larger requests are
// clamped so that a glyph never needs a giant bitmap.
constexpr int kMaxPixelSize = 1024;

constexpr int kMinBoldWeight = 600;
// Bit 0x01 is set for variable pitch, the reverse of what its Windows name TMPF_FIXED_PITCH
// suggests.
constexpr BYTE kPitchVariable = 0x01, kPitchVector = 0x02, kPitchTrueType = 0x04;

// Zero picks the default. Otherwise the sign survives the clamp, so -5000 becomes -1024 and 5000
// becomes 1024, and compute_win_metrics still sees which kind of height was asked for.
int clamp_height(LONG lf_height) {
  if (lf_height == 0) return kDefaultCellHeight;
  std::int64_t h = std::clamp<std::int64_t>(lf_height, -kMaxPixelSize, kMaxPixelSize);
  return static_cast<int>(h);
}

// Zero and negative weights count as normal, and the cap keeps the result within the 1..1000 that
// FaceRequest expects.
int requested_weight(LONG lf_weight) {
  return lf_weight <= 0 ? FW_NORMAL : static_cast<int>(std::min<LONG>(lf_weight, 1000));
}

// The remainder takes the sign of its operand, so 3600 is added and the remainder taken again:
// -900 becomes 2700 and 3600 becomes 0, within the 0..3599 that FontObject states.
int normalised_escapement(LONG e) { return ((e % 3600) + 3600) % 3600; }

// A name that fills the whole array has no terminator, so the search for one stops at LF_FACESIZE.
std::string face_name(const LOGFONTA& lf) {
  return std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
}

// Candidates come best first; one that open_face cannot load as a scalable font is passed over for
// the next.
text::SharedFacePtr open_best_face(const text::FaceRequest& request) {
  for (const text::FaceLocation& location : text::find_faces(request))
    if (auto face = text::open_face(location.path, location.index)) return face;
  return nullptr;
}

// The horizontal size: the em height, or the one that makes the average
// character width the requested lfWidth.
int x_ppem_for(const text::SharedFace& face, int ppem, LONG lf_width) {
  if (lf_width == 0 || face.facts.avg_char_width <= 0) return ppem;
  // Widened to 64 bits before the negation, because the lowest LONG has no positive counterpart in
  // 32 bits.
  std::int64_t width = std::clamp<std::int64_t>(lf_width < 0 ? -static_cast<std::int64_t>(lf_width) : lf_width,
                                                1, kMaxPixelSize);
  // With an average width of 1024 units in an em of 2048, ppem 20 gives a natural width of 10
  // pixels; a requested width of 15 then yields 20 * 15 / 10 = 30.
  double natural = static_cast<double>(face.facts.avg_char_width) * ppem / face.tables.units_per_em;
  return std::clamp(nintqq(ppem * static_cast<double>(width) / natural), 1, kMaxPixelSize);
}

// Reads the font's face, request, metrics and rendition, so these must be filled in first. Widths
// scale with x_ppem, which differs from y_ppem when lfWidth stretches the font.
TEXTMETRICA text_metrics_of(const FontObject& f, int weight) {
  const text::FaceFacts& facts = f.face->facts;
  const text::WinMetrics& m = f.metrics;
  const int upem = f.face->tables.units_per_em;
  const int x_ppem = f.rendition.x_ppem;
  const int bold_extra = f.rendition.embolden ? 1 : 0;
  TEXTMETRICA tm{};
  tm.tmHeight = m.height;
  tm.tmAscent = m.ascent;
  tm.tmDescent = m.descent;
  tm.tmInternalLeading = m.internal_leading;
  tm.tmExternalLeading = m.external_leading;
  tm.tmAveCharWidth = facts.avg_char_width > 0 ? text::scale_units(facts.avg_char_width, x_ppem, upem)
                                                : (x_ppem + 1) / 2;
  tm.tmMaxCharWidth = text::scale_units(facts.max_advance, x_ppem, upem) + bold_extra;
  // An emboldened face reports the requested weight, any other its own: a request for 300 met by a
  // 400 face reads 400.
  tm.tmWeight = f.rendition.embolden ? weight : facts.weight;
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = static_cast<BYTE>(facts.first_char);
  tm.tmLastChar = static_cast<BYTE>(std::max(facts.last_char, facts.first_char));
  tm.tmDefaultChar = static_cast<BYTE>(facts.first_char > 0 ? facts.first_char - 1 : 0);
  tm.tmBreakChar = ' ';
  tm.tmItalic = (facts.italic || f.rendition.oblique) ? 255 : 0;
  tm.tmUnderlined = f.request.lfUnderline ? 255 : 0;
  tm.tmStruckOut = f.request.lfStrikeOut ? 255 : 0;
  tm.tmPitchAndFamily = static_cast<BYTE>(facts.family_class | kPitchVector |
                                          (facts.fixed_pitch ? 0 : kPitchVariable) |
                                          (facts.truetype_outlines ? kPitchTrueType : 0));
  tm.tmCharSet = f.request.lfCharSet;
  return tm;
}

// The result is owned by the caller through a raw pointer: CreateFontIndirectA passes it on to a
// handle, while stock_system_font keeps it for good.
FontObject* make_font(const LOGFONTA& lf) {
  const int weight = requested_weight(lf.lfWeight);
  const bool italic = lf.lfItalic != 0;
  text::SharedFacePtr face = open_best_face({face_name(lf), weight, italic});
  if (!face) return nullptr;

  auto font = std::make_unique<FontObject>();
  font->request = lf;
  // Only the stored copy is cut to 31 characters; the face was already looked up by the full name.
  font->request.lfFaceName[LF_FACESIZE - 1] = '\0';
  font->face = face;
  font->metrics = text::compute_win_metrics(face->tables, clamp_height(lf.lfHeight));
  font->rendition.y_ppem = std::min(font->metrics.ppem, kMaxPixelSize);
  font->rendition.x_ppem = x_ppem_for(*face, font->rendition.y_ppem, lf.lfWidth);
  // Bold is synthesised only across the threshold: a request for 700 emboldens a 400 face but
  // leaves a 600 face as it is.
  font->rendition.embolden = weight >= kMinBoldWeight && face->facts.weight < kMinBoldWeight;
  font->rendition.oblique = italic && !face->facts.italic;
  font->escapement = normalised_escapement(lf.lfEscapement);
  font->text_metrics = text_metrics_of(*font, weight);
  return font.release();
}

}  // namespace

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  return fail_safe<HFONT>(nullptr, [&]() -> HFONT {
    if (!font) return nullptr;
    std::unique_ptr<FontObject> object(make_font(*font));
    if (!object) return nullptr;
    return static_cast<HFONT>(detail::handle_adopt(detail::Kind::Font, std::move(object)));
  });
}

// Copies what make_font worked out at creation, so no FreeType state is touched and the face's
// lock is not needed. On failure the caller's structure is left unwritten.
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    auto* context = detail::lookup<detail::DcObject>(dc, detail::Kind::Dc);
    if (!context || !metrics) return FALSE;
    const FontObject* font = text::font_of(*context);
    if (!font) return FALSE;
    *metrics = font->text_metrics;
    return TRUE;
  });
}

}  // namespace velmor::win

namespace velmor::win::detail {

// The stock object stays referenced by a static pointer in stock_system_font, so deleting it here
// would leave that pointer dangling.
void destroy_font(FontObject* font) {
  if (font && !font->stock) delete font;
}

// The lock covers both making the object and issuing its handle, so threads share one object. If
// no face opens, the pointer stays null and the next call tries again.
HFONT stock_system_font() {
  static std::mutex lock;
  static FontObject* object = nullptr;
  static HFONT handle = nullptr;
  std::lock_guard<std::mutex> guard(lock);
  if (!object) {
    // A bold proportional sans serif with a 16-pixel cell, like the
    // system font of a Windows screen.
    LOGFONTA lf{};
    lf.lfHeight = 16;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "Arial");
    object = make_font(lf);
    if (!object) return nullptr;
    // Marked before a handle exists, so that releasing the handle can never free the object.
    object->stock = true;
  }
  // The handle is issued again if a DeleteObject released it.
  if (handle_get(handle, Kind::Font) != object)
    handle = static_cast<HFONT>(handle_create(Kind::Font, object));
  return handle;
}

}  // namespace velmor::win::detail

namespace velmor::win::text {

const detail::FontObject* font_object(HFONT font) {
  return detail::lookup<detail::FontObject>(font, detail::Kind::Font);
}

const detail::FontObject* font_of(const detail::DcObject& dc) {
  if (const detail::FontObject* font = font_object(dc.font)) return font;
  return font_object(detail::stock_system_font());
}

}  // namespace velmor::win::text
