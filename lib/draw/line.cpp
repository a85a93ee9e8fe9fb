/*
 * Draws one straight segment through lineqq, or nothing when jqqlev returns null.
 */
#include "velmor.h"

#include "lib/core/level.h"
#include "lib/draw/line.h"

void line(int nx1, int ny1, int nx2, int ny2) {
  VelState* s = jqqlev(1, 3, "line");
  if (s == nullptr) return;
  lineqq(s, nx1, ny1, nx2, ny2);
}
