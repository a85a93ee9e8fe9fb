// By-reference entry points of the page and picture size, the axis
// lengths, the scaling types, label formats and grids.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

void page_(const int* nx, const int* ny) { page(ref_int(nx), ref_int(ny)); }

void winsiz_(const int* nw, const int* nh) { winsiz(ref_int(nw), ref_int(nh)); }

void axslen_(const int* nx, const int* ny) { axslen(ref_int(nx), ref_int(ny)); }
