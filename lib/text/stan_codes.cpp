// The library's own code page (coding STAN) as Latin-1 characters, for the
// window fonts that take ANSI bytes.
#include "lib/text/text.h"
#include "lib/text/window_font.h"

namespace {

constexpr int kFirstStan = 127;
constexpr int kLastStan = 190;

// Latin-1 byte of each STAN code 127..190.
constexpr unsigned char kStanLatin1[kLastStan - kFirstStan + 1] = {
    196, 214, 220, 228, 246, 252, 223,                 // Ä Ö Ü ä ö ü ß
    197, 216, 198, 229, 248, 230,                      // Å Ø Æ å ø æ
    209, 241, 199, 231,                                // Ñ ñ Ç ç
    203, 207, 235, 239,                                // Ë Ï ë ï
    193, 201, 205, 211, 218, 225, 233, 237, 243, 250,  // Á É Í Ó Ú á é í ó ú
    192, 200, 204, 210, 217, 224, 232, 236, 242, 249,  // À È Ì Ò Ù à è ì ò ù
    194, 202, 206, 212, 219, 226, 234, 238, 244, 251,  // Â Ê Î Ô Û â ê î ô û
    195, 227, 213, 245, 221, 253, 255,                 // Ã ã Õ õ Ý ý ÿ
    161, 191, 208, 240, 222, 254,                      // ¡ ¿ Ð ð Þ þ
};

}  // namespace

std::int32_t qqgiso(std::int32_t code, std::int32_t coding, int /*mode*/) {
  if (code < kFirstStan || coding != kCodingStan) return code;
  if (code <= kLastStan) return kStanLatin1[code - kFirstStan];
  return 32;
}
