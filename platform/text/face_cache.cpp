#include "platform/text/face_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_FONT_FORMATS_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cstring>
#include <new>

#include "common/convert.h"
#include "platform/text/text_paint.h"

namespace velmor::win::text {
namespace {

// Outlines hinted by the font's own instructions (or left as designed when it
// has none), never by an automatic hinter and never from embedded bitmaps:
// that is how the Windows rasteriser treats a TrueType font, and it keeps
// advances and images consistent at every size.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT;

// Caps on what one face keeps; past them the cache starts again.
constexpr std::size_t kMaxSizes = 32;
constexpr std::size_t kMaxGlyphBytes = 32u << 20;

// Shear of a synthesised italic (about 12 degrees), 16.16.
constexpr FT_Fixed kObliqueShear = 0x0366A;
constexpr FT_Pos kEmboldenStrength = 64;  // one pixel, 26.6

struct Library {
  std::mutex lock;
  FT_Library library = nullptr;
  std::map<std::pair<std::string, int>, SharedFacePtr> faces;
};

// The modules the fonts we open need: the TrueType, CFF and Type 1 drivers
// with what they share, and the anti-aliasing renderer. FreeType's set-up
// leaves out a module it has no memory for and still reports success.
constexpr const char* kNeededModules[] = {"truetype", "sfnt",     "cff",     "type1",
                                          "psaux",    "pshinter", "psnames", "smooth"};

// A FreeType instance with every needed module and the full TrueType
// interpreter (hinting in both directions, as the Windows rasteriser does),
// or null for want of memory.
FT_Library make_library() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  for (const char* name : kNeededModules) {
    if (FT_Get_Module(library, name) == nullptr) {
      FT_Done_FreeType(library);
      return nullptr;
    }
  }
  FT_UInt version = TT_INTERPRETER_VERSION_35;
  FT_Property_Set(library, "truetype", "interpreter-version", &version);
  return library;
}

// The process-wide cache; its FreeType instance is made on first use, and
// again on a later use when that failed.
Library& library() {
  static Library* lib = new Library;
  return *lib;
}

std::vector<std::uint8_t> load_table(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return {};
  std::vector<std::uint8_t> data(length);
  if (FT_Load_Sfnt_Table(face, tag, 0, data.data(), &length) != 0) return {};
  return data;
}

FaceTables read_tables(FT_Face face) {
  FaceTables t;
  t.units_per_em = face->units_per_EM;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  if (os2 && os2->version != 0xFFFF) {
    t.win_ascent = os2->usWinAscent;
    t.win_descent = os2->usWinDescent;
  }
  if (hhea) {
    t.hhea_ascender = hhea->Ascender;
    t.hhea_descender = hhea->Descender;
    t.hhea_line_gap = hhea->Line_Gap;
  } else {
    t.hhea_ascender = face->ascender;
    t.hhea_descender = face->descender;
    t.hhea_line_gap = std::max(0, face->height - (face->ascender - face->descender));
  }
  std::vector<std::uint8_t> vdmx = load_table(face, TTAG_VDMX);
  t.vdmx = parse_vdmx(vdmx.data(), vdmx.size());
  return t;
}

// FF_ROMAN, FF_SWISS or FF_MODERN from the pitch and the PANOSE serif style.
int family_class(FT_Face face, const TT_OS2* os2) {
  constexpr int kRoman = 0x10, kSwiss = 0x20, kModern = 0x30;
  if (FT_IS_FIXED_WIDTH(face)) return kModern;
  if (!os2 || os2->panose[0] != 2) return 0;
  int serif = os2->panose[1];
  if (serif >= 11 && serif <= 13) return kSwiss;
  if (serif >= 2 && serif <= 10) return kRoman;
  return 0;
}

FaceFacts read_facts(FT_Face face, const std::string& path) {
  FaceFacts f;
  f.path = path;
  f.family = face->family_name ? face->family_name : "";
  f.style = face->style_name ? face->style_name : "";
  f.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  f.weight = (face->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400;
  f.fixed_pitch = FT_IS_FIXED_WIDTH(face);
  const char* format = FT_Get_Font_Format(face);
  f.truetype_outlines = format && std::strcmp(format, "TrueType") == 0;
  f.max_advance = face->max_advance_width;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF) {
    if (os2->usWeightClass >= 1 && os2->usWeightClass <= 1000) f.weight = os2->usWeightClass;
    f.avg_char_width = os2->xAvgCharWidth;
    f.first_char = std::min<int>(os2->usFirstCharIndex, 255);
    f.last_char = std::min<int>(os2->usLastCharIndex, 255);
  }
  f.family_class = family_class(face, os2);
  return f;
}

struct FaceFree {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// Null when the file holds no scalable face; a failure for want of memory
// throws, so that the font is not made of another face in its place.
SharedFacePtr load_face(FT_Library lib, const std::string& path, int index) {
  FT_Face loaded = nullptr;
  if (!lib) return nullptr;
  const FT_Error error = FT_New_Face(lib, path.c_str(), index, &loaded);
  if (error == FT_Err_Out_Of_Memory) throw std::bad_alloc();
  if (error != 0) return nullptr;
  // Freed again when what follows runs out of memory.
  std::unique_ptr<FT_FaceRec_, FaceFree> owner(loaded);
  FT_Face face = loaded;
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;
  auto shared = std::make_shared<SharedFace>();
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 &&
      FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0)
    shared->symbol_cmap = true;
  shared->tables = read_tables(face);
  shared->facts = read_facts(face, path);
  shared->face = owner.release();
  return shared;
}

// --------------------------------------------------------- under the face lock

FT_UInt glyph_index(SharedFace& f, char32_t c) {
  FT_UInt g = FT_Get_Char_Index(f.face, c);
  // Symbol fonts put their characters at U+F000 + byte.
  if (g == 0 && f.symbol_cmap && c < 0x100) g = FT_Get_Char_Index(f.face, 0xF000 + c);
  return g;
}

void drop_sizes(SharedFace& f) {
  for (auto& [key, sized] : f.sizes) FT_Done_Size(sized.size);
  f.sizes.clear();
}

struct SizeFree {
  void operator()(FT_Size size) const { FT_Done_Size(size); }
};

// The sized instance of the rendition, made current on the face; null when
// FreeType cannot make it (for want of memory).
SharedFace::Sized* activate(SharedFace& f, const Rendition& r) {
  auto key = std::make_pair(r.x_ppem, r.y_ppem);
  auto it = f.sizes.find(key);
  if (it != f.sizes.end()) return FT_Activate_Size(it->second.size) == 0 ? &it->second : nullptr;
  if (f.sizes.size() >= kMaxSizes) drop_sizes(f);
  FT_Size made = nullptr;
  if (FT_New_Size(f.face, &made) != 0) return nullptr;
  std::unique_ptr<FT_SizeRec_, SizeFree> size(made);
  if (FT_Activate_Size(made) != 0 ||
      FT_Set_Pixel_Sizes(f.face, static_cast<FT_UInt>(r.x_ppem), static_cast<FT_UInt>(r.y_ppem)) != 0)
    return nullptr;
  SharedFace::Sized sized;
  sized.size = made;
  sized.advances.assign(static_cast<std::size_t>(std::max<FT_Long>(f.face->num_glyphs, 1)), -1);
  it = f.sizes.emplace(key, std::move(sized)).first;
  size.release();
  return &it->second;
}

// The advance in whole pixels, or -1 when the glyph cannot be loaded (that
// is not kept, so a later call tries again).
int hinted_advance(SharedFace& f, SharedFace::Sized& sized, const Rendition& r, FT_UInt glyph) {
  const bool cached = glyph < sized.advances.size();
  int advance = cached ? sized.advances[glyph] : -1;
  if (advance < 0) {
    if (FT_Load_Glyph(f.face, glyph, kLoadFlags) != 0) return -1;
    advance = static_cast<int>(std::max<FT_Pos>((f.face->glyph->advance.x + 63) >> 6, 0));
    if (cached) sized.advances[glyph] = advance;
  }
  return advance + (r.embolden ? 1 : 0);
}

std::uint64_t glyph_key(const Rendition& r, int escapement, FT_UInt glyph) {
  std::uint64_t k = static_cast<std::uint64_t>(r.x_ppem & 0x7FF);
  k = (k << 11) | static_cast<std::uint64_t>(r.y_ppem & 0x7FF);
  k = (k << 12) | static_cast<std::uint64_t>(escapement & 0xFFF);
  k = (k << 2) | (r.embolden ? 2u : 0u) | (r.oblique ? 1u : 0u);
  return (k << 20) | (glyph & 0xFFFFF);
}

// A rotation by `escapement` tenths of a degree counter-clockwise, in the
// font's y-up space, from the same direction the pen advances along (so
// quarter turns are exact here too).
FT_Matrix rotation(int escapement) {
  const Direction d = direction_of(escapement);
  const FT_Fixed c = nintqq(d.cos * 65536.0), s = nintqq(d.sin * 65536.0);
  return FT_Matrix{c, -s, s, c};
}

GlyphImage copy_bitmap(const FT_GlyphSlot slot) {
  const FT_Bitmap& b = slot->bitmap;
  GlyphImage image;
  image.left = slot->bitmap_left;
  image.top = -slot->bitmap_top;
  image.width = static_cast<int>(b.width);
  image.height = static_cast<int>(b.rows);
  image.coverage.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const unsigned char* row = b.pitch >= 0 ? b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch
                                            : b.buffer + static_cast<std::ptrdiff_t>(image.height - 1 - y) * -b.pitch;
    std::uint8_t* out = &image.coverage[static_cast<std::size_t>(y) * image.width];
    for (int x = 0; x < image.width; ++x) {
      if (b.pixel_mode == FT_PIXEL_MODE_MONO)
        out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      else
        out[x] = row[x];
    }
  }
  return image;
}

