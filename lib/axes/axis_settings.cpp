// Settings that shape the axes: ticks, tick lengths, axis names and their
// height.
#include "lib/axes/axes_state.h"
#include "lib/axes/axis_letters.h"
#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "velmor.h"

// A count of 0 also moves labels and name closer to the axis, since their distance then leaves out
// the major tick length.
void ticks(int n, const char* caxes) {
  VelState* s = chkini("ticks");
  if (jqqval(s, n, 0, 1000) != 0) return;
  const AxisLetters axes = axis_letters(caxes);
  for (int i = 0; i < kAxisSlots; ++i) {
    if (axes.named[i]) s->axes.ticks[i] = n;
  }
}

void ticlen(int nmaj, int nmin) {
  VelState* s = chkini("ticlen");
  const int bad_major = jqqval(s, nmaj, 1, 10000);
  const int bad_minor = jqqval(s, nmin, 1, 10000);
  // Both lengths are checked before either is stored, so one bad value leaves the pair unchanged.
  // They are stored positive; settic adds the direction.
  if (bad_major + bad_minor != 0) return;
  s->axes.tick_major = nmaj;
  s->axes.tick_minor = nmin;
}

void name(const char* cname, const char* caxes) {
  VelState* s = chkini("name");
  const AxisLetters axes = axis_letters(caxes);
  for (int i = 0; i < kAxisSlots; ++i) {
    if (axes.named[i]) qqcopy(s->axes.axis_name[i], cname, kAxisNameMax);
  }
}

// Applies to axis names only; namex draws them at this height, while number labels use the current
// character height.
void hname(int nhname) {
  VelState* s = chkini("hname");
  if (jqqval(s, nhname, 1, 10000) != 0) return;
  s->axes.hname = nhname;
}
