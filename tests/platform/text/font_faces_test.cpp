// Which font file a face name, weight and slant give.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/text/font_match.h"
#include "platform/text/font_object.h"
#include "tests/support/latin1_locale.h"
#include "text_canvas.h"

namespace velmor::win::testing {
namespace {

const detail::FontObject& object_of(HFONT font) {
  const detail::FontObject* object = text::font_object(font);
  EXPECT_NE(object, nullptr);
  static const detail::FontObject none{};
  return object ? *object : none;
}

struct Made {
  HFONT font;
  explicit Made(const LOGFONTA& lf) : font(CreateFontIndirectA(&lf)) {}
  ~Made() { DeleteObject(font); }
  const text::FaceFacts& facts() const { return object_of(font).face->facts; }
};

// A missing font package fails here by name.
TEST(FontFaces, WindowsNamesResolveToCompatibleFamilies) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {
      {"Arial", "Liberation Sans"},       {"Times", "Liberation Serif"},
      {"Times New Roman", "Liberation Serif"}, {"Courier", "Liberation Mono"},
      {"Courier New", "Liberation Mono"}, {"Cambria", "Caladea"},
      {"Tahoma", "Tahoma"},
  };
  for (const auto& c : cases) {
    Made made(logfont(c.name, 16));
    ASSERT_NE(made.font, nullptr) << c.name;
    EXPECT_EQ(made.facts().family, c.family) << c.name;
  }
}

// Blanks and case of face names are the ASCII ones whatever the locale: a
// UTF-8 name keeps every byte, and Windows names still match.
TEST(FontFaces, NamesKeepTheirBytesUnderASingleByteLocale) {
  Latin1LocaleGuard restore;
  VELMOR_SKIP_WITHOUT_LATIN1_LOCALE();
  const struct {
    const char* name;
    const char* first;
  } cases[] = {
      {"  ARIAL\t", "Liberation Sans"},
      {"Times New Roman\r\n", "Liberation Serif"},
      {"Voil\xC3\xA0", "Voil\xC3\xA0"},
      {" \xC3\x80 la carte ", "\xC3\x80 la carte"},
      {"\xC2\xA0" "Arial\xC2\xA0", "\xC2\xA0" "Arial\xC2\xA0"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> families = text::candidate_families(c.name);
    ASSERT_FALSE(families.empty()) << c.name;
    EXPECT_EQ(families.front(), c.first) << c.name;
  }
}

TEST(FontFaces, BoldAndItalicSelectOtherFiles) {
  for (const char* name : {"Arial", "Cambria", "Tahoma"}) {
    SCOPED_TRACE(name);
    Made regular(logfont(name, 16));
    Made bold(logfont(name, 16, 0, FW_BOLD));
    EXPECT_NE(bold.facts().path, regular.facts().path);
    EXPECT_GE(bold.facts().weight, 700);
    EXPECT_FALSE(object_of(bold.font).rendition.embolden);
  }
  for (const char* name : {"Arial", "Cambria"}) {
    SCOPED_TRACE(name);
    Made regular(logfont(name, 16));
    Made italic(logfont(name, 16, 0, 0, 1));
    EXPECT_NE(italic.facts().path, regular.facts().path);
    EXPECT_TRUE(italic.facts().italic);
    EXPECT_FALSE(object_of(italic.font).rendition.oblique);
  }
}

TEST(FontFaces, MissingStylesAreSynthesised) {
  // Tahoma has no italic file: the upright face is slanted, and it reports italic.
  TextCanvas canvas(10, 10);
  ASSERT_TRUE(canvas.use("Tahoma", 16, 0, 0, 1));
  EXPECT_TRUE(object_of(canvas.fonts.back()).rendition.oblique);
  EXPECT_NE(canvas.metrics().tmItalic, 0);

  // Symbol has no bold file: the regular face is thickened, reports the
  // weight asked for, and each character advances one pixel further.
  ASSERT_TRUE(canvas.use("Symbol", 20));
  const int regular = canvas.extent("abc");
  ASSERT_TRUE(canvas.use("Symbol", 20, 0, FW_BOLD));
  EXPECT_TRUE(object_of(canvas.fonts.back()).rendition.embolden);
  EXPECT_EQ(canvas.metrics().tmWeight, FW_BOLD);
  EXPECT_EQ(canvas.extent("abc"), regular + 3);
}

TEST(FontFaces, UnknownOrEmptyNamesGetASubstitute) {
  for (const char* name : {"No Such Face At All", "", "   ", "\xff\xfe"}) {
    Made made(logfont(name, 16));
    EXPECT_NE(made.font, nullptr) << name;
  }
  // A face name filling all 32 bytes without a terminator is read within them.
  LOGFONTA lf = logfont("", 16);
  std::memset(lf.lfFaceName, 'A', LF_FACESIZE);
  Made full(lf);
  EXPECT_NE(full.font, nullptr);
}

TEST(FontFaces, NullRequestFails) { EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr); }

TEST(FontFaces, FacesAreSharedBetweenFonts) {
  Made a(logfont("Arial", 13));
  Made b(logfont("Arial", 40, 900));
  EXPECT_EQ(object_of(a.font).face, object_of(b.font).face);
}

}  // namespace
}  // namespace velmor::win::testing
