// How velfin ends a plot in a window: wait for the user, a key, a delay, or
// not at all. velini's defaults (resall) are the button wait without keys
// and a delay of 10 seconds, so these settings are made after velini.
#include <cstdint>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "velmor.h"

namespace {

// The longest delay whose finish code (10 x milliseconds + 4) fits an int.
constexpr int kLongestDelaySeconds = 214748;

}  // namespace

void finmod(const char* cmode) {
  VelState* s = jqqlev(1, 3, "finmod");
  if (s == nullptr) return;
  const int i = jqqind(s, "BUTT+KEEP+NOWA+CLOS+DELA+KEYS", 6, cmode);
  if (i != 0) s->core.finish_mode = static_cast<std::uint8_t>(i - 1);
}

void finkey(const char* ckey) {
  VelState* s = jqqlev(1, 3, "finkey");
  if (s == nullptr) return;
  const int i = jqqind(s, "NONE+RETU+ESC ", 3, ckey);
  if (i != 0) s->core.finish_keys = static_cast<std::uint8_t>(i - 1);
}

void findly(int nsec) {
  VelState* s = jqqlev(1, 3, "findly");
  if (s == nullptr) return;
  if (jqqval(s, nsec, 0, kLongestDelaySeconds) != 0) return;
  s->core.finish_delay = nsec * 1000;
}
