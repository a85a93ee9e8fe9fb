// Font files opened through FreeType, once per file for the whole process,
// and what is cached per face: sized instances, hinted advances and rendered
// glyphs. A face is shared by every font object made from it; its FreeType
// state is used under the face's own lock, so any thread may use any face.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/win_metrics.h"

struct FT_FaceRec_;
struct FT_SizeRec_;

namespace velmor::win::text {

// How a font draws a face: its pixel size and the styles it synthesises
// because the face lacks them.
struct Rendition {
  int x_ppem = 0;
  int y_ppem = 0;
  bool embolden = false;
  bool oblique = false;
  auto operator<=>(const Rendition&) const = default;
};

// A rendered glyph: coverage 0..255, row by row. (left, top) is the offset
// of its first column and row from the pen position, in screen pixels
// (y down).
struct GlyphImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

using GlyphImagePtr = std::shared_ptr<const GlyphImage>;

// What the layer needs to know of a face beyond its vertical metrics.
struct FaceFacts {
  std::string path;
  std::string family;
  std::string style;
  int weight = 400;  // OS/2 usWeightClass
  bool italic = false;
  bool fixed_pitch = false;
  bool truetype_outlines = false;
  int family_class = 0;  // FF_* family bits for tmPitchAndFamily
  int avg_char_width = 0;  // font units
  int max_advance = 0;  // font units
  int first_char = 32;
  int last_char = 255;
};

struct SharedFace {
  FaceFacts facts;
  FaceTables tables;

  // Below: FreeType state and caches, used only under `lock`.
  std::mutex lock;
  FT_FaceRec_* face = nullptr;
  bool symbol_cmap = false;
  struct Sized {
    FT_SizeRec_* size = nullptr;
    std::vector<std::int32_t> advances;  // per glyph, -1 until measured
  };
  std::map<std::pair<int, int>, Sized> sizes;
  std::unordered_map<std::uint64_t, GlyphImagePtr> glyphs;
  std::size_t glyph_bytes = 0;
};

using SharedFacePtr = std::shared_ptr<SharedFace>;

// The face of a file, opened on first use; null when FreeType cannot load it
// as a scalable font. Throws std::bad_alloc when memory runs out.
SharedFacePtr open_face(const std::string& path, int index);

// One glyph of a text run: its image and its advance in whole pixels.
struct RunGlyph {
  GlyphImagePtr image;
  int advance = 0;
};

// Advances of the characters in whole pixels; missing characters measure as
// the face's missing glyph. False when FreeType failed for a character (it
// then measures 0).
bool measure_run(SharedFace& face, const Rendition& r, const char32_t* chars, std::size_t count,
                 int* advances);

// Advances and images of the characters, drawn at `escapement` tenths of a
// degree counter-clockwise. False when FreeType failed for a character,
// which then shows nothing.
bool render_run(SharedFace& face, const Rendition& r, int escapement, const char32_t* chars,
                std::size_t count, std::vector<RunGlyph>& out);

}  // namespace velmor::win::text
