// GetTextExtentPoint32A/W: the width of a string as the sum of its
// characters' whole-pixel advances, and the cell height, whatever the
// font's escapement; FALSE when a character cannot be measured.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/detail/fail_safe.h"
#include "platform/text/codepage.h"
#include "platform/text/font_object.h"
#include "platform/text/text_scratch.h"

namespace velmor::win {
using detail::fail_safe;

namespace {

// Shared body of the two entry points, which differ only in the decoder they pass. The decoder
// fills a list of characters, measure_run turns it into advances, and their sum becomes the width.
// The size is written only once all characters have been measured.
template <typename Decode>
BOOL text_extent(HDC dc, const void* text, int count, SIZE* size, Decode decode) {
  return fail_safe<BOOL>(FALSE, [&]() -> BOOL {
    auto* context = detail::lookup<detail::DcObject>(dc, detail::Kind::Dc);
    // Null text is accepted only with a zero count.
    if (!context || !size || count < 0 || (count > 0 && !text)) return FALSE;
    const detail::FontObject* font = text::font_of(*context);
    if (!font) return FALSE;

    text::TextScratch own;
    text::TextScratch* scratch = text::thread_text_scratch();
    // The local buffers stand in when the thread has none to lend.
    if (scratch == nullptr) scratch = &own;
    std::vector<char32_t>& chars = scratch->chars;
    std::vector<int>& advances = scratch->advances;
    decode(*font, chars);
    // Sized by the decoded characters, not by count, since measure_run writes one advance for
    // each.
    advances.resize(chars.size());
    if (!text::measure_run(*font->face, font->rendition, chars.data(), chars.size(), advances.data()))
      return FALSE;
    // Summed in 64 bits and then capped: 2097152 advances of 1024 make 2147483648, one more than a
    // 32-bit LONG holds.
    std::int64_t width = 0;
    for (int a : advances) width += a;
    size->cx = static_cast<LONG>(std::min<std::int64_t>(width, std::numeric_limits<LONG>::max()));
    size->cy = font->text_metrics.tmHeight;
    return TRUE;
  });
}

}  // namespace

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size) {
  return text_extent(dc, text, count, size, [&](const detail::FontObject& font, std::vector<char32_t>& out) {
    text::decode_bytes(text, count, font.request.lfCharSet, out);
  });
}

BOOL GetTextExtentPoint32W(HDC dc, const WCHAR* text, int count, SIZE* size) {
  return text_extent(dc, text, count, size, [&](const detail::FontObject&, std::vector<char32_t>& out) {
    text::decode_units(text, count, out);
  });
}

}  // namespace velmor::win
