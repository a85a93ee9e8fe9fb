#include "platform/text/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "platform/detail/ascii.h"

namespace velmor::win::text {
namespace {

// Where the fonts-wine package keeps its Windows-named fonts (Tahoma among
// them); fontconfig's default configuration does not scan it.
constexpr const char* kExtraFontDir = "/usr/share/wine/fonts";

// How many of fontconfig's sorted candidates are worth trying to open.
constexpr int kMaxCandidates = 24;

struct Alias {
  const char* windows_name;
  std::vector<const char*> families;
};

const std::vector<Alias>& aliases() {
  static const std::vector<Alias> table = {
      {"arial", {"Liberation Sans", "Arimo", "Nimbus Sans"}},
      {"arial narrow", {"Liberation Sans Narrow", "Nimbus Sans Narrow"}},
      {"times", {"Liberation Serif", "Tinos", "Nimbus Roman"}},
      {"times new roman", {"Liberation Serif", "Tinos", "Nimbus Roman"}},
      {"courier", {"Liberation Mono", "Cousine", "Nimbus Mono PS"}},
      {"courier new", {"Liberation Mono", "Cousine", "Nimbus Mono PS"}},
      {"cambria", {"Caladea"}},
      {"calibri", {"Carlito"}},
  };
  return table;
}

std::string_view trimmed(std::string_view s) { return detail::ascii_trimmed(s); }

std::string lowercase_trimmed(std::string_view s) { return detail::ascii_lowered(detail::ascii_trimmed(s)); }

// The layer's own fontconfig configuration (the system one plus the extra
// folder) and the answers it gave, made on first use. The configuration is
// released at exit, when fontconfig would otherwise leave some of its
// allocations unreachable; a query after that finds nothing.
struct Matcher {
  std::mutex lock;
  FcConfig* config = nullptr;
  std::map<std::tuple<std::string, int, bool>, std::vector<FaceLocation>> answers;
};

Matcher& matcher() {
  static Matcher* m = [] {
    // What may fail for want of memory comes before the configuration, so
    // that a failure leaves nothing behind (the next lookup tries again).
    auto made = std::make_unique<Matcher>();
    std::error_code ec;
    const bool extra_fonts = std::filesystem::is_directory(kExtraFontDir, ec);
    made->config = FcInitLoadConfigAndFonts();
    if (made->config && extra_fonts)
      FcConfigAppFontAddDir(made->config, reinterpret_cast<const FcChar8*>(kExtraFontDir));
    std::atexit([] {
      std::lock_guard<std::mutex> guard(matcher().lock);
      if (matcher().config) FcConfigDestroy(matcher().config);
      matcher().config = nullptr;
    });
    return made.release();
  }();
  return *m;
}

// fontconfig objects are freed however the query ends, a failed
// allocation of ours included.
struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetFree {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetFree>;

PatternPtr make_pattern(const FaceRequest& request) {
  const std::vector<std::string> families = candidate_families(request.name);
  PatternPtr owner(FcPatternCreate());
  FcPattern* pattern = owner.get();
  if (!pattern) return owner;
  for (const std::string& family : families)
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(request.weight));
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  return owner;
}

std::vector<FaceLocation> query(FcConfig* config, const FaceRequest& request) {
  std::vector<FaceLocation> found;
  if (!config) return found;
  const PatternPtr pattern = make_pattern(request);
  if (!pattern) return found;
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const FontSetPtr set(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
  if (set) {
    for (int i = 0; i < set->nfont && static_cast<int>(found.size()) < kMaxCandidates; ++i) {
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file) continue;
      FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
      found.push_back({reinterpret_cast<const char*>(file), index});
    }
  }
  return found;
}

}  // namespace

std::vector<std::string> candidate_families(std::string_view face_name) {
  std::vector<std::string> families;
  const std::string key = lowercase_trimmed(face_name);
  for (const Alias& alias : aliases())
    if (key == alias.windows_name) families.assign(alias.families.begin(), alias.families.end());
  if (!key.empty()) families.emplace_back(trimmed(face_name));
  return families;
}

std::vector<FaceLocation> find_faces(const FaceRequest& request) {
  Matcher& m = matcher();
  std::tuple<std::string, int, bool> key{lowercase_trimmed(request.name), request.weight, request.italic};
  std::lock_guard<std::mutex> guard(m.lock);
  auto it = m.answers.find(key);
  if (it != m.answers.end()) return it->second;
  auto found = query(m.config, request);
  if (m.config) m.answers.emplace(std::move(key), found);
  return found;
}

}  // namespace velmor::win::text