// False when FreeType cannot load or render the glyph.
bool rasterise(SharedFace& f, const Rendition& r, int escapement, FT_UInt glyph, GlyphImage* out) {
  if (FT_Load_Glyph(f.face, glyph, kLoadFlags) != 0) return false;
  FT_GlyphSlot slot = f.face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return true;  // nothing to draw
  if (r.embolden && FT_Outline_EmboldenXY(&slot->outline, kEmboldenStrength, 0) != 0) return false;
  if (r.oblique) {
    FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
  }
  if (escapement != 0) {
    FT_Matrix turn = rotation(escapement);
    FT_Outline_Transform(&slot->outline, &turn);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  *out = copy_bitmap(slot);
  return true;
}

// The glyph's image; null when it cannot be rendered (nothing is kept, so a
// later call tries again).
GlyphImagePtr cached_image(SharedFace& f, const Rendition& r, int escapement, FT_UInt glyph) {
  std::uint64_t key = glyph_key(r, escapement, glyph);
  auto it = f.glyphs.find(key);
  if (it != f.glyphs.end()) return it->second;
  GlyphImage rendered;
  if (!rasterise(f, r, escapement, glyph, &rendered)) return nullptr;
  auto image = std::make_shared<const GlyphImage>(std::move(rendered));
  if (f.glyph_bytes + image->coverage.size() > kMaxGlyphBytes) {
    f.glyphs.clear();
    f.glyph_bytes = 0;
  }
  f.glyphs.emplace(key, image);
  f.glyph_bytes += image->coverage.size();
  return image;
}

// What a glyph that cannot be rendered shows: nothing.
GlyphImagePtr no_image() {
  static const GlyphImage empty;
  return GlyphImagePtr(GlyphImagePtr(), &empty);
}

}  // namespace

