// The caller's legend buffer: whether there is one, and reading one entry
// out of it.
#include <cstdint>
#include <cstring>

#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/legend/legend.h"

bool legend_buffer_ok(VelState* s, const char* buffer) {
  if (buffer == nullptr) {
    warnin(s, 17);
    return false;
  }
  return true;
}

void qqlegt(const VelState* s, const char* buffer, int k, char* text) {
  const int nmax = s->legend.legend_nmax;
  const char* entry = buffer + static_cast<std::ptrdiff_t>(k - 1) * nmax;
  const void* zero = std::memchr(entry, '\0', static_cast<std::size_t>(nmax));
  const std::size_t n =
      zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - entry)
                      : static_cast<std::size_t>(nmax);
  std::memcpy(text, entry, n);
  text[n] = '\0';
}
