/*
 * Holds up to 64 measured tables in one process-wide array that is searched from the front. A
 * caller asks cached_widths first and, after a miss, measures the font and hands the result to
 * keep_widths. Both hold the lock for the whole call and copy the table, so no pointer into the
 * array gets out.
 */
#include "lib/text/width_cache.h"

#include <cstring>
#include <mutex>

#include "lib/text/text_state.h"

namespace win = velmor::win;

namespace {

struct MeasuredFont {
  win::LOGFONTA font;
  std::int32_t coding;
  std::int16_t widths[kWinCharWidths];
};

// Room for the fonts of many plots; past it the oldest table makes room.
constexpr int kMaxFonts = 64;

struct Cache {
  std::mutex lock;
  MeasuredFont fonts[kMaxFonts];
  int count = 0;
  int next = 0;  // the entry replaced next once all are used
};

Cache& cache() {
  static Cache c;
  return c;
}

// strncmp stops at the terminator, so bytes behind the end of a face name cannot make equal
// requests differ.
bool same_font(const win::LOGFONTA& a, const win::LOGFONTA& b) {
  return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth &&
         a.lfEscapement == b.lfEscapement && a.lfOrientation == b.lfOrientation &&
         a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
         a.lfCharSet == b.lfCharSet && a.lfOutPrecision == b.lfOutPrecision &&
         a.lfClipPrecision == b.lfClipPrecision && a.lfQuality == b.lfQuality &&
         a.lfPitchAndFamily == b.lfPitchAndFamily &&
         std::strncmp(a.lfFaceName, b.lfFaceName, win::LF_FACESIZE) == 0;
}

// Call with the lock held, and use the result only while it is held: keep_widths may overwrite the
// entry afterwards.
MeasuredFont* find(Cache& c, const win::LOGFONTA& font, std::int32_t coding) {
  for (int i = 0; i < c.count; ++i)
    if (c.fonts[i].coding == coding && same_font(c.fonts[i].font, font)) return &c.fonts[i];
  return nullptr;
}

}  // namespace

bool cached_widths(const win::LOGFONTA& font, std::int32_t coding, std::int16_t* widths) {
  Cache& c = cache();
  std::lock_guard<std::mutex> guard(c.lock);
  const MeasuredFont* m = find(c, font, coding);
  if (m == nullptr) return false;
  std::memcpy(widths, m->widths, sizeof m->widths);
  return true;
}

void keep_widths(const win::LOGFONTA& font, std::int32_t coding, const std::int16_t* widths) {
  Cache& c = cache();
  std::lock_guard<std::mutex> guard(c.lock);
  // The lock is free between a miss and this call, so another thread may have stored the same font
  // meanwhile; a second entry would waste a slot.
  if (find(c, font, coding) != nullptr) return;
  MeasuredFont* m = nullptr;
  if (c.count < kMaxFonts) {
    m = &c.fonts[c.count++];
  } else {
    m = &c.fonts[c.next];
    // Moves only once the array is full, so entry 0, the oldest, goes first and entry 63 is
    // followed by 0 again.
    c.next = (c.next + 1) % kMaxFonts;
  }
  m->font = font;
  m->coding = coding;
  std::memcpy(m->widths, widths, sizeof m->widths);
}