SharedFacePtr open_face(const std::string& path, int index) {
  Library& lib = library();
  std::lock_guard<std::mutex> guard(lib.lock);
  // As for a face, a failure for want of memory throws: no other face may
  // stand in for this one.
  if (lib.library == nullptr) lib.library = make_library();
  if (lib.library == nullptr) throw std::bad_alloc();
  auto key = std::make_pair(path, index);
  auto it = lib.faces.find(key);
  if (it != lib.faces.end()) return it->second;
  // A face that cannot be loaded now (for want of memory, say) is not kept:
  // the next font made from the file tries again.
  SharedFacePtr face = load_face(lib.library, path, index);
  if (face) lib.faces.emplace(std::move(key), face);
  return face;
}

bool measure_run(SharedFace& f, const Rendition& r, const char32_t* chars, std::size_t count,
                 int* advances) {
  std::lock_guard<std::mutex> guard(f.lock);
  SharedFace::Sized* sized = activate(f, r);
  bool all = sized != nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    advances[i] = sized ? hinted_advance(f, *sized, r, glyph_index(f, chars[i])) : 0;
    if (advances[i] < 0) {
      advances[i] = 0;
      all = false;
    }
  }
  return all;
}

bool render_run(SharedFace& f, const Rendition& r, int escapement, const char32_t* chars,
                std::size_t count, std::vector<RunGlyph>& out) {
  out.clear();
  std::lock_guard<std::mutex> guard(f.lock);
  SharedFace::Sized* sized = activate(f, r);
  if (!sized) return false;
  out.reserve(count);
  bool all = true;
  for (std::size_t i = 0; i < count; ++i) {
    FT_UInt glyph = glyph_index(f, chars[i]);
    int advance = hinted_advance(f, *sized, r, glyph);
    GlyphImagePtr image = advance < 0 ? nullptr : cached_image(f, r, escapement, glyph);
    if (!image) {
      all = false;
      image = no_image();
    }
    out.push_back({std::move(image), std::max(advance, 0)});
  }
  return all;
}

}  // namespace velmor::win::text
