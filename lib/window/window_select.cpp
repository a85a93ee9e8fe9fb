// Making another open window the current one.
#include "lib/core/state.h"
#include "lib/window/window_internal.h"

// Makes an open window current by copying its array slots into the single current-window fields;
// number 3 selects index 2. A closed or already current window changes nothing. previous must be
// saved before current is overwritten, since the retitling uses it.
void qqwsel(VelState* s, int number) {
  WindowGlobals* g = qqwglobals(s);
  WindowData* d = g != nullptr ? g->data : nullptr;
  const int i = number - 1;
  if (d == nullptr || i == d->current || !qqwisopen(d, i)) return;

  d->previous = d->current;
  d->current = i;
  d->hwnd = d->hwnds[i];
  d->dc = d->dcs[i];
  d->bitmap = d->bitmaps[i];
  d->logical_w = d->logical_ws[i];
  d->logical_h = d->logical_hs[i];
  d->bitmap_w = d->bitmap_ws[i];
  d->bitmap_h = d->bitmap_hs[i];
  g->client_w = d->client_ws[i];
  g->client_h = d->client_hs[i];

  if (qqwisopen(d, d->previous)) qqwtitle(d->hwnds[d->previous], "VELMOR %d", d->previous + 1);
  qqwtitle(d->hwnd, "VELMOR %d / Working", i + 1);
}
