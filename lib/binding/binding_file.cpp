// By-reference entry points of the file devices.
#include "lib/binding/qqwrcp.h"
#include "lib/core/core_state.h"
#include "velmor.h"

void setfil_(const char* cfil, std::size_t len) {
  char name[kFileNameMax + 2];
  // One character more than a name may have, so that setfil sees an
  // over-long name as one and refuses it instead of cutting it.
  int n = qqwrcp(name, cfil, len, kFileNameMax + 1);
  // Texts of by-reference callers come padded with blanks.
  while (n > 0 && name[n - 1] == ' ') name[--n] = '\0';
  setfil(name);
}
