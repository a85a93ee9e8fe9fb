// The library's own code page (coding STAN) as the Latin-1 bytes that the
// window fonts, created with the ANSI character set, take.
#include "lib/text/stan_code_page.h"
#include "lib/text/text.h"
#include "lib/text/window_font.h"

namespace {

// Codes 127..190 are letters and signs of Latin-1; those above (the other
// ISO 8859 letters of the complex font) have no byte there.
constexpr std::int32_t kLastLatin1 = 190;
static_assert(kStanCodePage[kLastLatin1 - kStanFirst] <= 0xFF);
static_assert(kStanCodePage[kLastLatin1 + 1 - kStanFirst] > 0xFF);

}  // namespace

std::int32_t qqgiso(std::int32_t code, std::int32_t coding, int /*mode*/) {
  if (code < kStanFirst || coding != kCodingStan) return code;
  if (code <= kLastLatin1) return static_cast<std::int32_t>(kStanCodePage[code - kStanFirst]);
  return 32;
}
