// The glyph index of an alphabet made of the library's own tables, worked out
// once per process: those tables are constants, so every record and every
// plot would find the same places and widths again. Threads that plot at
// once share the index under a lock.
#include <array>
#include <cstring>
#include <mutex>

#include "lib/core/state.h"
#include "lib/text/vector_font.h"

namespace {

// What an alphabet's index is computed from.
struct TablesKey {
  const std::int16_t* index;
  std::int32_t index_len;
  const std::int16_t* coords;
  const std::int16_t* coords_y;
  std::int32_t coords_len;
  std::int16_t packed;
  bool operator==(const TablesKey&) const = default;
};

struct IndexedAlphabet {
  TablesKey key;
  std::int32_t record[kIndexedGlyphs];
  double extent[kIndexedGlyphs];
};

// Both fonts have six alphabets, several of them sharing tables; the room
// is more than they need, and an alphabet past it is indexed every time.
constexpr std::size_t kMaxAlphabets = 24;

struct Cache {
  std::mutex lock;
  std::array<IndexedAlphabet, kMaxAlphabets> alphabets;
  std::size_t count = 0;
};

Cache& cache() {
  static Cache c;
  return c;
}

TablesKey key_of(const TextState& t, int a) {
  return TablesKey{t.alph_index[a], t.alph_index_len[a], t.alph_coords[a],
                   t.alph_coords_y[a], t.alph_coords_len[a], t.alph_packed[a]};
}

void copy_index(const IndexedAlphabet& from, TextState& t, int a) {
  std::memcpy(t.alph_record[a], from.record, sizeof from.record);
  std::memcpy(t.alph_extent[a], from.extent, sizeof from.extent);
}

}  // namespace

void index_constant_glyphs(TextState& t, int a) {
  if (a < 1 || a > kAlphabets) return;
  const TablesKey key = key_of(t, a);
  Cache& c = cache();
  std::lock_guard<std::mutex> guard(c.lock);
  for (std::size_t i = 0; i < c.count; ++i) {
    if (c.alphabets[i].key == key) {
      copy_index(c.alphabets[i], t, a);
      return;
    }
  }
  index_glyphs(t, a);
  if (c.count == kMaxAlphabets) return;
  IndexedAlphabet& kept = c.alphabets[c.count++];
  kept.key = key;
  std::memcpy(kept.record, t.alph_record[a], sizeof kept.record);
  std::memcpy(kept.extent, t.alph_extent[a], sizeof kept.extent);
}
