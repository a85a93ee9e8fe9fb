// Naming the plot file of the next file device.
#include <cstring>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "velmor.h"

namespace {

constexpr int kBadName = 37;

}  // namespace

void setfil(const char* cfil) {
  VelState* s = jqqlev(0, 0, "setfil");
  if (s == nullptr) return;
  const char* name = cfil != nullptr ? cfil : "";
  // Counting stops one past the limit, enough to tell that a name is too long. Null counts as
  // empty, and a refused name leaves the earlier choice in place.
  const std::size_t n = strnlen(name, kFileNameMax + 1);
  if (n == 0 || n > kFileNameMax) {
    warnc1(s, kBadName, name);
    return;
  }
  FileState& f = s->file;
  qqcopy(f.setfil_name, name, kFileNameMax);
  f.setfil_called = 1;
}
