// Character code to glyph code under the coding in force.
#include "lib/core/state.h"
#include "lib/text/code_tables.h"
#include "lib/text/vector_font.h"

namespace {

enum Coding { kStan = 0, kIso1, kIso2, kIso3, kIso5, kKoi8, kUtf8, kIso7 };

constexpr std::int32_t kBlankCode = 32;

std::int32_t or_blank(std::int32_t glyph) { return glyph > 0 ? glyph : kBlankCode; }

// The 8-bit Cyrillic and Greek codings switch the alphabet for the upper
// half; below it there is nothing to draw.
std::int32_t switched(GlyphCode g, std::int32_t* alphabet) {
  *alphabet = g.alphabet;
  return or_blank(g.code);
}

}  // namespace

std::int32_t qqgcod(VelState* s, std::int32_t code, std::int32_t* alphabet) {
  const std::int32_t c = code < kBlankCode ? kBlankCode : code;
  const std::int32_t coding = s->text.chacod;
  if (c <= 126 || coding == kStan) return c;
  switch (coding) {
    case kIso1: return or_blank(c <= 255 ? iso1_glyph(c) : 0);
    case kIso2: return or_blank(c <= 255 ? iso2_glyph(c) : 0);
    case kIso3: return or_blank(c <= 255 ? iso3_glyph(c) : 0);
    case kIso5: return switched(iso5_glyph(c), alphabet);
    case kKoi8: return switched(koi8_glyph(c), alphabet);
    case kIso7: return switched(iso7_glyph(c), alphabet);
    case kUtf8:
      if (c <= 255) return or_blank(iso1_glyph(c));
      return switched(unicode_glyph(c), alphabet);
    default: return c;
  }
}
