// Where the library's messages and the end-of-run protocol go: printed or
// only counted, the protocol box on or off or into the error file, and the
// error file itself with a name of the program's choosing.
#include <cstdio>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "velmor.h"

namespace {

constexpr int kStandardOutput = 6;
constexpr int kErrorFile = 17;

}  // namespace

void msgmod(const char* copt) {
  VelState* s = jqqlev(1, 3, "msgmod");
  if (s == nullptr) return;
  const int i = jqqind(s, "ON  +OFF ", 2, copt);
  if (i == 0) return;
  CoreState& c = s->core;
  if (i == 2) {
    c.msg_unit = 0;  // warnings are still counted for the protocol
  } else {
    c.msg_unit = c.msg_stream == stdout ? kStandardOutput : kErrorFile;
  }
}

void prtmod(const char* copt) {
  VelState* s = jqqlev(1, 3, "prtmod");
  if (s == nullptr) return;
  const int i = jqqind(s, "OFF +ON  +FILE", 3, copt);
  if (i != 0) s->core.protocol_mode = static_cast<std::uint8_t>(i - 1);
}

void errout(const char* copt) {
  VelState* s = jqqlev(0, 0, "errout");
  if (s == nullptr) return;
  const int i = jqqind(s, "CONS+FILE+APPE", 3, copt);
  if (i != 0) s->core.errdev_mode = static_cast<std::uint8_t>(i - 1);
}

void errnam(const char* cfil) {
  VelState* s = jqqlev(0, 0, "errnam");
  if (s == nullptr) return;
  if (qqfnam(s, cfil, s->core.errfil_name) == 1) s->core.errfil_named = 1;
}
